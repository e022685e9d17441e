#pragma once
// The texts of the "Daten eingeben" tab, its record book and the CSV exchange.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace RecordTexts {

// Controls of the tab.
inline constexpr const char* kTakeOverCaption = "Formularfelder übernehmen... ";
inline constexpr const char* kTakeOverHint = "Klicken Sie hierauf, damit Änderungen wirksam werden!";
inline constexpr const char* kImportCaption = "&Importieren...";
inline constexpr const char* kExportCaption = "&Exportieren...";
inline constexpr const char* kFontCaption = "&Schrift";
inline constexpr const char* kNewRecordCaption = "&Neuer Datensatz";
inline constexpr const char* kDeleteRecordCaption = "Datensatz &löschen";
inline constexpr const char* kRecordNumberLabel = "Aktueller Datensatz:";
inline constexpr const char* kCopyFromPrevious = "Eintrag vom letzten Datensatz übernehmen";
inline constexpr const char* kNameColumn = "Feldname";
inline constexpr const char* kValueColumn = "Wert";

// The record count beside the record number.
inline constexpr const char* kNoRecordsLabel = "keine Datensätze";
inline constexpr const char* kOneRecordLabel = "1 Datensatz";
inline constexpr const char* kRecordsSuffix = " Datensätze";
inline std::string recordCountLabel(int count)
{
    if (count < 1)
        return kNoRecordsLabel;
    return count == 1 ? std::string(kOneRecordLabel) : std::to_string(count) + kRecordsSuffix;
}

// The grid's display font at the start, and the title of its dialog.
inline constexpr const char* kFontDialogCaption = "Schrift";
inline constexpr const char* kGridFontName = "MS Sans Serif";
inline constexpr int kGridFontHeight = -11;

// Taking the field structure over.
inline constexpr const char* kNoFieldsDefined = "Es sind noch keine Formularfelder definiert!";
inline constexpr const char* kErrorCaption = "Fehler";
inline constexpr const char* kKeepRecordsQuestion =
    "Sollen die bestehenden Datensätze in die neue Feldstruktur übernommen werden?";
inline constexpr const char* kTakeOverQuestionCaption = "Formularfelder übernehmen...";

// Records.
inline constexpr const char* kCreateFieldsFirst = "Sie müssen zunächst Formularfelder anlegen!";
inline constexpr const char* kNoValidRecord = "Es ist kein gültiger Datensatz ausgewählt!";
inline constexpr const char* kLastRecordStays = "Der letzte Datensatz kann nicht gelöscht werden.";
inline constexpr const char* kDeleteRecordTitle = "Datensatz löschen";
inline std::string deleteRecordQuestion(int record)
{
    return "Soll der Datensatz " + std::to_string(record) + " mit allen seinen Werten gelöscht werden?";
}
inline constexpr const char* kInvalidRecord = "Ungültiger Datensatz.";
inline constexpr const char* kTextTooLong = "Der eingegebene Text ist zu lang und passt nicht mehr in das Textfeld!";

// CSV exchange.
inline constexpr const char* kExportTitle = "Datensätze exportieren";
inline constexpr const char* kImportTitle = "Datensätze importieren";
inline constexpr const char* kCsvExtension = "csv";
inline constexpr const char* kCsvFilter = "CSV (Trennzeichen getrennt) (*.csv)|*.csv|Alle Dateien (*.*)|*.*";
// The export offers the program's own form (the first, as before) and the form spreadsheets read.
inline constexpr const char* kExportFilter =
    "CSV (Trennzeichen getrennt) (*.csv)|*.csv|CSV für Tabellenkalkulationen, mit Kopfzeile, UTF-8 (*.csv)|*.csv|"
    "Alle Dateien (*.*)|*.*";
inline constexpr int kExportFilterSheet = 2;
// The import opens spreadsheets and text tables too.
inline constexpr const char* kImportFilter =
    "Tabellen (*.csv *.ods *.xlsx *.tsv *.txt)|*.csv;*.ods;*.xlsx;*.tsv;*.txt|CSV (Trennzeichen getrennt) (*.csv)|*.csv|"
    "Tabellendokumente (*.ods *.xlsx)|*.ods;*.xlsx|Alle Dateien (*.*)|*.*";
inline constexpr const char* kCannotCreate = "Fehler: Konnte die Datei nicht erstellen!";
inline constexpr const char* kCannotOpen = "Fehler: Konnte die Datei nicht öffnen!";
inline constexpr const char* kNoMemory = "Fehler: Es ist nicht genügend Arbeitsspeicher frei.";
inline constexpr const char* kTooMuchData =
    "Fehler: Die Datei enthält mehr Daten, als ein Formular aufnehmen kann. Es wurde nichts importiert.";

// A value Windows-1252 cannot hold: which record and field, for the question and the batch tool.
inline std::string unencodableValue(int record, int field, const std::string& fieldName)
{
    return "Datensatz " + std::to_string(record) + ", Feld " + std::to_string(field) + " („" + fieldName +
           "“) enthält Zeichen, die der Zeichensatz Windows-1252 nicht darstellen kann.";
}
inline std::string askUtf8(int record, int field, const std::string& fieldName)
{
    return unencodableValue(record, field, fieldName) +
           "\n\nSoll die Datei stattdessen als UTF-8 (mit Byte-Order-Mark) gespeichert werden? "
           "Bei „Nein“ wird nichts gespeichert.";
}

// Tables from other programs: what was recognised, for a dialog to show and change.
inline constexpr const char* kEncodingUtf8 = "UTF-8";
inline constexpr const char* kEncodingUtf16LittleEndian = "UTF-16 (Little Endian)";
inline constexpr const char* kEncodingUtf16BigEndian = "UTF-16 (Big Endian)";
inline constexpr const char* kEncodingWindows1252 = "Windows-1252 (westeuropäisch)";
inline constexpr const char* kSeparatorComma = "Komma";
inline constexpr const char* kSeparatorSemicolon = "Semikolon";
inline constexpr const char* kSeparatorTab = "Tabulator";
inline constexpr const char* kSeparatorBar = "Senkrechter Strich";
inline constexpr const char* kFormatProgramExport = "Export von Feldwerk (alle Werte in Anführungszeichen)";
inline constexpr const char* kFormatSemicolonLines = "Zeilen mit Semikolons, ohne Anführungszeichen";
inline constexpr const char* kFormatSpreadsheet = "CSV einer Tabellenkalkulation";
inline constexpr const char* kFormatSpreadsheetFile = "Tabellendokument (.ods, .xlsx)";
inline constexpr const char* kLineEndCrLf = "CR LF (Windows)";
inline constexpr const char* kLineEndLf = "LF (Linux, macOS)";
inline constexpr const char* kLineEndCr = "CR (altes Mac OS)";

// The summary of which column went into which field.
inline constexpr const char* kTableHeaderFound = "Die erste Zeile ist eine Kopfzeile: Die Spalten gehen in die Felder ihres Namens.";
inline constexpr const char* kTableWithoutHeader = "Ohne Kopfzeile: Die Spalten gehen der Reihe nach in die Felder.";
inline constexpr const char* kColumnsWithoutField = "Spalten ohne Feld: ";
inline constexpr const char* kFieldsWithoutColumn = "Felder ohne Spalte: ";
// Column 2, or column 2 with its header „IBAN“.
inline std::string tableColumn(int column, const std::string& header)
{
    std::string text = "Spalte " + std::to_string(column);
    return header.empty() ? text : text + " („" + header + "“)";
}
inline std::string columnToField(const std::string& column, const std::string& quotedField)
{
    return column + " → Feld " + quotedField;
}
inline std::string headerNamesNoField(int columns, int fields)
{
    return "Die Kopfzeile nennt kein Feld des Formulars, und die Datei hat " + std::to_string(columns) +
           " Spalten, das Formular aber " + std::to_string(fields) +
           " Felder. Es ist nicht klar, welche Spalte in welches Feld gehört.";
}
inline std::string firstRowNamesNoField(int columns, int fields)
{
    return "Die erste Zeile nennt kein Feld des Formulars, und die Datei hat " + std::to_string(columns) +
           " Spalten, das Formular aber " + std::to_string(fields) +
           " Felder. Es ist nicht klar, ob die erste Zeile eine Kopfzeile ist und welche Spalte in welches "
           "Feld gehört.";
}
inline std::string columnsNameOneField(const std::string& column, const std::string& quotedField)
{
    return column + " nennt das Feld " + quotedField + ", das schon eine andere Spalte füllt.";
}

// "&Importieren..." when the first row may or may not name the columns, and what it did.
inline std::string askWhetherFirstRowIsHeader(const std::string& why)
{
    return why +
           "\n\nIst die erste Zeile eine Kopfzeile mit den Namen der Spalten?\n"
           "Ja: Sie wird übersprungen; Spalten mit dem Namen eines Feldes gehen in dieses Feld.\n"
           "Nein: Sie ist ein Datensatz; die Spalten gehen der Reihe nach in die Felder.";
}
inline std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}
inline std::string importSummary(int added, const std::vector<std::string>& summary)
{
    return (added == 1 ? std::string("1 Datensatz importiert.") : std::to_string(added) + " Datensätze importiert.") +
           "\n\n" + joinedLines(summary);
}
// The imported values wider than their boxes (at most ten named, then how many more).
inline std::string importedValuesTooLong(const std::vector<std::pair<int32_t, std::string>>& values)
{
    std::string text = "Diese Werte sind breiter als ihr Feld und würden beim Drucken abgeschnitten; sie wurden "
                       "vollständig übernommen:";
    const std::size_t named = values.size() > 10 ? 10 : values.size();
    for (std::size_t i = 0; i < named; ++i)
        text += "\nDatensatz " + std::to_string(values[i].first) + ", Feld „" + values[i].second + "“";
    if (values.size() > named)
        text += "\nund " + std::to_string(values.size() - named) + " weitere";
    return text;
}
inline std::string importUnclear(const std::vector<std::string>& summary)
{
    return "Es wurde nichts importiert.\n\n" + joinedLines(summary);
}

// The import dialog: what was recognised in the chosen file, a preview, and the choices.
inline constexpr const char* kImportFileLabel = "Datei:";
inline constexpr const char* kImportFormatLabel = "Format:";
inline constexpr const char* kImportSeparatorLabel = "&Trennzeichen:";
inline constexpr const char* kImportEncodingLabel = "Zeichen&satz:";
inline constexpr const char* kImportSheetLabel = "Tabellen&blatt:";
inline constexpr const char* kImportHeaderLabel = "Erste Zeile ist &Kopfzeile:";
inline constexpr const char* kHeaderRecognisedYes = "Ja (erkannt)";
inline constexpr const char* kHeaderRecognisedNo = "Nein (erkannt)";
inline constexpr const char* kHeaderRecognisedUnclear = "Nicht erkannt – bitte wählen";
inline constexpr const char* kHeaderYes = "Ja";
inline constexpr const char* kHeaderNo = "Nein";
inline constexpr const char* kImportMappingTitle = "Spalten der Datei → Felder des Formulars";
inline constexpr const char* kImportMappingColumn = "Spalte";
inline constexpr const char* kImportMappingField = "Feld";
inline constexpr const char* kColumnNotImported = "(nicht importieren)";
inline std::string importPreviewTitle(int rows)
{
    return "Vorschau: die ersten " + std::to_string(rows) + " Datensätze, wie sie in die Felder kommen";
}
inline constexpr const char* kImportRowsLabel = "&Zeilen:";
inline constexpr const char* kImportRowsPlaceholder = "alle (oder z. B. 2-5,9)";
inline constexpr const char* kImportCancel = "Abbrechen";

// Choices of columns and rows that cannot be read.
inline std::string overrideWithoutEqualsSign(const std::string& text)
{
    return "Die Zuordnung „" + text + "“ ist nicht in der Form Spalte=Feld geschrieben.";
}
inline std::string overrideUnknownColumn(const std::string& text)
{
    return "Die Zuordnung „" + text + "“ nennt keine Spalte der Datei (Name der Kopfzeile oder Nummer ab 1).";
}
inline std::string overrideUnknownField(const std::string& text)
{
    return "Die Zuordnung „" + text + "“ nennt kein Feld des Formulars (Name oder Nummer ab 1).";
}
inline constexpr const char* kRowRangesEmpty = "Es sind keine Zeilen angegeben (z. B. „2-5,9“).";
inline std::string rowRangeBadSyntax(const std::string& piece)
{
    return "„" + piece + "“ ist keine Zeilenangabe: Erwartet werden Zeilennummern und Bereiche wie „2-5,9“.";
}
inline std::string rowRangeZero(const std::string& piece)
{
    return "„" + piece + "“: Die Zeilen werden ab 1 gezählt.";
}
inline std::string rowRangeReversed(const std::string& piece)
{
    return "„" + piece + "“: Ein Bereich beginnt mit der kleineren Zeilennummer.";
}
inline std::string rowRangeTooLarge(const std::string& piece)
{
    return "„" + piece + "“: Die Zeilennummer ist zu groß.";
}

} // namespace RecordTexts
