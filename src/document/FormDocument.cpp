/*
 * Holds the form being edited and keeps the records' values tied to their fields. The tie is a
 * run-time identity number: valueFromField copies it into a value, linkValuesToFieldsByName
 * restores it for values that arrived without one, and the two comparisons use it to pair items
 * regardless of order. Field numbers are list positions plus one, so removing or raising a field
 * renumbers those after it while identities stay.
 */
#include "document/FormDocument.h"

#include "raster/ImageLibrary.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <unordered_set>

FieldIdentity newFieldIdentity()
{
    static std::atomic<FieldIdentity> last{kNoFieldIdentity};
    // fetch_add returns the number before the increase, so the first identity is 1 and 0 stays
    // free for kNoFieldIdentity. Relaxed order is enough: the numbers need to differ, not to order
    // other memory.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

FieldValue valueFromField(const FieldDef& e)
{
    FieldValue v;
    v.box = e.box;
    v.font = e.font;
    v.name = e.name;
    v.reserved2 = e.reserved2;
    v.fittingBits = e.fittingBits;
    v.multiline = e.multiline;
    v.alignment = e.alignment;
    v.field = e.identity;
    return v;
}

bool sameFieldsInAnyOrder(const std::vector<FieldDef>& a, const std::vector<FieldDef>& b)
{
    if (a.size() != b.size())
        return false;
    // Equality compares contents and not identities, so two equal lists in the same order pass
    // here even when their identities differ.
    if (a == b)
        return true;
    std::unordered_map<FieldIdentity, const FieldDef*> inB;
    for (const FieldDef& field : b)
        if (!inB.emplace(field.identity, &field).second)
            return false;   // one field twice: only the order can tell them apart
    std::unordered_set<FieldIdentity> seen;
    for (const FieldDef& field : a) {
        const auto found = inB.find(field.identity);
        if (found == inB.end() || !seen.insert(field.identity).second || !(*found->second == field))
            return false;
    }
    return true;
}

bool recordsFollowFields(const std::vector<Record>& records, const std::vector<FieldDef>& fields)
{
    std::unordered_map<FieldIdentity, std::size_t> fieldOf;
    for (std::size_t i = 0; i < fields.size(); ++i)
        fieldOf.emplace(fields[i].identity, i);
    std::vector<bool> seen;
    for (const Record& record : records) {
        if (record.values.size() != fields.size())
            return false;
        // Equal counts plus no field met twice leave no field without a value: with three fields,
        // three values marking three different entries cover them all.
        seen.assign(fields.size(), false);
        for (const FieldValue& value : record.values) {
            const auto found = fieldOf.find(value.field);
            if (value.field == kNoFieldIdentity || found == fieldOf.end() || seen[found->second])
                return false;
            seen[found->second] = true;
            FieldValue expected = valueFromField(fields[found->second]);
            // The text is the one part free to differ, so it is copied across before the
            // comparison.
            expected.text = value.text;
            if (!(expected == value))
                return false;
        }
    }
    return true;
}

void linkValuesToFieldsByName(std::vector<Record>& records, const std::vector<FieldDef>& fields)
{
    std::unordered_map<std::string, std::vector<FieldIdentity>> fieldsByName;
    for (const FieldDef& e : fields)
        fieldsByName[e.name].push_back(e.identity);
    std::unordered_set<FieldIdentity> claimed;
    std::unordered_map<std::string, std::size_t> used;
    for (Record& record : records) {
        const auto unknown = [](const FieldValue& v) { return v.field == kNoFieldIdentity; };
        if (std::none_of(record.values.begin(), record.values.end(), unknown))
            continue;
        // A field whose value the record already holds is taken.
        claimed.clear();
        for (const FieldValue& v : record.values)
            if (!unknown(v))
                claimed.insert(v.field);
        used.clear();
        for (FieldValue& v : record.values) {
            if (!unknown(v))
                continue;
            const auto named = fieldsByName.find(v.name);
            if (named == fieldsByName.end())
                continue;
            // k refers into used and so carries on across values of the same name. With two fields
            // "Ort" of identities 5 and 9, two unlinked "Ort" values get 5 and 9 and a third stays
            // unknown; if the record already holds 5, the first unlinked one gets 9.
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
    : image(blankImage())
{
    resetRetouchSelection();
}

Bitmap FormDocument::blankImage()
{
    // A white page: the last entry of the grey ramp.
    Bitmap page = makeBitmap(320, 200, 8, nullptr, 0);
    if (page.hasPixels())
        std::fill_n(page.pixelData, static_cast<std::size_t>(page.stride) * 200, uint8_t{255});
    return page;
}

FieldDef* FormDocument::selectedField()
{
    return (selectedFieldNumber_ >= 1 && selectedFieldNumber_ <= fieldCount()) ? &field(selectedFieldNumber_) : nullptr;
}

const FieldDef* FormDocument::selectedField() const
{
    return (selectedFieldNumber_ >= 1 && selectedFieldNumber_ <= fieldCount()) ? &field(selectedFieldNumber_) : nullptr;
}

void FormDocument::appendField()
{
    FieldDef e;
    e.font = defaultFont;
    fields.push_back(std::move(e));
}

void FormDocument::removeField(int32_t nr)
{
    if (fieldCount() <= 0 || nr < 1 || nr > fieldCount())
        return;
    fields.erase(fields.begin() + (nr - 1));
}

void FormDocument::bringToTop(int32_t nr)
{
    if (nr < 1 || nr > fieldCount())
        return;
    // Shifts the later fields down one place and keeps their order: raising number 2 of A, B, C, D
    // gives A, C, D, B.
    std::rotate(fields.begin() + (nr - 1), fields.begin() + nr, fields.end());
}

int32_t FormDocument::fieldNumberAt(int32_t x, int32_t y) const
{
    // Counts down because later fields lie on top, so the first hit is the topmost.
    for (int32_t nr = fieldCount(); nr >= 1; --nr) {
        const Rect& r = field(nr).box;
        if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom)
            return nr;
    }
    return 0;
}

void FormDocument::clearFields()
{
    fields.clear();
    fields.shrink_to_fit();
    selectedFieldNumber_ = 0;
}

void FormDocument::clearRecords()
{
    records.clear();
    records.shrink_to_fit();
}

void FormDocument::resetRetouchSelection()
{
    retouchSelection = Rect{0, 0, bitmapWidth(image) - 1, bitmapHeight(image) - 1};
}

void FormDocument::resetToNew()
{
    clearFields();
    clearRecords();
    // The old pixels are given back before the assignment replaces the bitmap that refers to them.
    releasePixels(image);
    image = blankImage();
    resetRetouchSelection();
    point1 = Point{};
    point2 = Point{};
    point1LeftMm = point1TopMm = point2LeftMm = point2TopMm = 1.0;
    sourcePdf = {};
    fieldsChangedSinceTakeOver = false;
}
