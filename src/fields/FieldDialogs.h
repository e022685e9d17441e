#pragma once
// The dialogs of the field commands, as the core asks for them: "Umbenennen...", "Größe und
// Position ändern...", "Kästchen" and "Liste der Objekte". The platform shows real windows; tests answer from
// a script.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Place and size of a field in image pixels, as the position dialog shows them.
struct PosSize {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const PosSize&, const PosSize&) = default;
};

// One row of the object list: the field's name, "(left;top)-[width;height]" and how its text is
// fitted (empty for the plain way).
struct ObjectListRow {
    std::string name;
    std::string posSize;
    std::string fitting;
    friend bool operator==(const ObjectListRow&, const ObjectListRow&) = default;
};

class FieldDialogs {
public:
    virtual ~FieldDialogs() = default;
    // "Umbenennen...", starting with `name`; on OK `name` is the text entered (also empty) and the
    // answer is true.
    virtual bool askFieldName(std::string& name) = 0;
    // "Größe und Position ändern...", starting with `values`; every value lies between 0 and
    // `maxWidth` (left, width) or `maxHeight` (top, height). On OK `values` holds the entries.
    virtual bool askFieldBox(PosSize& values, int32_t maxWidth, int32_t maxHeight) = 0;
    // "Kästchen...", starting with `cells` (0 to kMaxBoxCells); on OK `cells` is the number entered,
    // within those bounds (0: no cells), and the answer is true.
    virtual bool askBoxCells(int32_t& cells) = 0;
    // "Liste der Objekte", modal. A right press on the row of field r (1-based) calls
    // `onRowMenu(r)` and then closes the list.
    virtual void showFieldList(const std::vector<ObjectListRow>& rows, const std::function<void(int32_t)>& onRowMenu) = 0;
};
