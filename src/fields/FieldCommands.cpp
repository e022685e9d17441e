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
    doc.removeField(doc.selectedFieldNumber);
    doc.selectedFieldNumber = doc.fieldCount();
}

void duplicateSelectedField(FormDocument& doc, const std::string& nameBox)
{
    if (!doc.selectedField())
        return;
    doc.appendField();
    const FieldDef& source = doc.edit(doc.selectedFieldNumber);
    FieldDef& copy = doc.edit(doc.fieldCount());
    copy.font = source.font;
    copy.box = ImageRect{sum32(source.box.Left, 8), sum32(source.box.Top, 8), sum32(source.box.Right, 8),
                     sum32(source.box.Bottom, 8)};
    takeOverNameBox(doc, nameBox);
    doc.selectedFieldNumber = doc.fieldCount();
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

PosSize posSizeOf(const ImageRect& box)
{
    return PosSize{box.Left, box.Top, diff32(box.Right, box.Left), diff32(box.Bottom, box.Top)};
}

void applyPosSize(FormDocument& doc, const PosSize& values)
{
    FieldDef* f = doc.selectedField();
    if (!f)
        return;
    f->box.Left = values.left;
    f->box.Top = values.top;
    f->box.Right = sum32(values.left, values.width);
    f->box.Bottom = sum32(values.top, values.height);
    // A box is kept with left <= right and top <= bottom.
    if (f->box.Right < f->box.Left)
        std::swap(f->box.Left, f->box.Right);
    if (f->box.Bottom < f->box.Top)
        std::swap(f->box.Top, f->box.Bottom);
}

std::string posSizeText(const ImageRect& box)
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
