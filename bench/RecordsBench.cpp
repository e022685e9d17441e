// Importing and exporting a CSV file of 100 000 records with 20 values each (about 30 MB): the
// whole file read, parsed and appended to a form's records, and all records written out again as
// Windows-1252. Values are of the kinds a form holds: names with umlauts, amounts with commas,
// addresses with line breaks, now and then a quote, a semicolon or a backslash.

#include "records/CsvDialect.h"
#include "records/CsvExchange.h"
#include "records/RecordBook.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int kRecords = 100000;
constexpr int kFields = 20;

FormDocument formWithOneRecord()
{
    FormDocument doc;
    for (int i = 1; i <= kFields; ++i) {
        doc.appendField();
        doc.field(i).name = "Feld " + std::to_string(i);
    }
    doc.records.push_back(recordFromFields(doc.fields));
    return doc;
}

std::string valueFor(int record, int field)
{
    switch (field % 5) {
    case 0:
        return "Jürgen Müller-Lüdenscheidt " + std::to_string(record);
    case 1:
        return std::to_string(record % 1000) + "," + std::to_string(field) + "0 €";
    case 2:
        return "Hauptstraße " + std::to_string(field) + "\n" + std::to_string(10000 + record % 90000) + " Köln";
    case 3:
        return record % 7 == 0 ? "Der \"Alte\" Krug; C:\\rechnungen" : "DE89 3704 0044 0532 0130 00";
    default:
        return "Abschlag Strom und Gas";
    }
}

// The CSV file, made once for all benchmarks.
struct CsvFile {
    CsvFile()
    {
        std::string tmpl = (fs::temp_directory_path() / "feldwerk-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            std::abort();
        folder = tmpl;
        file = folder / "termine.csv";
        copy = folder / "kopie.csv";
        FormDocument doc = formWithOneRecord();
        doc.records.clear();
        for (int r = 0; r < kRecords; ++r) {
            Record record = recordFromFields(doc.fields);
            for (int f = 0; f < kFields; ++f)
                record.values[static_cast<std::size_t>(f)].text = valueFor(r, f);
            doc.records.push_back(std::move(record));
        }
        if (writeCsvFile(file, csvFileBytes(csvText(doc.records), CsvEncoding::Windows1252)) != ReplaceFileStatus::Ok)
            std::abort();
        full = std::move(doc);
    }
    ~CsvFile() { fs::remove_all(folder); }

    fs::path folder, file, copy;
    FormDocument full;   // the records the file holds
};

CsvFile& csv()
{
    static CsvFile file;
    return file;
}

void BM_Csv_Import(benchmark::State& state)
{
    const CsvFile& source = csv();
    for (auto _ : state) {
        state.PauseTiming();
        FormDocument doc = formWithOneRecord();
        state.ResumeTiming();
        const CsvImportResult result = importCsvFile(doc, source.file);
        if (result.status != CsvImportStatus::Ok || result.added != kRecords)
            state.SkipWithError("import failed");
        state.PauseTiming();
        doc = FormDocument();   // freeing the records is not the import's time
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(source.file)));
}
BENCHMARK(BM_Csv_Import)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Csv_Export(benchmark::State& state)
{
    const CsvFile& source = csv();
    for (auto _ : state) {
        if (firstUnencodable(source.full.records))
            state.SkipWithError("unexpected characters");
        const std::string bytes = csvFileBytes(csvText(source.full.records), CsvEncoding::Windows1252);
        if (writeCsvFile(source.copy, bytes) != ReplaceFileStatus::Ok)
            state.SkipWithError("export failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(source.file)));
}
BENCHMARK(BM_Csv_Export)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the grid does when another record is selected: the values of one record, whatever the count.
void BM_Records_ShowOneOfAHundredThousand(benchmark::State& state)
{
    CsvFile& source = csv();
    struct Silent : Dialogs {
        MsgResult messageBox(const std::string&, const std::string&, MsgIcon, MsgButtons) override { return MsgResult::Ok; }
    } dialogs;
    RecordBook book(source.full, dialogs);
    int32_t nr = 1;
    for (auto _ : state) {
        nr = nr % kRecords + 7919;
        book.selectRecord(nr);
        for (int32_t row = 1; row < book.rowCount(); ++row)
            benchmark::DoNotOptimize(book.cell(kValueColumn, row));
    }
}
BENCHMARK(BM_Records_ShowOneOfAHundredThousand)->Unit(benchmark::kMicrosecond);

} // namespace
