#pragma once
// The texts of "Felder erkennen…": the fields proposed from the boxes printed on the form, the button,
// the list of proposals, the messages, and what `feldwerk-batch detect-fields` says.

#include "text/UiText.h"

namespace FieldDetectionTexts {
// The undoable step that appends the kept proposals.
inline constexpr UiText kKeepStep = FW_TEXT("FieldDetectionTexts", "Erkannte Felder übernehmen");
// The name of a proposal without a label that could be read: "Feld 1", "Feld 2", …
inline constexpr UiText kNumberedName = FW_TEXT("FieldDetectionTexts", "Feld %1");
// What was found, for the list of proposals.
inline constexpr UiText kBoxNote = FW_TEXT("FieldDetectionTexts", "Kasten");
inline constexpr UiText kMultilineBoxNote = FW_TEXT("FieldDetectionTexts", "Kasten, mehrzeilig");
inline constexpr UiText kCombRowNote = FW_TEXT("FieldDetectionTexts", "Kästchenreihe (%1)");
inline constexpr UiText kWriteOnLineNote = FW_TEXT("FieldDetectionTexts", "Schreiblinie");

// The page "Formularfelder".
inline constexpr UiText kDetectFields = FW_TEXT("FieldDetectionTexts", "Felder &erkennen…");
inline constexpr UiText kDetectFieldsHint = FW_TEXT("FieldDetectionTexts",
    "Sucht die gedruckten Kästchen, Kästchenreihen und Schreiblinien des Bildes und schlägt sie als Felder vor.");
inline constexpr UiText kCaption = FW_TEXT("FieldDetectionTexts", "Felder erkennen");
inline constexpr UiText kNothingFound = FW_TEXT("FieldDetectionTexts",
    "Es wurden keine Felder erkannt: das Bild zeigt keine freien gedruckten Kästchen oder Schreiblinien.");
inline constexpr UiText kNoPicture = FW_TEXT("FieldDetectionTexts", "Es ist kein Bild vorhanden, auf dem Felder erkannt werden könnten.");
inline constexpr UiText kOutOfMemory = FW_TEXT("FieldDetectionTexts", "Zu wenig Speicher, um die Felder zu erkennen.");

// The list of proposed fields.
inline constexpr UiText kDialogTitle = FW_TEXT("FieldDetectionTexts", "Erkannte Felder");
inline constexpr UiText kDialogIntro = FW_TEXT("FieldDetectionTexts",
    "Diese Felder wurden auf dem Bild gefunden und sind dort orange umrandet. Felder mit Häkchen werden "
    "übernommen; ein Doppelklick auf einen Namen ändert ihn.");
inline constexpr UiText kNamesNumbered = FW_TEXT("FieldDetectionTexts",
    "Ohne Texterkennung (Paket tesseract-ocr mit den deutschen Sprachdaten tesseract-ocr-deu) sind die Felder "
    "nummeriert statt nach ihrer Beschriftung benannt.");
inline constexpr UiText kColumnName = FW_TEXT("FieldDetectionTexts", "Name");
inline constexpr UiText kColumnSize = FW_TEXT("FieldDetectionTexts", "Schriftgröße");
inline constexpr UiText kColumnNote = FW_TEXT("FieldDetectionTexts", "Hinweis");
inline constexpr UiText kSizeInPoints = FW_TEXT("FieldDetectionTexts", "%1 pt");
inline constexpr UiText kAll = FW_TEXT("FieldDetectionTexts", "&Alle");
inline constexpr UiText kNone = FW_TEXT("FieldDetectionTexts", "&Keine");
inline constexpr UiText kOk = FW_TEXT("FieldDetectionTexts", "OK");
inline constexpr UiText kCancel = FW_TEXT("FieldDetectionTexts", "Abbrechen");

// feldwerk-batch detect-fields: its line in --help, and its messages (they follow
// "feldwerk-batch: detect-fields: ").
inline constexpr UiText kBatchUsage = FW_TEXT("FieldDetectionTexts",
    "detect-fields [--no-ocr] [--old-encoding] EINGABE AUSGABE.frm   die gedruckten Kästchen eines Bildes oder "
    "Formulars als Felder übernehmen");
// %1 how many fields, %2 the file written.
inline constexpr UiText kBatchSummary = FW_TEXT("FieldDetectionTexts", "%1 Felder erkannt, gespeichert in %2");
inline constexpr UiText kBatchOneFound = FW_TEXT("FieldDetectionTexts", "1 Feld erkannt, gespeichert in %1");
inline constexpr UiText kBatchNothingFound = FW_TEXT("FieldDetectionTexts", "keine Felder erkannt, gespeichert in %1");
inline constexpr UiText kBatchNumbered = FW_TEXT("FieldDetectionTexts",
    "ohne Texterkennung (tesseract-ocr mit tesseract-ocr-deu) sind die Felder nummeriert");
inline constexpr UiText kBatchOperands = FW_TEXT("FieldDetectionTexts", "EINGABE und AUSGABE.frm angeben");
inline constexpr UiText kBatchOutputNotForm = FW_TEXT("FieldDetectionTexts",
    "die Ausgabe %1 muss eine Formulardatei (.frm) sein");
inline constexpr UiText kBatchInputMissing = FW_TEXT("FieldDetectionTexts", "%1: Datei nicht gefunden");
inline constexpr UiText kBatchInputNotRegular = FW_TEXT("FieldDetectionTexts", "%1: keine gewöhnliche Datei");
inline constexpr UiText kBatchOutputFailed = FW_TEXT("FieldDetectionTexts", "Ausgabe fehlgeschlagen");
inline constexpr UiText kBatchNoPicture = FW_TEXT("FieldDetectionTexts", "%1 enthält kein Bild");
} // namespace FieldDetectionTexts
