#pragma once
// The texts of taking a PDF's own form fields over: the notes in the list the user sees first, the
// names of the kinds of field, the dialog and the undo step.

#include <string>

namespace PdfFieldTexts {
// The kinds of field, for the list's column "Art".
inline constexpr const char* kKindText = "Textfeld";
inline constexpr const char* kKindCheckBox = "Kontrollkästchen";
inline constexpr const char* kKindRadioButton = "Optionsfeld";
inline constexpr const char* kKindChoice = "Auswahlliste";

// Notes.
inline constexpr const char* kAutoSize = "Schriftgröße automatisch: wird verkleinert, bis der Wert passt";
inline constexpr const char* kCheckBox = "Kontrollkästchen: \"X\" als Wert kreuzt es an";
inline std::string radioButton(const std::string& group, const std::string& state)
{
    return "Optionsfeld der Gruppe \"" + group + "\", Wahl \"" + state + "\": \"X\" als Wert wählt sie";
}
inline std::string choiceList(const std::string& entries)
{
    return "Auswahlliste, als Textfeld: " + entries;
}
inline std::string combTooLong(int cells) { return "Kammfeld mit " + std::to_string(cells) + " Zeichen: ohne Kästchen übernommen"; }

// The dialog.
inline constexpr const char* kDialogTitle = "Formularfelder aus der PDF-Datei";
inline constexpr const char* kDialogIntro = "Diese Felder der PDF-Seite werden als Formularfelder übernommen. "
                                            "Felder ohne Häkchen bleiben weg.";
inline constexpr const char* kColumnName = "Name";
inline constexpr const char* kColumnKind = "Art";
inline constexpr const char* kColumnSize = "Größe";
inline constexpr const char* kColumnNote = "Hinweis";
inline constexpr const char* kAll = "&Alle";
inline constexpr const char* kNone = "&Keine";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Abbrechen";
inline std::string sizeInPoints(int points) { return std::to_string(points) + " pt"; }
inline constexpr const char* kSizeAuto = "automatisch";

// The undo step.
inline constexpr const char* kTakeOverStep = "Felder aus PDF übernehmen";
} // namespace PdfFieldTexts
