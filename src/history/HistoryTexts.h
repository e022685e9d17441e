/*
 * Supplies the fixed German wording for undo and redo as compile-time constants, with no state and
 * no logic. A step has one label that names the action itself, and the same label follows either
 * prefix, so no separate wording exists for the reverse direction. The messages at the end are
 * whole sentences that stand alone, without a prefix. Being inline, the constants can be included
 * from several source files and still be one object each. The literals contain umlauts, ß and a
 * degree sign, so the file must be saved in the encoding the compiler reads it in.
 */
#pragma once
// The texts of the one undo history of a form: the labels of its steps, as the undo and redo
// buttons show them ("Rückgängig: Zuschneiden"), and its messages.

#include "text/UiText.h"

namespace HistoryTexts {
// What the buttons say before a step's label.
inline constexpr UiText kUndoPrefix = FW_TEXT("HistoryTexts", "Rückgängig: ");
// The space after the colon is part of the text: this prefix followed by kCrop gives "Wiederholen:
// Zuschneiden", and without the space the two would run together.
inline constexpr UiText kRedoPrefix = FW_TEXT("HistoryTexts", "Wiederholen: ");

// The picture.
inline constexpr UiText kOpenPicture = FW_TEXT("HistoryTexts", "Bild öffnen");
inline constexpr UiText kScanPicture = FW_TEXT("HistoryTexts", "Scannen");
inline constexpr UiText kCrop = FW_TEXT("HistoryTexts", "Zuschneiden");
inline constexpr UiText kFlipHorizontally = FW_TEXT("HistoryTexts", "Horizontal spiegeln");
inline constexpr UiText kFlipVertically = FW_TEXT("HistoryTexts", "Vertikal spiegeln");
inline constexpr UiText kTurnLeft = FW_TEXT("HistoryTexts", "Nach links drehen");
inline constexpr UiText kTurnRight = FW_TEXT("HistoryTexts", "Nach rechts drehen");
inline constexpr UiText kTurnHalf = FW_TEXT("HistoryTexts", "Um 180° drehen");
// Names no angle because the text is fixed at compile time, so one label has to fit whatever angle
// was used; kTurnHalf can state its 180°.
inline constexpr UiText kFreeTurn = FW_TEXT("HistoryTexts", "Um Winkel drehen");
inline constexpr UiText kStraighten = FW_TEXT("HistoryTexts", "Gerade ausrichten");
inline constexpr UiText kCropToPaper = FW_TEXT("HistoryTexts", "Auf Papierkante zuschneiden");
inline constexpr UiText kResize = FW_TEXT("HistoryTexts", "Größe ändern");
inline constexpr UiText kBrightnessContrast = FW_TEXT("HistoryTexts", "Helligkeit und Kontrast");
inline constexpr UiText kColourDepth = FW_TEXT("HistoryTexts", "Farbtiefe ändern");
inline constexpr UiText kColourTable = FW_TEXT("HistoryTexts", "Farbtabelle ändern");

// The fields.
inline constexpr UiText kDrawField = FW_TEXT("HistoryTexts", "Feld zeichnen");
inline constexpr UiText kMoveField = FW_TEXT("HistoryTexts", "Feld verschieben");
inline constexpr UiText kResizeField = FW_TEXT("HistoryTexts", "Feldgröße ändern");
inline constexpr UiText kDeleteField = FW_TEXT("HistoryTexts", "Feld löschen");
inline constexpr UiText kDuplicateField = FW_TEXT("HistoryTexts", "Feld duplizieren");
inline constexpr UiText kRenameField = FW_TEXT("HistoryTexts", "Feld umbenennen");
inline constexpr UiText kFieldFont = FW_TEXT("HistoryTexts", "Schrift ändern");
// Covers size and position in one step, whereas kMoveField and kResizeField each name only one of
// the two.
inline constexpr UiText kFieldPosition = FW_TEXT("HistoryTexts", "Größe und Position ändern");
inline constexpr UiText kBringFieldToTop = FW_TEXT("HistoryTexts", "Feld nach vorn bringen");
inline constexpr UiText kFieldAlignment = FW_TEXT("HistoryTexts", "Ausrichtung ändern");
// Worded as a change, not as on or off, so the same label fits the step in both directions.
inline constexpr UiText kFieldMultiline = FW_TEXT("HistoryTexts", "Mehrzeilig ändern");
inline constexpr UiText kFieldBoxCells = FW_TEXT("HistoryTexts", "Kästchen ändern");
inline constexpr UiText kFieldShrinkToFit = FW_TEXT("HistoryTexts", "Schriftverkleinerung ändern");

// The records.
inline constexpr UiText kEditValue = FW_TEXT("HistoryTexts", "Eintrag ändern");
inline constexpr UiText kNewRecord = FW_TEXT("HistoryTexts", "Neuer Datensatz");
inline constexpr UiText kDeleteRecord = FW_TEXT("HistoryTexts", "Datensatz löschen");
inline constexpr UiText kTakeOverFields = FW_TEXT("HistoryTexts", "Felder übernehmen");
inline constexpr UiText kImportCsv = FW_TEXT("HistoryTexts", "CSV-Datei importieren");
inline constexpr UiText kValueFromLastRecord = FW_TEXT("HistoryTexts", "Eintrag vom letzten Datensatz übernehmen");

// The geometry.
inline constexpr UiText kFormSize = FW_TEXT("HistoryTexts", "Formulargröße ändern");
inline constexpr UiText kReferencePoint = FW_TEXT("HistoryTexts", "Bezugspunkt setzen");
inline constexpr UiText kReferenceMillimetres = FW_TEXT("HistoryTexts", "Bezugsmaß ändern");
inline constexpr UiText kPrintShift = FW_TEXT("HistoryTexts", "Druckverschiebung ändern");

// Messages.
inline constexpr UiText kStepsDropped = FW_TEXT("HistoryTexts",
    "Der Speicher für das Rückgängigmachen ist voll: die ältesten Änderungen am Bild können nicht mehr "
    "rückgängig gemacht werden.");
// Reaches further than kStepsDropped, which gives up only the oldest picture changes: here the
// change just made and all before it are lost to undo.
inline constexpr UiText kStepNotRecorded = FW_TEXT("HistoryTexts",
    "Zu wenig Speicher: diese Änderung und alle früheren können nicht rückgängig gemacht werden.");
// Reports a single attempt to undo that did not succeed; unlike the two messages above, it says
// nothing about earlier steps.
inline constexpr UiText kUndoFailed = FW_TEXT("HistoryTexts", "Zu wenig Speicher: die Änderung konnte nicht rückgängig gemacht werden.");
} // namespace HistoryTexts
