/*
 * Checks ditherFloydSteinberg pixel by pixel against a second, plainly written implementation,
 * ditherByRule, and against results that can be worked out by hand. The dither is handed only a
 * source and a target, so emptyTarget has to fill in the target's colour table before the call.
 * The smaller tests pin down exact palette colours, the share of white in a grey, a column one
 * pixel wide, the final progress value and the inputs that must be left alone. Comparisons are
 * made on palette indices, not on colours.
 */
#include "retouch/FloydSteinberg.h"

#include "retouch/NearestColour.h"
#include "retouch/HalftoneTables.h"
#include "support/RecordingProgress.h"

#include "DepthFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace depthtest;

// Floyd–Steinberg written out as the program's description states it: two error arrays of
// (width + 2) × 3 values that swap roles every row, the k-th pixel processed reads position k + 1
// of the current row's array and writes around position width − k of the next row's, position
// width of the next row's array cleared before each row; rows from the top of the picture, the
// top row left to right.
Bitmap ditherByRule(const Bitmap& source, const LogicalPalette& palette, int bits)
{
    const int32_t w = bitmapWidth(source);
    const int32_t h = bitmapHeight(source);
    Bitmap target = makeBitmap(w, h, bits, nullptr, 0);
    for (int i = 0; i < palette.entryCount; ++i)
        setPaletteEntry(target, i, palette.entries[i].red, palette.entries[i].green, palette.entries[i].blue);
    // Errors are kept in sixteenths, so nothing is rounded off until a pixel reads its sum. Only
    // positions 1 to w are read; positions 0 and w + 1 take what falls off the ends of a row,
    // which spares the loop any edge test.
    std::vector<int32_t> evenRowErrors((w + 2) * 3, 0), oddRowErrors((w + 2) * 3, 0);
    bool onOddRow = false;
    for (int32_t row = 0; row < h; ++row) {
        int32_t *thisRowErrors, *nextRowErrors;
        int dir;
        if (!onOddRow) {
            dir = 1;
            thisRowErrors = evenRowErrors.data();
            nextRowErrors = oddRowErrors.data();
            onOddRow = true;
        } else {
            dir = -1;
            thisRowErrors = oddRowErrors.data();
            nextRowErrors = evenRowErrors.data();
            onOddRow = false;
        }
        // Position w is the one read position that no pixel of this row assigns, since below[-3]
        // covers only w - 1 down to 0. Left uncleared, it would add errors of rows already done to
        // the new ones.
        for (int c = 0; c < 3; ++c)
            nextRowErrors[w * 3 + c] = 0;
        for (int32_t k = 0; k < w; ++k) {
            const int32_t x = dir > 0 ? k : w - 1 - k;
            const Rgb colour = colourAt(source, x, row);
            const int component[3] = {colour.b, colour.g, colour.r};
            int32_t* cur = thisRowErrors + (k + 1) * 3;
            // The next row runs the other way, so the pixel under this one is read from position w
            // - k. With w = 5 and k = 1, column 1 is the fourth pixel on the way back and reads
            // position 4.
            int32_t* below = nextRowErrors + (w - k) * 3;
            int value[3];
            // The division cuts towards zero, so the added 8 does not round both signs alike: 8
            // gives 1, but -8 gives 0 and only -24 gives -1.
            for (int c = 0; c < 3; ++c)
                value[c] = std::clamp(component[c] + (cur[c] + 8) / 16, 0, 255);
            const int entry = nearestPaletteIndex(palette, value[2], value[1], value[0]);
            setPixelAt(target, x, row, uint32_t(entry));
            const PaletteEntry& e = palette.entries[entry];
            const int chosen[3] = {e.blue, e.green, e.red};
            for (int c = 0; c < 3; ++c) {
                // Taken from the clamped value: whatever pushed a component past 0 or 255 is
                // dropped here and not passed on.
                const int err = value[c] - chosen[c];
                // The assignment also wipes out the stale sum from the array's previous use, so it
                // must not become +=. The shares 1, 5, 3 and 7 add up to the full 16 sixteenths.
                below[-3 + c] = err;       // diagonally forward: the first to touch it
                below[c] += 5 * err;       // below
                below[3 + c] += 3 * err;   // diagonally behind
                cur[3 + c] += 7 * err;   // next pixel of this row
            }
        }
    }
    return target;
}

Bitmap emptyTarget(const Bitmap& source, int bits, const LogicalPalette& palette)
{
    Bitmap target = makeBitmap(bitmapWidth(source), bitmapHeight(source), bits, nullptr, 0);
    for (int i = 0; i < palette.entryCount; ++i)
        setPaletteEntry(target, i, palette.entries[i].red, palette.entries[i].green, palette.entries[i].blue);
    return target;
}

void expectSamePixels(const Bitmap& a, const Bitmap& b)
{
    // ASSERT_EQ leaves only this helper at the first difference; the calling test goes on with its
    // next picture. The size of a sets the range, so b must be at least as large.
    for (int32_t top = 0; top < bitmapHeight(a); ++top)
        for (int32_t x = 0; x < bitmapWidth(a); ++x)
            ASSERT_EQ(pixelAt(a, x, top), pixelAt(b, x, top)) << "x " << x << " row " << top;
}

LogicalPalette lpalOf(const PaletteEntry* entries, int n)
{
    // Entries from n on are not set here, so readers must go by entryCount.
    LogicalPalette p;
    p.entryCount = uint16_t(n);
    std::copy(entries, entries + n, p.entries.begin());
    return p;
}

TEST(ditherFloydSteinberg, FollowsTheRuleForEverySourceDepthAndTargetPalette)
{
    TestNoise noise;
    const PaletteEntry blackWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    struct Target {
        int bits;
        LogicalPalette palette;
    };
    const Target targets[] = {{1, lpalOf(blackWhite, 2)}, {4, lpalOf(kStandard16Palette.data(), 16)},
                              {8, lpalOf(kHalftonePalette.data(), 256)}};
    // The 8-bit sources use all 256 colours, the 4-bit ones the first 16. Everything is drawn from
    // one generator in sequence, so a size or picture added in the middle changes the later ones.
    std::vector<Rgb> palette16;
    for (int i = 0; i < 256; ++i)
        palette16.push_back({int(noise.next(256)), int(noise.next(256)), int(noise.next(256))});

    // Odd sizes, a row of one pixel, a column of one pixel.
    const std::pair<int, int> sizes[] = {{13, 9}, {1, 7}, {9, 1}, {2, 2}};
    for (const auto& [w, h] : sizes) {
        const Bitmap sources[] = {
            image24(w, h, [&](int32_t x, int32_t top) { return Rgb{(x * 37 + top * 11) % 256, int(noise.next(256)), (top * 53) % 256}; }),
            paletteImage(8, w, h, palette16, [&](int32_t, int32_t) { return noise.next(256); }),
            paletteImage(4, w, h, {palette16.begin(), palette16.begin() + 16}, [&](int32_t, int32_t) { return noise.next(16); }),
            paletteImage(1, w, h, {{30, 60, 90}, {220, 200, 180}}, [&](int32_t x, int32_t top) { return uint32_t((x + top) % 3 == 0); }),
        };
        for (const Bitmap& source : sources)
            for (const Target& t : targets) {
                SCOPED_TRACE(testing::Message() << w << "x" << h << " from " << bitmapBitsPerPixel(source) << " to " << t.bits);
                Bitmap target = emptyTarget(source, t.bits, t.palette);
                ditherFloydSteinberg(source, target);
                expectSamePixels(target, ditherByRule(source, t.palette, t.bits));
            }
    }
}

TEST(ditherFloydSteinberg, ColoursOfThePaletteComeOutUnchanged)
{
    // Exact palette colours leave an error of 0, so nothing reaches the neighbours. As indices are
    // compared, each colour must also be found at its own entry and not at an equal one elsewhere.
    Bitmap source = image24(11, 6, [](int32_t x, int32_t top) {
        const PaletteEntry& e = kHalftonePalette[static_cast<std::size_t>((x * 31 + top * 7) % 256)];
        return Rgb{e.red, e.green, e.blue};
    });
    Bitmap target = emptyTarget(source, 8, lpalOf(kHalftonePalette.data(), 256));
    ditherFloydSteinberg(source, target);
    for (int32_t top = 0; top < 6; ++top)
        for (int32_t x = 0; x < 11; ++x)
            EXPECT_EQ(pixelAt(target, x, top), uint32_t((x * 31 + top * 7) % 256));
}

TEST(ditherFloydSteinberg, MiddleGreyBecomesHalfWhite)
{
    const PaletteEntry blackWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    Bitmap source = image24(40, 40, [](int32_t, int32_t) { return Rgb{128, 128, 128}; });
    Bitmap target = emptyTarget(source, 1, lpalOf(blackWhite, 2));
    RecordingProgress progress;
    ditherFloydSteinberg(source, target, &progress);
    // Index 1 is white, so adding up indices counts white pixels. 1600 × 128 / 255 is about 803,
    // well within 16 of 800.
    int white = 0;
    for (int32_t top = 0; top < 40; ++top)
        for (int32_t x = 0; x < 40; ++x)
            white += int(pixelAt(target, x, top));
    EXPECT_NEAR(white, 800, 16);
    // The first pixel done is the top left one; (128 + 0) is nearer to white.
    EXPECT_EQ(pixelAt(target, 0, 0), 1u);
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.back(), 100);
}

TEST(ditherFloydSteinberg, AColumnOnePixelWidePassesErrorOnlyToThePixelBelow)
{
    const PaletteEntry blackWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    Bitmap source = image24(1, 8, [](int32_t, int32_t) { return Rgb{100, 100, 100}; });
    Bitmap target = emptyTarget(source, 1, lpalOf(blackWhite, 2));
    ditherFloydSteinberg(source, target);
    // The pixel below receives 5/16 of the error; the rest has nowhere to go.
    int received = 0;
    // The first rows by hand: 100 turns black and passes on 500; 508 / 16 = 31 makes 131, which
    // turns white with an error of -124; -612 / 16 = -38 makes 62, black again.
    for (int32_t top = 0; top < 8; ++top) {
        const int value = std::clamp(100 + (received + 8) / 16, 0, 255);
        // 128 lies 127 from white and 128 from black, so it is the lowest value that turns white.
        const uint32_t white = value >= 128 ? 1u : 0u;
        EXPECT_EQ(pixelAt(target, 0, top), white) << top;
        received = 5 * (value - (white ? 255 : 0));
    }
}

TEST(ditherFloydSteinberg, ImagesWithoutPixelsOrOfDifferentSizesAreLeftAlone)
{
    Bitmap source = image24(4, 4, [](int32_t, int32_t) { return Rgb{200, 200, 200}; });
    Bitmap other = makeBitmap(5, 4, 8, nullptr, 0);
    ditherFloydSteinberg(source, other);
    EXPECT_EQ(pixelAt(other, 0, 0), 0u);
    Bitmap none;
    ditherFloydSteinberg(none, other);
    ditherFloydSteinberg(source, none);
    EXPECT_FALSE(none.hasPixels());
}

} // namespace
