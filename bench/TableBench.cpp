// Reading a table of 100 000 rows with 20 columns (about 30 MB) as a spreadsheet writes it: the
// encoding and the form recognised, every cell read, the header matched to the fields and every
// row's values put in field order — all an import does before it makes the records. Values are
// of the kinds a form holds: names with umlauts, amounts with commas, addresses with line breaks,
// now and then a quote, a semicolon or a backslash. A second table has a stray quote in every row,
// to show that malformed text costs no more than good text.

#include "records/ColumnMapping.h"
#include "records/SheetCsv.h"
#include "records/TableText.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 20;

std::string valueFor(int row, int column)
{
    switch (column % 5) {
    case 0:
        return "Jürgen Müller-Lüdenscheidt " + std::to_string(row);
    case 1:
        return std::to_string(row % 1000) + "," + std::to_string(column) + "0 €";
    case 2:
        return "Hauptstraße " + std::to_string(column) + "\n" + std::to_string(10000 + row % 90000) + " Köln";
    case 3:
        return row % 7 == 0 ? "Der \"Alte\" Krug; C:\\rechnungen" : "DE89 3704 0044 0532 0130 00";
    default:
        return "Abschlag Strom und Gas";
    }
}

std::vector<std::string> fieldNames()
{
    std::vector<std::string> names;
    for (int c = 1; c <= kColumns; ++c)
        names.push_back("Feld " + std::to_string(c));
    return names;
}

// The file's bytes, made once: UTF-8 with a byte-order mark, a header row, quotes where needed.
const std::string& sheetFile()
{
    static const std::string bytes = [] {
        std::vector<Record> records;
        records.reserve(kRows);
        for (int r = 0; r < kRows; ++r) {
            Record record;
            for (int c = 0; c < kColumns; ++c) {
                FieldValue value;
                value.text = valueFor(r, c);
                record.values.push_back(std::move(value));
            }
            records.push_back(std::move(record));
        }
        return sheetCsvFileBytes(sheetCsvText(fieldNames(), records));
    }();
    return bytes;
}

void BM_Table_RecognizeAndRead100kRows(benchmark::State& state)
{
    const std::string& bytes = sheetFile();
    const std::vector<std::string> fields = fieldNames();
    for (auto _ : state) {
        TableText table = readTableText(bytes);
        const ColumnMapping mapping = mapTableColumns(table, fields, HeaderChoice::Auto);
        if (table.rows.size() != kRows + 1 || !mapping.header || mapping.ambiguous())
            state.SkipWithError("the table was not read as written");
        std::size_t cells = 0;
        for (std::size_t r = 1; r < table.rows.size(); ++r)
            cells += fieldValuesOfRow(std::move(table.rows[r]), mapping, fields.size()).size();
        benchmark::DoNotOptimize(cells);
        state.PauseTiming();
        table = TableText();   // freeing the cells is not the reading's time
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Table_RecognizeAndRead100kRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Table_ReadStrayQuotes100kRows(benchmark::State& state)
{
    static const std::string text = [] {
        std::string t;
        for (int r = 0; r < kRows; ++r)
            t += "Meier,5\" Zoll,\"offen" + std::to_string(r) + "\"x,\"\"\"\n";
        return t + "\"nie geschlossen\n";
    }();
    for (auto _ : state) {
        const TableText table = readTableText(text);
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Table_ReadStrayQuotes100kRows)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
