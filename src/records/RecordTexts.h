/*
 * Supplies the German wording for the record tab, the CSV exchange and the import dialog:
 * constants for fixed strings, inline functions for sentences with numbers, names or lists put in.
 * Such a function hands an FW_TEXT pattern and its arguments to text(), where %1 stands for the
 * first argument, %2 for the second and so on. Some messages are built from others:
 * unencodableValue opens askUtf8, and joinedLines supplies the body of importSummary and
 * importUnclear. Nothing here keeps state or shows a dialog. Numbers are printed as passed, so
 * callers must hand over records, fields and columns counted from 1.
 */
#pragma once
// The texts of the "Daten eingeben" tab, its record book and the CSV exchange.

#include "text/UiText.h"
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace RecordTexts {

// Controls of the tab.
inline constexpr UiText kTakeOverCaption = FW_TEXT("RecordTexts", "Formularfelder übernehmen... ");
inline constexpr UiText kTakeOverHint = FW_TEXT("RecordTexts", "Klicken Sie hierauf, damit Änderungen wirksam werden!");
// The letter after & is the control's keyboard shortcut. The shortcuts of the tab (I, E, S, N, L)
// are all different, and a new or changed caption should not take one that is in use.
inline constexpr UiText kImportCaption = FW_TEXT("RecordTexts", "&Importieren...");
inline constexpr UiText kExportCaption = FW_TEXT("RecordTexts", "&Exportieren...");
inline constexpr UiText kFontCaption = FW_TEXT("RecordTexts", "&Schrift");
inline constexpr UiText kNewRecordCaption = FW_TEXT("RecordTexts", "&Neuer Datensatz");
inline constexpr UiText kDeleteRecordCaption = FW_TEXT("RecordTexts", "Datensatz &löschen");
inline constexpr UiText kRecordNumberLabel = FW_TEXT("RecordTexts", "Aktueller Datensatz:");
inline constexpr UiText kCopyFromPrevious = FW_TEXT("RecordTexts", "Eintrag vom letzten Datensatz übernehmen");
inline constexpr UiText kNameColumn = FW_TEXT("RecordTexts", "Feldname");
inline constexpr UiText kValueColumn = FW_TEXT("RecordTexts", "Wert");

// The record count beside the record number.
inline constexpr UiText kNoRecordsLabel = FW_TEXT("RecordTexts", "keine Datensätze");
inline constexpr UiText kOneRecordLabel = FW_TEXT("RecordTexts", "1 Datensatz");
// %1 takes the count. Only for counts other than one, since the noun is plural; recordCountLabel
// makes that choice.
inline constexpr UiText kRecordsLabel = FW_TEXT("RecordTexts", "%1 Datensätze");
// Chooses between three wordings: 0 or a negative count gives "keine Datensätze", 1 gives "1
// Datensatz", and 3 gives "3 Datensätze".
inline std::string recordCountLabel(int count)
{
    // Catches negative counts as well as zero, so that the plural pattern never shows a number
    // below 2.
    if (count < 1)
        return kNoRecordsLabel;
    return count == 1 ? text(kOneRecordLabel) : text(kRecordsLabel, {std::to_string(count)});
}

// The grid's display font at the start, and the title of its dialog.
inline constexpr UiText kFontDialogCaption = FW_TEXT("RecordTexts", "Schrift");
inline constexpr const char* kGridFontName = "MS Sans Serif";
// In the Windows font convention a negative height asks for the height of the characters, a
// positive one for that of the whole line cell. Dropping the sign would therefore make the letters
// smaller.
inline constexpr int kGridFontHeight = -11;

// Taking the field structure over.
inline constexpr UiText kNoFieldsDefined = FW_TEXT("RecordTexts", "Es sind noch keine Formularfelder definiert!");
inline constexpr UiText kErrorCaption = FW_TEXT("RecordTexts", "Fehler");
// The question quotes the captions of two buttons, kKeepRecordsButton and kDiscardRecordsButton,
// without their &. When a caption changes, this text has to change with it, or it explains buttons
// the user cannot find.
inline constexpr UiText kKeepRecordsQuestion =
    FW_TEXT("RecordTexts", "Sollen die bestehenden Datensätze in die neue Feldstruktur übernommen werden?\n\n"
                           "\"Übernehmen\" behält jeden Wert bei seinem Feld. \"Alle Datensätze verwerfen\" löscht "
                           "alle Datensätze mit ihren Werten und beginnt mit einem leeren.");
inline constexpr UiText kKeepRecordsButton = FW_TEXT("RecordTexts", "&Übernehmen");
inline constexpr UiText kDiscardRecordsButton = FW_TEXT("RecordTexts", "Alle Datensätze &verwerfen");
inline constexpr UiText kCancelButton = FW_TEXT("RecordTexts", "Abbrechen");
// Differs from kTakeOverCaption by the missing blank at the end, so the two are separate strings
// and a change of wording has to be made in both.
inline constexpr UiText kTakeOverQuestionCaption = FW_TEXT("RecordTexts", "Formularfelder übernehmen...");

// Records.
inline constexpr UiText kCreateFieldsFirst = FW_TEXT("RecordTexts", "Sie müssen zunächst Formularfelder anlegen!");
inline constexpr UiText kNoValidRecord = FW_TEXT("RecordTexts", "Es ist kein gültiger Datensatz ausgewählt!");
inline constexpr UiText kLastRecordStays = FW_TEXT("RecordTexts", "Der letzte Datensatz kann nicht gelöscht werden.");
inline constexpr UiText kDeleteRecordTitle = FW_TEXT("RecordTexts", "Datensatz löschen");
// The number goes into the question unchanged. It has to be the 1-based number shown beside the
// grid, not an index into the records, or the user agrees to the loss of a different record.
inline std::string deleteRecordQuestion(int record)
{
    return text(FW_TEXT("RecordTexts", "Soll der Datensatz %1 mit allen seinen Werten gelöscht werden?"),
                {std::to_string(record)});
}
inline constexpr UiText kInvalidRecord = FW_TEXT("RecordTexts", "Ungültiger Datensatz.");
// A notice and not a refusal: RecordBook stores the typed value whole and shows its too-long
// warning in the status line.
inline constexpr UiText kTextTooLong =
    FW_TEXT("RecordTexts", "Der eingegebene Text ist zu lang und passt nicht mehr in das Textfeld!");

// CSV exchange.
inline constexpr UiText kExportTitle = FW_TEXT("RecordTexts", "Datensätze exportieren");
inline constexpr UiText kImportTitle = FW_TEXT("RecordTexts", "Datensätze importieren");
// Without dot or wildcard, unlike the patterns in the filters below.
inline constexpr const char* kCsvExtension = "csv";
// A filter is a row of pairs, label|pattern, with ; between several patterns of one pair. The bars
// and patterns are read by the file dialog, so a translation may change only the labels.
inline constexpr UiText kCsvFilter =
    FW_TEXT("RecordTexts", "CSV (Trennzeichen getrennt) (*.csv)|*.csv|Alle Dateien (*.*)|*.*");
// The export offers the program's own form (the first, as before) and the form spreadsheets read.
inline constexpr UiText kExportFilter =
    FW_TEXT("RecordTexts", "CSV (Trennzeichen getrennt) (*.csv)|*.csv|CSV für Tabellenkalkulationen, mit Kopfzeile, UTF-8 (*.csv)|*.csv|"
    "Alle Dateien (*.*)|*.*");
// The position, counted from 1, of the spreadsheet entry in kExportFilter. The first two entries
// share the pattern *.csv, so the file name cannot tell which form was chosen; only this number
// can. Reordering the entries means changing it too.
inline constexpr int kExportFilterSheet = 2;
// The import opens spreadsheets and text tables too.
inline constexpr UiText kImportFilter =
    FW_TEXT("RecordTexts", "Tabellen (*.csv *.ods *.xlsx *.tsv *.txt)|*.csv;*.ods;*.xlsx;*.tsv;*.txt|CSV (Trennzeichen getrennt) (*.csv)|*.csv|"
    "Tabellendokumente (*.ods *.xlsx)|*.ods;*.xlsx|Alle Dateien (*.*)|*.*");
inline constexpr UiText kCannotCreate = FW_TEXT("RecordTexts", "Fehler: Konnte die Datei nicht erstellen!");
inline constexpr UiText kCannotOpen = FW_TEXT("RecordTexts", "Fehler: Konnte die Datei nicht öffnen!");
inline constexpr UiText kNoMemory = FW_TEXT("RecordTexts", "Fehler: Es ist nicht genügend Arbeitsspeicher frei.");
// Promises that nothing was imported, so it is true only if the amount of data is checked before
// the first record is added.
inline constexpr UiText kTooMuchData =
    FW_TEXT("RecordTexts", "Fehler: Die Datei enthält mehr Daten, als ein Formular aufnehmen kann. Es wurde nichts importiert.");

// A value Windows-1252 cannot hold: which record and field, for the question and the batch tool.
inline std::string unencodableValue(int record, int field, const std::string& fieldName)
{
    return text(FW_TEXT("RecordTexts",
                        "Datensatz %1, Feld %2 („%3“) enthält Zeichen, die der Zeichensatz Windows-1252 nicht "
                        "darstellen kann."),
                {std::to_string(record), std::to_string(field), fieldName});
}
// Puts the finished sentence of unencodableValue before the question. The wording binds the
// caller: yes has to write UTF-8 with a byte order mark, no has to leave the file unsaved.
inline std::string askUtf8(int record, int field, const std::string& fieldName)
{
    return text(FW_TEXT("RecordTexts", "%1\n\nSoll die Datei stattdessen als UTF-8 (mit Byte-Order-Mark) gespeichert "
                                       "werden? Bei „Nein“ wird nichts gespeichert."),
                {unencodableValue(record, field, fieldName)});
}

// Tables from other programs: what was recognised, for a dialog to show and change.
inline constexpr UiText kEncodingUtf8 = FW_TEXT("RecordTexts", "UTF-8");
inline constexpr UiText kEncodingUtf16LittleEndian = FW_TEXT("RecordTexts", "UTF-16 (Little Endian)");
inline constexpr UiText kEncodingUtf16BigEndian = FW_TEXT("RecordTexts", "UTF-16 (Big Endian)");
inline constexpr UiText kEncodingWindows1252 = FW_TEXT("RecordTexts", "Windows-1252 (westeuropäisch)");
inline constexpr UiText kSeparatorComma = FW_TEXT("RecordTexts", "Komma");
inline constexpr UiText kSeparatorSemicolon = FW_TEXT("RecordTexts", "Semikolon");
inline constexpr UiText kSeparatorTab = FW_TEXT("RecordTexts", "Tabulator");
inline constexpr UiText kSeparatorBar = FW_TEXT("RecordTexts", "Senkrechter Strich");
inline constexpr UiText kFormatProgramExport =
    FW_TEXT("RecordTexts", "Export von Feldwerk (alle Werte in Anführungszeichen)");
inline constexpr UiText kFormatSemicolonLines = FW_TEXT("RecordTexts", "Zeilen mit Semikolons, ohne Anführungszeichen");
inline constexpr UiText kFormatSpreadsheet = FW_TEXT("RecordTexts", "CSV einer Tabellenkalkulation");
inline constexpr UiText kFormatSpreadsheetFile = FW_TEXT("RecordTexts", "Tabellendokument (.ods, .xlsx)");
inline constexpr UiText kLineEndCrLf = FW_TEXT("RecordTexts", "CR LF (Windows)");
inline constexpr UiText kLineEndLf = FW_TEXT("RecordTexts", "LF (Linux, macOS)");
inline constexpr UiText kLineEndCr = FW_TEXT("RecordTexts", "CR (altes Mac OS)");

// The summary of which column went into which field.
inline constexpr UiText kTableHeaderFound =
    FW_TEXT("RecordTexts", "Die erste Zeile ist eine Kopfzeile: Die Spalten gehen in die Felder ihres Namens.");
inline constexpr UiText kTableWithoutHeader =
    FW_TEXT("RecordTexts", "Ohne Kopfzeile: Die Spalten gehen der Reihe nach in die Felder.");
inline constexpr UiText kColumnsWithoutField = FW_TEXT("RecordTexts", "Spalten ohne Feld: %1");
inline constexpr UiText kFieldsWithoutColumn = FW_TEXT("RecordTexts", "Felder ohne Spalte: %1");
// The short form of kFieldsWithoutColumn for long lists. `count` is the total of fields without a
// column, while "die ersten zehn" is fixed in the text, so `firstNames` must hold exactly ten
// names. With 25 such fields it reads "25 Felder ohne Spalte, die ersten zehn: …".
inline std::string manyFieldsWithoutColumn(std::size_t count, const std::string& firstNames)
{
    return text(FW_TEXT("RecordTexts", "%1 Felder ohne Spalte, die ersten zehn: %2, …"), {std::to_string(count), firstNames});
}
// Column 2, or column 2 with its header „IBAN“.
inline std::string tableColumn(int column, const std::string& header)
{
    // An empty header means there is no name to show; the second pattern would then print a pair
    // of empty quotes.
    return header.empty() ? text(FW_TEXT("RecordTexts", "Spalte %1"), {std::to_string(column)})
                          : text(FW_TEXT("RecordTexts", "Spalte %1 („%2“)"), {std::to_string(column), header});
}
// `quotedField` brings its own quotation marks, as the pattern adds none. "Spalte 2" and "„Konto“"
// become "Spalte 2 → Feld „Konto“".
inline std::string columnToField(const std::string& column, const std::string& quotedField)
{
    return text(FW_TEXT("RecordTexts", "%1 → Feld %2"), {column, quotedField});
}
inline std::string headerNamesNoField(int columns, int fields)
{
    return text(FW_TEXT("RecordTexts", "Die Kopfzeile nennt kein Feld des Formulars, und die Datei hat %1 Spalten, "
                                       "das Formular aber %2 Felder. Es ist nicht klar, welche Spalte in welches "
                                       "Feld gehört."),
                {std::to_string(columns), std::to_string(fields)});
}
// For a first row whose role is open. headerNamesNoField, by contrast, takes it as settled that
// the row is a header and leaves only the assignment of the columns unclear.
inline std::string firstRowNamesNoField(int columns, int fields)
{
    return text(FW_TEXT("RecordTexts", "Die erste Zeile nennt kein Feld des Formulars, und die Datei hat %1 "
                                       "Spalten, das Formular aber %2 Felder. Es ist nicht klar, ob die erste Zeile "
                                       "eine Kopfzeile ist und welche Spalte in welches Feld gehört."),
                {std::to_string(columns), std::to_string(fields)});
}
// `column` is the later claimant of a field that another column fills already. As in
// columnToField, the field's name arrives in quotes.
inline std::string columnsNameOneField(const std::string& column, const std::string& quotedField)
{
    return text(FW_TEXT("RecordTexts", "%1 nennt das Feld %2, das schon eine andere Spalte füllt."),
                {column, quotedField});
}

// "&Importieren..." when the first row may or may not name the columns, and what it did.
inline std::string askWhetherFirstRowIsHeader(const std::string& why)
{
    return text(FW_TEXT("RecordTexts", "%1\n\nIst die erste Zeile eine Kopfzeile mit den Namen der Spalten?\n"
                                       "Ja: Sie wird übersprungen; Spalten mit dem Namen eines Feldes gehen in "
                                       "dieses Feld.\n"
                                       "Nein: Sie ist ein Datensatz; die Spalten gehen der Reihe nach in die Felder."),
                {why});
}
// Puts a line break between the lines and none after the last, so the result can end a message. An
// empty list gives an empty string.
inline std::string joinedLines(const std::vector<std::string>& lines)
{
    // This local string hides the function text() for the rest of the body; a call to it in here
    // would need ::text.
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}
// The singular pattern has no number, so the lines are its %1; in the plural pattern the count is
// %1 and the lines move to %2. A count of 0 takes the plural.
inline std::string importSummary(int added, const std::vector<std::string>& summary)
{
    const std::string lines = joinedLines(summary);
    return added == 1 ? text(FW_TEXT("RecordTexts", "1 Datensatz importiert.\n\n%1"), {lines})
                      : text(FW_TEXT("RecordTexts", "%1 Datensätze importiert.\n\n%2"), {std::to_string(added), lines});
}
// The imported values wider than their boxes (at most ten named, then how many more).
inline std::string importedValuesTooLong(const std::vector<std::pair<int32_t, std::string>>& values)
{
    std::string message = text(FW_TEXT("RecordTexts", "Diese Werte sind breiter als ihr Feld und würden beim Drucken "
                                                      "abgeschnitten; sie wurden vollständig übernommen:"));
    // Caps the list so that a large import cannot make the message box outgrow the screen. With 12
    // values, ten are named and the last line says "und 2 weitere"; with exactly ten that line is
    // left out.
    const std::size_t named = values.size() > 10 ? 10 : values.size();
    for (std::size_t i = 0; i < named; ++i)
        message += "\n" + text(FW_TEXT("RecordTexts", "Datensatz %1, Feld „%2“"),
                               {std::to_string(values[i].first), values[i].second});
    if (values.size() > named)
        message += "\n" + text(FW_TEXT("RecordTexts", "und %1 weitere"), {std::to_string(values.size() - named)});
    return message;
}
inline std::string importUnclear(const std::vector<std::string>& summary)
{
    return text(FW_TEXT("RecordTexts", "Es wurde nichts importiert.\n\n%1"), {joinedLines(summary)});
}

// The import dialog: what was recognised in the chosen file, a preview, and the choices.
inline constexpr UiText kImportFileLabel = FW_TEXT("RecordTexts", "Datei:");
inline constexpr UiText kImportFormatLabel = FW_TEXT("RecordTexts", "Format:");
// The shortcuts of the import dialog (T, S, B, K, Z) are all different as well; they need not
// differ from those of the tab, which is another window.
inline constexpr UiText kImportSeparatorLabel = FW_TEXT("RecordTexts", "&Trennzeichen:");
inline constexpr UiText kImportEncodingLabel = FW_TEXT("RecordTexts", "Zeichen&satz:");
inline constexpr UiText kImportSheetLabel = FW_TEXT("RecordTexts", "Tabellen&blatt:");
inline constexpr UiText kImportHeaderLabel = FW_TEXT("RecordTexts", "Erste Zeile ist &Kopfzeile:");
// The three outcomes of the recognition. They are worded apart from the plain kHeaderYes and
// kHeaderNo, so that a recognised answer can be told from one the user chose.
inline constexpr UiText kHeaderRecognisedYes = FW_TEXT("RecordTexts", "Ja (erkannt)");
inline constexpr UiText kHeaderRecognisedNo = FW_TEXT("RecordTexts", "Nein (erkannt)");
inline constexpr UiText kHeaderRecognisedUnclear = FW_TEXT("RecordTexts", "Nicht erkannt – bitte wählen");
inline constexpr UiText kHeaderYes = FW_TEXT("RecordTexts", "Ja");
inline constexpr UiText kHeaderNo = FW_TEXT("RecordTexts", "Nein");
inline constexpr UiText kImportMappingTitle = FW_TEXT("RecordTexts", "Spalten der Datei → Felder des Formulars");
inline constexpr UiText kImportMappingColumn = FW_TEXT("RecordTexts", "Spalte");
inline constexpr UiText kImportMappingField = FW_TEXT("RecordTexts", "Feld");
inline constexpr UiText kColumnNotImported = FW_TEXT("RecordTexts", "(nicht importieren)");
inline std::string importPreviewTitle(int rows)
{
    return text(FW_TEXT("RecordTexts", "Vorschau: die ersten %1 Datensätze, wie sie in die Felder kommen"),
                {std::to_string(rows)});
}
inline constexpr UiText kImportRowsLabel = FW_TEXT("RecordTexts", "&Zeilen:");
// The sample "2-5,9" stands for rows 2, 3, 4, 5 and 9. It appears again in kRowRangesEmpty and
// rowRangeBadSyntax, so a change of the notation concerns all three.
inline constexpr UiText kImportRowsPlaceholder = FW_TEXT("RecordTexts", "alle (oder z. B. 2-5,9)");
inline constexpr UiText kImportCancel = FW_TEXT("RecordTexts", "Abbrechen");

// Choices of columns and rows that cannot be read.
inline std::string overrideWithoutEqualsSign(const std::string& text)
{
    // The parameter is named like the function and hides it, hence the leading ::; without it the
    // line would try to call a string and not compile. The same holds for the next two functions.
    return ::text(FW_TEXT("RecordTexts", "Die Zuordnung „%1“ ist nicht in der Form Spalte=Feld geschrieben."), {text});
}
// Quotes the whole assignment, such as "Betrag=Summe", and not just the column part, so the user
// can find it among several.
inline std::string overrideUnknownColumn(const std::string& text)
{
    return ::text(FW_TEXT("RecordTexts",
                          "Die Zuordnung „%1“ nennt keine Spalte der Datei (Name der Kopfzeile oder Nummer ab 1)."),
                  {text});
}
inline std::string overrideUnknownField(const std::string& text)
{
    return ::text(FW_TEXT("RecordTexts", "Die Zuordnung „%1“ nennt kein Feld des Formulars (Name oder Nummer ab 1)."),
                  {text});
}
inline constexpr UiText kRowRangesEmpty = FW_TEXT("RecordTexts", "Es sind keine Zeilen angegeben (z. B. „2-5,9“).");
inline std::string rowRangeBadSyntax(const std::string& piece)
{
    return text(FW_TEXT("RecordTexts",
                        "„%1“ ist keine Zeilenangabe: Erwartet werden Zeilennummern und Bereiche wie „2-5,9“."),
                {piece});
}
// `piece` is the single part complained about, as the user wrote it, here for instance "0-3";
// quoting the whole entry would not show which part is wrong.
inline std::string rowRangeZero(const std::string& piece)
{
    return text(FW_TEXT("RecordTexts", "„%1“: Die Zeilen werden ab 1 gezählt."), {piece});
}
// For example "5-2", which is refused with this text and not read as 2-5.
inline std::string rowRangeReversed(const std::string& piece)
{
    return text(FW_TEXT("RecordTexts", "„%1“: Ein Bereich beginnt mit der kleineren Zeilennummer."), {piece});
}
inline std::string rowRangeTooLarge(const std::string& piece)
{
    return text(FW_TEXT("RecordTexts", "„%1“: Die Zeilennummer ist zu groß."), {piece});
}

} // namespace RecordTexts
