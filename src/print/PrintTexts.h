/*
 * Gives the print tab, the messages around a print job, the preview and the calibration dialog one
 * place for their wording. Fixed wording is a UiText constant that FW_TEXT builds from the context
 * "PrintTexts" and the German text; the dialogs turn it into a string with qs() when they show it.
 * Wording that carries a value is a function, which hands the template and a list of strings to
 * text() and returns a std::string. The list fills %1, %2 by position, so a changed template must
 * keep its placeholders in step with the list behind it.
 */
#pragma once
// The texts of printing, the print preview and the printer calibration.

#include "text/UiText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace PrintTexts {
// The "Drucken" tab.
inline constexpr UiText kOriginalForm = FW_TEXT("PrintTexts", "Das Originalformular bedrucken");
inline constexpr UiText kScannedForm = FW_TEXT("PrintTexts", "Eingescanntes Formular drucken");
inline constexpr UiText kSettingsGroup = FW_TEXT("PrintTexts", "Druckeinstellungen");
inline constexpr UiText kDataGroup = FW_TEXT("PrintTexts", "Zu druckende Daten");
inline constexpr UiText kCurrentRecord = FW_TEXT("PrintTexts", "Aktueller Datensatz");
inline constexpr UiText kFieldNames = FW_TEXT("PrintTexts", "Namen der Formularfelder als Daten");
inline constexpr UiText kShiftGroup = FW_TEXT("PrintTexts", "Gesamten Ausdruck verschieben: Zur Korrektur");
inline constexpr UiText kShiftRight = FW_TEXT("PrintTexts", "Verschiebung nach rechts:");
inline constexpr UiText kShiftDown = FW_TEXT("PrintTexts", "Verschiebung nach unten:");
// Has no FW_TEXT context, so the unit symbol stays the same whatever language the captions around
// it use.
inline constexpr const char* kMm = "mm";
inline constexpr UiText kGoButton = FW_TEXT("PrintTexts", "Go!");
inline constexpr UiText kSetupButton = FW_TEXT("PrintTexts", "Drucker");
// The shortcut is part of the wording here; if printing gets another key, this hint has to change
// with it.
inline constexpr UiText kGoHint = FW_TEXT("PrintTexts", "Startet den Druckvorgang! (Strg+P)");
inline constexpr UiText kSetupHint = FW_TEXT("PrintTexts",
    "Klicken Sie hier, um einen anderen Drucker oder ein anderes Papierformat zu wählen");
inline constexpr UiText kPrintAll = FW_TEXT("PrintTexts", "Alle Datensätze drucken...");
// The & makes V the mnemonic, which Qt underlines and binds to Alt+V. Another control in the same
// window with that letter would make the key ambiguous.
inline constexpr UiText kPreview = FW_TEXT("PrintTexts", "&Vorschau...");
inline constexpr UiText kCalibrate = FW_TEXT("PrintTexts", "Drucker kalibrieren...");
inline constexpr UiText kCalibrateHint = FW_TEXT("PrintTexts",
    "Durch diese Funktion, werden die Ausdrucke sehr genau, führen Sie diesen Test für jeden neuen Drucker durch.");

// Shown by printRecord when the selected number has no record behind it; nothing is printed then.
inline constexpr UiText kInvalidRecord = FW_TEXT("PrintTexts", "Ungültiger Datensatz.");
// Before printing records whose copies of the field layout differ from the fields.
inline constexpr UiText kFieldsNotTakenOver =
    FW_TEXT("PrintTexts", "Die Formularfelder wurden geändert und noch nicht in die Datensätze übernommen. "
                          "Jetzt übernehmen?");
// The question under this title has three answers: "Ja" takes the fields over and then prints,
// "Nein" prints the records with the layout they hold, "Abbrechen" gives up the print.
inline constexpr UiText kFieldsNotTakenOverTitle = FW_TEXT("PrintTexts", "Formularfelder geändert");

// Values that do not fit their boxes, asked about before they are printed.
inline constexpr UiText kDoNotFitTitle = FW_TEXT("PrintTexts", "Werte passen nicht");
// One line of the list: "Datensatz 3: „Betrag“".
inline std::string doesNotFitLine(int32_t record, const std::string& field)
{
    // The arguments are one list of strings, so the number is converted first.
    return text(FW_TEXT("PrintTexts", "Datensatz %1: „%2“"), {std::to_string(record), field});
}
// Builds the whole question from the lines to show and the number of all values that do not fit.
// The caller may pass fewer lines than `total` to keep the message short; the rest is then given
// as a count. With 10 lines and a total of 12 the list ends in "… und 2 weitere".
inline std::string doNotFitQuestion(const std::vector<std::string>& lines, std::size_t total)
{
    // Each entry ends in a line break and the templates add another after %1, which leaves a blank
    // line between the list and "Trotzdem drucken?".
    std::string list;
    for (const std::string& line : lines)
        list += line + "\n";
    // The comparison also guards the unsigned subtraction below it: with a total smaller than the
    // number of lines the difference would wrap round to a huge count.
    if (total > lines.size())
        list += text(FW_TEXT("PrintTexts", "… und %1 weitere"), {std::to_string(total - lines.size())}) + "\n";
    // Singular or plural goes by `total`, not by the lines shown: one line out of five values
    // still gets the plural. A total of 0 would also get the plural, with an empty list, so the
    // caller has to decide beforehand whether there is anything to ask.
    if (total == 1)
        return text(FW_TEXT("PrintTexts", "Dieser Wert passt nicht in sein Feld und würde abgeschnitten gedruckt:\n\n"
                                          "%1\nTrotzdem drucken?"),
                    {list});
    return text(FW_TEXT("PrintTexts", "Diese Werte passen nicht in ihre Felder und würden abgeschnitten gedruckt:\n\n"
                                      "%1\nTrotzdem drucken?"),
                {list});
}

// Printing onto the PDF page the form came from.
inline constexpr UiText kOntoSourcePdf = FW_TEXT("PrintTexts", "Auf die PDF-Vorlage drucken");
inline constexpr UiText kOntoSourcePdfHint = FW_TEXT("PrintTexts",
    "Die Werte werden auf die Seite der PDF-Datei gelegt, aus der das Formular stammt: scharf und durchsuchbar.");
// Tells the user the way out as well: the output into a file is chosen in the print dialog, not on
// the tab.
inline constexpr UiText kOntoSourceNeedsPdfFile = FW_TEXT("PrintTexts",
    "Auf die PDF-Vorlage kann nur in eine PDF-Datei gedruckt werden. Wählen Sie im Druckdialog die Ausgabe in eine Datei.");
inline constexpr UiText kNoSourcePdf = FW_TEXT("PrintTexts", "Dieses Formular stammt aus keiner PDF-Datei.");
// Filling the fields of the PDF the form came from with the current record.
inline constexpr UiText kFillPdf = FW_TEXT("PrintTexts", "PDF-Formular ausfüllen...");
inline constexpr UiText kFillPdfHint = FW_TEXT("PrintTexts",
    "Schreibt die Werte des aktuellen Datensatzes in die Felder der PDF-Datei, aus der das Formular stammt, "
    "und speichert sie als neue Datei.");
inline constexpr UiText kFillPdfCaption = FW_TEXT("PrintTexts", "Ausgefülltes PDF-Formular speichern");
// Written as a Qt file dialog filter: the pattern in the parentheses selects the files, so a
// translation may change the words but has to keep "(*.pdf)".
inline constexpr UiText kFillPdfFilter = FW_TEXT("PrintTexts", "PDF-Dateien (*.pdf)");
// Brings its own extension, so it belongs behind a name whose extension has been removed: "antrag"
// becomes "antrag-ausgefuellt.pdf". It is spelled without an umlaut, which keeps the added part
// plain ASCII.
inline constexpr const char* kFillPdfSuffix = "-ausgefuellt.pdf";
// "PDF-Formular ausfüllen..." on a form without the values to fill in.
inline constexpr UiText kFillPdfWithoutFields = FW_TEXT("PrintTexts",
    "Das Formular hat keine Felder, deren Werte in die PDF-Datei gehen könnten. Übernehmen Sie zuerst die Felder der "
    "PDF-Datei: „PDF-Felder übernehmen…“ auf der Seite „Formularfelder“; dann geben Sie unter „Daten eingeben“ "
    "die Werte ein.");
// The step after the message above: the fields exist, but there is no record yet that holds values
// for them.
inline constexpr UiText kFillPdfWithoutRecord = FW_TEXT("PrintTexts",
    "Das Formular hat noch keinen Datensatz mit Werten für die PDF-Datei. Legen Sie ihn unter „Daten eingeben“ mit "
    "„Formularfelder übernehmen...“ an und geben Sie die Werte ein.");
// Reports a cut that has already happened, unlike doNotFitQuestion, which asks before printing.
inline std::string filledValueDoesNotFit(const std::string& field)
{
    return text(FW_TEXT("PrintTexts", "Der Wert von „%1“ passt nicht in sein Feld und ist abgeschnitten."), {field});
}
// `characters` goes into the message as it is, so the caller passes the missing characters ready
// to be read.
inline std::string filledValueCannotShow(const std::string& field, const std::string& characters)
{
    return text(FW_TEXT("PrintTexts", "Im Wert von „%1“ fehlen Zeichen, die die PDF-Datei nicht zeigen kann: %2"),
                {field, characters});
}
inline std::string filledPdfSaved(const std::string& file)
{
    return text(FW_TEXT("PrintTexts", "Das ausgefüllte PDF-Formular wurde gespeichert:\n%1"), {file});
}

// Print jobs.
inline constexpr UiText kJobTitle = FW_TEXT("PrintTexts", "Feldwerk: Formular");
inline constexpr UiText kTestJobTitle = FW_TEXT("PrintTexts", "Feldwerk Testdruck");

// The print preview.
inline constexpr UiText kPreviewCaption = FW_TEXT("PrintTexts", "Druckvorschau...");
inline constexpr UiText kEnlarge = FW_TEXT("PrintTexts", "Vergrößern");

// The calibration dialog.
inline constexpr UiText kCalCaption = FW_TEXT("PrintTexts", "Drucker kalibrieren - Die Feineinstellung ");
inline constexpr UiText kCalIntro = FW_TEXT("PrintTexts",
    "Dies ist eine Feineinstellung des Druckers, die den Ausdruck verschiebt und vergrößert/verkleinert. \n"
    "Durch diese Funktion, werden die Ausdrucke sehr genau, führen Sie diesen Test für jeden neuen Drucker durch.");
inline constexpr UiText kCalGroup = FW_TEXT("PrintTexts", "Testrechteck");
inline constexpr UiText kCalLeft = FW_TEXT("PrintTexts", "Abstand zum linken Seitenrand:");
inline constexpr UiText kCalTop = FW_TEXT("PrintTexts", "Abstand zum oberen Seitenrand:");
inline constexpr UiText kCalWidth = FW_TEXT("PrintTexts", "Breite des Rechtecks:");
inline constexpr UiText kCalHeight = FW_TEXT("PrintTexts", "Höhe des Rechtecks:");
inline constexpr UiText kCalAboutMargin = FW_TEXT("PrintTexts", "(ca. 3 mm)");
// The test square is printed uncorrected with a side of 100 mm, so a ruler reading of 98.5 mm
// shows the printer's own error. That reading, not the difference of 1.5 mm, is what goes into the
// box.
inline constexpr UiText kCalAboutSquare = FW_TEXT("PrintTexts", "(ca. 100 mm)");
inline constexpr UiText kCalMeasure = FW_TEXT("PrintTexts",
    "Messen Sie auf dem Testrechteck-Ausdruck diese Werte ab und korrigieren Sie die Einstellungen entsprechend.");
inline constexpr UiText kCalPrintSquare = FW_TEXT("PrintTexts", "Testrechteck drucken...");
// The preview and the calibration dialog have a constant each, so one caption can change without
// the other.
inline constexpr UiText kPreviewOk = FW_TEXT("PrintTexts", "OK");
inline constexpr UiText kCalOk = FW_TEXT("PrintTexts", "OK");
inline constexpr UiText kCalCancel = FW_TEXT("PrintTexts", "Abbrechen");

// Which printer the calibration dialog calibrates.
inline std::string calibratesPrinter(const std::string& printer)
{
    // An empty name stands for the values that serve printers without a calibration of their own,
    // so the sentence names no printer instead of showing empty quotation marks.
    return printer.empty() ? text(FW_TEXT("PrintTexts", "Diese Werte gelten für jeden Drucker ohne eigene Kalibrierung."))
                           : text(FW_TEXT("PrintTexts", "Diese Werte gelten für den Drucker \"%1\"."), {printer});
}

// Printing without a printer system, or a job the printer system refused.
inline constexpr UiText kJobFailed = FW_TEXT("PrintTexts", "Der Druckauftrag konnte nicht gestartet werden.");

// Printing into a PDF file.
inline std::string replacePdf(const std::string& file)
{
    return text(FW_TEXT("PrintTexts", "Die Datei „%1“ ist bereits vorhanden.\nMöchten Sie sie ersetzen?"), {file});
}
inline std::string cannotWritePdf(const std::string& file)
{
    // The second sentence is a promise to the user. It holds where a failed write leaves the old
    // file in place, so the code that writes the PDF must not touch that file before the new one
    // is complete.
    return text(FW_TEXT("PrintTexts", "Die PDF-Datei „%1“ konnte nicht geschrieben werden.\n"
                                      "Eine bereits vorhandene Datei dieses Namens ist unverändert geblieben."),
                {file});
}
} // namespace PrintTexts
