/*
 * Checks the rules of the in-memory Bitmap record: what makeBitmap builds or refuses, what
 * releasePixels takes away and what clone duplicates. The width query answers from the information
 * block in info, while stride, hasPalette and logicalPalette are members of their own and can
 * outlive that block. Palette colours are held twice, in info->bmiColors and in logicalPalette, so
 * a change to how one is filled has to keep the other in step.
 */
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(BitmapRecord, QueriesOfARecordWithoutInformationBlock)
{
    Bitmap empty;
    EXPECT_EQ(bitmapWidth(empty), 0);
    EXPECT_EQ(bitmapHeight(empty), 0);
    EXPECT_EQ(bitmapBitsPerPixel(empty), 0);
    // Without a block the depth is 0, and 2 to the power 0 is one colour, so this is 1 and not 0
    // like the other queries.
    EXPECT_EQ(bitmapColourCount(empty), 1);
}

TEST(BitmapRecord, ColourCountFollowsTheDepth)
{
    const std::pair<int, int32_t> cases[] = {{1, 2}, {4, 16}, {8, 256}, {24, 16777216}};
    for (auto [bits, colours] : cases) {
        Bitmap d = makeBitmap(4, 4, bits, nullptr, 0);
        EXPECT_EQ(bitmapColourCount(d), colours) << bits;
        EXPECT_EQ(d.hasPalette, bits <= 8) << bits;
        EXPECT_EQ(d.logicalPalette.entryCount, bits <= 8 ? colours : 0) << bits;
    }
    EXPECT_EQ(powerOfTwo(0), 1);
    EXPECT_EQ(powerOfTwo(-3), 1);
    EXPECT_EQ(powerOfTwo(24), 16777216);
}

TEST(BitmapRecord, ReleasePixelsFreesThemAndKeepsTheOtherMembers)
{
    Bitmap d = makeBitmap(10, 10, 8, nullptr, 0);
    setPaletteEntry(d, 3, 1, 2, 3);
    releasePixels(d);
    EXPECT_FALSE(d.hasPixels());
    EXPECT_EQ(d.info, nullptr);
    EXPECT_EQ(bitmapWidth(d), 0);
    // Ten 8-bit pixels take 10 bytes, rounded up to a multiple of 4: 12. The stride survives the
    // release, so a nonzero stride does not prove that pixels exist.
    EXPECT_EQ(d.stride, 12);
    EXPECT_TRUE(d.hasPalette);
    EXPECT_EQ(d.logicalPalette.entries[3], (PaletteEntry{1, 2, 3, 0}));

    // A record without pixels but with an information block keeps it: nothing to release.
    Bitmap headerOnly;
    headerOnly.info = std::make_unique<BitmapInfo>();
    headerOnly.info->bmiHeader.biWidth = 7;
    releasePixels(headerOnly);
    ASSERT_NE(headerOnly.info, nullptr);
    EXPECT_EQ(bitmapWidth(headerOnly), 7);
}

TEST(BitmapRecord, MakeBitmapTakesTheGivenColoursAndFillsTheRestWithTheStandardTable)
{
    BitmapInfo source;
    source.bmiColors[0] = RgbQuad{10, 20, 30, 0};
    source.bmiColors[1] = RgbQuad{40, 50, 60, 0};
    Bitmap d = makeBitmap(3, 2, 8, &source, 2);
    ASSERT_TRUE(d.hasPixels());
    EXPECT_EQ(d.info->bmiColors[0], (RgbQuad{10, 20, 30, 0}));
    EXPECT_EQ(d.logicalPalette.entries[1], (PaletteEntry{60, 50, 40, 0}));  // both copies, each in its own order
    EXPECT_EQ(d.info->bmiColors[200], (RgbQuad{200, 200, 200, 0}));
    EXPECT_EQ(d.logicalPalette.entries[200], (PaletteEntry{200, 200, 200, 0}));

    Bitmap mono = makeBitmap(3, 2, 1, nullptr, 0);
    EXPECT_EQ(mono.info->bmiColors[0], (RgbQuad{0, 0, 0, 0}));
    EXPECT_EQ(mono.info->bmiColors[1], (RgbQuad{255, 255, 255, 0}));

    // The loop runs over the stride, not the width, so it also covers the padding: 3 pixels take 3
    // bytes of a 4-byte row.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < d.stride; ++x)
            EXPECT_EQ(d.row(y)[x], 0);
}

TEST(BitmapRecord, MakeBitmapRefusesWhatItCannotMake)
{
    struct Bad {
        int32_t w, h;
        int bits;
    };
    // In the last case neither side reaches the refused 65536, but the rows would need 196608 *
    // 65535 bytes, about 12.9 billion.
    for (Bad b : {Bad{0, 5, 8}, Bad{5, 0, 8}, Bad{-1, 5, 8}, Bad{5, 5, 2}, Bad{5, 5, 32}, Bad{65536, 1, 8},
                  Bad{65535, 65535, 24}}) {
        Bitmap d = makeBitmap(b.w, b.h, b.bits, nullptr, 0);
        EXPECT_FALSE(d.hasPixels()) << b.w << "x" << b.h << "x" << b.bits;
        EXPECT_EQ(bitmapWidth(d), 0);
    }
}

TEST(BitmapRecord, CloneCopiesPixelsAndColoursIndependently)
{
    Bitmap d = makeBitmap(5, 3, 4, nullptr, 0);
    setPixel(d, 4, 2, 9);
    Bitmap copy = d.clone();
    ASSERT_TRUE(copy.hasPixels());
    EXPECT_NE(copy.pixelData, d.pixelData);
    EXPECT_EQ(getPixel(copy, 4, 2), 9u);
    // Writing to the copy and reading the original back shows that the two share no pixel memory.
    setPixel(copy, 4, 2, 1);
    EXPECT_EQ(getPixel(d, 4, 2), 9u);
    EXPECT_EQ(copy.logicalPalette.entries[9], d.logicalPalette.entries[9]);
}

TEST(BitmapRecord, LargeImagesAreZeroedToo)
{
    // Large enough to come from a fresh mapping instead of the heap.
    Bitmap d = makeBitmap(3000, 2000, 24, nullptr, 0);
    ASSERT_TRUE(d.hasPixels());
    EXPECT_EQ(getPixel(d, 2999, 1999), 0u);
    EXPECT_EQ(getPixel(d, 1500, 1000), 0u);
    setPixel(d, 2999, 1999, 0xABCDEF);
    EXPECT_EQ(getPixel(d, 2999, 1999), 0xABCDEFu);
}

} // namespace
