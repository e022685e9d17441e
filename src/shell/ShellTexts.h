#pragma once
// The main window's own texts.

#include <string>

namespace ShellTexts {
inline constexpr const char* kWindowCaption = "Tessmar Feldwerk 4.5";
inline constexpr const char* kHomePage = "www.tessmar.example";
inline constexpr const char* kHomePageUrl = "https://www.tessmar.example/";
inline constexpr const char* kHomePageHint = "Auf zur Tessmar Homepage...";

inline constexpr const char* kOpenCaption = "Ö&ffnen...";
inline constexpr const char* kOpenHint = "Formular öffnen...";
inline constexpr const char* kSaveCaption = "&Speichern";
inline constexpr const char* kSaveHint = "Formular speichern";
inline constexpr const char* kSaveAsCaption = "Speichern &unter...";
inline constexpr const char* kSaveAsHint = "Formular speichern unter...";
inline constexpr const char* kOpenOldCaption = "Alte Dateien ö&ffnen...";
inline constexpr const char* kUndoCaption = "Rückgängig";
inline constexpr const char* kRedoCaption = "Wiederholen";
inline constexpr const char* kOpenOldHint =
    "Dateien welche in einer früheren Version ohne UTF8-Kodierung gespeichert wurden öffnen. Nutzen Sie diese "
    "Funktion, falls die Umlaute nicht korrekt geöffnet werden.";

inline constexpr const char* kTabNames[6] = {"Scannen", "Retuschieren", "Größe festlegen",
                                             "Formularfelder", "Daten eingeben", "Drucken"};
inline constexpr const char* kHeadlineScan = "Motiv über SANE-Scanner einscannen";
inline constexpr const char* kHeadlineRetouch =
    "Retuschieren - Bereich wählen und Rand abschneiden oder Effekte anwenden";
inline constexpr const char* kHeadlineFields =
    "Formularfelder - Formularfelder anlegen und benennen - Eigenschaftsmenü mit rechter Maustaste!";
inline constexpr const char* kHeadlineRecords =
    "Daten eingeben - Auf \"Formularfelder übernehmen\" klicken und die Daten eingeben";
inline constexpr const char* kHeadlinePrint = "Drucken - Letzte Einstellungen treffen und mit Go! den Ausdruck starten";

// The bar at the bottom, the help window and the progress display.
inline constexpr const char* kHelpCaption = "Hilfe";
inline constexpr const char* kQuitCaption = "Ende";
inline constexpr const char* kHelpWindowTitle = "Feldwerk - Hilfe";
inline constexpr const char* kCloseCaption = "Schließen";
inline constexpr const char* kProgressHint = "Fortschritt";

// Titles of the file choosers.
inline constexpr const char* kOpenFormTitle = "Formular öffnen";
inline constexpr const char* kOpenOldFormTitle = "Alte Formulardatei öffnen";
inline constexpr const char* kSaveFormTitle = "Formular speichern unter";
inline constexpr const char* kOpenPictureTitle = "Bild öffnen";
inline constexpr const char* kSavePictureTitle = "Bild speichern unter";
// "Ö&ffnen..." opens forms and PDF files (a page of which becomes a new form).
inline constexpr const char* kOpenFormOrPdfFilter =
    "Formulare und PDF-Dateien|*.frm;*.pdf|Formulare|*.frm|PDF-Dateien|*.pdf";
// The PDF entry of "Bild öffnen...".
inline constexpr const char* kPdfFilterEntry = "PDF-Dateien (*.pdf)|*.pdf";

// The window's title: the form's file name, a change marker where Qt puts "[*]", the program.
inline constexpr const char* kUntitled = "Unbenannt";
inline std::string windowTitle(const std::string& fileName)
{
    return (fileName.empty() ? std::string(kUntitled) : fileName) + "[*] – " + kWindowCaption;
}

// --- the form has changes in no file and is about to make way ---
inline constexpr const char* kUnsavedCaption = "Nicht gespeicherte Änderungen";
inline constexpr const char* kSaveBeforeNew =
    "Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, bevor Sie ein neues "
    "Formular beginnen?";
inline constexpr const char* kSaveBeforeQuit =
    "Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, bevor Sie Feldwerk "
    "beenden?";
inline std::string saveBeforeOpening(const std::string& name)
{
    return "Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, bevor " +
           (name.empty() ? std::string("ein anderes Formular") : "\"" + name + "\"") + " geöffnet wird?";
}

inline constexpr const char* kFieldsWarningCaption = "WARNUNG: Formularfelder möglicherweise geändert";
inline constexpr const char* kFieldsWarningOnRecords =
    "Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie nun auf \"Formularfelder übernehmen\" klicken, "
    "damit diese wirksam werden.";
inline constexpr const char* kFieldsWarningOnFields =
    "Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie auf \"Formularfelder übernehmen\" klicken, "
    "damit diese wirksam werden.";

inline constexpr const char* kAboutHint = "Informationen über das Programm";
inline constexpr const char* kHelpHint = "Klicken Sie hier, falls Sie Hilfe benötigen";
inline constexpr const char* kQuitHint = "Hiermit verlassen Sie das Programm";
inline constexpr const char* kAboutCaption = "Info";

// Where the command-line form file could not be opened.
inline std::string commandLineOpenFailed(const std::string& name)
{
    return "Formular " + name + " konnte nicht geöffnet werden.";
}

} // namespace ShellTexts
