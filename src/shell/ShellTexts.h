/*
 * Holds the main window's wordings as compile-time constants, with a few inline functions that
 * build finished strings from them. A UiText constant is only a context and a German wording; it
 * is translated when text() or the conversion to std::string reads it, through the lookup
 * installed at that moment. The const char* constants bypass that lookup and read the same in
 * every language. Changing even one letter of a German wording changes its translation key, so the
 * translations have to follow or the text falls back to German.
 */
#pragma once
// The main window's own texts.

#include "text/UiText.h"

#include <string>

namespace ShellTexts {
// The program's and its maker's names are no text to translate.
inline constexpr const char* kWindowCaption = "Tessmar Feldwerk 4.5";
inline constexpr const char* kHomePage = "www.tessmar.example";
// Spells out the address a second time, with its scheme, so a change of address has to be made in
// both constants.
inline constexpr const char* kHomePageUrl = "https://www.tessmar.example/";
// The lookup receives the context "ShellTexts" together with the German wording, so an entry filed
// under another context is a different key.
inline constexpr UiText kHomePageHint = FW_TEXT("ShellTexts", "Auf zur Tessmar Homepage...");

// In Qt captions the & makes the letter after it the keyboard mnemonic, here the first f. It is
// part of the translation key, and a translation sets its own & before a letter of its wording.
inline constexpr UiText kOpenCaption = FW_TEXT("ShellTexts", "Ö&ffnen...");
inline constexpr UiText kOpenHint = FW_TEXT("ShellTexts", "Formular öffnen...");
inline constexpr UiText kSaveCaption = FW_TEXT("ShellTexts", "&Speichern");
inline constexpr UiText kSaveHint = FW_TEXT("ShellTexts", "Formular speichern");
inline constexpr UiText kSaveAsCaption = FW_TEXT("ShellTexts", "Speichern &unter...");
inline constexpr UiText kSaveAsHint = FW_TEXT("ShellTexts", "Formular speichern unter...");
inline constexpr UiText kOpenOldCaption = FW_TEXT("ShellTexts", "Alte Dateien ö&ffnen...");
inline constexpr UiText kUndoCaption = FW_TEXT("ShellTexts", "Rückgängig");
inline constexpr UiText kRedoCaption = FW_TEXT("ShellTexts", "Wiederholen");
// The compiler joins adjacent literals, so the key is the whole text, including the space that
// ends the first piece.
inline constexpr UiText kOpenOldHint =
    FW_TEXT("ShellTexts", "Dateien welche in einer früheren Version ohne UTF8-Kodierung gespeichert wurden öffnen. "
                          "Nutzen Sie diese Funktion, falls die Umlaute nicht korrekt geöffnet werden.");

// The index is the page number of the kPage constants in TabWarnings.h: entry 4, "Daten eingeben",
// belongs to kPageRecords. Reordering the names means renumbering those constants as well.
inline constexpr UiText kTabNames[6] = {FW_TEXT("ShellTexts", "Scannen"),         FW_TEXT("ShellTexts", "Retuschieren"),
                                        FW_TEXT("ShellTexts", "Größe festlegen"), FW_TEXT("ShellTexts", "Formularfelder"),
                                        FW_TEXT("ShellTexts", "Daten eingeben"),  FW_TEXT("ShellTexts", "Drucken")};
inline constexpr UiText kHeadlineScan = FW_TEXT("ShellTexts", "Motiv über SANE-Scanner einscannen");
inline constexpr UiText kHeadlineRetouch =
    FW_TEXT("ShellTexts", "Retuschieren - Bereich wählen und Rand abschneiden oder Effekte anwenden");
inline constexpr UiText kHeadlineFields = FW_TEXT(
    "ShellTexts", "Formularfelder - Formularfelder anlegen und benennen - Eigenschaftsmenü mit rechter Maustaste!");
// Quotes the caption "Formularfelder übernehmen", as both field warnings further down do, so a new
// caption has to be carried into all three texts and their translations.
inline constexpr UiText kHeadlineRecords =
    FW_TEXT("ShellTexts", "Daten eingeben - Auf \"Formularfelder übernehmen\" klicken und die Daten eingeben");
inline constexpr UiText kHeadlinePrint =
    FW_TEXT("ShellTexts", "Drucken - Letzte Einstellungen treffen und mit Go! den Ausdruck starten");

// The bar at the bottom, the help window and the progress display.
inline constexpr UiText kHelpCaption = FW_TEXT("ShellTexts", "Hilfe");
inline constexpr UiText kQuitCaption = FW_TEXT("ShellTexts", "Ende");
inline constexpr UiText kHelpWindowTitle = FW_TEXT("ShellTexts", "Feldwerk - Hilfe");
inline constexpr UiText kCloseCaption = FW_TEXT("ShellTexts", "Schließen");
inline constexpr UiText kProgressHint = FW_TEXT("ShellTexts", "Fortschritt");

// Titles of the file choosers.
inline constexpr UiText kOpenFormTitle = FW_TEXT("ShellTexts", "Formular öffnen");
inline constexpr UiText kOpenOldFormTitle = FW_TEXT("ShellTexts", "Alte Formulardatei öffnen");
// Lacks the dots of kSaveAsHint, which makes it a separate key with its own translation.
inline constexpr UiText kSaveFormTitle = FW_TEXT("ShellTexts", "Formular speichern unter");
inline constexpr UiText kOpenPictureTitle = FW_TEXT("ShellTexts", "Bild öffnen");
inline constexpr UiText kSavePictureTitle = FW_TEXT("ShellTexts", "Bild speichern unter");
// "Ö&ffnen..." opens forms and PDF files (a page of which becomes a new form).
inline constexpr UiText kOpenFormOrPdfFilter =
    FW_TEXT("ShellTexts", "Formulare und PDF-Dateien|*.frm;*.pdf|Formulare|*.frm|PDF-Dateien|*.pdf");
// The PDF entry of "Bild öffnen...".
inline constexpr UiText kPdfFilterEntry = FW_TEXT("ShellTexts", "PDF-Dateien (*.pdf)|*.pdf");

// The window's title: the form's file name, a change marker where Qt puts "[*]", the program.
inline constexpr UiText kUntitled = FW_TEXT("ShellTexts", "Unbenannt");
// An empty name gives the translated kUntitled, so with German texts the title starts
// "Unbenannt[*] – ", while "a.frm" gives "a.frm[*] – ", each followed by kWindowCaption. Qt shows
// the marker as an asterisk while the window is flagged as modified and removes it otherwise.
inline std::string windowTitle(const std::string& fileName)
{
    return (fileName.empty() ? text(kUntitled) : fileName) + "[*] – " + kWindowCaption;
}

// --- the form has changes in no file and is about to make way ---
inline constexpr UiText kUnsavedCaption = FW_TEXT("ShellTexts", "Nicht gespeicherte Änderungen");
// This question and the three after it are shown with Yes, No and Cancel, where Yes saves and No
// drops the changes. A translation has to keep asking whether to save, or the answers would change
// their meaning.
inline constexpr UiText kSaveBeforeNew =
    FW_TEXT("ShellTexts", "Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, "
                          "bevor Sie ein neues Formular beginnen?");
inline constexpr UiText kSaveBeforeQuit =
    FW_TEXT("ShellTexts", "Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, "
                          "bevor Sie Feldwerk beenden?");
// The file name replaces %1. A translation without %1 shows no name and raises no error, because
// fillPlaceholders only replaces the place-holders it finds.
inline constexpr UiText kSaveBeforeOpeningNamed =
    FW_TEXT("ShellTexts", "Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, "
                          "bevor \"%1\" geöffnet wird?");
inline constexpr UiText kSaveBeforeOpeningAnother =
    FW_TEXT("ShellTexts", "Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, "
                          "bevor ein anderes Formular geöffnet wird?");
// Without a name the %1 wording would show an empty pair of quotes, so the general wording is used
// instead. With "b.frm" the German question ends: bevor "b.frm" geöffnet wird?
inline std::string saveBeforeOpening(const std::string& name)
{
    return name.empty() ? text(kSaveBeforeOpeningAnother) : text(kSaveBeforeOpeningNamed, {name});
}

// Caption of both reminders in TabWarnings.cpp, which differ only in their body text.
inline constexpr UiText kFieldsWarningCaption =
    FW_TEXT("ShellTexts", "WARNUNG: Formularfelder möglicherweise geändert");
inline constexpr UiText kFieldsWarningOnRecords =
    FW_TEXT("ShellTexts", "Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie nun auf \"Formularfelder "
                          "übernehmen\" klicken, damit diese wirksam werden.");
// Differs from the text above only in leaving out "nun", yet that makes it a key of its own, so
// both need a translation.
inline constexpr UiText kFieldsWarningOnFields =
    FW_TEXT("ShellTexts", "Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie auf \"Formularfelder "
                          "übernehmen\" klicken, damit diese wirksam werden.");

inline constexpr UiText kAboutHint = FW_TEXT("ShellTexts", "Informationen über das Programm");
inline constexpr UiText kHelpHint = FW_TEXT("ShellTexts", "Klicken Sie hier, falls Sie Hilfe benötigen");
inline constexpr UiText kQuitHint = FW_TEXT("ShellTexts", "Hiermit verlassen Sie das Programm");
inline constexpr UiText kAboutCaption = FW_TEXT("ShellTexts", "Info");
// The about box's text (rich text).
inline constexpr UiText kAboutText =
    FW_TEXT("ShellTexts", "<p>Formulare mit dem Drucker ausfüllen: Vordruck einscannen, Felder festlegen, "
                          "Daten eingeben und millimetergenau auf das Papierformular drucken.</p>");

// Where the command-line form file could not be opened.
inline constexpr UiText kCommandLineOpenFailed = FW_TEXT("ShellTexts", "Formular %1 konnte nicht geöffnet werden.");
// The name goes in as it is, so an empty one leaves a gap in the sentence rather than choosing
// another wording.
inline std::string commandLineOpenFailed(const std::string& name) { return text(kCommandLineOpenFailed, {name}); }

// Started without a display (written to the terminal).
inline constexpr UiText kNoDisplay =
    FW_TEXT("ShellTexts", "Feldwerk braucht eine grafische Oberfläche, findet aber keine (DISPLAY ist nicht gesetzt).\n"
                          "Starten Sie Feldwerk in einer Desktop-Sitzung oder mit \"xvfb-run -a feldwerk\".\n");

// The program's language, chosen in the window ("Sprache").
inline constexpr UiText kLanguageMenu = FW_TEXT("ShellTexts", "Sprache");
inline constexpr UiText kLanguageHint = FW_TEXT("ShellTexts", "Die Sprache des Programms wählen");
// A UiText, unlike the language names below, so this one choice follows the program's language.
inline constexpr UiText kLanguageOfSystem = FW_TEXT("ShellTexts", "Wie das System");
// The languages' own names, each in its own language.
inline constexpr const char* kLanguageGerman = "Deutsch";
inline constexpr const char* kLanguageEnglish = "English";
inline constexpr UiText kLanguageAtNextStart =
    FW_TEXT("ShellTexts", "Die Sprache wird beim nächsten Start umgestellt.");
} // namespace ShellTexts
