#pragma once
// The texts of the one undo history of a form: the labels of its steps, as the undo and redo
// buttons show them ("Rückgängig: Zuschneiden"), and its messages.

namespace HistoryTexts {
// What the buttons say before a step's label.
inline constexpr const char* kUndoPrefix = "Rückgängig: ";
inline constexpr const char* kRedoPrefix = "Wiederholen: ";

// The picture.
inline constexpr const char* kOpenPicture = "Bild öffnen";
inline constexpr const char* kScanPicture = "Scannen";
inline constexpr const char* kCrop = "Zuschneiden";
inline constexpr const char* kFlipHorizontally = "Horizontal spiegeln";
inline constexpr const char* kFlipVertically = "Vertikal spiegeln";
inline constexpr const char* kTurnLeft = "Nach links drehen";
inline constexpr const char* kTurnRight = "Nach rechts drehen";
inline constexpr const char* kTurnHalf = "Um 180° drehen";
inline constexpr const char* kFreeTurn = "Um Winkel drehen";
inline constexpr const char* kStraighten = "Gerade ausrichten";
inline constexpr const char* kCropToPaper = "Auf Papierkante zuschneiden";
inline constexpr const char* kResize = "Größe ändern";
inline constexpr const char* kBrightnessContrast = "Helligkeit und Kontrast";
inline constexpr const char* kColourDepth = "Farbtiefe ändern";
inline constexpr const char* kColourTable = "Farbtabelle ändern";

// The fields.
inline constexpr const char* kDrawField = "Feld zeichnen";
inline constexpr const char* kMoveField = "Feld verschieben";
inline constexpr const char* kResizeField = "Feldgröße ändern";
inline constexpr const char* kDeleteField = "Feld löschen";
inline constexpr const char* kDuplicateField = "Feld duplizieren";
inline constexpr const char* kRenameField = "Feld umbenennen";
inline constexpr const char* kFieldFont = "Schrift ändern";
inline constexpr const char* kFieldPosition = "Größe und Position ändern";
inline constexpr const char* kBringFieldToTop = "Feld nach vorn bringen";
inline constexpr const char* kFieldAlignment = "Ausrichtung ändern";
inline constexpr const char* kFieldMultiline = "Mehrzeilig ändern";
inline constexpr const char* kFieldBoxCells = "Kästchen ändern";
inline constexpr const char* kFieldShrinkToFit = "Schriftverkleinerung ändern";

// The records.
inline constexpr const char* kEditValue = "Eintrag ändern";
inline constexpr const char* kNewRecord = "Neuer Datensatz";
inline constexpr const char* kDeleteRecord = "Datensatz löschen";
inline constexpr const char* kTakeOverFields = "Felder übernehmen";
inline constexpr const char* kImportCsv = "CSV-Datei importieren";
inline constexpr const char* kValueFromLastRecord = "Eintrag vom letzten Datensatz übernehmen";

// The geometry.
inline constexpr const char* kFormSize = "Formulargröße ändern";
inline constexpr const char* kReferencePoint = "Bezugspunkt setzen";
inline constexpr const char* kReferenceMillimetres = "Bezugsmaß ändern";
inline constexpr const char* kPrintShift = "Druckverschiebung ändern";

// Messages.
inline constexpr const char* kStepsDropped =
    "Der Speicher für das Rückgängigmachen ist voll: die ältesten Änderungen am Bild können nicht mehr "
    "rückgängig gemacht werden.";
inline constexpr const char* kStepNotRecorded =
    "Zu wenig Speicher: diese Änderung und alle früheren können nicht rückgängig gemacht werden.";
inline constexpr const char* kUndoFailed = "Zu wenig Speicher: die Änderung konnte nicht rückgängig gemacht werden.";
} // namespace HistoryTexts
