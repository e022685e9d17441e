/*
 * Each change is kept as a pair of snapshots, and undo and redo move that pair between two stacks,
 * putting its before or after half into the document.
 */
#include "fields/FieldHistory.h"

void FieldHistory::record(FieldSnapshot before, const FormDocument& doc)
{
    if (before.fields == doc.fields)
        return;
    undo_.push_back(Step{std::move(before), FieldSnapshot::of(doc)});
    if (undo_.size() > kMaxSteps)
        undo_.pop_front();
    // The steps taken back lead away from the old state, so redoing one now would overwrite the
    // new change.
    redo_.clear();
}

bool FieldHistory::undo(FormDocument& doc)
{
    if (undo_.empty())
        return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    step.before.restoreInto(doc);
    redo_.push_back(std::move(step));
    return true;
}

bool FieldHistory::redo(FormDocument& doc)
{
    if (redo_.empty())
        return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    step.after.restoreInto(doc);
    undo_.push_back(std::move(step));
    return true;
}

void FieldHistory::clear()
{
    undo_.clear();
    redo_.clear();
}
