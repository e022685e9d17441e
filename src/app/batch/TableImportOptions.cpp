/*
 * Turns the options of a table import into a CsvImportChoice, and the result of the import into
 * text for the user. tableImportOptions builds the option list; its handlers run later, while the
 * command line is read, and pass each value to a small checking function that stores it in the
 * caller's choice or answers a message. An empty string means success throughout. Once the import
 * has run, its result goes to tableImportFailure for the error text and to reportColumnMapping for
 * the summary. The choice is shared by reference, so it has to outlive the option list.
 */
#include "app/batch/TableImportOptions.h"

#include "platform/SpreadsheetImport.h"
#include "records/RecordTexts.h"

#include <iostream>
#include "text/UiText.h"

namespace {

// Tab can be given as the word, as a backslash followed by "t" (what a shell passes on from a
// quoted \t), or as the character itself. Anything else must be a single byte that
// isUsableSeparator accepts, so a character of several UTF-8 bytes is refused.
std::string takeSeparator(const std::string& value, CsvImportChoice& choice, const std::string& prefix)
{
    if (value == "tab" || value == "\\t" || value == "\t")
        choice.read.separator = '\t';
    else if (value.size() == 1 && isUsableSeparator(value[0]))
        choice.read.separator = value[0];
    else
        return prefix + text(FW_TEXT("BatchTexts", "--separator braucht ein Trennzeichen: , ; | oder tab"));
    return {};
}

std::string takeEncoding(const std::string& value, CsvImportChoice& choice, const std::string& prefix)
{
    std::string name;
    // Lowers only A to Z, independent of the locale, so "UTF-8" matches "utf-8". The message below
    // still quotes the value as it was typed.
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
        return prefix + text(FW_TEXT("BatchTexts", "unbekannte Kodierung %1 (möglich: utf-8, utf-16le, utf-16be, windows-1252)"), {value});
    return {};
}

std::string takeHeader(const std::string& value, CsvImportChoice& choice, const std::string& prefix)
{
    // The German words are accepted beside the English ones. Case matters here, unlike in
    // takeEncoding: "Yes" is refused.
    if (value == "yes" || value == "ja")
        choice.header = HeaderChoice::Yes;
    else if (value == "no" || value == "nein")
        choice.header = HeaderChoice::No;
    else if (value == "auto")
        choice.header = HeaderChoice::Auto;
    else
        return prefix + text(FW_TEXT("BatchTexts", "--header braucht yes, no oder auto"));
    return {};
}

std::string takeRows(const std::string& value, CsvImportChoice& choice, const std::string& prefix)
{
    // The ranges are stored only after the whole text has parsed, so a faulty value leaves the
    // earlier choice in place. A valid one replaces the earlier ranges instead of adding to them.
    const RowRangeParse parsed = parseRowRanges(value);
    if (parsed.error != RowRangeError::None)
        return prefix + rowRangeMessage(parsed);
    choice.rows = parsed.ranges;
    return {};
}

} // namespace

// The handlers outlive this call, so they copy `prefix`, which may be a temporary of the caller,
// but hold `choice` by reference because it is where the results must arrive.
std::vector<CommandOption> tableImportOptions(const std::string& prefix, CsvImportChoice& choice)
{
    // Set here and not by an option, so the choice can read spreadsheet files even when no option
    // is given.
    choice.tableFileReader = &readSpreadsheetForImport;
    return {
        valueOption("--separator", prefix + text(FW_TEXT("BatchTexts", "--separator braucht ein Trennzeichen: , ; | oder tab")),
                    [&choice, prefix](const std::string& v) { return takeSeparator(v, choice, prefix); }),
        valueOption("--encoding", prefix + text(FW_TEXT("BatchTexts", "--encoding braucht eine Kodierung")),
                    [&choice, prefix](const std::string& v) { return takeEncoding(v, choice, prefix); }),
        valueOption("--header", prefix + text(FW_TEXT("BatchTexts", "--header braucht yes, no oder auto")),
                    [&choice, prefix](const std::string& v) { return takeHeader(v, choice, prefix); }),
        textOption("--sheet", prefix + text(FW_TEXT("BatchTexts", "--sheet braucht den Namen eines Tabellenblatts")), choice.sheet),
        valueOption("--rows", prefix + text(FW_TEXT("BatchTexts", "--rows braucht Zeilen wie 2-5,9")),
                    [&choice, prefix](const std::string& v) { return takeRows(v, choice, prefix); }),
        valueOption("--map", prefix + text(FW_TEXT("BatchTexts", "--map braucht Spalte=Feld")),
                    [&choice](const std::string& v) {
                        // Each --map adds an entry in the order given. The text is stored as
                        // typed, without checking for the "=", so this handler refuses nothing.
                        // The empty result is spelled as std::string because a lambda cannot
                        // deduce its return type from {}.
                        choice.columnOverrides.push_back(v);
                        return std::string();
                    }),
    };
}

std::string tableImportFailure(const CsvImportResult& result, const std::string& file, const std::string& prefix)
{
    // Each case returns, and there is no default: a status outside those listed falls through to
    // the general message at the end.
    switch (result.status) {
    case CsvImportStatus::Ok:
        return {};
    case CsvImportStatus::CannotOpen:
        return prefix + text(FW_TEXT("BatchTexts", "Die Datei %1 konnte nicht geöffnet werden."), {file});
    case CsvImportStatus::TooMuchData:
        return prefix + text(FW_TEXT("BatchTexts", "Die Datei %1 enthält mehr Daten, als ein Formular aufnehmen kann."), {file});
    case CsvImportStatus::NoMemory:
        return prefix + text(FW_TEXT("BatchTexts", "Es ist nicht genügend Arbeitsspeicher frei."));
    case CsvImportStatus::UnclearColumns:
        // The last line of the summary says why; --header or --map settle it.
        return prefix + text(FW_TEXT("BatchTexts", "%1: %2 Mit --header yes|no oder --map Spalte=Feld festlegen."),
                             {file, result.summary.empty() ? std::string() : result.summary.back()});
    // Both carry their own explanation in `failure`; with the prefix "import: " and the file a.csv
    // the message begins "import: a.csv: ".
    case CsvImportStatus::CannotReadTable:
    case CsvImportStatus::BadChoice:
        return prefix + file + ": " + result.failure;
    }
    return prefix + text(FW_TEXT("BatchTexts", "Die Datei %1 konnte nicht gelesen werden."), {file});
}

void reportColumnMapping(const CsvImportResult& result)
{
    // Standard error keeps these lines apart from whatever the command writes to standard output.
    // An empty summary prints nothing.
    for (const std::string& line : result.summary)
        std::cerr << line << '\n';
}
