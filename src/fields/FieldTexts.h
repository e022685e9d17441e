#pragma once
// The texts of the field editor: the "Formularfelder" tab, the field pop-up menu and the dialogs
// "Umbenennen...", "Größe und Position ändern...", "Kästchen" and "Liste der Objekte".

namespace FieldTexts {
// Tools and controls of the tab.
inline constexpr const char* kFieldTool = "Felder";
inline constexpr const char* kZoomTool = "Lupe";
inline constexpr const char* kHandTool = "Hand";
inline constexpr const char* kNameLabel = "Feldname:";
inline constexpr const char* kZoomLabel = "Zoom:";
inline constexpr const char* kZoomHint = "Dient der Vergrößerung und Verkleinerung der Vorschau";
inline constexpr const char* kGridLabel = "Gitter-Netz Breite:";
inline constexpr const char* kGridHint =
    "Erlaubt die Plazierung der Objekte nur an durch diese Zahl teilbare Adressen.";
inline constexpr const char* kBringUp = "Anklicken bringt Feld nach vorn (Sortierung)";
inline constexpr const char* kDateField = "Als Datumsfeld benutzen";
inline constexpr const char* kObjectList = "&Liste der Objekte";
inline constexpr const char* kDefaultFont = "&Standardschrift festlegen...";

// The field pop-up menu, in its order.
inline constexpr const char* kDelete = "&Löschen";
inline constexpr const char* kDeleteHint = "Entfernt das Objekt";
inline constexpr const char* kDuplicate = "&Duplizieren";
inline constexpr const char* kDuplicateHint = "Erstellt ein Objekt mit gleichen Eigenschaften";
inline constexpr const char* kPosSize = "&Position und Größe...";
inline constexpr const char* kFont = "&Schriftart...";
inline constexpr const char* kFontHint = "Läßt Sie die verwendete Schriftart und Schriftgröße wählen";
inline constexpr const char* kRename = "&Umbenennen...";
inline constexpr const char* kRenameHint = "Benennt das Objekt um";
inline constexpr const char* kAlignLeft = "L&inksbündig";
inline constexpr const char* kAlignCenter = "&Zentriert";
inline constexpr const char* kAlignRight = "&Rechtsbündig";
inline constexpr const char* kMultiline = "&Mehrzeilig";
inline constexpr const char* kBoxCells = "&Kästchen...";
inline constexpr const char* kBoxCellsHint = "Teilt das Feld in gleich breite Kästchen mit je einem Zeichen";
inline constexpr const char* kShrinkToFit = "Schrift &verkleinern, bis der Text passt";
inline constexpr const char* kShrinkToFitHint =
    "Verkleinert die Schrift in halben Punkten bis auf 6 pt, bis der Eintrag in das Feld passt";

// "Umbenennen..."
inline constexpr const char* kRenameCaption = "Umbenennen...";
inline constexpr const char* kRenameLabel = "Name:";

// "Größe und Position ändern..."
inline constexpr const char* kPosSizeCaption = "Größe und Position ändern...";
inline constexpr const char* kPosSizeText =
    "Hier können Sie die Größe und Position genau bestimmen. Sie sehen die Abstände zum Objekt und dessen Ausmaße.";
inline constexpr const char* kLeftLabel = "Links:";
inline constexpr const char* kTopLabel = "Oben:";
inline constexpr const char* kWidthLabel = "Breite:";
inline constexpr const char* kHeightLabel = "Höhe:";

// "Kästchen"
inline constexpr const char* kBoxCellsCaption = "Kästchen";
inline constexpr const char* kBoxCellsLabel = "Anzahl der Kästchen (0 = keine):";

// "Liste der Objekte"
inline constexpr const char* kObjectListCaption = "Liste der Objekte";
inline constexpr const char* kObjectListHint = "(Hinweis: Rechte Maustaste für Popup-Menü benutzen.)";
inline constexpr const char* kColumnName = "Name";
inline constexpr const char* kColumnPosSize = "Position und Größe";
inline constexpr const char* kColumnFitting = "Einpassung";
// What the column "Einpassung" says: "22 Kästchen", "Schrift verkleinern" or both, joined.
inline constexpr const char* kFittingCells = " Kästchen";
inline constexpr const char* kFittingShrink = "Schrift verkleinern";
inline constexpr const char* kFittingJoin = ", ";
inline constexpr const char* kNoObjects = "Es sind noch keine Objekte vorhanden.";
inline constexpr const char* kNoObjectsCaption = "Fehler...";

// Font dialogs.
inline constexpr const char* kFontDialogCaption = "Schriftart";
inline constexpr const char* kDefaultFontDialogCaption = "Standardschrift";

// The dialogs' buttons.
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Abbrechen";
} // namespace FieldTexts
