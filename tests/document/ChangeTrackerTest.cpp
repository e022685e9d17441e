// Whether the document has changes that are in no file: every kind of edit a user makes counts, a
// selection does not, and an edit taken back is no change.

#include "document/ChangeTracker.h"
#include "document/FormFile.h"
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
// Gives the edits below something to work on: fields[0], records[0] and values[0] all exist, and
// the picture is the blank page of a new document.
FormDocument formWithFieldAndRecord()
{
    FormDocument doc;
    doc.appendField();
    doc.fields[0].box = {10, 10, 60, 30};
    // Comes after the box is set, because the value takes a copy of the field's layout as it is at
    // this moment.
    doc.records.push_back(Record{{valueFromField(doc.fields[0])}});
    return doc;
}
} // namespace

// Each case remembers a document, makes one edit and asks whether the tracker sees it. Remembering
// again stands for saving and must clear the change.
TEST(ChangeTracker, EveryKindOfEditCountsAndSelectionsDoNot)
{
    struct Case {
        const char* what;
        std::function<void(FormDocument&)> edit;
        bool counts;
    };
    // Pixel (319, 0) is the last one of its row on the page 320 wide. The new picture has the old
    // width and height but 24 bits per pixel instead of 8.
    const Case cases[] = {
        {"one pixel of the picture", [](FormDocument& d) { setPixel(d.image, 319, 0, 7); }, true},
        {"a colour of the table", [](FormDocument& d) { d.image.info->bmiColors[3].rgbRed ^= 1; }, true},
        {"a new picture of the same size",
         [](FormDocument& d) { d.image = makeBitmap(320, 200, 24, nullptr, 0); }, true},
        {"reference point", [](FormDocument& d) { d.point2.x = 5; }, true},
        {"millimetres", [](FormDocument& d) { d.point2TopMm = 296.5; }, true},
        {"millimetres become NaN", [](FormDocument& d) { d.point1LeftMm = std::nan(""); }, true},
        {"print shift", [](FormDocument& d) { d.printShiftDownMm = 0.5; }, true},
        {"field box", [](FormDocument& d) { d.fields[0].box.right += 1; }, true},
        {"field name", [](FormDocument& d) { d.fields[0].name = "Betrag"; }, true},
        {"field font", [](FormDocument& d) { d.fields[0].font.size += 1; }, true},
        {"new field", [](FormDocument& d) { d.appendField(); }, true},
        {"value typed", [](FormDocument& d) { d.records[0].values[0].text = "12,50"; }, true},
        {"record deleted", [](FormDocument& d) { d.clearRecords(); }, true},
        {"field selected", [](FormDocument& d) { d.selectField(1); }, false},
        {"record selected", [](FormDocument& d) { d.selectRecord(3); }, false},
        {"retouch selection", [](FormDocument& d) { d.retouchSelection = {1, 2, 3, 4}; }, false},
        {"fields taken over warning", [](FormDocument& d) { d.fieldsChangedSinceTakeOver = true; }, false},
    };
    for (const Case& c : cases) {
        // A fresh document and tracker for each case, so no edit can hide or cause the result of
        // another.
        FormDocument doc = formWithFieldAndRecord();
        ChangeTracker tracker;
        tracker.remember(doc);
        EXPECT_FALSE(tracker.hasChanges(doc)) << c.what;
        c.edit(doc);
        EXPECT_EQ(tracker.hasChanges(doc), c.counts) << c.what;
        // The NaN case matters here: NaN is not equal to itself, so comparing the numbers with ==
        // would report a change even right after remembering.
        tracker.remember(doc);
        EXPECT_FALSE(tracker.hasChanges(doc)) << c.what << ": after saving";
    }
}

TEST(ChangeTracker, AnEditTakenBackIsNoChange)
{
    FormDocument doc = formWithFieldAndRecord();
    ChangeTracker tracker;
    tracker.remember(doc);
    const uint32_t old = getPixel(doc.image, 100, 100);
    // Flipping the lowest bit gives a different value whatever the pixel held; on the white page
    // 255 becomes 254.
    setPixel(doc.image, 100, 100, old ^ 1);
    doc.fields[0].name = "Betrag";
    EXPECT_TRUE(tracker.hasChanges(doc));
    setPixel(doc.image, 100, 100, old);
    // The name appendField() gave the field, so the document is back to what was remembered.
    doc.fields[0].name = "Kein Name";
    EXPECT_FALSE(tracker.hasChanges(doc));
}

TEST(ChangeTracker, PicturesDifferingOnlyInRowPaddingAreTheSame)
{
    // 1 bit, 3 pixels: one byte used of the four of each row.
    Bitmap a = makeBitmap(3, 2, 1, nullptr, 0);
    // A copy with its own pixels: writing to b must leave a as it is for the comparisons to mean
    // anything.
    Bitmap b = a.clone();
    b.row(0)[3] = 0xAB;
    EXPECT_EQ(imageDigest(a), imageDigest(b));
    // The last pixel of the last row, so the digest has to reach the very end of the used bits.
    setPixel(b, 2, 1, 1);
    EXPECT_NE(imageDigest(a), imageDigest(b));
    // Both pictures have eight pixels of one byte each. With equal pixels only the width and
    // height tell them apart, so the digest must take these in.
    EXPECT_NE(imageDigest(makeBitmap(4, 2, 8, nullptr, 0)), imageDigest(makeBitmap(2, 4, 8, nullptr, 0)));
}
