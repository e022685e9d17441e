#include "fields/FieldCommands.h"

#include <algorithm>
#include <limits>

namespace {

int32_t sum32(int64_t a, int64_t b)
{
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t diff32(int32_t a, int32_t b) { return sum32(a, -int64_t{b}); }

}  // namespace

PopupChecks popupChecks(const FieldDef& field)
{
    return PopupChecks{field.alignment == 0, field.alignment == 1, field.alignment == 2, field.multiline != 0};
}

void takeOverNameBox(FormDocument& doc, const std::string& nameBox)
{
    if (FieldDef* f = doc.selectedField())
        f->name = nameBox;
}

void deleteSelectedField(FormDocument& doc)
{
    doc.removeField(doc.selectedFieldNumber());
    doc.selectField(doc.fieldCount());
}

void duplicateSelectedField(FormDocument& doc, const std::string& nameBox)
{
    if (!doc.selectedField())
        return;
    doc.appendField();
    const FieldDef& source = doc.field(doc.selectedFieldNumber());
    FieldDef& copy = doc.field(doc.fieldCount());
    copy.font = source.font;
    copy.box = Rect{sum32(source.box.left, 8), sum32(source.box.top, 8), sum32(source.box.right, 8),
                     sum32(source.box.bottom, 8)};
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

PosSize posSizeOf(const Rect& box)
{
    return PosSize{box.left, box.top, diff32(box.right, box.left), diff32(box.bottom, box.top)};
}

void applyPosSize(FormDocument& doc, const PosSize& values)
{
    FieldDef* f = doc.selectedField();
    if (!f)
        return;
    f->box.left = values.left;
    f->box.top = values.top;
    f->box.right = sum32(values.left, values.width);
    f->box.bottom = sum32(values.top, values.height);
    // A box is kept with left <= right and top <= bottom.
    if (f->box.right < f->box.left)
        std::swap(f->box.left, f->box.right);
    if (f->box.bottom < f->box.top)
        std::swap(f->box.top, f->box.bottom);
}

std::string posSizeText(const Rect& box)
{
    const PosSize p = posSizeOf(box);
    return "(" + std::to_string(p.left) + ";" + std::to_string(p.top) + ")-[" + std::to_string(p.width) + ";" +
           std::to_string(p.height) + "]";
}

std::vector<ObjectListRow> objectListRows(const FormDocument& doc)
{
    std::vector<ObjectListRow> rows;
    rows.reserve(doc.fields.size());
    for (const FieldDef& e : doc.fields)
        rows.push_back(ObjectListRow{e.name, posSizeText(e.box)});
    return rows;
}
