/*
 * Holds the fast nearest-colour lookup and the plain function nearestPaletteIndex against a search
 * written out here. Each palette gets one lookup object that answers a grid of colours, then
 * random ones, then repeats, so that answers given from its cache are compared as well. A separate
 * test settles which entry wins when two are equally near.
 */
#include "retouch/NearestColour.h"

#include "retouch/HalftoneTables.h"

#include "DepthFixtures.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace depthtest;

// The nearest entry as the system answers it, written out: smallest squared distance, the first
// entry on a tie.
int nearestByRule(const LogicalPalette& p, int r, int g, int b)
{
    // An empty palette would give 0, as the loop never runs. The largest squared distance, 3 ×
    // 255² = 195075, fits easily in an int.
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < p.entryCount; ++i) {
        const PaletteEntry& e = p.entries[static_cast<std::size_t>(i)];
        const int d = (e.red - r) * (e.red - r) + (e.green - g) * (e.green - g) + (e.blue - b) * (e.blue - b);
        // Strictly smaller, so a later entry at the same distance does not replace the earlier
        // one.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

LogicalPalette paletteOf(const std::vector<PaletteEntry>& entries)
{
    LogicalPalette p;
    // The count limits the search to the entries copied in. The list must not be longer than the
    // palette's array, since std::copy does not check.
    p.entryCount = static_cast<uint16_t>(entries.size());
    std::copy(entries.begin(), entries.end(), p.entries.begin());
    return p;
}

TEST(NearestColour, AnswersAsThePlainSearchForManyPalettesAndColours)
{
    TestNoise noise;
    std::vector<PaletteEntry> random256(256), clustered(256), duplicates(16);
    for (PaletteEntry& e : random256)
        e = PaletteEntry{uint8_t(noise.next(256)), uint8_t(noise.next(256)), uint8_t(noise.next(256)), 0};
    // Entries close together near white, as the palette of a scanned form has them.
    for (PaletteEntry& e : clustered)
        e = PaletteEntry{uint8_t(200 + noise.next(56)), uint8_t(200 + noise.next(56)), uint8_t(190 + noise.next(66)), 0};
    // The same colours twice: the first one wins.
    for (std::size_t i = 0; i < duplicates.size(); ++i)
        duplicates[i] = kStandard16Palette[i % 8];

    // Full palettes, short ones, one with repeats, and the smallest: with a single entry every
    // colour must answer 0.
    const std::vector<PaletteEntry> palettes[] = {
        {kHalftonePalette.begin(), kHalftonePalette.end()}, {kStandard16Palette.begin(), kStandard16Palette.end()}, random256, clustered, duplicates,
        {PaletteEntry{0, 0, 0, 0}, PaletteEntry{255, 255, 255, 0}}, {PaletteEntry{9, 9, 9, 0}}};
    for (const auto& entries : palettes) {
        const LogicalPalette p = paletteOf(entries);
        // One object for all colours of a palette, so later answers depend on what earlier ones
        // left in it.
        NearestColour nearest(p);
        auto check = [&](int r, int g, int b) {
            const int expected = nearestByRule(p, r, g, b);
            // A failed ASSERT leaves only this lambda; the loops around it go on with the next
            // colour.
            ASSERT_EQ(nearest(uint8_t(r), uint8_t(g), uint8_t(b)), expected) << r << "," << g << "," << b;
            ASSERT_EQ(nearestPaletteIndex(p, r, g, b), expected);
        };
        // Unequal steps and starts keep the grid off the grey diagonal for the most part: 18 × 19
        // × 20 = 6840 colours for each palette.
        for (int r = 0; r < 256; r += 15)
            for (int g = 3; g < 256; g += 14)
                for (int b = 7; b < 256; b += 13)
                    check(r, g, b);
        for (int i = 0; i < 20000; ++i)
            check(int(noise.next(256)), int(noise.next(256)), int(noise.next(256)));
        // Asked again, from the cache.
        check(0, 0, 0);
        check(1, 0, 0);
        check(255, 255, 255);
        check(0, 0, 0);
    }
}

TEST(NearestColour, ATieGoesToTheLowerIndex)
{
    // (100,100,100) lies exactly between both entries, in either order.
    for (const bool darkFirst : {true, false}) {
        const PaletteEntry dark{90, 100, 100, 0}, light{110, 100, 100, 0};
        const LogicalPalette p = darkFirst ? paletteOf({dark, light}) : paletteOf({light, dark});
        NearestColour nearest(p);
        EXPECT_EQ(nearest(100, 100, 100), 0);
        // At red 99 the dark entry is nearer, 9² = 81 against 11² = 121, so it wins from either
        // position.
        EXPECT_EQ(nearest(99, 100, 100), darkFirst ? 0 : 1);
    }
}

} // namespace
