#pragma once
// The texts of printing, the print preview and the printer calibration.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace PrintTexts {
// The "Drucken" tab.
inline constexpr const char* kOriginalForm = "Das Originalformular bedrucken";
inline constexpr const char* kScannedForm = "Eingescanntes Formular drucken";
inline constexpr const char* kSettingsGroup = "Druckeinstellungen";
inline constexpr const char* kDataGroup = "Zu druckende Daten";
inline constexpr const char* kCurrentRecord = "Aktueller Datensatz";
inline constexpr const char* kFieldNames = "Namen der Formularfelder als Daten";
inline constexpr const char* kShiftGroup = "Gesamten Ausdruck verschieben: Zur Korrektur";
inline constexpr const char* kShiftRight = "Verschiebung nach rechts:";
inline constexpr const char* kShiftDown = "Verschiebung nach unten:";
inline constexpr const char* kMm = "mm";
inline constexpr const char* kGoHint = "Startet den Druckvorgang!";
inline constexpr const char* kSetupHint =
    "Klicken Sie hier, um einen anderen Drucker oder ein anderes Papierformat zu wählen";
inline constexpr const char* kPrintAll = "Alle Datensätze drucken...";
inline constexpr const char* kPreview = "&Vorschau...";
inline constexpr const char* kCalibrate = "Drucker kalibrieren...";
inline constexpr const char* kCalibrateHint =
    "Durch diese Funktion, werden die Ausdrucke sehr genau, führen Sie diesen Test für jeden neuen Drucker durch.";

inline constexpr const char* kInvalidRecord = "Ungültiger Datensatz.";

// Values that do not fit their boxes, asked about before they are printed.
inline constexpr const char* kDoNotFitTitle = "Werte passen nicht";
// One line of the list: "Datensatz 3: „Betrag“".
inline std::string doesNotFitLine(int32_t record, const std::string& field)
{
    return "Datensatz " + std::to_string(record) + ": „" + field + "“";
}
inline std::string doNotFitQuestion(const std::vector<std::string>& lines, std::size_t total)
{
    std::string text = total == 1 ? "Dieser Wert passt nicht in sein Feld und würde abgeschnitten gedruckt:\n\n"
                                   : "Diese Werte passen nicht in ihre Felder und würden abgeschnitten gedruckt:\n\n";
    for (const std::string& line : lines)
        text += line + "\n";
    if (total > lines.size())
        text += "… und " + std::to_string(total - lines.size()) + " weitere\n";
    return text + "\nTrotzdem drucken?";
}

// Printing onto the PDF page the form came from.
inline constexpr const char* kOntoSourcePdf = "Auf die PDF-Vorlage drucken";
inline constexpr const char* kOntoSourcePdfHint =
    "Die Werte werden auf die Seite der PDF-Datei gelegt, aus der das Formular stammt: scharf und durchsuchbar.";
inline constexpr const char* kOntoSourceNeedsPdfFile =
    "Auf die PDF-Vorlage kann nur in eine PDF-Datei gedruckt werden. Wählen Sie im Druckdialog die Ausgabe in eine Datei.";
inline constexpr const char* kNoSourcePdf = "Dieses Formular stammt aus keiner PDF-Datei.";
// Filling the fields of the PDF the form came from with the current record.
inline constexpr const char* kFillPdf = "PDF-Formular ausfüllen...";
inline constexpr const char* kFillPdfHint =
    "Schreibt die Werte des aktuellen Datensatzes in die Felder der PDF-Datei, aus der das Formular stammt, "
    "und speichert sie als neue Datei.";
inline constexpr const char* kFillPdfCaption = "Ausgefülltes PDF-Formular speichern";
inline constexpr const char* kFillPdfFilter = "PDF-Dateien (*.pdf)";
inline constexpr const char* kFillPdfSuffix = "-ausgefuellt.pdf";
inline std::string filledPdfSaved(const std::string& file) { return "Das ausgefüllte PDF-Formular wurde gespeichert:\n" + file; }

// Print jobs.
inline constexpr const char* kJobTitle = "Feldwerk: Formular";
inline constexpr const char* kTestJobTitle = "Feldwerk Testdruck";

// The print preview.
inline constexpr const char* kPreviewCaption = "Druckvorschau...";
inline constexpr const char* kEnlarge = "Vergrößern";

// The calibration dialog.
inline constexpr const char* kCalCaption = "Drucker kalibrieren - Die Feineinstellung ";
inline constexpr const char* kCalIntro =
    "Dies ist eine Feineinstellung des Druckers, die den Ausdruck verschiebt und vergrößert/verkleinert. \n"
    "Durch diese Funktion, werden die Ausdrucke sehr genau, führen Sie diesen Test für jeden neuen Drucker durch.";
inline constexpr const char* kCalGroup = "Testrechteck";
inline constexpr const char* kCalLeft = "Abstand zum linken Seitenrand:";
inline constexpr const char* kCalTop = "Abstand zum oberen Seitenrand:";
inline constexpr const char* kCalWidth = "Breite des Rechtecks:";
inline constexpr const char* kCalHeight = "Höhe des Rechtecks:";
inline constexpr const char* kCalAboutMargin = "(ca. 3 mm)";
inline constexpr const char* kCalAboutSquare = "(ca. 100 mm)";
inline constexpr const char* kCalMeasure =
    "Messen Sie auf dem Testrechteck-Ausdruck diese Werte ab und korrigieren Sie die Einstellungen entsprechend.";
inline constexpr const char* kCalPrintSquare = "Testrechteck drucken...";
inline constexpr const char* kCalOk = "OK";
inline constexpr const char* kCalCancel = "Abbrechen";

// Which printer the calibration dialog calibrates.
inline std::string calibratesPrinter(const std::string& printer)
{
    return printer.empty() ? std::string("Diese Werte gelten für jeden Drucker ohne eigene Kalibrierung.")
                           : "Diese Werte gelten für den Drucker \"" + printer + "\".";
}

// Printing without a printer system, or a job the printer system refused.
inline constexpr const char* kJobFailed = "Der Druckauftrag konnte nicht gestartet werden.";

// Printing into a PDF file.
inline std::string replacePdf(const std::string& file)
{
    return "Die Datei „" + file + "“ ist bereits vorhanden.\nMöchten Sie sie ersetzen?";
}
inline std::string cannotWritePdf(const std::string& file)
{
    return "Die PDF-Datei „" + file + "“ konnte nicht geschrieben werden." +
           "\nEine bereits vorhandene Datei dieses Namens ist unverändert geblieben.";
}
} // namespace PrintTexts
