#include "acquire/UseScannedDib.h"
#include "document/FormDocument.h"
#include "raster/Pixkern3.h"

#include <gtest/gtest.h>

namespace {

TEST(UseScannedDib, AnAdoptedImageReplacesOnlyTheImageAndTheSelection)
{
    FormDocument doc;
    doc.AddNewField();
    doc.edit(1).rre = TRect{5, 6, 70, 80};
    doc.Data.resize(2);
    doc.Point1 = TPoint{3, 4};
    doc.Ax2Ed = 123.0;
    doc.cuting = TRect{1, 2, 3, 4};

    ASSERT_TRUE(adoptScannedImage(doc, newdib(2480, 3507, 24, nullptr, 0)));
    EXPECT_EQ(DibBreit(doc.di), 2480);
    EXPECT_EQ(DibTief(doc.di), 24);
    EXPECT_EQ(doc.cuting, (TRect{0, 0, 2480, 3507}));
    EXPECT_EQ(doc.AnzEdit(), 1);
    EXPECT_EQ(doc.edit(1).rre, (TRect{5, 6, 70, 80}));
    EXPECT_EQ(doc.AnzData(), 2);
    EXPECT_EQ(doc.Point1, (TPoint{3, 4}));
    EXPECT_EQ(doc.Ax2Ed, 123.0);
    EXPECT_FALSE(doc.maybechanged);

    // An image without pixels never replaces the current one.
    EXPECT_FALSE(adoptScannedImage(doc, dib{}));
    EXPECT_EQ(DibBreit(doc.di), 2480);
    EXPECT_EQ(doc.cuting, (TRect{0, 0, 2480, 3507}));
}

TEST(UseScannedDib, ReadOutsShowSizeAndNumberOfColours)
{
    struct Case {
        int bits;
        const char* colours;
    } cases[] = {{1, "2"}, {4, "16"}, {8, "256"}, {24, "16777216"}};
    for (const Case& c : cases) {
        const ScanReadouts r = scanReadouts(newdib(320, 200, c.bits, nullptr, 0));
        EXPECT_EQ(r.BreitED, "320 Pixels");
        EXPECT_EQ(r.HochED, "200 Pixels");
        EXPECT_EQ(r.Tief, c.colours);
    }
}

} // namespace
