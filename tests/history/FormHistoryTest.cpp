#include "history/FormHistory.h"

#include "history/HistoryTexts.h"
#include "history/PackedPicture.h"
#include "retouch/BrightnessContrast.h"
#include "retouch/ColourDepth.h"
#include "retouch/Crop.h"
#include "retouch/FlipsAndTurns.h"
#include "retouch/FreeRotation.h"
#include "retouch/PictureChange.h"
#include "retouch/Resize.h"
#include "retouch/RetouchFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Everything a step may change, copied, so that a document can be compared with an earlier self
// byte for byte.
struct DocumentState {
    Bitmap image;
    std::vector<FieldDef> fields;
    std::vector<Record> records;
    int32_t selectedField = 0;
    int32_t currentRecord = 0;
    bool fieldsChangedSinceTakeOver = false;
    Point point1, point2;
    double millimetres[4] = {};
    double shift[2] = {};
    Rect retouchSelection;

    static DocumentState of(const FormDocument& doc)
    {
        DocumentState s;
        s.image = doc.image.clone();
        s.fields = doc.fields;
        s.records = doc.records;
        s.selectedField = doc.selectedFieldNumber();
        s.currentRecord = doc.currentRecordNumber();
        s.fieldsChangedSinceTakeOver = doc.fieldsChangedSinceTakeOver;
        s.point1 = doc.point1;
        s.point2 = doc.point2;
        const double mm[4] = {doc.point1LeftMm, doc.point1TopMm, doc.point2LeftMm, doc.point2TopMm};
        std::copy(mm, mm + 4, s.millimetres);
        s.shift[0] = doc.printShiftRightMm;
        s.shift[1] = doc.printShiftDownMm;
        s.retouchSelection = doc.retouchSelection;
        return s;
    }
};

// Why two states differ, or empty when they are alike.
std::string difference(const DocumentState& a, const DocumentState& b)
{
    if (!sameImage(a.image, b.image))
        return "picture";
    if (a.fields != b.fields)
        return "fields";
    if (a.records != b.records)
        return "records";
    if (a.selectedField != b.selectedField || a.currentRecord != b.currentRecord)
        return "selected field or record";
    if (a.fieldsChangedSinceTakeOver != b.fieldsChangedSinceTakeOver)
        return "take-over mark";
    if (!(a.point1 == b.point1) || !(a.point2 == b.point2) || !std::equal(a.millimetres, a.millimetres + 4, b.millimetres) ||
        !std::equal(a.shift, a.shift + 2, b.shift))
        return "geometry";
    if (!(a.retouchSelection == b.retouchSelection))
        return "retouch selection";
    return {};
}

// A small form: an odd-sized patterned picture (so row ends and padding matter), two fields, two
// records, set reference points.
FormDocument sampleForm(int bits)
{
    FormDocument doc;
    doc.image = patterned(13, 7, bits);
    doc.resetRetouchSelection();
    doc.appendField();
    doc.field(1).box = Rect{1, 1, 5, 3};
    doc.field(1).name = "Name";
    doc.appendField();
    doc.field(2).box = Rect{6, 2, 12, 6};
    doc.field(2).name = "Ort";
    doc.selectField(2);
    for (const char* text : {"Meier", "Schulz"}) {
        Record r;
        r.values = {valueFromField(doc.field(1)), valueFromField(doc.field(2))};
        r.values[0].text = text;
        r.values[1].text = "Köln";
        doc.records.push_back(r);
    }
    doc.selectRecord(2);
    doc.point1 = Point{2, 1};
    doc.point2 = Point{11, 6};
    doc.point1LeftMm = 10.0;
    doc.point2TopMm = 150.0;
    return doc;
}

void followingPicture(FormDocument& doc, Bitmap image, const PictureChange& change)
{
    ASSERT_TRUE(image.hasPixels());
    adoptChangedPicture(doc, std::move(image), change);
    doc.resetRetouchSelection();
}

struct ChangeCase {
    const char* name;
    UiText label;
    FormPage page;
    PictureEdit edit;
    std::function<void(FormDocument&)> change;
    bool paletteOnly = false;   // only for pictures with a colour table
};

int32_t widthOf(const FormDocument& doc) { return bitmapWidth(doc.image); }
int32_t heightOf(const FormDocument& doc) { return bitmapHeight(doc.image); }

// One change of every kind a user can make.
std::vector<ChangeCase> everyKindOfChange()
{
    using namespace HistoryTexts;
    return {
        {"FlipH", kFlipHorizontally, FormPage::Retouch, PictureEdit::FlipHorizontally,
         [](FormDocument& d) { followingPicture(d, flipHorizontally(d.image, nullptr), PictureChange::flipH(widthOf(d), heightOf(d))); }},
        {"FlipV", kFlipVertically, FormPage::Retouch, PictureEdit::FlipVertically,
         [](FormDocument& d) { followingPicture(d, flipVertically(d.image, nullptr), PictureChange::flipV(widthOf(d), heightOf(d))); }},
        {"TurnLeft", kTurnLeft, FormPage::Retouch, PictureEdit::TurnLeft,
         [](FormDocument& d) { followingPicture(d, rotateLeft(d.image, nullptr), PictureChange::turnLeft(widthOf(d), heightOf(d))); }},
        {"TurnRight", kTurnRight, FormPage::Retouch, PictureEdit::TurnRight,
         [](FormDocument& d) { followingPicture(d, rotateRight(d.image, nullptr), PictureChange::turnRight(widthOf(d), heightOf(d))); }},
        {"TurnHalf", kTurnHalf, FormPage::Retouch, PictureEdit::TurnHalf,
         [](FormDocument& d) { followingPicture(d, rotate180(d.image, nullptr), PictureChange::turnHalf(widthOf(d), heightOf(d))); }},
        {"Crop", kCrop, FormPage::Retouch, PictureEdit::Other,
         [](FormDocument& d) {
             const Rect kept{1, 1, widthOf(d) - 2, heightOf(d) - 1};
             followingPicture(d, cropImage(d.image, kept, nullptr), PictureChange::crop(widthOf(d), heightOf(d), kept));
         }},
        {"FreeTurn", kFreeTurn, FormPage::Retouch, PictureEdit::Other,
         [](FormDocument& d) {
             Bitmap turned = rotateByAngle(d.image, 30.0L, 0, 0, nullptr);
             const PictureChange change =
                 PictureChange::freeTurn(widthOf(d), heightOf(d), bitmapWidth(turned), bitmapHeight(turned), 30.0L, 0);
             followingPicture(d, std::move(turned), change);
         }},
        {"Resize", kResize, FormPage::Retouch, PictureEdit::Other,
         [](FormDocument& d) {
             followingPicture(d, resizeImage(d.image, 20, 9, false, nullptr), PictureChange::resize(widthOf(d), heightOf(d), 20, 9));
         }},
        {"Brightness", kBrightnessContrast, FormPage::Retouch, PictureEdit::Other,
         [](FormDocument& d) { adjustBrightness(d.image, 40, nullptr); }},
        {"ColourDepth", kColourDepth, FormPage::Retouch, PictureEdit::Other,
         [](FormDocument& d) {
             if (bitmapBitsPerPixel(d.image) >= 8)
                 ASSERT_TRUE(lowerDepth(d.image, 4, DepthReductionSettings{}, nullptr));
             else
                 ASSERT_TRUE(raiseDepth(d.image, 24, nullptr, 7));
         }},
        {"ColourTable", kColourTable, FormPage::Retouch, PictureEdit::ColourTable,
         [](FormDocument& d) { setPaletteEntry(d.image, 1, 200, 10, 30); }, true},
        {"OpenPicture", kOpenPicture, FormPage::Scan, PictureEdit::Other,
         [](FormDocument& d) { d.image = patterned(9, 11, 24, 5); d.resetRetouchSelection(); }},
        {"MoveField", kMoveField, FormPage::Fields, PictureEdit::None,
         [](FormDocument& d) { d.field(2).box = Rect{7, 3, 13, 7}; }},
        {"DeleteField", kDeleteField, FormPage::Fields, PictureEdit::None,
         [](FormDocument& d) { d.removeField(1); d.selectField(0); d.fieldsChangedSinceTakeOver = true; }},
        {"DrawField", kDrawField, FormPage::Fields, PictureEdit::None,
         [](FormDocument& d) { d.appendField(); d.field(d.fieldCount()).box = Rect{0, 0, 3, 3}; d.selectField(d.fieldCount()); }},
        {"EditValue", kEditValue, FormPage::Records, PictureEdit::None,
         [](FormDocument& d) { d.record(1).values[1].text = "Düsseldorf"; }},
        {"DeleteRecord", kDeleteRecord, FormPage::Records, PictureEdit::None,
         [](FormDocument& d) { d.records.erase(d.records.begin()); d.selectRecord(1); }},
        {"NewRecord", kNewRecord, FormPage::Records, PictureEdit::None,
         [](FormDocument& d) { d.records.push_back(d.records.front()); d.selectRecord(d.recordCount()); }},
        {"TakeOverFields", kTakeOverFields, FormPage::Records, PictureEdit::None,
         [](FormDocument& d) {
             for (Record& r : d.records)
                 r.values.pop_back();
             d.fieldsChangedSinceTakeOver = false;
         }},
        {"ReferencePoint", kReferencePoint, FormPage::FormSize, PictureEdit::None,
         [](FormDocument& d) { d.point2 = Point{12, 5}; }},
        {"FormSize", kFormSize, FormPage::FormSize, PictureEdit::None,
         [](FormDocument& d) { d.point2LeftMm = 190.5; d.point1TopMm = 3.25; }},
        {"PrintShift", kPrintShift, FormPage::Print, PictureEdit::None,
         [](FormDocument& d) { d.printShiftRightMm = -1.5; d.printShiftDownMm = 0.75; }},
    };
}

class EveryChange : public testing::TestWithParam<int> {};

// Each kind of change on its own, at every depth: undo gives back the document before, to the byte,
// and names the page; redo gives back the document after.
TEST_P(EveryChange, IsUndoneAndRedoneExactly)
{
    const int bits = GetParam();
    for (const ChangeCase& c : everyKindOfChange()) {
        if (c.paletteOnly && bits > 8)
            continue;
        SCOPED_TRACE(c.name);
        FormDocument doc = sampleForm(bits);
        FormHistory history;
        const DocumentState before = DocumentState::of(doc);
        history.begin(doc, c.label, c.page, c.edit);
        c.change(doc);
        ASSERT_TRUE(history.commit(doc));
        const DocumentState after = DocumentState::of(doc);
        ASSERT_NE(difference(before, after), "");
        EXPECT_EQ(history.undoLabel(), c.label);

        EXPECT_EQ(history.undo(doc), c.page);
        EXPECT_EQ(difference(DocumentState::of(doc), before), "");
        EXPECT_FALSE(history.canUndo());
        EXPECT_EQ(history.redoLabel(), c.label);
        EXPECT_EQ(history.redo(doc), c.page);
        EXPECT_EQ(difference(DocumentState::of(doc), after), "");
        EXPECT_EQ(history.undo(doc), c.page);
        EXPECT_EQ(difference(DocumentState::of(doc), before), "");
        EXPECT_EQ(history.takeNotice(), HistoryNotice::None);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, EveryChange, testing::Values(1, 4, 8, 24),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Bits"; });

// All kinds one after the other on one form, across pages: undoing walks back through every state
// and page, redoing forward again.
TEST(FormHistory, MixedSequenceWalksBackAndForthThroughEveryState)
{
    FormDocument doc = sampleForm(8);
    FormHistory history;
    std::vector<DocumentState> states;
    states.push_back(DocumentState::of(doc));
    std::vector<FormPage> pages;
    for (const ChangeCase& c : everyKindOfChange()) {
        if (c.paletteOnly && bitmapBitsPerPixel(doc.image) > 8)
            continue;
        if (std::string(c.name) == "DeleteRecord" && doc.recordCount() < 2)
            continue;
        SCOPED_TRACE(c.name);
        history.begin(doc, c.label, c.page, c.edit);
        c.change(doc);
        ASSERT_TRUE(history.commit(doc));
        states.push_back(DocumentState::of(doc));
        pages.push_back(c.page);
    }
    for (std::size_t i = pages.size(); i > 0; --i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(history.undo(doc), pages[i - 1]);
        ASSERT_EQ(difference(DocumentState::of(doc), states[i - 1]), "");
    }
    EXPECT_FALSE(history.undo(doc));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(history.redo(doc), pages[i]);
        ASSERT_EQ(difference(DocumentState::of(doc), states[i + 1]), "");
    }
    EXPECT_FALSE(history.redo(doc));
}

TEST(FormHistory, NoStepWithoutAChangeNorForASelectionAlone)
{
    FormDocument doc = sampleForm(8);
    FormHistory history;
    history.begin(doc, HistoryTexts::kMoveField, FormPage::Fields);
    doc.selectField(1);
    doc.selectRecord(1);
    doc.retouchSelection = Rect{0, 0, 2, 2};
    EXPECT_FALSE(history.commit(doc));
    // A dialog that changed nothing of the picture after all.
    history.begin(doc, HistoryTexts::kBrightnessContrast, FormPage::Retouch, PictureEdit::Other);
    adjustBrightness(doc.image, 0, nullptr);
    EXPECT_FALSE(history.commit(doc));
    history.begin(doc, HistoryTexts::kFlipHorizontally, FormPage::Retouch, PictureEdit::FlipHorizontally);
    EXPECT_FALSE(history.commit(doc));
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undoLabel(), "");
}

// Moves of one field in a row with one merge key are one step; another key, or an undo in between,
// starts a new one.
TEST(FormHistory, StepsWithTheSameMergeKeyInARowAreOne)
{
    FormDocument doc = sampleForm(8);
    FormHistory history;
    const DocumentState start = DocumentState::of(doc);
    for (int i = 1; i <= 3; ++i) {
        history.begin(doc, HistoryTexts::kMoveField, FormPage::Fields, PictureEdit::None, "nudge field 2");
        doc.field(2).box.left += 1;
        doc.field(2).box.right += 1;
        ASSERT_TRUE(history.commit(doc));
    }
    const DocumentState moved = DocumentState::of(doc);
    history.begin(doc, HistoryTexts::kEditValue, FormPage::Records, PictureEdit::None, "cell 1 2");
    doc.record(1).values[0].text = "Meyer";
    history.commit(doc);
    history.begin(doc, HistoryTexts::kMoveField, FormPage::Fields, PictureEdit::None, "nudge field 2");
    doc.field(2).box.top += 1;
    history.commit(doc);

    EXPECT_EQ(history.undo(doc), FormPage::Fields);
    EXPECT_EQ(history.undo(doc), FormPage::Records);
    EXPECT_EQ(difference(DocumentState::of(doc), moved), "");
    EXPECT_EQ(history.undo(doc), FormPage::Fields);
    EXPECT_EQ(difference(DocumentState::of(doc), start), "");
    EXPECT_FALSE(history.canUndo());

    // After an undo the same key no longer merges: the nudge is a step of its own.
    history.redo(doc);
    history.begin(doc, HistoryTexts::kMoveField, FormPage::Fields, PictureEdit::None, "nudge field 2");
    doc.field(2).box.left += 1;
    history.commit(doc);
    history.undo(doc);
    EXPECT_EQ(difference(DocumentState::of(doc), moved), "");
}

// The live preview of a dialog: every preview merges into one step, which keeps one picture.
TEST(FormHistory, LivePreviewIsOneStepKeepingOnePicture)
{
    FormDocument doc = sampleForm(24);
    doc.image = patterned(300, 200, 24);
    FormHistory history;
    const DocumentState start = DocumentState::of(doc);
    history.begin(doc, HistoryTexts::kBrightnessContrast, FormPage::Retouch, PictureEdit::Other, "brightness");
    adjustBrightness(doc.image, 10, nullptr);
    history.commit(doc);
    const std::size_t oneStep = history.heldBytes();
    for (int i = 0; i < 5; ++i) {
        history.begin(doc, HistoryTexts::kBrightnessContrast, FormPage::Retouch, PictureEdit::Other, "brightness");
        adjustBrightness(doc.image, 10, nullptr);
        history.commit(doc);
    }
    EXPECT_EQ(history.heldBytes(), oneStep);
    const DocumentState end = DocumentState::of(doc);
    history.undo(doc);
    EXPECT_EQ(difference(DocumentState::of(doc), start), "");
    EXPECT_FALSE(history.canUndo());
    history.redo(doc);
    EXPECT_EQ(difference(DocumentState::of(doc), end), "");
}

TEST(FormHistory, NewStepForgetsWhatWasUndoneAndClearForgetsAll)
{
    FormDocument doc = sampleForm(8);
    FormHistory history;
    history.begin(doc, HistoryTexts::kPrintShift, FormPage::Print);
    doc.printShiftDownMm = 2.0;
    history.commit(doc);
    history.begin(doc, HistoryTexts::kDeleteRecord, FormPage::Records);
    doc.records.pop_back();
    history.commit(doc);
    history.undo(doc);
    EXPECT_TRUE(history.canRedo());
    EXPECT_EQ(history.redoLabel(), HistoryTexts::kDeleteRecord);

    history.begin(doc, HistoryTexts::kMoveField, FormPage::Fields);
    doc.field(1).box.left = 0;
    history.commit(doc);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.redoLabel(), "");
    EXPECT_EQ(history.undoLabel(), HistoryTexts::kMoveField);

    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.heldBytes(), 0u);
    EXPECT_FALSE(history.undo(doc));
}

// A command that runs another (an import that types values, a take-over on a tab change) is one
// step: the inner change belongs to the outer one, and nothing can be undone while it runs. Whoever
// shows the buttons hears of every change of the steps.
TEST(FormHistory, ChangesInsideAChangeAreOneStepAndTheWindowHearsOfEach)
{
    FormDocument doc = sampleForm(8);
    FormHistory history;
    int told = 0;
    history.changed = [&] { ++told; };
    const DocumentState start = DocumentState::of(doc);
    {
        RecordedStep outer(&history, doc, HistoryTexts::kImportCsv, FormPage::Records);
        doc.records.pop_back();
        {
            RecordedStep inner(&history, doc, HistoryTexts::kEditValue, FormPage::Records, PictureEdit::None, "cell");
            doc.record(1).values[0].text = "neu";
        }
        EXPECT_TRUE(history.recording());
        EXPECT_FALSE(history.canUndo()) << "nothing recorded before the outer change ends";
        EXPECT_FALSE(history.undo(doc));
        {
            RecordedStep abandoned(&history, doc, HistoryTexts::kMoveField, FormPage::Fields);
            abandoned.abandon();
        }
        EXPECT_TRUE(history.recording()) << "an inner change given up leaves the outer one open";
    }
    EXPECT_FALSE(history.recording());
    EXPECT_EQ(history.undoLabel(), HistoryTexts::kImportCsv);
    EXPECT_EQ(told, 1);
    const DocumentState end = DocumentState::of(doc);
    ASSERT_TRUE(history.undo(doc));
    EXPECT_EQ(difference(DocumentState::of(doc), start), "");
    EXPECT_FALSE(history.canUndo());
    ASSERT_TRUE(history.redo(doc));
    EXPECT_EQ(difference(DocumentState::of(doc), end), "");
    history.clear();
    EXPECT_EQ(told, 4);

    // No history: the change is made and nothing is recorded.
    RecordedStep nowhere(nullptr, doc, HistoryTexts::kMoveField, FormPage::Fields);
    doc.field(1).box.left = 3;
}

// Typing into a cell, then another, then the first again: three steps, though the first and the
// last have one merge key.
TEST(FormHistory, EndOfMergingStartsANewStepWithTheSameKey)
{
    FormDocument doc = sampleForm(8);
    FormHistory history;
    auto type = [&](const char* key, int field, const char* text) {
        RecordedStep step(&history, doc, HistoryTexts::kEditValue, FormPage::Records, PictureEdit::None, key);
        doc.record(1).values[static_cast<std::size_t>(field)].text += text;
    };
    type("cell 1", 0, "a");
    type("cell 1", 0, "b");
    history.endMerging();
    type("cell 2", 1, "c");
    history.endMerging();
    type("cell 1", 0, "d");
    int steps = 0;
    while (history.undo(doc))
        ++steps;
    EXPECT_EQ(steps, 3);
}

// The mark that fields differ from the records' structure is set by any click on a field; alone it
// is no step, but a step that changes it with something else puts it back.
TEST(FormHistory, TakeOverMarkAloneIsNoStepButTravelsWithOne)
{
    FormDocument doc = sampleForm(8);
    doc.fieldsChangedSinceTakeOver = false;
    FormHistory history;
    history.begin(doc, HistoryTexts::kMoveField, FormPage::Fields);
    doc.fieldsChangedSinceTakeOver = true;
    EXPECT_FALSE(history.commit(doc));
    history.begin(doc, HistoryTexts::kTakeOverFields, FormPage::Records);
    doc.records.pop_back();
    doc.fieldsChangedSinceTakeOver = false;
    ASSERT_TRUE(history.commit(doc));
    history.undo(doc);
    EXPECT_TRUE(doc.fieldsChangedSinceTakeOver);
}

// A noisy true-colour picture packs badly, so each kept copy costs about its own size.
Bitmap noisyPicture(uint32_t seed) { return patterned(200, 150, 24, seed); }

TEST(FormHistory, MemoryLimitDropsTheOldestPictureStepFirstAndSaysSoOnce)
{
    FormDocument doc = sampleForm(24);
    doc.image = noisyPicture(100);
    FormHistory history;
    history.begin(doc, HistoryTexts::kMoveField, FormPage::Fields);
    doc.field(1).box.left = 0;
    history.commit(doc);
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        history.begin(doc, HistoryTexts::kOpenPicture, FormPage::Scan, PictureEdit::Other);
        doc.image = noisyPicture(seed);
        history.commit(doc);
    }
    history.begin(doc, HistoryTexts::kFlipVertically, FormPage::Retouch, PictureEdit::FlipVertically);
    doc.image = flipVertically(doc.image, nullptr);
    history.commit(doc);
    EXPECT_EQ(history.takeNotice(), HistoryNotice::None);
    const std::size_t picture = static_cast<std::size_t>(noisyPicture(1).stride) * 150;

    // Room for about two packed pictures: the field step and the first picture step go.
    history.setByteLimit(picture * 5 / 2);
    EXPECT_LE(history.heldBytes(), history.byteLimit());
    EXPECT_EQ(history.takeNotice(), HistoryNotice::OldStepsDropped);
    const DocumentState last = DocumentState::of(doc);
    int steps = 0;
    while (history.undo(doc))
        ++steps;
    // The flip and the third picture. Undoing the third picture keeps the picture it made, for a
    // redo, which pushes out the second, now the oldest.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(sameImage(doc.image, noisyPicture(2)));
    EXPECT_LE(history.heldBytes(), history.byteLimit());
    EXPECT_EQ(doc.field(1).box.left, 0);   // the field step is gone, not undone

    // Told once: a further drop says nothing until the history starts anew.
    while (history.redo(doc)) {
    }
    EXPECT_EQ(difference(DocumentState::of(doc), last), "");
    history.setByteLimit(picture / 2);
    EXPECT_EQ(history.takeNotice(), HistoryNotice::None);
    history.clear();
    history.setByteLimit(picture / 2);
    history.begin(doc, HistoryTexts::kOpenPicture, FormPage::Scan, PictureEdit::Other);
    doc.image = noisyPicture(9);
    history.commit(doc);
    EXPECT_EQ(history.takeNotice(), HistoryNotice::OldStepsDropped);
    EXPECT_FALSE(history.canUndo());
}

// Mirrors and turns keep no pixels: twenty of them on a large picture hold a few kilobytes.
TEST(FormHistory, ExactInversesKeepNoPixels)
{
    FormDocument doc = sampleForm(24);
    doc.image = patterned(1001, 700, 24);
    const DocumentState start = DocumentState::of(doc);
    FormHistory history;
    const PictureEdit edits[] = {PictureEdit::FlipHorizontally, PictureEdit::TurnLeft, PictureEdit::FlipVertically,
                                 PictureEdit::TurnRight, PictureEdit::TurnHalf};
    for (int i = 0; i < 20; ++i) {
        const PictureEdit edit = edits[i % 5];
        history.begin(doc, "", FormPage::Retouch, edit);
        Bitmap image = edit == PictureEdit::FlipHorizontally ? flipHorizontally(doc.image, nullptr)
                       : edit == PictureEdit::FlipVertically ? flipVertically(doc.image, nullptr)
                       : edit == PictureEdit::TurnLeft       ? rotateLeft(doc.image, nullptr)
                       : edit == PictureEdit::TurnRight      ? rotateRight(doc.image, nullptr)
                                                             : rotate180(doc.image, nullptr);
        doc.image = std::move(image);
        ASSERT_TRUE(history.commit(doc));
    }
    EXPECT_LT(history.heldBytes(), 64u * 1024u);
    while (history.undo(doc)) {
    }
    EXPECT_EQ(difference(DocumentState::of(doc), start), "");
    EXPECT_LT(history.heldBytes(), 64u * 1024u);
}

// A new picture the history was not told of cannot be taken back, nor anything before it: the
// history forgets and says so, and the document keeps the new picture.
TEST(FormHistory, PictureChangeItWasNotToldOfEndsTheHistory)
{
    FormDocument doc = sampleForm(8);
    FormHistory history;
    history.begin(doc, HistoryTexts::kPrintShift, FormPage::Print);
    doc.printShiftDownMm = 1.0;
    history.commit(doc);
    history.begin(doc, HistoryTexts::kMoveField, FormPage::Fields);
    doc.image = patterned(5, 5, 8, 3);
    EXPECT_FALSE(history.commit(doc));
    EXPECT_EQ(history.takeNotice(), HistoryNotice::StepNotRecorded);
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(sameImage(doc.image, patterned(5, 5, 8, 3)));
}

// Memory that runs out while a picture is kept never costs the current picture: a change that
// cannot be recorded is made all the same and the history says it can no longer undo; an undo that
// cannot keep the later picture leaves document and steps as they were.
TEST(FormHistory, LackOfMemoryKeepsTheCurrentPicture)
{
    FormDocument doc = sampleForm(24);
    FormHistory history;
    bool memoryLacks = false;
    history.keepPicture = [&](const Bitmap& picture) {
        if (memoryLacks)
            throw std::bad_alloc();
        return PackedPicture::pack(picture);
    };
    history.begin(doc, HistoryTexts::kPrintShift, FormPage::Print);
    doc.printShiftDownMm = 1.0;
    history.commit(doc);

    memoryLacks = true;
    {
        RecordedStep step(&history, doc, HistoryTexts::kCrop, FormPage::Retouch, PictureEdit::Other);
        doc.image = patterned(7, 5, 24, 9);
    }
    EXPECT_TRUE(sameImage(doc.image, patterned(7, 5, 24, 9)));
    EXPECT_EQ(history.takeNotice(), HistoryNotice::StepNotRecorded);
    EXPECT_FALSE(history.canUndo());

    // A crop recorded with memory to spare; its undo must keep the cropped picture for the redo.
    memoryLacks = false;
    {
        RecordedStep step(&history, doc, HistoryTexts::kCrop, FormPage::Retouch, PictureEdit::Other);
        doc.image = patterned(3, 3, 24, 4);
    }
    const DocumentState cropped = DocumentState::of(doc);
    memoryLacks = true;
    EXPECT_FALSE(history.undo(doc));
    EXPECT_EQ(history.takeNotice(), HistoryNotice::UndoFailed);
    EXPECT_EQ(difference(DocumentState::of(doc), cropped), "");
    EXPECT_EQ(history.undoLabel(), HistoryTexts::kCrop);
    memoryLacks = false;
    EXPECT_TRUE(history.undo(doc));
    EXPECT_TRUE(sameImage(doc.image, patterned(7, 5, 24, 9)));
}

// A packed picture unpacks to the same bytes, padding included, at every depth and across bands.
TEST(PackedPicture, UnpacksToTheSameBytes)
{
    for (const int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        Bitmap picture = patterned(1203, 1500, bits);
        picture.row(3)[picture.stride - 1] = 0xA5;   // padding survives too
        const auto packed = PackedPicture::pack(picture);
        EXPECT_TRUE(sameImage(packed->unpack(), picture));
    }
    const auto empty = PackedPicture::pack(Bitmap());
    EXPECT_FALSE(empty->unpack().hasPixels());
}

} // namespace
