#pragma once
// The texts of taking a PDF's own form fields over: the notes in the list the user sees first, the
// names of the kinds of field, the dialog and the undo step.

#include "text/UiText.h"

#include <string>

namespace PdfFieldTexts {
// The kinds of field, for the list's column "Art".
inline constexpr UiText kKindText = FW_TEXT("PdfFieldTexts", "Textfeld");
inline constexpr UiText kKindCheckBox = FW_TEXT("PdfFieldTexts", "Kontrollkästchen");
inline constexpr UiText kKindRadioButton = FW_TEXT("PdfFieldTexts", "Optionsfeld");
inline constexpr UiText kKindChoice = FW_TEXT("PdfFieldTexts", "Auswahlliste");

// Notes.
inline constexpr UiText kAutoSize =
    FW_TEXT("PdfFieldTexts", "Schriftgröße automatisch: wird verkleinert, bis der Wert passt");
inline constexpr UiText kCheckBox = FW_TEXT("PdfFieldTexts", "Kontrollkästchen: \"X\" als Wert kreuzt es an");
inline std::string radioButton(const std::string& group, const std::string& state)
{
    return text(FW_TEXT("PdfFieldTexts", "Optionsfeld der Gruppe \"%1\", Wahl \"%2\": \"X\" als Wert wählt sie"),
                {group, state});
}
inline std::string choiceList(const std::string& entries)
{
    return text(FW_TEXT("PdfFieldTexts", "Auswahlliste, als Textfeld: %1"), {entries});
}
inline std::string combTooLong(int cells)
{
    return text(FW_TEXT("PdfFieldTexts", "Kammfeld mit %1 Zeichen: ohne Kästchen übernommen"), {std::to_string(cells)});
}

// Why a widget of the page is not taken over.
inline constexpr UiText kLeftOutButton =
    FW_TEXT("PdfFieldTexts", "Schaltfläche oder Unterschriftsfeld: nimmt keinen Wert auf");
inline constexpr UiText kLeftOutNameless = FW_TEXT("PdfFieldTexts", "Feld ohne Namen: kein Wert kann es erreichen");
inline constexpr UiText kLeftOutOffPicture = FW_TEXT("PdfFieldTexts", "liegt nicht auf dem Bild der Seite");

// The dialog.
inline constexpr UiText kDialogTitle = FW_TEXT("PdfFieldTexts", "Formularfelder aus der PDF-Datei");
inline constexpr UiText kDialogIntro = FW_TEXT("PdfFieldTexts", "Diese Felder der PDF-Seite werden als Formularfelder übernommen. "
                                            "Felder ohne Häkchen bleiben weg.");
inline constexpr UiText kColumnName = FW_TEXT("PdfFieldTexts", "Name");
inline constexpr UiText kColumnKind = FW_TEXT("PdfFieldTexts", "Art");
inline constexpr UiText kColumnSize = FW_TEXT("PdfFieldTexts", "Größe");
inline constexpr UiText kColumnNote = FW_TEXT("PdfFieldTexts", "Hinweis");
inline constexpr UiText kAll = FW_TEXT("PdfFieldTexts", "&Alle");
inline constexpr UiText kNone = FW_TEXT("PdfFieldTexts", "&Keine");
inline constexpr UiText kOk = FW_TEXT("PdfFieldTexts", "OK");
inline constexpr UiText kCancel = FW_TEXT("PdfFieldTexts", "Abbrechen");
inline std::string sizeInPoints(int points)
{
    return text(FW_TEXT("PdfFieldTexts", "%1 pt"), {std::to_string(points)});
}
inline constexpr UiText kSizeAuto = FW_TEXT("PdfFieldTexts", "automatisch");

// The button on "Formularfelder" that offers the fields of the PDF page the picture came from.
inline constexpr UiText kTakeOverButton = FW_TEXT("PdfFieldTexts", "&PDF-Felder übernehmen…");
inline constexpr UiText kTakeOverButtonHint = FW_TEXT("PdfFieldTexts",
    "Übernimmt die Formularfelder der PDF-Seite, aus der das Bild stammt, als Felder dieses Formulars.");

// The undo step.
inline constexpr UiText kTakeOverStep = FW_TEXT("PdfFieldTexts", "Felder aus PDF übernehmen");
} // namespace PdfFieldTexts
