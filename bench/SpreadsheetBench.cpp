// Reading a sheet of 100 000 rows with 20 columns from an .xlsx and from an .ods file, as the
// import reads it: the file recognised, the sheet unpacked and parsed, every cell's text made
// (shared strings looked up, numbers and dates shown in their cell's format). The files are laid
// out as Excel and LibreOffice write them: a header row, texts that are mostly different from row
// to row (names, addresses with a line break) beside a few that repeat, amounts and dates as
// numbers with a number format.

#include "platform/SpreadsheetImport.h"
#include "support/SpreadsheetFixtures.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 20;

std::string columnName(int column)
{
    std::string name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

// What a cell holds: a text, or a number with the format it is shown in.
struct CellValue {
    std::string text;       // empty for a number
    double number = 0;
    int style = 0;          // 0 General, 1 amount (#,##0.00), 2 date (dd.mm.yyyy)
};

CellValue valueFor(int row, int column)
{
    switch (column % 5) {
    case 0:
        return {"Jürgen Müller-Lüdenscheidt " + std::to_string(row)};
    case 1:
        return {{}, (row % 1000) * 1.25 + column, 1};
    case 2:
        return {"Hauptstraße " + std::to_string(column) + "\n" + std::to_string(10000 + row % 90000) + " Köln"};
    case 3:
        return row % 7 == 0 ? CellValue{"Der \"Alte\" Krug & Söhne; C:\\rechnungen"}
                            : column % 2 ? CellValue{"DE89 3704 0044 0532 0130 00"} : CellValue{{}, 45000.0 + row % 3000, 2};
    default:
        return column % 2 ? CellValue{"Abschlag Strom und Gas"} : CellValue{{}, static_cast<double>(row), 0};
    }
}

std::string numberText(double value)
{
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

XlsxBook xlsxBook()
{
    XlsxBook book;
    book.cellStyles = {0, 4, 14};
    std::map<std::string, int> stringIndex;
    const auto shared = [&](const std::string& text) {
        const auto [at, added] = stringIndex.emplace(text, static_cast<int>(book.sharedStrings.size()));
        if (added)
            book.sharedStrings.push_back("<t>" + xmlEscaped(text) + "</t>");
        return at->second;
    };
    std::string rows;
    rows.reserve(std::size_t{kRows} * kColumns * 40);
    for (int r = 0; r <= kRows; ++r) {
        const std::string number = std::to_string(r + 1);
        rows += "<row r=\"" + number + "\" spans=\"1:20\">";
        for (int c = 0; c < kColumns; ++c) {
            const std::string reference = columnName(c) + number;
            if (r == 0) {
                rows += "<c r=\"" + reference + "\" t=\"s\"><v>" + std::to_string(shared("Feld " + std::to_string(c + 1))) + "</v></c>";
                continue;
            }
            const CellValue value = valueFor(r, c);
            if (value.text.empty())
                rows += "<c r=\"" + reference + "\" s=\"" + std::to_string(value.style) + "\"><v>" + numberText(value.number) + "</v></c>";
            else
                rows += "<c r=\"" + reference + "\" t=\"s\"><v>" + std::to_string(shared(value.text)) + "</v></c>";
        }
        rows += "</row>";
    }
    book.sheets = {{"Tabelle1", std::move(rows)}};
    return book;
}

std::vector<OdsSheet> odsSheets()
{
    std::string rows;
    rows.reserve(std::size_t{kRows} * kColumns * 110);
    rows += "<table:table-column table:style-name=\"co1\" table:number-columns-repeated=\"20\" "
            "table:default-cell-style-name=\"Default\"/>";
    for (int r = 0; r <= kRows; ++r) {
        rows += "<table:table-row table:style-name=\"ro1\">";
        for (int c = 0; c < kColumns; ++c) {
            if (r == 0) {
                rows += "<table:table-cell office:value-type=\"string\"><text:p>Feld " + std::to_string(c + 1) +
                        "</text:p></table:table-cell>";
                continue;
            }
            const CellValue value = valueFor(r, c);
            if (!value.text.empty()) {
                // A line break is a paragraph of its own.
                std::string paragraphs;
                std::size_t begin = 0;
                for (std::size_t end; (end = value.text.find('\n', begin)) != std::string::npos; begin = end + 1)
                    paragraphs += "<text:p>" + xmlEscaped(value.text.substr(begin, end - begin)) + "</text:p>";
                paragraphs += "<text:p>" + xmlEscaped(value.text.substr(begin)) + "</text:p>";
                rows += "<table:table-cell office:value-type=\"string\">" + paragraphs + "</table:table-cell>";
            } else if (value.style == 2) {
                rows += "<table:table-cell table:style-name=\"ce2\" office:value-type=\"date\" office:date-value=\"2023-03-0" +
                        std::to_string(1 + r % 9) + "\"><text:p>0" + std::to_string(1 + r % 9) +
                        ".03.2023</text:p></table:table-cell>";
            } else {
                const std::string number = numberText(value.number);
                rows += "<table:table-cell table:style-name=\"ce1\" office:value-type=\"float\" office:value=\"" + number +
                        "\"><text:p>" + number + "</text:p></table:table-cell>";
            }
        }
        rows += "</table:table-row>";
    }
    return {{"Tabelle1", std::move(rows)}};
}

// The file, written once into a folder that lives as long as the program.
const std::filesystem::path& sheetFile(const char* name)
{
    static QTemporaryDir folder;
    static std::map<std::string, std::filesystem::path> files;
    auto& file = files[name];
    if (file.empty()) {
        file = std::filesystem::path(folder.path().toStdString()) / name;
        const bool written = file.extension() == ".xlsx" ? writeXlsx(file, xlsxBook()) : writeOds(file, odsSheets());
        if (!written)
            file.clear();
    }
    return file;
}

void readSheet(benchmark::State& state, const char* name)
{
    const std::filesystem::path& file = sheetFile(name);
    if (file.empty()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        TableFileRead read = readSpreadsheetForImport(file, {});
        if (!read.isTableFile || !read.failure.empty() || read.rows.size() != kRows + 1 ||
            read.rows[0].size() != kColumns || read.rows[1][0] != "Jürgen Müller-Lüdenscheidt 1")
            state.SkipWithError("the sheet was not read as written");
        benchmark::DoNotOptimize(read.rows.data());
        state.PauseTiming();
        read = TableFileRead();  // freeing the cells is not the reading's time
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(file)));
}

void BM_Table_ReadXlsx100kRows(benchmark::State& state) { readSheet(state, "tabelle.xlsx"); }
BENCHMARK(BM_Table_ReadXlsx100kRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Table_ReadOds100kRows(benchmark::State& state) { readSheet(state, "tabelle.ods"); }
BENCHMARK(BM_Table_ReadOds100kRows)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
