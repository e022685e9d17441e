/*
 * Puts a field, two data entries, a point and a selection into a document and lets it adopt a
 * blank image, to check that the new picture leaves the rest of the form and its changed flag as
 * they were.
 */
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
    // The selection {1, 2, 3, 4} gives way to the whole new image.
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

} // namespace
