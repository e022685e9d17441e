#pragma once
// What the field commands do to the document. They act on the selected field (`selectedFieldNumber`); the
// editor (FieldCanvas) runs them with its dialogs, its undo history and a repaint.

#include "document/FormDocument.h"
#include "fields/FieldDialogs.h"

#include <string>
#include <vector>

// The smallest field a drag on the canvas makes, in image pixels; the batch tool's set-fields
// refuses smaller boxes.
inline constexpr int32_t kSmallestFieldWidth = 8;
inline constexpr int32_t kSmallestFieldHeight = 6;

// The check marks of the field pop-up menu for a field: only the alignment item of its `alignment`
// (none for values other than 0, 1, 2), "&Mehrzeilig" for a non-zero `multiline`, "Schrift
// verkleinern, bis der Text passt" for a field that shrinks its font.
struct PopupChecks {
    bool left = false;
    bool center = false;
    bool right = false;
    bool multiline = false;
    bool shrinkToFit = false;
    friend bool operator==(const PopupChecks&, const PopupChecks&) = default;
};
PopupChecks popupChecks(const FieldDef& field);

// The selected field's name becomes `nameBox`, the text of the name box; nothing without a
// selected field.
void takeOverNameBox(FormDocument& doc, const std::string& nameBox);

// "&Löschen": the selected field goes, the last remaining one is selected (none if none is left).
void deleteSelectedField(FormDocument& doc);

// "&Duplizieren": a copy of the selected field's font and box, 8 pixels further right and down,
// named "Kein Name", left-aligned and single-line, becomes the last field and is selected. The
// name box is taken over into the source field first.
void duplicateSelectedField(FormDocument& doc, const std::string& nameBox);

// Alignment (0 left, 1 centred, 2 right) of the selected field.
void setAlignment(FormDocument& doc, int32_t alignment);
// "&Mehrzeilig": 0 becomes 1, anything else 0.
void toggleMultiline(FormDocument& doc);
// "Kästchen...": the selected field is divided into `cells` equal cells (kept between 0, no cells,
// and kMaxBoxCells).
void setBoxCells(FormDocument& doc, int32_t cells);
// "Schrift verkleinern, bis der Text passt": a field that clips its text shrinks its font from now
// on, one that shrinks clips again.
void toggleShrinkToFit(FormDocument& doc);

// What the position dialog shows for a field.
PosSize posSizeOf(const Rect& box);
// The position dialog's values applied to the selected field: right = left + width, bottom =
// top + height.
void applyPosSize(FormDocument& doc, const PosSize& values);

// "(left;top)-[width;height]", the second column of the object list.
std::string posSizeText(const Rect& box);
// The third column of the object list: "22 Kästchen", "Schrift verkleinern", both joined by a
// comma, or empty for a field without cells that clips.
std::string fittingText(const FieldFitting& fitting);
// Every field's row of the object list, in list order.
std::vector<ObjectListRow> objectListRows(const FormDocument& doc);
