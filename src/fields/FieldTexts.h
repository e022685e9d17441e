/*
 * Holds the German wordings of the field editor as compile-time constants that need no setup and
 * no order of use. An ampersand makes the letter after it the access key of a control or menu
 * entry, and "%1" is the place where a value is put in. Where a control or menu entry has a longer
 * explanation, it stands in a constant of the same name with Hint added. Window titles have their
 * own constants, because they carry no access key.
 */
#pragma once
// The texts of the field editor: the "Formularfelder" tab, the field pop-up menu and the dialogs
// "Umbenennen...", "Größe und Position ändern...", "Kästchen" and "Liste der Objekte".

#include "text/UiText.h"

namespace FieldTexts {
// Tools and controls of the tab.
inline constexpr UiText kFieldTool = FW_TEXT("FieldTexts", "Felder");
inline constexpr UiText kZoomTool = FW_TEXT("FieldTexts", "Lupe");
inline constexpr UiText kHandTool = FW_TEXT("FieldTexts", "Hand");
inline constexpr UiText kNameLabel = FW_TEXT("FieldTexts", "Feldname:");
inline constexpr UiText kZoomLabel = FW_TEXT("FieldTexts", "Zoom:");
inline constexpr UiText kZoomHint = FW_TEXT("FieldTexts", "Dient der Vergrößerung und Verkleinerung der Vorschau");
inline constexpr UiText kGridLabel = FW_TEXT("FieldTexts", "Gitter-Netz Breite:");
// With 5 entered, for example, an object can be placed at 0, 5, 10 and so on.
inline constexpr UiText kGridHint =
    FW_TEXT("FieldTexts", "Erlaubt die Plazierung der Objekte nur an durch diese Zahl teilbare Adressen.");
inline constexpr UiText kBringUp = FW_TEXT("FieldTexts", "Anklicken bringt Feld nach vorn (Sortierung)");
inline constexpr UiText kDateField = FW_TEXT("FieldTexts", "Als Datumsfeld benutzen");
inline constexpr UiText kObjectList = FW_TEXT("FieldTexts", "&Liste der Objekte");
// The tab's access keys L and S turn up again in the pop-up menu. That is no clash, as keys have
// to differ only within one window or menu.
inline constexpr UiText kDefaultFont = FW_TEXT("FieldTexts", "&Standardschrift festlegen...");

// The field pop-up menu, in its order.
inline constexpr UiText kDelete = FW_TEXT("FieldTexts", "&Löschen");
inline constexpr UiText kDeleteHint = FW_TEXT("FieldTexts", "Entfernt das Objekt");
inline constexpr UiText kDuplicate = FW_TEXT("FieldTexts", "&Duplizieren");
inline constexpr UiText kDuplicateHint = FW_TEXT("FieldTexts", "Erstellt ein Objekt mit gleichen Eigenschaften");
inline constexpr UiText kPosSize = FW_TEXT("FieldTexts", "&Position und Größe...");
inline constexpr UiText kFont = FW_TEXT("FieldTexts", "&Schriftart...");
inline constexpr UiText kFontHint = FW_TEXT("FieldTexts", "Läßt Sie die verwendete Schriftart und Schriftgröße wählen");
// Kept apart from kRenameCaption, which has the same words, since a title bar would show the
// ampersand as a character.
inline constexpr UiText kRename = FW_TEXT("FieldTexts", "&Umbenennen...");
inline constexpr UiText kRenameHint = FW_TEXT("FieldTexts", "Benennt das Objekt um");
// The key is the i because "&Löschen" already has the L. The entries of this menu all have
// different keys, so a new entry needs a letter that is still free.
inline constexpr UiText kAlignLeft = FW_TEXT("FieldTexts", "L&inksbündig");
inline constexpr UiText kAlignCenter = FW_TEXT("FieldTexts", "&Zentriert");
inline constexpr UiText kAlignRight = FW_TEXT("FieldTexts", "&Rechtsbündig");
inline constexpr UiText kMultiline = FW_TEXT("FieldTexts", "&Mehrzeilig");
inline constexpr UiText kBoxCells = FW_TEXT("FieldTexts", "&Kästchen...");
inline constexpr UiText kBoxCellsHint =
    FW_TEXT("FieldTexts", "Teilt das Feld in gleich breite Kästchen mit je einem Zeichen");
inline constexpr UiText kShrinkToFit = FW_TEXT("FieldTexts", "Schrift &verkleinern, bis der Text passt");
// The half-point step and the limit of 6 pt are written out in the wording, so it has to change
// together with the fitting: 10 pt goes to 9.5, 9 and so on, down to 6.
inline constexpr UiText kShrinkToFitHint =
    FW_TEXT("FieldTexts", "Verkleinert die Schrift in halben Punkten bis auf 6 pt, bis der Eintrag in das Feld passt");

// "Umbenennen..."
inline constexpr UiText kRenameCaption = FW_TEXT("FieldTexts", "Umbenennen...");
inline constexpr UiText kRenameLabel = FW_TEXT("FieldTexts", "Name:");

// "Größe und Position ändern..."
inline constexpr UiText kPosSizeCaption = FW_TEXT("FieldTexts", "Größe und Position ändern...");
inline constexpr UiText kPosSizeText =
    FW_TEXT("FieldTexts", "Hier können Sie die Größe und Position genau bestimmen. Sie sehen die Abstände zum Objekt und dessen Ausmaße.");
inline constexpr UiText kLeftLabel = FW_TEXT("FieldTexts", "Links:");
inline constexpr UiText kTopLabel = FW_TEXT("FieldTexts", "Oben:");
// Extent, not the right edge: a box from 100 to 250 across shows 100 for "Links:" and 150 here.
inline constexpr UiText kWidthLabel = FW_TEXT("FieldTexts", "Breite:");
inline constexpr UiText kHeightLabel = FW_TEXT("FieldTexts", "Höhe:");

// "Kästchen"
inline constexpr UiText kBoxCellsCaption = FW_TEXT("FieldTexts", "Kästchen");
// The label explains 0 because it is a valid entry that turns the cells off, not a way to cancel.
inline constexpr UiText kBoxCellsLabel = FW_TEXT("FieldTexts", "Anzahl der Kästchen (0 = keine):");

// "Liste der Objekte"
inline constexpr UiText kObjectListCaption = FW_TEXT("FieldTexts", "Liste der Objekte");
inline constexpr UiText kObjectListHint = FW_TEXT("FieldTexts", "(Hinweis: Rechte Maustaste für Popup-Menü benutzen.)");
inline constexpr UiText kColumnName = FW_TEXT("FieldTexts", "Name");
inline constexpr UiText kColumnPosSize = FW_TEXT("FieldTexts", "Position und Größe");
inline constexpr UiText kColumnFitting = FW_TEXT("FieldTexts", "Einpassung");
// What the column "Einpassung" says: "22 Kästchen", "Schrift verkleinern" or both, joined.
inline constexpr UiText kFittingCells = FW_TEXT("FieldTexts", "%1 Kästchen");
inline constexpr UiText kFittingShrink = FW_TEXT("FieldTexts", "Schrift verkleinern");
// Goes only between two parts: 22 cells with shrinking read "22 Kästchen, Schrift verkleinern",
// while a single part stands without it.
inline constexpr UiText kFittingJoin = FW_TEXT("FieldTexts", ", ");
inline constexpr UiText kNoObjects = FW_TEXT("FieldTexts", "Es sind noch keine Objekte vorhanden.");
inline constexpr UiText kNoObjectsCaption = FW_TEXT("FieldTexts", "Fehler...");

// Font dialogs.
inline constexpr UiText kFontDialogCaption = FW_TEXT("FieldTexts", "Schriftart");
inline constexpr UiText kDefaultFontDialogCaption = FW_TEXT("FieldTexts", "Standardschrift");

// The dialogs' buttons.
inline constexpr UiText kOk = FW_TEXT("FieldTexts", "OK");
inline constexpr UiText kCancel = FW_TEXT("FieldTexts", "Abbrechen");
} // namespace FieldTexts
