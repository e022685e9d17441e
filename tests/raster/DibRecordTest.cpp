/*
 * Checks the dib record from creation to release: newdib builds it or hands back one without
 * pixels, clone duplicates it, and deldibsave drops the pixels together with the information block
 * pmi. DibBreit reads its value from pmi, so it falls to 0 after a release, while bytew, ispal and
 * pal keep theirs. Colours exist both in pmi->bmiColors and in pal.rgb0, and the tests look at
 * both.
 */
#include "raster/Pixkern3.h"

#include <gtest/gtest.h>

namespace {

TEST(DibRecord, QueriesOfARecordWithoutInformationBlock)
{
    dib empty;
    EXPECT_EQ(DibBreit(empty), 0);
    EXPECT_EQ(DibHoch(empty), 0);
    EXPECT_EQ(DibTief(empty), 0);
    EXPECT_EQ(DibFarben(empty), 1);
}

TEST(DibRecord, ColourCountFollowsTheDepth)
{
    const std::pair<int, int32_t> cases[] = {{1, 2}, {4, 16}, {8, 256}, {24, 16777216}};
    for (auto [bits, colours] : cases) {
        dib d = newdib(4, 4, bits, nullptr, 0);
        EXPECT_EQ(DibFarben(d), colours) << bits;
        EXPECT_EQ(d.ispal, bits <= 8) << bits;
        // A 24-bit pixel carries its own colour, so pal.num is 0 there although DibFarben still
        // reports 16777216.
        EXPECT_EQ(d.pal.num, bits <= 8 ? colours : 0) << bits;
    }
    EXPECT_EQ(zweihoch(0), 1);
    // A negative exponent gives 1, the same as exponent 0.
    EXPECT_EQ(zweihoch(-3), 1);
    EXPECT_EQ(zweihoch(24), 16777216);
}

TEST(DibRecord, DeldibsaveReleasesAndKeepsTheOtherMembers)
{
    dib d = newdib(10, 10, 8, nullptr, 0);
    setPaletteEntry(d, 3, 1, 2, 3);
    deldibsave(d);
    EXPECT_FALSE(d.hasPixels());
    EXPECT_EQ(d.pmi, nullptr);
    EXPECT_EQ(DibBreit(d), 0);
    EXPECT_EQ(d.bytew, 12);
    EXPECT_TRUE(d.ispal);
    EXPECT_EQ(d.pal.rgb0[3], (rgb0_{1, 2, 3, 0}));

    // A record without pixels but with an information block keeps it: nothing to release.
    dib headerOnly;
    headerOnly.pmi = std::make_unique<BitmapInfo>();
    headerOnly.pmi->bmiHeader.biWidth = 7;
    deldibsave(headerOnly);
    ASSERT_NE(headerOnly.pmi, nullptr);
    EXPECT_EQ(DibBreit(headerOnly), 7);
}

TEST(DibRecord, NewdibTakesTheGivenColoursAndFillsTheRestWithTheStandardTable)
{
    BitmapInfo source;
    source.bmiColors[0] = RgbQuad{10, 20, 30, 0};
    source.bmiColors[1] = RgbQuad{40, 50, 60, 0};
    dib d = newdib(3, 2, 8, &source, 2);
    ASSERT_TRUE(d.hasPixels());
    EXPECT_EQ(d.pmi->bmiColors[0], (RgbQuad{10, 20, 30, 0}));
    // RgbQuad starts with blue and rgb0_ with red, so the source's {40, 50, 60} arrives here as
    // {60, 50, 40}.
    EXPECT_EQ(d.pal.rgb0[1], (rgb0_{60, 50, 40, 0}));  // both copies, each in its own order
    // Only two colours were passed in, so entry 200 comes from the standard table, here grey 200.
    EXPECT_EQ(d.pmi->bmiColors[200], (RgbQuad{200, 200, 200, 0}));
    EXPECT_EQ(d.pal.rgb0[200], (rgb0_{200, 200, 200, 0}));

    dib mono = newdib(3, 2, 1, nullptr, 0);
    EXPECT_EQ(mono.pmi->bmiColors[0], (RgbQuad{0, 0, 0, 0}));
    EXPECT_EQ(mono.pmi->bmiColors[1], (RgbQuad{255, 255, 255, 0}));

    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < d.bytew; ++x)
            EXPECT_EQ(d.row(y)[x], 0);
}

TEST(DibRecord, NewdibRefusesWhatItCannotMake)
{
    struct Bad {
        int32_t w, h;
        int bits;
    };
    for (Bad b : {Bad{0, 5, 8}, Bad{5, 0, 8}, Bad{-1, 5, 8}, Bad{5, 5, 2}, Bad{5, 5, 32}, Bad{65536, 1, 8},
                  Bad{65535, 65535, 24}}) {
        dib d = newdib(b.w, b.h, b.bits, nullptr, 0);
        // A refusal is reported only through the returned record, so callers have to ask
        // hasPixels() before they touch rows.
        EXPECT_FALSE(d.hasPixels()) << b.w << "x" << b.h << "x" << b.bits;
        EXPECT_EQ(DibBreit(d), 0);
    }
}

TEST(DibRecord, CloneCopiesPixelsAndColoursIndependently)
{
    dib d = newdib(5, 3, 4, nullptr, 0);
    setpixel(d, 4, 2, 9);
    dib copy = d.clone();
    ASSERT_TRUE(copy.hasPixels());
    EXPECT_NE(copy.poi, d.poi);
    EXPECT_EQ(getpixel(copy, 4, 2), 9u);
    setpixel(copy, 4, 2, 1);
    EXPECT_EQ(getpixel(d, 4, 2), 9u);
    EXPECT_EQ(copy.pal.rgb0[9], d.pal.rgb0[9]);
}

TEST(DibRecord, LargeImagesAreZeroedToo)
{
    // Large enough to come from a fresh mapping instead of the heap.
    dib d = newdib(3000, 2000, 24, nullptr, 0);
    // A row is 3000 * 3 = 9000 bytes, already a multiple of 4, so the image takes 18000000 bytes
    // and pixel (2999, 1999) is the very end of them.
    ASSERT_TRUE(d.hasPixels());
    EXPECT_EQ(getpixel(d, 2999, 1999), 0u);
    EXPECT_EQ(getpixel(d, 1500, 1000), 0u);
    setpixel(d, 2999, 1999, 0xABCDEF);
    EXPECT_EQ(getpixel(d, 2999, 1999), 0xABCDEFu);
}

} // namespace
