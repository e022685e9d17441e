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
inline constexpr const char* kSaveAsCaption = "&Speichern unter...";
inline constexpr const char* kSaveAsHint = "Formular speichern unter...";
inline constexpr const char* kOpenOldCaption = "Alte Dateien ö&ffnen...";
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

inline constexpr const char* kQuitQuestion =
    "Hiermit beenden Sie Feldwerk. ACHTUNG: Nicht gespeicherte Daten gehen verloren.";
inline constexpr const char* kQuitCaption = "Programm beenden";

inline constexpr const char* kFieldsWarningCaption = "WARNUNG: Formularfelder möglicherweise geändert";
inline constexpr const char* kFieldsWarningOnRecords =
    "Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie nun auf \"Formularfelder übernehmen\" klicken, "
    "damit diese Wirksam werden.";
inline constexpr const char* kFieldsWarningOnFields =
    "Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie auf \"Formularfelder übernehmen\" klicken, "
    "damit diese Wirksam werden.";

inline constexpr const char* kAboutHint = "Informationen über das Programm";
inline constexpr const char* kHelpHint = "Klicken Sie hier, falls Sie Hilfe benötigen";
inline constexpr const char* kQuitHint = "Hiermit verlassen Sie das Programm";
inline constexpr const char* kAboutCaption = "Info";

// Where the command-line form file could not be opened.
inline std::string commandLineOpenFailed(const std::string& name)
{
    return "Formular " + name + " konnte nicht geöffnet werden.";
}

// --- a form file dropped on the window while the open form has changes ---
inline constexpr const char* kReplaceChangedFormCaption = "Formular öffnen";
inline std::string replaceChangedForm(const std::string& name)
{
    return "Das geöffnete Formular wurde geändert. Wenn Sie \"" + name +
           "\" öffnen, gehen die nicht gespeicherten Änderungen verloren. Trotzdem öffnen?";
}
} // namespace ShellTexts
