#pragma once
// Taking back changes to the fields. Every change (drawing, moving, resizing, deleting,
// duplicating, renaming, restyling, the position dialog) is one step; a step remembers the field
// list and the selection before and after it. Fields are small, so whole lists are kept.

#include "document/FormDocument.h"

#include <cstddef>
#include <deque>
#include <vector>

// The fields of a document and which of them is selected.
struct FieldSnapshot {
    std::vector<FieldDef> fields;
    int32_t selectedFieldNumber = 0;
    static FieldSnapshot of(const FormDocument& doc) { return {doc.fields, doc.selectedFieldNumber()}; }
    void restoreInto(FormDocument& doc) const
    {
        doc.fields = fields;
        doc.selectField(selectedFieldNumber);
    }
};

class FieldHistory {
public:
    // The oldest steps are forgotten beyond this many.
    static constexpr std::size_t kMaxSteps = 200;

    // The fields went from `before` to what `doc` holds now. A step only when the fields differ
    // (a changed selection alone is none); it forgets whatever had been taken back.
    void record(FieldSnapshot before, const FormDocument& doc);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Puts the fields and the selection back as they were before the last step; false if none.
    bool undo(FormDocument& doc);
    // Does the last step taken back once more; false if none.
    bool redo(FormDocument& doc);

    // Forgets every step ("Neu", a form file opened).
    void clear();

private:
    struct Step {
        FieldSnapshot before;
        FieldSnapshot after;
    };
    std::deque<Step> undo_;
    std::vector<Step> redo_;
};
