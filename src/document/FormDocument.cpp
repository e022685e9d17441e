#include "document/FormDocument.h"

#include "raster/Pixkern3.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <unordered_set>

FieldIdentity newFieldIdentity()
{
    static std::atomic<FieldIdentity> last{kNoFieldIdentity};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

TFieldRec valueFromField(const TEditRec& e)
{
    TFieldRec v;
    v.rre = e.rre;
    v.Schrift = e.Schrift;
    v.name = e.name;
    v.future2 = e.future2;
    v.future1 = e.future1;
    v.multiline = e.multiline;
    v.ausricht = e.ausricht;
    v.field = e.identity;
    return v;
}

void linkValuesToFieldsByName(std::vector<TDatensatz>& records, const std::vector<TEditRec>& edits)
{
    std::unordered_map<std::string, std::vector<FieldIdentity>> fieldsByName;
    for (const TEditRec& e : edits)
        fieldsByName[e.name].push_back(e.identity);
    std::unordered_set<FieldIdentity> claimed;
    std::unordered_map<std::string, std::size_t> used;
    for (TDatensatz& record : records) {
        const auto unknown = [](const TFieldRec& v) { return v.field == kNoFieldIdentity; };
        if (std::none_of(record.Fields.begin(), record.Fields.end(), unknown))
            continue;
        // A field whose value the record already holds is taken.
        claimed.clear();
        for (const TFieldRec& v : record.Fields)
            if (!unknown(v))
                claimed.insert(v.field);
        used.clear();
        for (TFieldRec& v : record.Fields) {
            if (!unknown(v))
                continue;
            const auto named = fieldsByName.find(v.name);
            if (named == fieldsByName.end())
                continue;
            std::size_t& k = used[v.name];
            while (k < named->second.size() && claimed.contains(named->second[k]))
                ++k;
            if (k < named->second.size()) {
                v.field = named->second[k++];
                claimed.insert(v.field);
            }
        }
    }
}

bool isDateField(const std::string& name) { return name == kDateFieldName; }

FormDocument::FormDocument()
    : di(blankImage())
{
    resetCuting();
}

dib FormDocument::blankImage()
{
    // A white page: the last entry of the grey ramp.
    dib page = newdib(320, 200, 8, nullptr, 0);
    if (page.hasPixels())
        std::fill_n(page.poi, static_cast<std::size_t>(page.bytew) * 200, uint8_t{255});
    return page;
}

TEditRec* FormDocument::selectedField()
{
    return (EditNr >= 1 && EditNr <= AnzEdit()) ? &edit(EditNr) : nullptr;
}

const TEditRec* FormDocument::selectedField() const
{
    return (EditNr >= 1 && EditNr <= AnzEdit()) ? &edit(EditNr) : nullptr;
}

void FormDocument::AddNewField()
{
    TEditRec e;
    e.Schrift = defaultFont;
    Edits.push_back(std::move(e));
}

void FormDocument::DeleteField(int32_t nr)
{
    if (AnzEdit() <= 0 || nr < 1 || nr > AnzEdit())
        return;
    Edits.erase(Edits.begin() + (nr - 1));
}

void FormDocument::BringToTop(int32_t nr)
{
    if (nr < 1 || nr > AnzEdit())
        return;
    std::rotate(Edits.begin() + (nr - 1), Edits.begin() + nr, Edits.end());
}

int32_t FormDocument::GetActiveField(int32_t x, int32_t y) const
{
    for (int32_t nr = AnzEdit(); nr >= 1; --nr) {
        const TRect& r = edit(nr).rre;
        if (r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom)
            return nr;
    }
    return 0;
}

void FormDocument::clearFields()
{
    Edits.clear();
    Edits.shrink_to_fit();
    EditNr = 0;
}

void FormDocument::FreeDatas()
{
    Data.clear();
    Data.shrink_to_fit();
}

void FormDocument::resetCuting()
{
    cuting = TRect{0, 0, DibBreit(di) - 1, DibHoch(di) - 1};
}

void FormDocument::resetToNew()
{
    clearFields();
    FreeDatas();
    deldibsave(di);
    di = blankImage();
    resetCuting();
    Point1 = TPoint{};
    Point2 = TPoint{};
    Ax1ED = AY1ED = Ax2Ed = AY2Ed = 1.0;
    maybechanged = false;
}
