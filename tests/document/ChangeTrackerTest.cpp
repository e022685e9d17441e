// Whether the document has changes that are in no file: every kind of edit a user makes counts, a
// selection does not, and an edit taken back is no change.

#include "document/ChangeTracker.h"
#include "document/FormFile.h"
#include "raster/Pixkern3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
FormDocument formWithFieldAndRecord()
{
    FormDocument doc;
    doc.AddNewField();
    doc.Edits[0].rre = {10, 10, 60, 30};
    doc.Data.push_back(TDatensatz{{valueFromField(doc.Edits[0])}});
    return doc;
}
} // namespace

TEST(ChangeTracker, EveryKindOfEditCountsAndSelectionsDoNot)
{
    struct Case {
        const char* what;
        std::function<void(FormDocument&)> edit;
        bool counts;
    };
    const Case cases[] = {
        {"one pixel of the picture", [](FormDocument& d) { setpixel(d.di, 319, 0, 7); }, true},
        {"a colour of the table", [](FormDocument& d) { d.di.pmi->bmiColors[3].rgbRed ^= 1; }, true},
        {"a new picture of the same size",
         [](FormDocument& d) { d.di = newdib(320, 200, 24, nullptr, 0); }, true},
        {"reference point", [](FormDocument& d) { d.Point2.X = 5; }, true},
        {"millimetres", [](FormDocument& d) { d.AY2Ed = 296.5; }, true},
        {"millimetres become NaN", [](FormDocument& d) { d.Ax1ED = std::nan(""); }, true},
        {"print shift", [](FormDocument& d) { d.VerschY = 0.5; }, true},
        {"field box", [](FormDocument& d) { d.Edits[0].rre.Right += 1; }, true},
        {"field name", [](FormDocument& d) { d.Edits[0].name = "Betrag"; }, true},
        {"field font", [](FormDocument& d) { d.Edits[0].Schrift.size += 1; }, true},
        {"new field", [](FormDocument& d) { d.AddNewField(); }, true},
        {"value typed", [](FormDocument& d) { d.Data[0].Fields[0].text = "12,50"; }, true},
        {"record deleted", [](FormDocument& d) { d.FreeDatas(); }, true},
        {"field selected", [](FormDocument& d) { d.EditNr = 1; }, false},
        {"record selected", [](FormDocument& d) { d.DSatzED = 3; }, false},
        {"retouch selection", [](FormDocument& d) { d.cuting = {1, 2, 3, 4}; }, false},
        {"fields taken over warning", [](FormDocument& d) { d.maybechanged = true; }, false},
    };
    for (const Case& c : cases) {
        FormDocument doc = formWithFieldAndRecord();
        ChangeTracker tracker;
        tracker.remember(doc);
        EXPECT_FALSE(tracker.hasChanges(doc)) << c.what;
        c.edit(doc);
        EXPECT_EQ(tracker.hasChanges(doc), c.counts) << c.what;
        tracker.remember(doc);
        EXPECT_FALSE(tracker.hasChanges(doc)) << c.what << ": after saving";
    }
}

TEST(ChangeTracker, AnEditTakenBackIsNoChange)
{
    FormDocument doc = formWithFieldAndRecord();
    ChangeTracker tracker;
    tracker.remember(doc);
    const uint32_t old = getpixel(doc.di, 100, 100);
    setpixel(doc.di, 100, 100, old ^ 1);
    doc.Edits[0].name = "Betrag";
    EXPECT_TRUE(tracker.hasChanges(doc));
    setpixel(doc.di, 100, 100, old);
    doc.Edits[0].name = "Kein Name";
    EXPECT_FALSE(tracker.hasChanges(doc));
}

TEST(ChangeTracker, PicturesDifferingOnlyInRowPaddingAreTheSame)
{
    // 1 bit, 3 pixels: one byte used of the four of each row.
    dib a = newdib(3, 2, 1, nullptr, 0);
    dib b = a.clone();
    b.row(0)[3] = 0xAB;
    EXPECT_EQ(imageDigest(a), imageDigest(b));
    setpixel(b, 2, 1, 1);
    EXPECT_NE(imageDigest(a), imageDigest(b));
    EXPECT_NE(imageDigest(newdib(4, 2, 8, nullptr, 0)), imageDigest(newdib(2, 4, 8, nullptr, 0)));
}
