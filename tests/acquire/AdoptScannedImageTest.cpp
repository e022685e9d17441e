/*
 * Gives a form values that differ from the defaults, adopts a picture and compares both what must
 * change and what must stay. A second, refused adoption then has to leave the result of the first
 * untouched.
 */
#include "acquire/AdoptScannedImage.h"
#include "document/FormDocument.h"
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(AdoptScannedImage, AnAdoptedImageReplacesOnlyTheImageAndTheSelection)
{
    FormDocument doc;
    doc.appendField();
    doc.field(1).box = Rect{5, 6, 70, 80};
    doc.records.resize(2);
    doc.point1 = Point{3, 4};
    doc.point2LeftMm = 123.0;
    // Differs from the full picture, so the check below proves that adopting resets it to 0, 0,
    // 2480, 3507.
    doc.retouchSelection = Rect{1, 2, 3, 4};

    ASSERT_TRUE(adoptScannedImage(doc, makeBitmap(2480, 3507, 24, nullptr, 0)));
    EXPECT_EQ(bitmapWidth(doc.image), 2480);
    EXPECT_EQ(bitmapBitsPerPixel(doc.image), 24);
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, 2480, 3507}));
    EXPECT_EQ(doc.fieldCount(), 1);
    EXPECT_EQ(doc.field(1).box, (Rect{5, 6, 70, 80}));
    EXPECT_EQ(doc.recordCount(), 2);
    EXPECT_EQ(doc.point1, (Point{3, 4}));
    EXPECT_EQ(doc.point2LeftMm, 123.0);
    // Adopting a picture does not count as a change to the fields.
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);

    // An image without pixels never replaces the current one.
    EXPECT_FALSE(adoptScannedImage(doc, Bitmap{}));
    EXPECT_EQ(bitmapWidth(doc.image), 2480);
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, 2480, 3507}));
}

} // namespace
