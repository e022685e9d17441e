/*
 * Checks how a whole image is fitted into a view with its aspect kept, and which texts report an
 * image's size and number of colours. The fitting runs through a table of sizes, the texts through
 * bitmaps of several depths. Both work on plain values, so neither a window nor a device context
 * is needed.
 */
#include "raster/ImageFit.h"
#include "raster/ImageReadouts.h"
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageFit, WholeImageAspectKeptWidthFirst)
{
    struct Case {
        int32_t viewW, viewH, imageW, imageH;
        int32_t drawnWidth, drawnHeight;
    };
    const Case cases[] = {
        {400, 300, 320, 200, 400, 250},   // as wide as the view
        {400, 200, 320, 200, 320, 200},   // too tall at full width: as tall as the view
        {300, 300, 300, 301, 299, 300},   // 300 * 301 div 300 = 301 > 300; 300 * 300 div 301 = 299
        {300, 300, 300, 300, 300, 300},   // equal is not too tall
        {100, 500, 3, 7, 100, 233},       // divisions truncate
        {333, 1000, 1000, 999, 333, 332}, // 333 × 999 div 1000 = 332
        {100, 100, 10, 1000, 1, 100},     // a strip
        {200, 100, 4960, 7016, 70, 100},  // an A4 scan in a wide box
        {200, 100, 0, 0, 0, 0},           // no image
        {0, 100, 320, 200, 0, 0},         // no room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.viewW << "x" << c.viewH << " " << c.imageW << "x" << c.imageH);
        const ImageFit f = fitImage(c.viewW, c.viewH, c.imageW, c.imageH);
        EXPECT_EQ(f.drawnWidth, c.drawnWidth);
        EXPECT_EQ(f.drawnHeight, c.drawnHeight);
        // One side of zero is enough to make the fit empty.
        EXPECT_EQ(f.empty(), c.drawnWidth == 0 || c.drawnHeight == 0);
        // The scale divides by the image size, so it is checked only where there is an image. The
        // two scales can differ because each drawn side is truncated: 3 x 7 drawn as 100 x 233
        // gives 100 / 3 = 33.33 across but 233 / 7 = 33.29 down.
        if (c.imageW > 0) {
            EXPECT_DOUBLE_EQ(f.scaleX, static_cast<double>(c.drawnWidth) / c.imageW);
            EXPECT_DOUBLE_EQ(f.scaleY, static_cast<double>(c.drawnHeight) / c.imageH);
        }
    }
}

TEST(ImageReadouts, WidthHeightAndNumberOfColours)
{
    const ImageReadouts start = imageReadouts(makeBitmap(320, 200, 8, nullptr, 0));
    EXPECT_EQ(start.width, "320 Pixels");
    EXPECT_EQ(start.height, "200 Pixels");
    EXPECT_EQ(start.colourCount, "256");

    const ImageReadouts scan = imageReadouts(makeBitmap(4960, 7016, 24, nullptr, 0));
    EXPECT_EQ(scan.width, "4960 Pixels");
    EXPECT_EQ(scan.colourCount, "16777216");
    EXPECT_EQ(imageReadouts(makeBitmap(3, 2, 1, nullptr, 0)).colourCount, "2");
    EXPECT_EQ(imageReadouts(makeBitmap(3, 2, 4, nullptr, 0)).colourCount, "16");

    // An empty bitmap still gives readable texts; its one colour matches two to the power of zero
    // bits.
    const ImageReadouts none = imageReadouts(Bitmap{});
    EXPECT_EQ(none.width, "0 Pixels");
    EXPECT_EQ(none.colourCount, "1");
}

} // namespace
