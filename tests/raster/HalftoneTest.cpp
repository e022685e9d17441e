/*
 * Checks the reduction of images to 8-bit pixels with a colour table, at the same size and scaled.
 * Sources are mostly flat 24-bit images; the result's pixels are indices, so each check looks them
 * up in bmiColors before it compares colours. Areas are judged by their mean, while colours that
 * the table holds must come out exact in every pixel.
 */
#include "raster/Halftone.h"

#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Red goes in the lowest byte of a 24-bit pixel value and blue in the highest, so 51, 102, 204
// becomes 0xCC6633.
Bitmap flatImage(int32_t w, int32_t h, uint8_t r, uint8_t g, uint8_t b)
{
    Bitmap d = makeBitmap(w, h, 24, nullptr, 0);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            setPixel(d, x, y, r | (g << 8) | (uint32_t{b} << 16));
    return d;
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Uses each pixel value as an index into the colour table, so the image must have a palette; a
// 24-bit value would index far outside it. The image must also have pixels, or the division is 0 /
// 0.
Mean meanColor(const Bitmap& d)
{
    Mean m;
    const int32_t w = bitmapWidth(d);
    const int32_t h = bitmapHeight(d);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const RgbQuad& q = d.info->bmiColors[getPixel(d, x, y)];
            m.r += q.rgbRed;
            m.g += q.rgbGreen;
            m.b += q.rgbBlue;
        }
    const double n = static_cast<double>(w) * h;
    return {m.r / n, m.g / n, m.b / n};
}

TEST(Halftone, AreasKeepTheirMeanColourWithinTheTable)
{
    struct Case {
        uint8_t r, g, b;
    };
    // Cube colours, colours between them, greys between the cube's greys, the extremes.
    const Case cases[] = {{51, 102, 204}, {100, 150, 200}, {10, 240, 77}, {128, 128, 128}, {7, 7, 7}, {0, 0, 0}, {255, 255, 255}};
    for (const Case& c : cases) {
        Bitmap source = flatImage(64, 64, c.r, c.g, c.b);
        Bitmap out = halftoneCopy(source);
        ASSERT_TRUE(out.hasPixels());
        ASSERT_EQ(bitmapBitsPerPixel(out), 8);
        ASSERT_EQ(bitmapWidth(out), 64);
        ASSERT_EQ(bitmapHeight(out), 64);
        const Mean m = meanColor(out);
        // Single pixels may lie far from the source colour; only the average over all 64 x 64 of
        // them has to come within 2.5 levels.
        EXPECT_NEAR(m.r, c.r, 2.5) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_NEAR(m.g, c.g, 2.5);
        EXPECT_NEAR(m.b, c.b, 2.5);
        // Both copies of the colour table agree.
        for (int i = 0; i < 256; ++i) {
            const RgbQuad& q = out.info->bmiColors[static_cast<std::size_t>(i)];
            const PaletteEntry& p = out.logicalPalette.entries[static_cast<std::size_t>(i)];
            ASSERT_TRUE(q.rgbRed == p.red && q.rgbGreen == p.green && q.rgbBlue == p.blue) << i;
        }
    }
}

TEST(Halftone, ColoursOfTheTableStayExactAndGreysStayGrey)
{
    Bitmap cube = halftoneCopy(flatImage(16, 16, 51, 102, 204));
    Bitmap grey = halftoneCopy(flatImage(16, 16, 93, 93, 93));
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x) {
            const RgbQuad& c = cube.info->bmiColors[getPixel(cube, x, y)];
            // All three components are multiples of 51, so the colour is in the table itself and
            // no pixel may deviate.
            ASSERT_TRUE(c.rgbRed == 51 && c.rgbGreen == 102 && c.rgbBlue == 204);
            const RgbQuad& g = grey.info->bmiColors[getPixel(grey, x, y)];
            ASSERT_TRUE(g.rgbRed == g.rgbGreen && g.rgbGreen == g.rgbBlue);
            // Here every single pixel counts, not the mean: each must be a grey from 87 to 99.
            ASSERT_LT(std::abs(int(g.rgbRed) - 93), 7);
        }
}

TEST(Halftone, ScaledCopySamplesTheSourceInTheSamePass)
{
    // Left half red, right half blue; the bottom row (memory row 0) green.
    Bitmap source = flatImage(40, 20, 255, 0, 0);
    // Blue, since red is the low byte of a pixel value.
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 20; x < 40; ++x)
            setPixel(source, x, y, 0xFF0000);
    for (int32_t x = 0; x < 40; ++x)
        setPixel(source, x, 0, 0x00FF00);

    Bitmap out = halftoneScaledCopy(source, 10, 5);
    ASSERT_TRUE(out.hasPixels());
    EXPECT_EQ(bitmapWidth(out), 10);
    EXPECT_EQ(bitmapHeight(out), 5);
    // Packs red highest, the reverse of the order setPixel takes: 0xFF0000 is red here but blue in
    // the source above.
    auto color = [&](int32_t x, int32_t y) {
        const RgbQuad& q = out.info->bmiColors[getPixel(out, x, y)];
        return (uint32_t{q.rgbRed} << 16) | (uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
    };
    // Each output pixel stands for 4 x 4 source pixels. Output row 0 covers source rows 0 to 3, of
    // which only row 0 is green, so pure green shows that one pixel is picked and nothing is
    // averaged. Across, column 4 starts at source column 16, still red, and column 5 at 20, the
    // first blue one.
    for (int32_t x = 0; x < 10; ++x) {
        EXPECT_EQ(color(x, 0), 0x00FF00u) << x;
        for (int32_t y = 1; y < 5; ++y)
            EXPECT_EQ(color(x, y), x < 5 ? 0xFF0000u : 0x0000FFu) << x << "," << y;
    }

    // Enlarging works the same way.
    Bitmap big = halftoneScaledCopy(source, 80, 40);
    ASSERT_TRUE(big.hasPixels());
    EXPECT_EQ(bitmapWidth(big), 80);
}

TEST(Halftone, PaletteImagesGoThroughTheirColourTable)
{
    Bitmap grey = makeBitmap(8, 8, 8, nullptr, 0);  // the standard grey ramp
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            setPixel(grey, x, y, 255);
    // Index 255 has to be turned into white through the source's table before halftoning.
    Bitmap out = halftoneCopy(grey);
    ASSERT_TRUE(out.hasPixels());
    const RgbQuad& q = out.info->bmiColors[getPixel(out, 3, 3)];
    EXPECT_TRUE(q.rgbRed == 255 && q.rgbGreen == 255 && q.rgbBlue == 255);
}

TEST(Halftone, NothingToHalftoneGivesAnImageWithoutPixels)
{
    Bitmap empty;
    EXPECT_FALSE(halftoneCopy(empty).hasPixels());
    Bitmap source = flatImage(4, 4, 1, 2, 3);
    // A side of zero, a negative side and one just above the limit each give a result without
    // pixels.
    EXPECT_FALSE(halftoneScaledCopy(source, 0, 4).hasPixels());
    EXPECT_FALSE(halftoneScaledCopy(source, 4, -1).hasPixels());
    EXPECT_FALSE(halftoneScaledCopy(source, kMaxImageSide + 1, 4).hasPixels());
}

} // namespace
