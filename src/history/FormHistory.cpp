/*
 * Records changes to a form as steps, and takes them back or does them again with stored copies,
 * packed pictures or inverse picture edits. The outermost `begin` copies the small parts of the
 * document into a pending change; the matching `commit` compares them with the document, builds a
 * step from what differs and joins it to the last undo step or appends it. `undo` and `redo` apply
 * one side of the last step of their list and then move it to the other list. Both lists, the
 * pending change and its packed picture share one byte limit, which is enforced by dropping the
 * oldest steps first.
 */
#include "history/FormHistory.h"

#include "document/ChangeTracker.h"
#include "history/PackedPicture.h"
#include "retouch/FlipsAndTurns.h"

#include <cstring>
#include <new>
#include <unordered_set>
#include <utility>

namespace {

using FieldsPart = FormHistory::FieldsPart;
using RecordsPart = FormHistory::RecordsPart;
using GeometryPart = FormHistory::GeometryPart;
using ColourTable = FormHistory::ColourTable;

// The field list is copied whole, so later edits of the document leave the pending change or step
// as it was.
FieldsPart fieldsOf(const FormDocument& doc)
{
    return {doc.fields, doc.selectedFieldNumber(), doc.fieldsChangedSinceTakeOver};
}

RecordsPart recordsOf(const FormDocument& doc) { return {doc.records, doc.currentRecordNumber()}; }

// The order in the two arrays is the one that `restore` for a GeometryPart reads back; the two
// functions must change together.
GeometryPart geometryOf(const FormDocument& doc)
{
    GeometryPart g;
    g.point1 = doc.point1;
    g.point2 = doc.point2;
    g.millimetres[0] = doc.point1LeftMm;
    g.millimetres[1] = doc.point1TopMm;
    g.millimetres[2] = doc.point2LeftMm;
    g.millimetres[3] = doc.point2TopMm;
    g.printShift[0] = doc.printShiftRightMm;
    g.printShift[1] = doc.printShiftDownMm;
    g.sourcePdf = doc.sourcePdf;
    return g;
}

// A picture without an information block leaves `block` as ColourTable initialises it, and
// `restore` likewise writes no block into a picture that has none.
ColourTable tableOf(const Bitmap& picture)
{
    ColourTable t;
    if (picture.info)
        t.block = *picture.info;
    t.hasPalette = picture.hasPalette;
    t.logicalPalette = picture.logicalPalette;
    return t;
}

// The block is compared byte for byte, header included, so a difference in a table entry that no
// pixel uses counts as a change too.
bool sameTable(const ColourTable& a, const ColourTable& b)
{
    return std::memcmp(&a.block, &b.block, sizeof a.block) == 0 && a.hasPalette == b.hasPalette &&
           a.logicalPalette.entryCount == b.logicalPalette.entryCount &&
           a.logicalPalette.entries == b.logicalPalette.entries;
}

// A change of the fields is one of their definitions; another selected field alone is none, nor is the mark that they differ from the records' structure (any click on a field
// sets it), which a step keeps only when something else changed with it.
bool fieldsDiffer(const FieldsPart& a, const FieldsPart& b)
{
    return a.fields != b.fields;
}

bool geometryDiffers(const GeometryPart& a, const GeometryPart& b)
{
    // Bit for bit, so that a NaN equals itself and −0 differs from 0 as a file would.
    return !(a.point1 == b.point1) || !(a.point2 == b.point2) ||
           std::memcmp(a.millimetres, b.millimetres, sizeof a.millimetres) != 0 ||
           std::memcmp(a.printShift, b.printShift, sizeof a.printShift) != 0 || !(a.sourcePdf == b.sourcePdf);
}

// A step whose parts are as they were before it: fields, records and geometry alike (selections
// and the take-over mark included), and no picture.
bool takesNothingBack(const FormHistory::Step& step)
{
    if (step.picture)
        return false;
    if (step.fields && (fieldsDiffer(step.fields->before, step.fields->after) ||
                        step.fields->before.selectedFieldNumber != step.fields->after.selectedFieldNumber ||
                        step.fields->before.fieldsChangedSinceTakeOver != step.fields->after.fieldsChangedSinceTakeOver))
        return false;
    if (step.records && (step.records->before.records != step.records->after.records ||
                         step.records->before.currentRecordNumber != step.records->after.currentRecordNumber))
        return false;
    return !(step.geometry && geometryDiffers(step.geometry->before, step.geometry->after));
}

void restore(FormDocument& doc, const FieldsPart& part)
{
    // The step keeps its own copy for the opposite direction. The copy is finished before
    // `doc.fields` is replaced, so a lack of memory here leaves the old list in place.
    std::vector<FieldDef> fields = part.fields;
    doc.fields = std::move(fields);
    // The number refers to the restored list, so the list has to be in place first. The mark is
    // written after the selection, so that the stored value is the one that remains.
    doc.selectField(part.selectedFieldNumber);
    doc.fieldsChangedSinceTakeOver = part.fieldsChangedSinceTakeOver;
}

void restore(FormDocument& doc, const RecordsPart& part)
{
    std::vector<Record> records = part.records;
    doc.records = std::move(records);
    // Selected after the records are back, since the number counts in the restored list.
    doc.selectRecord(part.currentRecordNumber);
}

void restore(FormDocument& doc, const GeometryPart& g)
{
    doc.point1 = g.point1;
    doc.point2 = g.point2;
    doc.point1LeftMm = g.millimetres[0];
    doc.point1TopMm = g.millimetres[1];
    doc.point2LeftMm = g.millimetres[2];
    doc.point2TopMm = g.millimetres[3];
    doc.printShiftRightMm = g.printShift[0];
    doc.printShiftDownMm = g.printShift[1];
    doc.sourcePdf = g.sourcePdf;
}

// Writes into the information block the picture already owns and leaves its pixels alone; this is
// all that undoing or redoing a ColourTable step does to the image.
void restore(Bitmap& picture, const ColourTable& t)
{
    if (picture.info)
        *picture.info = t.block;
    picture.hasPalette = t.hasPalette;
    picture.logicalPalette = t.logicalPalette;
}

// A string with a capacity of up to 15 is taken to keep its characters inside the string object,
// which the size of the enclosing struct already covers. A capacity of 15 therefore adds 0, one of
// 30 adds 30.
std::size_t bytesOf(const std::string& s) { return s.capacity() > 15 ? s.capacity() : 0; }

std::size_t bytesOf(const FieldsPart& part)
{
    // Capacity rather than size, because reserved but unused elements take memory as well.
    std::size_t n = sizeof part + part.fields.capacity() * sizeof(FieldDef);
    for (const FieldDef& f : part.fields)
        n += bytesOf(f.name) + bytesOf(f.font.name);
    return n;
}

// Adds up three levels: the record list, the value list of each record and the long strings of
// each value.
std::size_t bytesOf(const RecordsPart& part)
{
    std::size_t n = sizeof part + part.records.capacity() * sizeof(Record);
    for (const Record& r : part.records) {
        n += r.values.capacity() * sizeof(FieldValue);
        for (const FieldValue& v : r.values)
            n += bytesOf(v.text) + bytesOf(v.name) + bytesOf(v.font.name);
    }
    return n;
}

// Packed pictures are left out, because neighbouring steps can share one; `heldBytes` adds them
// and counts each once.
std::size_t bytesOf(const FormHistory::Step& step)
{
    std::size_t n = sizeof step + bytesOf(step.label) + bytesOf(step.mergeKey);
    if (step.picture && step.picture->tables)
        n += sizeof(*step.picture->tables);
    if (step.fields)
        n += bytesOf(step.fields->before) + bytesOf(step.fields->after);
    if (step.records)
        n += bytesOf(step.records->before) + bytesOf(step.records->after);
    return n;
}

// The mirror or turn that `edit` names, applied to `picture` (`inverse`: the one that takes it
// back). No pixels when memory lacks.
Bitmap applyExactEdit(const Bitmap& picture, PictureEdit edit, bool inverse)
{
    // A mirror and a half turn are their own inverse, so `inverse` matters only for the quarter
    // turns, where left and right change places.
    switch (edit) {
    case PictureEdit::FlipHorizontally:
        return flipHorizontally(picture, nullptr);
    case PictureEdit::FlipVertically:
        return flipVertically(picture, nullptr);
    case PictureEdit::TurnLeft:
        return inverse ? rotateRight(picture, nullptr) : rotateLeft(picture, nullptr);
    case PictureEdit::TurnRight:
        return inverse ? rotateLeft(picture, nullptr) : rotateRight(picture, nullptr);
    case PictureEdit::TurnHalf:
        return rotate180(picture, nullptr);
    default:
        return Bitmap();
    }
}

// Only steps of kind Other are ever given a packed picture, so mirrors, turns and colour tables
// answer false here.
bool holdsPixels(const FormHistory::Step& step) { return step.picture && (step.picture->before || step.picture->after); }

// Applies one side of `step` to `doc`: the picture first (the only part that can fail for want of
// memory, before anything has changed), then the small parts. False when the picture could not be
// made; `doc` is then untouched.
bool applyStep(FormDocument& doc, FormHistory::Step& step, bool undoing, const FormHistory::PictureKeeper& keep)
{
    if (step.picture) {
        FormHistory::PictureStep& p = *step.picture;
        switch (p.edit) {
        case PictureEdit::None:
            break;
        case PictureEdit::ColourTable:
            restore(doc.image, undoing ? p.tables->before : p.tables->after);
            break;
        case PictureEdit::Other: {
            // `commit` keeps only the picture before the step, so the first undo packs the current
            // one for a later redo. Once packed it stays with the step, and undoing the step again
            // after a redo does not pack it anew.
            if (undoing && !p.after)
                p.after = keep(doc.image);   // throws std::bad_alloc: nothing changed yet
            const PackedPicture& kept = undoing ? *p.before : *p.after;
            Bitmap picture = kept.unpack();
            // A form may have had no picture, and then an empty result is right. Only a kept
            // picture that has pixels but unpacks to none means that memory was lacking.
            if (kept.hasPixels() && !picture.hasPixels())
                return false;
            doc.image = std::move(picture);
            break;
        }
        default: {
            // With no picture there is nothing to mirror or turn; the step still counts as applied
            // and moves to the other list.
            if (!doc.image.hasPixels())
                break;
            // The result is built beside the current image, which is replaced only once the new
            // one has pixels.
            Bitmap picture = applyExactEdit(doc.image, p.edit, undoing);
            if (!picture.hasPixels())
                return false;
            doc.image = std::move(picture);
            break;
        }
        }
        doc.retouchSelection = undoing ? p.selectionBefore : p.selectionAfter;
    }
    if (step.fields)
        restore(doc, undoing ? step.fields->before : step.fields->after);
    if (step.records)
        restore(doc, undoing ? step.records->before : step.records->after);
    if (step.geometry)
        restore(doc, undoing ? step.geometry->before : step.geometry->after);
    return true;
}

// Applies the last step of `from` to the document and moves it to `to` (from the undo list to the redo
// list or back); the page it was made on, or nothing when it could not be applied (`failed` is told
// and the step stays where it was).
template <class From, class To, class Apply, class Failed>
std::optional<FormPage> moveLastStep(From& from, To& to, Apply&& apply, Failed&& failed)
{
    try {
        if (!apply(from.back())) {
            failed();
            return std::nullopt;
        }
    } catch (const std::bad_alloc&) {
        failed();
        return std::nullopt;
    }
    to.push_back(std::move(from.back()));
    from.pop_back();
    // Read from `to`, because the entry in `from` has been moved from and removed.
    return to.back().page;
}

} // namespace

// PackedPicture::pack is the default keeper, so the history works without any set-up.
FormHistory::FormHistory() : keepPicture(&PackedPicture::pack) {}
FormHistory::~FormHistory() = default;

// `changed` is called even when no step had to go.
void FormHistory::setByteLimit(std::size_t bytes)
{
    byteLimit_ = bytes;
    keepWithinLimit();
    tellChanged();
}

std::size_t FormHistory::heldBytes() const
{
    // The picture before one step can be the same object as the picture after the previous one.
    // The set lets it count once: two steps sharing a packed picture of 5 MB add 5 MB, not 10.
    std::unordered_set<const PackedPicture*> pictures;
    std::size_t n = 0;
    auto count = [&](const Step& step) {
        n += step.smallBytes;
        if (!step.picture)
            return;
        for (const PackedPicture* p : {step.picture->before.get(), step.picture->after.get()})
            if (p && pictures.insert(p).second)
                n += p->heldBytes();
    };
    for (const Step& step : undo_)
        count(step);
    for (const Step& step : redo_)
        count(step);
    // The picture packed by `begin` already takes memory while the change is still being recorded.
    if (pending_ && pending_->packedBefore && pictures.insert(pending_->packedBefore.get()).second)
        n += pending_->packedBefore->heldBytes();
    return n;
}

// An empty key never merges. An undo, a redo, `clear` or `endMerging` closes the last step, so
// that the next one starts anew even with an equal key.
bool FormHistory::mergesWithLastStep(const std::string& mergeKey) const
{
    return !mergeKey.empty() && lastStepOpenForMerge_ && !undo_.empty() && undo_.back().mergeKey == mergeKey;
}

void FormHistory::begin(const FormDocument& doc, std::string label, FormPage page, PictureEdit picture,
                        std::string mergeKey)
{
    // Only the outermost call takes copies; the label, page, picture kind and merge key of an
    // inner call are ignored.
    if (openChanges_++ > 0)
        return;
    pending_.reset();
    try {
        // Filled as a local and moved to `pending_` only when complete, so that a failed copy
        // never leaves a half-filled pending change.
        Pending p;
        p.label = std::move(label);
        p.page = page;
        p.edit = picture;
        p.mergeKey = std::move(mergeKey);
        p.fields = fieldsOf(doc);
        p.records = recordsOf(doc);
        p.geometry = geometryOf(doc);
        // Only the address is kept and it is never read through; `commitPending` compares it to
        // see whether the picture got another buffer.
        p.pixelData = doc.image.pixelData;
        p.selection = doc.retouchSelection;
        p.table = tableOf(doc.image);
        if (picture == PictureEdit::Other) {
            // The digest reveals pixels rewritten in the same buffer, which the address alone
            // would not show.
            p.pictureDigest = imageDigest(doc.image);
            // When the last step is of kind Other and will take this change in, its own packed
            // picture is the one an undo returns to, so packing the current one, the costly part
            // of `begin`, is skipped. This spares a live preview from packing at every change.
            const Step* last = mergesWithLastStep(p.mergeKey) ? &undo_.back() : nullptr;
            p.mergesPicture = last && last->picture && last->picture->edit == PictureEdit::Other;
            if (!p.mergesPicture)
                p.packedBefore = keepPicture(doc.image);
        }
        pending_ = std::move(p);
    } catch (const std::bad_alloc&) {
        pending_ = Pending{};  // (clang cannot emplace a nested class with member initialisers here)
        // The change itself goes ahead; the flag makes `commit` forget the steps, because this
        // change cannot be taken back.
        pending_->failed = true;
    }
}

void FormHistory::abandon()
{
    // With two open changes the count falls to 1 and the outer one goes on recording; with one it
    // falls to 0 and the pending copies go. A count of 0 stays 0.
    if (openChanges_ > 0 && --openChanges_ > 0)
        return;
    pending_.reset();
}

bool FormHistory::commit(const FormDocument& doc)
{
    if (openChanges_ > 0 && --openChanges_ > 0)
        return false;
    // Nothing is pending after a `commit` without `begin`, or when `clear` was called in between.
    if (!pending_)
        return false;
    // Its destructor calls `changed` on every way out below, whether a step was recorded, merged,
    // forgotten or found to be none. It is declared before `pending` and so runs after those
    // copies are gone.
    struct TellAtEnd {
        const FormHistory& history;
        ~TellAtEnd() { history.tellChanged(); }
    } tell{*this};
    Pending pending = std::move(*pending_);
    pending_.reset();
    if (pending.failed) {
        forgetBecauseOfMemory();
        return false;
    }
    try {
        return commitPending(doc, pending);
    } catch (const std::bad_alloc&) {
        forgetBecauseOfMemory();
        return false;
    }
}

// Works in three stages: find which parts differ, leave if none does, then merge the step into the
// last one or append it. A std::bad_alloc is passed up to `commit`, which forgets the history.
bool FormHistory::commitPending(const FormDocument& doc, Pending& pending)
{
    Step step;
    step.label = std::move(pending.label);
    step.page = pending.page;
    step.mergeKey = std::move(pending.mergeKey);

    FieldsPart fields = fieldsOf(doc);
    const bool fieldsChanged = fieldsDiffer(pending.fields, fields);
    const bool takeOverMarkChanged = pending.fields.fieldsChangedSinceTakeOver != fields.fieldsChangedSinceTakeOver;
    // Compares the records alone, so choosing another current record makes no step; the second
    // copy is taken only when they differ.
    const bool recordsChanged = pending.records.records != doc.records;
    if (recordsChanged)
        step.records = Change<RecordsPart>{std::move(pending.records), recordsOf(doc)};
    GeometryPart geometry = geometryOf(doc);
    if (geometryDiffers(pending.geometry, geometry))
        step.geometry = Change<GeometryPart>{pending.geometry, geometry};

    const bool newPixels = doc.image.pixelData != pending.pixelData;
    bool pictureChanged = false;
    switch (pending.edit) {
    case PictureEdit::None:
        if (newPixels) {
            // A new picture the step was not told of cannot be taken back, nor can anything before it.
            forgetBecauseOfMemory();
            return false;
        }
        break;
    case PictureEdit::ColourTable:
        pictureChanged = !sameTable(pending.table, tableOf(doc.image));
        break;
    case PictureEdit::Other:
        // The cheapest test comes first: a new buffer settles it, and only otherwise is the digest
        // computed and then the colour table compared.
        pictureChanged = newPixels || imageDigest(doc.image) != pending.pictureDigest ||
                         !sameTable(pending.table, tableOf(doc.image));
        break;
    default:
        // Mirrors and turns deliver a new Bitmap, so another buffer address is enough to show that
        // one took place.
        pictureChanged = newPixels;
        break;
    }
    if (pictureChanged) {
        PictureStep p;
        p.edit = pending.edit;
        // Empty for every kind but Other, and also for an Other change that was expected to merge.
        p.before = std::move(pending.packedBefore);
        if (pending.edit == PictureEdit::ColourTable) {
            p.tables = std::make_unique<Change<ColourTable>>(Change<ColourTable>{pending.table, tableOf(doc.image)});
        }
        p.selectionBefore = pending.selection;
        p.selectionAfter = doc.retouchSelection;
        step.picture = std::move(p);
    }

    // The take-over mark is left out of this test, so a change of the mark alone makes no step;
    // the line below stores it when another part changed.
    if (!fieldsChanged && !step.records && !step.geometry && !step.picture)
        return false;
    if (fieldsChanged || takeOverMarkChanged)
        step.fields = Change<FieldsPart>{std::move(pending.fields), std::move(fields)};

    // Reached only when something changed, so a `commit` without effect keeps the steps that can
    // be redone.
    redo_.clear();
    Step* last = mergesWithLastStep(step.mergeKey) ? &undo_.back() : nullptr;
    bool merged = false;
    if (last) {
        // A last step of kind Other takes in any picture change, since its packed picture already
        // restores the state before both. Two colour table changes combine as well. A mirror or
        // turn followed by another picture change stays a step of its own, because it is undone by
        // its one inverse.
        const bool picturesMerge = !step.picture || !last->picture ||
                                   last->picture->edit == PictureEdit::Other ||
                                   (last->picture->edit == PictureEdit::ColourTable &&
                                    step.picture->edit == PictureEdit::ColourTable);
        if (picturesMerge) {
            // Keeps the older `before` and takes the newer `after`: a left distance changed from
            // 10 to 11 and then from 11 to 12 becomes one change from 10 to 12. A part that only
            // one of the steps has is kept as it is.
            auto join = [](auto& older, auto& newer) {
                if (!newer)
                    return;
                if (older)
                    older->after = std::move(newer->after);
                else
                    older = std::move(newer);
            };
            join(last->fields, step.fields);
            join(last->records, step.records);
            join(last->geometry, step.geometry);
            if (step.picture) {
                if (!last->picture) {
                    last->picture = std::move(step.picture);
                } else {
                    // A packed later picture would show the state before this merge; without it,
                    // the next undo packs the current image.
                    last->picture->after.reset();
                    if (last->picture->tables && step.picture->tables)
                        last->picture->tables->after = step.picture->tables->after;
                    last->picture->selectionAfter = step.picture->selectionAfter;
                }
            }
            last->label = std::move(step.label);
            last->page = step.page;
            // Counted again, since the merge may have added parts or replaced copies.
            last->smallBytes = bytesOf(*last);
            merged = true;
            if (takesNothingBack(*last)) {
                // The steps merged cancel out (a value typed and given back with Escape): no step.
                undo_.pop_back();
                // Otherwise the next change with the same key could join the step that is now
                // last, which belongs to an earlier edit.
                lastStepOpenForMerge_ = false;
                return true;
            }
        }
    }
    if (!merged) {
        // Happens when the last step was closed for merging between `begin`, which skipped the
        // packing, and `commit`.
        if (step.picture && step.picture->edit == PictureEdit::Other && !step.picture->before) {
            // It was to merge but could not: without the picture before, it cannot be taken back.
            forgetBecauseOfMemory();
            return false;
        }
        // The packed picture before this step is the picture after the previous one: an undone
        // previous step need not pack it again.
        if (step.picture && step.picture->before && !undo_.empty() && undo_.back().picture &&
            undo_.back().picture->edit == PictureEdit::Other && !undo_.back().picture->after)
            undo_.back().picture->after = step.picture->before;
        // Stored in the step, because `heldBytes` runs again for each round of `keepWithinLimit`
        // and would otherwise walk all fields and records every time.
        step.smallBytes = bytesOf(step);
        undo_.push_back(std::move(step));
    }
    lastStepOpenForMerge_ = true;
    // Even the step just recorded goes when it exceeds the limit by itself; the result is true all
    // the same.
    keepWithinLimit();
    return true;
}

std::optional<FormPage> FormHistory::undo(FormDocument& doc)
{
    if (undo_.empty() || recording())
        return std::nullopt;
    // Closed before the attempt, so a failed undo also ends merging.
    lastStepOpenForMerge_ = false;
    const std::optional<FormPage> page = moveLastStep(
        undo_, redo_, [&](FormHistory::Step& step) { return applyStep(doc, step, true, keepPicture); },
        [this] { notify(HistoryNotice::UndoFailed); });
    if (page) {
        // An undo may have packed the later picture and so raised the held bytes. `redo` packs
        // nothing and needs no such check.
        keepWithinLimit();
        tellChanged();
    }
    return page;
}

// Relies on the undo before it, which left a packed later picture in each step of kind Other.
std::optional<FormPage> FormHistory::redo(FormDocument& doc)
{
    if (redo_.empty() || recording())
        return std::nullopt;
    lastStepOpenForMerge_ = false;
    const std::optional<FormPage> page = moveLastStep(
        redo_, undo_, [&](FormHistory::Step& step) { return applyStep(doc, step, false, keepPicture); },
        [this] { notify(HistoryNotice::UndoFailed); });
    if (page)
        tellChanged();
    return page;
}

std::string FormHistory::undoLabel() const { return undo_.empty() ? std::string() : undo_.back().label; }
std::string FormHistory::redoLabel() const { return redo_.empty() ? std::string() : redo_.back().label; }

// Also safe to call while a change is being recorded: the count returns to 0 and the `commit` that
// follows finds nothing pending. A notice not yet taken remains.
void FormHistory::clear()
{
    undo_.clear();
    redo_.clear();
    pending_.reset();
    openChanges_ = 0;
    lastStepOpenForMerge_ = false;
    toldOfDroppedSteps_ = false;
    tellChanged();
}

HistoryNotice FormHistory::takeNotice() { return std::exchange(notice_, HistoryNotice::None); }

// Holds one notice; a later one replaces an earlier one that was not taken.
void FormHistory::notify(HistoryNotice notice) { notice_ = notice; }

void FormHistory::tellChanged() const
{
    // Calling an empty std::function would throw, so the callback may be left unset.
    if (changed)
        changed();
}

// All steps go, not just the new one: undoing an older step assumes the state that followed it,
// and the unrecorded change has broken that chain. `commit` calls `changed` afterwards.
void FormHistory::forgetBecauseOfMemory()
{
    undo_.clear();
    redo_.clear();
    lastStepOpenForMerge_ = false;
    notify(HistoryNotice::StepNotRecorded);
}

void FormHistory::keepWithinLimit()
{
    bool dropped = false;
    // Each round removes at least one step, so the loop ends. A pending picture counts towards the
    // limit but cannot be dropped, hence the test for empty lists.
    while (heldBytes() > byteLimit_ && (!undo_.empty() || !redo_.empty())) {
        // The oldest step that holds a picture goes, with every step before it; without one, the
        // oldest step; the steps to redo only when nothing is left to undo, the farthest first.
        if (!undo_.empty()) {
            // With steps small, picture, small, picture the search stops at index 1 and the first
            // two go. If no step holds a picture, it runs to the last index, and the reset to 0
            // removes just the oldest.
            std::size_t last = 0;
            while (last + 1 < undo_.size() && !holdsPixels(undo_[last]))
                ++last;
            if (!holdsPixels(undo_[last]))
                last = 0;
            undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(last + 1));
        } else {
            // Index 0 is the step that would be redone last, so the steps nearest to the present
            // state survive longest.
            std::size_t last = 0;
            while (last + 1 < redo_.size() && !holdsPixels(redo_[last]))
                ++last;
            if (!holdsPixels(redo_[last]))
                last = 0;
            redo_.erase(redo_.begin(), redo_.begin() + static_cast<std::ptrdiff_t>(last + 1));
        }
        dropped = true;
    }
    if (undo_.empty())
        lastStepOpenForMerge_ = false;
    // Told once until `clear`, since a form at its limit may drop steps at every further change.
    if (dropped && !toldOfDroppedSteps_) {
        toldOfDroppedSteps_ = true;
        notify(HistoryNotice::OldStepsDropped);
    }
}
