#pragma once
// The one undo history of an open form. Every change a user makes to the form is a step: the
// fields and the selected field, the records and the current record, the geometry (reference points,
// their millimetres, the print shift) and the picture. A step knows its German label ("Zuschneiden")
// and the page it was made on, so that the window can say what an undo takes back and show that
// page.
//
// Recording: `begin` before a change, `commit` after it. A step is made only when something changed
// (a new selection alone is no step), and it forgets whatever had been taken back. Consecutive steps
// with the same non-empty merge key become one (a drag, arrow-key nudges of one field, the live
// preview of a dialog). A change made while another is being recorded (a command that runs another)
// is part of the outer step: `begin` and `commit` nest.
//
// Memory: fields, records and geometry are small; a step keeps them as they were before and after.
// Picture changes that can be inverted exactly (mirroring, quarter and half turns, a new colour
// table) keep no pixels: undo inverts them. Every other picture change keeps the earlier picture
// packed (PackedPicture), and an undone one the later picture likewise. The history holds at most
// `byteLimit()` bytes; beyond that the oldest steps that hold pictures are forgotten first, with
// everything before them. A lack of memory while recording never touches the document: the step (and
// every earlier one) is forgotten and the history says so.
//
// The history lies above the document and the picture work: it inverts mirrors and turns with the
// same functions that make them.

#include "document/FormDocument.h"
#include "ports/Rect.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PackedPicture;

// The pages (tabs) of the main window, in their order.
enum class FormPage { Scan, Retouch, FormSize, Fields, Records, Print };

// What a step does to the picture, which decides what the history keeps of it.
enum class PictureEdit {
    None,              // the picture stays as it is
    FlipHorizontally,  // flipHorizontally
    FlipVertically,    // flipVertically
    TurnLeft,          // rotateLeft
    TurnRight,         // rotateRight
    TurnHalf,          // rotate180
    ColourTable,       // only the colour table changes, not a pixel
    Other,             // anything else: a new picture, a crop, a free turn, a resize, new colours
};

// What the history wants the user to know after a call.
enum class HistoryNotice {
    None,
    OldStepsDropped,   // the memory limit made the oldest picture steps go (told once until `clear`)
    StepNotRecorded,   // no memory to record a change: it and every earlier one cannot be undone
    UndoFailed,        // no memory to undo or redo a step: the document and the history stay as they were
};

class FormHistory {
public:
    static constexpr std::size_t kDefaultByteLimit = std::size_t{1} << 30;

    FormHistory();
    ~FormHistory();
    FormHistory(const FormHistory&) = delete;
    FormHistory& operator=(const FormHistory&) = delete;

    // Bytes the history may hold; a lower limit takes effect at once.
    void setByteLimit(std::size_t bytes);
    std::size_t byteLimit() const { return byteLimit_; }
    // Bytes it holds now: the kept pictures and the copies of fields, records and geometry.
    std::size_t heldBytes() const;

    // How a picture is kept: packed (PackedPicture::pack), throwing std::bad_alloc when memory lacks.
    // Tests replace it to run out of memory.
    using PictureKeeper = std::function<std::shared_ptr<const PackedPicture>(const Bitmap&)>;
    PictureKeeper keepPicture;

    // Called whenever the steps changed: one recorded, undone, redone or forgotten (the window
    // shows the labels and whether the form has changes).
    std::function<void()> changed;

    // Before a change of `doc` described by `label`, made on `page`. `picture` says what the change
    // does to the picture; for `Other` the current picture is packed here (unless the step merges into
    // the previous one, which holds the picture before it already). Inside another `begin` (before its
    // `commit` or `abandon`) it only counts: the change belongs to the outer step.
    void begin(const FormDocument& doc, std::string label, FormPage page, PictureEdit picture = PictureEdit::None,
               std::string mergeKey = {});
    // After the change: records the step when something changed; true when it did (or merged).
    bool commit(const FormDocument& doc);
    // Forgets a begun change (nothing was changed after all).
    void abandon();
    // A change is being recorded (between `begin` and `commit`): undo and redo wait for its end.
    bool recording() const { return openChanges_ > 0; }
    // The next step starts anew even when its merge key is the last one's (another cell was chosen
    // between two edits of one cell).
    void endMerging() { lastStepOpenForMerge_ = false; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The label of the step an undo or redo would take; empty when there is none.
    std::string undoLabel() const;
    std::string redoLabel() const;

    // Takes the last step back and returns its page; nothing when there is no step, a change is
    // being recorded, or the memory for it is lacking (then `takeNotice` says UndoFailed and nothing has changed).
    std::optional<FormPage> undo(FormDocument& doc);
    // Does the last step taken back again; likewise.
    std::optional<FormPage> redo(FormDocument& doc);

    // Forgets every step ("Neu", a form opened).
    void clear();

    // The notice of the last calls, once; None afterwards.
    HistoryNotice takeNotice();

    // The parts of a document a step keeps (public for the implementation's helpers).
    struct FieldsPart {
        std::vector<FieldDef> fields;
        int32_t selectedFieldNumber = 0;
        bool fieldsChangedSinceTakeOver = false;
    };
    struct RecordsPart {
        std::vector<Record> records;
        int32_t currentRecordNumber = 1;
    };
    struct GeometryPart {
        Point point1, point2;
        double millimetres[4] = {};   // point 1 left, top; point 2 left, top
        double printShift[2] = {};    // right, down
        SourcePdf sourcePdf;          // the PDF page the picture came from
    };
    // The colour table of a picture: its information block (header and table) and logical palette.
    struct ColourTable {
        BitmapInfo block;
        bool hasPalette = false;
        LogicalPalette logicalPalette;
    };
    template <typename Part>
    struct Change {
        Part before;
        Part after;
    };
    struct PictureStep {
        PictureEdit edit = PictureEdit::None;
        std::shared_ptr<const PackedPicture> before;   // Other: the picture before
        std::shared_ptr<const PackedPicture> after;    // Other: the picture after, once undone
        std::unique_ptr<Change<ColourTable>> tables;   // ColourTable
        Rect selectionBefore, selectionAfter;          // the retouch selection
    };
    struct Step {
        std::string label;
        FormPage page = FormPage::Scan;
        std::string mergeKey;
        std::optional<Change<FieldsPart>> fields;
        std::optional<Change<RecordsPart>> records;
        std::optional<Change<GeometryPart>> geometry;
        std::optional<PictureStep> picture;
        std::size_t smallBytes = 0;   // the copies of fields, records and geometry
    };

private:
    struct Pending {
        std::string label;
        FormPage page = FormPage::Scan;
        PictureEdit edit = PictureEdit::None;
        std::string mergeKey;
        bool failed = false;          // memory lacked while taking the copies
        bool mergesPicture = false;   // the previous step keeps the picture before already
        FieldsPart fields;
        RecordsPart records;
        GeometryPart geometry;
        const uint8_t* pixelData = nullptr;
        uint64_t pictureDigest = 0;
        std::shared_ptr<const PackedPicture> packedBefore;
        ColourTable table;
        Rect selection;
    };

    bool commitPending(const FormDocument& doc, Pending& pending);
    bool mergesWithLastStep(const std::string& mergeKey) const;
    void forgetBecauseOfMemory();
    void keepWithinLimit();
    void notify(HistoryNotice notice);
    void tellChanged() const;

    std::deque<Step> undo_;
    std::vector<Step> redo_;   // the next step to redo last
    std::optional<Pending> pending_;
    int openChanges_ = 0;   // begun and not yet committed or abandoned
    std::size_t byteLimit_ = kDefaultByteLimit;
    bool lastStepOpenForMerge_ = false;
    bool toldOfDroppedSteps_ = false;
    HistoryNotice notice_ = HistoryNotice::None;
};

// One change recorded as a step of `history` (none when it is null) from construction to the end
// of its scope, when it is committed; `abandon` forgets it (nothing changed after all).
class RecordedStep {
public:
    RecordedStep(FormHistory* history, const FormDocument& doc, std::string label, FormPage page,
                 PictureEdit picture = PictureEdit::None, std::string mergeKey = {})
        : history_(history), doc_(doc)
    {
        if (history_)
            history_->begin(doc, std::move(label), page, picture, std::move(mergeKey));
    }
    ~RecordedStep()
    {
        if (history_)
            history_->commit(doc_);
    }
    RecordedStep(const RecordedStep&) = delete;
    RecordedStep& operator=(const RecordedStep&) = delete;

    void abandon()
    {
        if (history_)
            history_->abandon();
        history_ = nullptr;
    }

private:
    FormHistory* history_;
    const FormDocument& doc_;
};
