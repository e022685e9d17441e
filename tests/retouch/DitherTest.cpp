/*
 * Checks Dither, which maps a picture to the palette of a target bitmap by Floyd–Steinberg with
 * alternating row direction. The main test compares it pixel by pixel with ditherByRule, a plain
 * second implementation, over several source depths, palettes and sizes. The others check results
 * that can be worked out by hand: exact palette colours, middle grey, a single column and unusable
 * input. Dither receives no palette argument, so a target must be created with its palette entries
 * set before the call.
 */
#include "retouch/mydither.h"

#include "retouch/NearestColour.h"
#include "retouch/httables.h"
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
dib ditherByRule(const dib& source, const LPAL& palette, int bits)
{
    const int32_t w = DibBreit(source);
    const int32_t h = DibHoch(source);
    dib target = newdib(w, h, bits, nullptr, 0);
    for (int i = 0; i < palette.num; ++i)
        setPaletteEntry(target, i, palette.rgb0[i].red, palette.rgb0[i].green, palette.rgb0[i].blue);
    // One spare position on either side takes the error that falls off the edges. Pixels read
    // positions 1 to w, so what lands in 0 and w + 1 never reaches a colour. The sums are kept in
    // sixteenths.
    std::vector<int32_t> evenrowerrs((w + 2) * 3, 0), oddrowerrs((w + 2) * 3, 0);
    bool on_odd_row = false;
    for (int32_t row = 0; row < h; ++row) {
        int32_t *thisrowerr, *nextrowerr;
        int dir;
        if (!on_odd_row) {
            dir = 1;
            thisrowerr = evenrowerrs.data();
            nextrowerr = oddrowerrs.data();
            on_odd_row = true;
        } else {
            dir = -1;
            thisrowerr = oddrowerrs.data();
            nextrowerr = evenrowerrs.data();
            on_odd_row = false;
        }
        // Position w is the first one the row adds to, so it has to start at zero. The positions
        // below it need no clearing, because the diagonal write assigns instead of adding.
        for (int c = 0; c < 3; ++c)
            nextrowerr[w * 3 + c] = 0;
        for (int32_t k = 0; k < w; ++k) {
            const int32_t x = dir > 0 ? k : w - 1 - k;
            const Rgb colour = colourAt(source, x, row);
            const int component[3] = {colour.b, colour.g, colour.r};
            int32_t* cur = thisrowerr + (k + 1) * 3;
            // The next row runs the other way, so its positions are mirrored. With w = 5 and k = 1
            // the error below goes to position 4; the next row reaches that same column at k = 3
            // and reads position 3 + 1 = 4.
            int32_t* nxt = nextrowerr + (w - k) * 3;
            int value[3];
            // Adding 8 rounds the sixteenths, and the division truncates towards zero: a sum of 24
            // gives 2, a sum of -30 gives -22 / 16 = -1. An arithmetic shift would give -2 there
            // and the pictures would differ.
            for (int c = 0; c < 3; ++c)
                value[c] = std::clamp(component[c] + (cur[c] + 8) / 16, 0, 255);
            // The arrays run blue, green, red, while the search takes red first, hence the
            // reversed indices.
            const int pixcode = GetNearestPaletteIndex(palette, value[2], value[1], value[0]);
            setPixelAt(target, x, row, uint32_t(pixcode));
            const rgb0_& e = palette.rgb0[pixcode];
            const int chosen[3] = {e.blue, e.green, e.red};
            for (int c = 0; c < 3; ++c) {
                // Measured from the clamped value, so whatever the clamp cut off is dropped and
                // not passed on. The weights 1, 5, 3 and 7 add up to 16.
                const int err = value[c] - chosen[c];
                nxt[-3 + c] = err;       // diagonally forward: the first to touch it
                nxt[c] += 5 * err;       // below
                nxt[3 + c] += 3 * err;   // diagonally behind
                cur[3 + c] += 7 * err;   // next pixel of this row
            }
        }
    }
    return target;
}

dib emptyTarget(const dib& source, int bits, const LPAL& palette)
{
    dib target = newdib(DibBreit(source), DibHoch(source), bits, nullptr, 0);
    for (int i = 0; i < palette.num; ++i)
        setPaletteEntry(target, i, palette.rgb0[i].red, palette.rgb0[i].green, palette.rgb0[i].blue);
    return target;
}

void expectSamePixels(const dib& a, const dib& b)
{
    // The loops use the size of a, so b must be at least as large. A failed ASSERT leaves only
    // this helper; the calling test goes on with its next combination.
    for (int32_t top = 0; top < DibHoch(a); ++top)
        for (int32_t x = 0; x < DibBreit(a); ++x)
            ASSERT_EQ(pixelAt(a, x, top), pixelAt(b, x, top)) << "x " << x << " row " << top;
}

LPAL lpalOf(const rgb0_* entries, int n)
{
    LPAL p;
    p.num = uint16_t(n);
    // n must not exceed the room in rgb0, as nothing here checks it.
    std::copy(entries, entries + n, p.rgb0.begin());
    return p;
}

TEST(Dither, FollowsTheRuleForEverySourceDepthAndTargetPalette)
{
    TestNoise noise;
    const rgb0_ blackWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    struct Target {
        int bits;
        LPAL palette;
    };
    const Target targets[] = {{1, lpalOf(blackWhite, 2)}, {4, lpalOf(std16pal.data(), 16)},
                              {8, lpalOf(htpal.data(), 256)}};
    std::vector<Rgb> palette16;
    for (int i = 0; i < 256; ++i)
        palette16.push_back({int(noise.next(256)), int(noise.next(256)), int(noise.next(256))});

    // Odd sizes, a row of one pixel, a column of one pixel.
    const std::pair<int, int> sizes[] = {{13, 9}, {1, 7}, {9, 1}, {2, 2}};
    for (const auto& [w, h] : sizes) {
        // The sources are built once per size and then read by both implementations, so the noise
        // in them is the same for both.
        const dib sources[] = {
            image24(w, h, [&](int32_t x, int32_t top) { return Rgb{(x * 37 + top * 11) % 256, int(noise.next(256)), (top * 53) % 256}; }),
            paletteImage(8, w, h, palette16, [&](int32_t, int32_t) { return noise.next(256); }),
            paletteImage(4, w, h, {palette16.begin(), palette16.begin() + 16}, [&](int32_t, int32_t) { return noise.next(16); }),
            paletteImage(1, w, h, {{30, 60, 90}, {220, 200, 180}}, [&](int32_t x, int32_t top) { return uint32_t((x + top) % 3 == 0); }),
        };
        for (const dib& source : sources)
            for (const Target& t : targets) {
                SCOPED_TRACE(testing::Message() << w << "x" << h << " from " << DibTief(source) << " to " << t.bits);
                dib target = emptyTarget(source, t.bits, t.palette);
                Dither(source, target);
                expectSamePixels(target, ditherByRule(source, t.palette, t.bits));
            }
    }
}

TEST(Dither, ColoursOfThePaletteComeOutUnchanged)
{
    // An exact palette colour leaves an error of zero, so nothing spreads to the neighbours and
    // each pixel must return its own index. At x = 10, top = 5 that is (310 + 35) % 256 = 89. The
    // comparison is by index, so an equal colour elsewhere in the palette must not be found
    // instead.
    dib source = image24(11, 6, [](int32_t x, int32_t top) {
        const rgb0_& e = htpal[static_cast<std::size_t>((x * 31 + top * 7) % 256)];
        return Rgb{e.red, e.green, e.blue};
    });
    dib target = emptyTarget(source, 8, lpalOf(htpal.data(), 256));
    Dither(source, target);
    for (int32_t top = 0; top < 6; ++top)
        for (int32_t x = 0; x < 11; ++x)
            EXPECT_EQ(pixelAt(target, x, top), uint32_t((x * 31 + top * 7) % 256));
}

TEST(Dither, MiddleGreyBecomesHalfWhite)
{
    const rgb0_ blackWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    dib source = image24(40, 40, [](int32_t, int32_t) { return Rgb{128, 128, 128}; });
    dib target = emptyTarget(source, 1, lpalOf(blackWhite, 2));
    RecordingProgress progress;
    Dither(source, target, &progress);
    // White has index 1, so adding up the indices counts the white pixels. The share of white
    // should match the brightness: 1600 × 128 / 255 is about 803, inside the allowed 784 to 816.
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

TEST(Dither, AColumnOnePixelWidePassesErrorOnlyToThePixelBelow)
{
    const rgb0_ blackWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    dib source = image24(1, 8, [](int32_t, int32_t) { return Rgb{100, 100, 100}; });
    dib target = emptyTarget(source, 1, lpalOf(blackWhite, 2));
    Dither(source, target);
    // The pixel below receives 5/16 of the error; the rest has nowhere to go.
    int received = 0;
    // The first values are 100, 131, 62 and 119. 100 turns black and passes on 500, (500 + 8) / 16
    // = 31 makes the next one 131, which turns white and passes on 5 × (131 - 255) = -620, and
    // that lowers the third to 100 - 38 = 62. The limit is 128 because 128 is 127 away from white
    // and 128 away from black.
    for (int32_t top = 0; top < 8; ++top) {
        const int value = std::clamp(100 + (received + 8) / 16, 0, 255);
        const uint32_t white = value >= 128 ? 1u : 0u;
        EXPECT_EQ(pixelAt(target, 0, top), white) << top;
        received = 5 * (value - (white ? 255 : 0));
    }
}

TEST(Dither, ImagesWithoutPixelsOrOfDifferentSizesAreLeftAlone)
{
    // The target is one pixel wider than the source, and a mismatch in size must leave it
    // untouched.
    dib source = image24(4, 4, [](int32_t, int32_t) { return Rgb{200, 200, 200}; });
    dib other = newdib(5, 4, 8, nullptr, 0);
    Dither(source, other);
    EXPECT_EQ(pixelAt(other, 0, 0), 0u);
    // A default-constructed bitmap has no pixels. It is tried as source and as target, and as
    // target it must not be given any.
    dib none;
    Dither(none, other);
    Dither(source, none);
    EXPECT_FALSE(none.hasPixels());
}

} // namespace
