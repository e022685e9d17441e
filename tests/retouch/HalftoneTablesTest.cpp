/*
 * Checks the constant tables behind the halftone and 16-colour palettes against values worked out
 * in the tests. One test walks the 6 × 6 × 6 colour cube, builds each cell number from the
 * multiplication tables and follows it through the translation table into the halftone palette.
 * The others look at the palettes themselves and at the division tables that split a channel into
 * levels of 51.
 */
#include "retouch/HalftoneTables.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// Leaves out the entry's fourth member, so comparisons see the colour alone; the tuple also brings
// the ordering that std::set needs.
std::tuple<int, int, int> colour(const PaletteEntry& e) { return {e.red, e.green, e.blue}; }

TEST(HalftoneTables, EveryCubeCellTranslatesToItsColourOrTheNearestPureColour)
{
    for (int b = 0; b < 6; ++b)
        for (int g = 0; g < 6; ++g)
            for (int r = 0; r < 6; ++r) {
                // Red runs fastest: the cube colour (51, 255, 0) is r = 1, g = 5, b = 0, hence
                // cell 1 + 30 + 0 = 31.
                const int cell = r + kTimes6[g] + kTimes36[b];
                const PaletteEntry& e = kHalftonePalette[kCubeCellToHalftoneEntry[static_cast<std::size_t>(cell)]];
                const auto cube = std::tuple{51 * r, 51 * g, 51 * b};
                if (cube == std::tuple{51, 255, 0} || cube == std::tuple{0, 255, 51})
                    EXPECT_EQ(kCubeCellToHalftoneEntry[static_cast<std::size_t>(cell)], 250);
                else if (cube == std::tuple{51, 0, 255} || cube == std::tuple{0, 51, 255})
                    EXPECT_EQ(kCubeCellToHalftoneEntry[static_cast<std::size_t>(cell)], 252);
                else
                    EXPECT_EQ(colour(e), cube) << "cell " << cell;
            }
}

TEST(HalftoneTables, HalftonePaletteHoldsTheSystemColoursAtBothEndsAndNoColourTwice)
{
    std::set<std::tuple<int, int, int>> seen;
    // insert() reports false for a colour already in the set, so the message names the repeated
    // colour.
    for (const PaletteEntry& e : kHalftonePalette)
        EXPECT_TRUE(seen.insert(colour(e)).second) << e.red << "," << e.green << "," << e.blue;
    // The system colours: the dark eight, two light ones, and their mirror at the end.
    EXPECT_EQ(colour(kHalftonePalette[0]), (std::tuple{0, 0, 0}));
    EXPECT_EQ(colour(kHalftonePalette[7]), (std::tuple{192, 192, 192}));
    EXPECT_EQ(colour(kHalftonePalette[8]), (std::tuple{192, 220, 192}));
    EXPECT_EQ(colour(kHalftonePalette[9]), (std::tuple{166, 202, 240}));
    EXPECT_EQ(colour(kHalftonePalette[246]), (std::tuple{255, 251, 240}));
    EXPECT_EQ(colour(kHalftonePalette[247]), (std::tuple{160, 160, 164}));
    EXPECT_EQ(colour(kHalftonePalette[248]), (std::tuple{128, 128, 128}));
    EXPECT_EQ(colour(kHalftonePalette[255]), (std::tuple{255, 255, 255}));
}

TEST(HalftoneTables, StandardSixteenColours)
{
    // The light grey 192 stands at 7, before the dark grey 128 at 8; the bright colours start only
    // at 9.
    const std::tuple<int, int, int> expected[16] = {
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
        {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(colour(kStandard16Palette[static_cast<std::size_t>(i)]), expected[i]) << i;
}

TEST(HalftoneTables, LevelTables)
{
    // 50 and 51 lie on either side of a level's edge; 255 = 5 × 51 is the top level with nothing
    // left over.
    EXPECT_EQ(kDividedBy51[50], 0);
    EXPECT_EQ(kDividedBy51[51], 1);
    EXPECT_EQ(kDividedBy51[255], 5);
    EXPECT_EQ(kModulo51[50], 50);
    EXPECT_EQ(kModulo51[51], 0);
    EXPECT_EQ(kModulo51[255], 0);
    EXPECT_EQ(kTimes6[5], 30);
    EXPECT_EQ(kTimes36[5], 180);
}

} // namespace
