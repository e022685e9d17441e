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

PopupChecks popupChecks(const TEditRec& field)
{
    return PopupChecks{field.ausricht == 0, field.ausricht == 1, field.ausricht == 2, field.multiline != 0};
}

void takeOverNameBox(FormDocument& doc, const std::string& nameBox)
{
    if (TEditRec* f = doc.selectedField())
        f->name = nameBox;
}

void deleteSelectedField(FormDocument& doc)
{
    doc.DeleteField(doc.EditNr);
    doc.EditNr = doc.AnzEdit();
}

void duplicateSelectedField(FormDocument& doc, const std::string& nameBox)
{
    if (!doc.selectedField())
        return;
    doc.AddNewField();
    const TEditRec& source = doc.edit(doc.EditNr);
    TEditRec& copy = doc.edit(doc.AnzEdit());
    copy.Schrift = source.Schrift;
    copy.rre = TRect{sum32(source.rre.Left, 8), sum32(source.rre.Top, 8), sum32(source.rre.Right, 8),
                     sum32(source.rre.Bottom, 8)};
    takeOverNameBox(doc, nameBox);
    doc.EditNr = doc.AnzEdit();
}

void setAlignment(FormDocument& doc, int32_t ausricht)
{
    if (TEditRec* f = doc.selectedField())
        f->ausricht = ausricht;
}

void toggleMultiline(FormDocument& doc)
{
    if (TEditRec* f = doc.selectedField())
        f->multiline = f->multiline == 0 ? 1 : 0;
}

PosSize posSizeOf(const TRect& box)
{
    return PosSize{box.Left, box.Top, diff32(box.Right, box.Left), diff32(box.Bottom, box.Top)};
}

void applyPosSize(FormDocument& doc, const PosSize& values)
{
    TEditRec* f = doc.selectedField();
    if (!f)
        return;
    f->rre.Left = values.left;
    f->rre.Top = values.top;
    f->rre.Right = sum32(values.left, values.width);
    f->rre.Bottom = sum32(values.top, values.height);
    // A box is kept with left <= right and top <= bottom.
    if (f->rre.Right < f->rre.Left)
        std::swap(f->rre.Left, f->rre.Right);
    if (f->rre.Bottom < f->rre.Top)
        std::swap(f->rre.Top, f->rre.Bottom);
}

std::string posSizeText(const TRect& box)
{
    const PosSize p = posSizeOf(box);
    return "(" + std::to_string(p.left) + ";" + std::to_string(p.top) + ")-[" + std::to_string(p.width) + ";" +
           std::to_string(p.height) + "]";
}

std::vector<ObjectListRow> objectListRows(const FormDocument& doc)
{
    std::vector<ObjectListRow> rows;
    rows.reserve(doc.Edits.size());
    for (const TEditRec& e : doc.Edits)
        rows.push_back(ObjectListRow{e.name, posSizeText(e.rre)});
    return rows;
}
