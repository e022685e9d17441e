#include "app/batch/TableImportOptions.h"

#include "platform/SpreadsheetImport.h"
#include "records/RecordTexts.h"

#include <iostream>

namespace {

std::string takeSeparator(const std::string& value, CsvImportChoice& choice, const std::string& prefix)
{
    if (value == "tab" || value == "\\t" || value == "\t")
        choice.read.separator = '\t';
    else if (value.size() == 1 && isUsableSeparator(value[0]))
        choice.read.separator = value[0];
    else
        return prefix + "--separator braucht ein Trennzeichen: , ; | oder tab";
    return {};
}

std::string takeEncoding(const std::string& value, CsvImportChoice& choice, const std::string& prefix)
{
    std::string name;
    for (char c : value)
        name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (name == "utf-8" || name == "utf8")
        choice.read.encoding = TableEncoding::Utf8;
    else if (name == "utf-16le" || name == "utf-16")
        choice.read.encoding = TableEncoding::Utf16LittleEndian;
    else if (name == "utf-16be")
        choice.read.encoding = TableEncoding::Utf16BigEndian;
    else if (name == "windows-1252" || name == "cp1252" || name == "latin1")
        choice.read.encoding = TableEncoding::Windows1252;
    else
        return prefix + "unbekannte Kodierung " + value + " (möglich: utf-8, utf-16le, utf-16be, windows-1252)";
    return {};
}

std::string takeHeader(const std::string& value, CsvImportChoice& choice, const std::string& prefix)
{
    if (value == "yes" || value == "ja")
        choice.header = HeaderChoice::Yes;
    else if (value == "no" || value == "nein")
        choice.header = HeaderChoice::No;
    else if (value == "auto")
        choice.header = HeaderChoice::Auto;
    else
        return prefix + "--header braucht yes, no oder auto";
    return {};
}

std::string takeRows(const std::string& value, CsvImportChoice& choice, const std::string& prefix)
{
    const RowRangeParse parsed = parseRowRanges(value);
    if (parsed.error != RowRangeError::None)
        return prefix + rowRangeMessage(parsed);
    choice.rows = parsed.ranges;
    return {};
}

} // namespace

std::vector<CommandOption> tableImportOptions(const std::string& prefix, CsvImportChoice& choice)
{
    choice.tableFileReader = &readSpreadsheetForImport;
    return {
        valueOption("--separator", prefix + "--separator braucht ein Trennzeichen: , ; | oder tab",
                    [&choice, prefix](const std::string& v) { return takeSeparator(v, choice, prefix); }),
        valueOption("--encoding", prefix + "--encoding braucht eine Kodierung",
                    [&choice, prefix](const std::string& v) { return takeEncoding(v, choice, prefix); }),
        valueOption("--header", prefix + "--header braucht yes, no oder auto",
                    [&choice, prefix](const std::string& v) { return takeHeader(v, choice, prefix); }),
        textOption("--sheet", prefix + "--sheet braucht den Namen eines Tabellenblatts", choice.sheet),
        valueOption("--rows", prefix + "--rows braucht Zeilen wie 2-5,9",
                    [&choice, prefix](const std::string& v) { return takeRows(v, choice, prefix); }),
        valueOption("--map", prefix + "--map braucht Spalte=Feld",
                    [&choice](const std::string& v) {
                        choice.columnOverrides.push_back(v);
                        return std::string();
                    }),
    };
}

std::string tableImportFailure(const CsvImportResult& result, const std::string& file, const std::string& prefix)
{
    switch (result.status) {
    case CsvImportStatus::Ok:
        return {};
    case CsvImportStatus::CannotOpen:
        return prefix + "Die Datei " + file + " konnte nicht geöffnet werden.";
    case CsvImportStatus::TooMuchData:
        return prefix + "Die Datei " + file + " enthält mehr Daten, als ein Formular aufnehmen kann.";
    case CsvImportStatus::NoMemory:
        return prefix + "Es ist nicht genügend Arbeitsspeicher frei.";
    case CsvImportStatus::UnclearColumns:
        // The last line of the summary says why; --header or --map settle it.
        return prefix + file + ": " + (result.summary.empty() ? std::string() : result.summary.back()) +
               " Mit --header yes|no oder --map Spalte=Feld festlegen.";
    case CsvImportStatus::CannotReadTable:
    case CsvImportStatus::BadChoice:
        return prefix + file + ": " + result.failure;
    }
    return prefix + "Die Datei " + file + " konnte nicht gelesen werden.";
}

void reportColumnMapping(const CsvImportResult& result)
{
    for (const std::string& line : result.summary)
        std::cerr << line << '\n';
}
