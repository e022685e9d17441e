/*
 * Edits the selected field of a document in place and turns boxes and fittings into the texts of
 * the object list. The commands that change one field fetch it anew through selectedField() and
 * leave the document alone when that is null. Field numbers count from 1, so fieldCount() is also
 * the number of the last field. Cells and shrinking share one FieldFitting, which is read whole,
 * changed in one part and written back, so the other part survives.
 */
#include "fields/FieldCommands.h"

#include "fields/FieldTexts.h"

#include <algorithm>

PopupChecks popupChecks(const FieldDef& field)
{
    return PopupChecks{field.alignment == 0, field.alignment == 1, field.alignment == 2, field.multiline != 0,
                       field.fitting().fit == TextFit::Shrink};
}

void takeOverNameBox(FormDocument& doc, const std::string& nameBox)
{
    if (FieldDef* f = doc.selectedField())
        f->name = nameBox;
}

void deleteSelectedField(FormDocument& doc)
{
    doc.removeField(doc.selectedFieldNumber());
    // The count is read after the removal, so it names the last field that remains, or 0 when the
    // list is empty.
    doc.selectField(doc.fieldCount());
}

void duplicateSelectedField(FormDocument& doc, const std::string& nameBox)
{
    if (!doc.selectedField())
        return;
    // Append before taking the two references: growing the list may move the fields and would
    // leave an earlier reference dangling.
    doc.appendField();
    const FieldDef& source = doc.field(doc.selectedFieldNumber());
    FieldDef& copy = doc.field(doc.fieldCount());
    copy.font = source.font;
    copy.box = translated(source.box, 8, 8);
    // The selection still points at the source here; after selectField the name box would rename
    // the copy instead.
    takeOverNameBox(doc, nameBox);
    doc.selectField(doc.fieldCount());
}

void setAlignment(FormDocument& doc, int32_t alignment)
{
    if (FieldDef* f = doc.selectedField())
        f->alignment = alignment;
}

void toggleMultiline(FormDocument& doc)
{
    if (FieldDef* f = doc.selectedField())
        f->multiline = f->multiline == 0 ? 1 : 0;
}

void setBoxCells(FormDocument& doc, int32_t cells)
{
    FieldDef* f = doc.selectedField();
    if (!f)
        return;
    FieldFitting fitting = f->fitting();
    fitting.cells = std::clamp(cells, 0, kMaxBoxCells);
    f->setFitting(fitting);
}

void toggleShrinkToFit(FormDocument& doc)
{
    FieldDef* f = doc.selectedField();
    if (!f)
        return;
    FieldFitting fitting = f->fitting();
    fitting.fit = fitting.fit == TextFit::Shrink ? TextFit::Clip : TextFit::Shrink;
    f->setFitting(fitting);
}

PosSize posSizeOf(const Rect& box)
{
    // Widening to 64 bits before negating keeps a left edge of -2147483648 from overflowing; an
    // extent too large for 32 bits is capped by saturatingSum.
    return PosSize{box.left, box.top, saturatingSum(box.right, -int64_t{box.left}),
                   saturatingSum(box.bottom, -int64_t{box.top})};
}

// A negative width or height flips the box: left 50 with width -20 gives right 30, stored as 30 to
// 50.
void applyPosSize(FormDocument& doc, const PosSize& values)
{
    FieldDef* f = doc.selectedField();
    if (!f)
        return;
    // A box is kept with left <= right and top <= bottom.
    f->box = normalized(Rect{values.left, values.top, saturatingSum(values.left, values.width),
                             saturatingSum(values.top, values.height)});
}

std::string posSizeText(const Rect& box)
{
    const PosSize p = posSizeOf(box);
    return "(" + std::to_string(p.left) + ";" + std::to_string(p.top) + ")-[" + std::to_string(p.width) + ";" +
           std::to_string(p.height) + "]";
}

std::string fittingText(const FieldFitting& fitting)
{
    std::string text;
    // The local variable hides the function text(), hence the leading `::`.
    if (fitting.cells > 0)
        text = ::text(FieldTexts::kFittingCells, {std::to_string(fitting.cells)});
    if (fitting.fit == TextFit::Shrink) {
        if (!text.empty())
            text += FieldTexts::kFittingJoin;
        text += FieldTexts::kFittingShrink;
    }
    return text;
}

std::vector<ObjectListRow> objectListRows(const FormDocument& doc)
{
    std::vector<ObjectListRow> rows;
    rows.reserve(doc.fields.size());
    for (const FieldDef& e : doc.fields)
        rows.push_back(ObjectListRow{e.name, posSizeText(e.box), fittingText(e.fitting())});
    return rows;
}
