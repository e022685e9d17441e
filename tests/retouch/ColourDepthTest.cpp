/*
 * Checks raising and lowering the colour depth of a bitmap against slow, plain versions of the
 * same rules written out here. One helper counts the colour cells of a picture and ranks them with
 * a quicksort, and the library's palettes must agree with it entry for entry, ties included. The
 * lowering tests convert a small picture and work out the expected indices from the palette or
 * tables of the result. The raising tests compare colours, indices and added palette entries
 * before and after. Rows are counted from the top, which matters wherever the counting or the
 * halftone pattern depends on their order.
 */
#include "retouch/ColourDepth.h"

#include "retouch/NearestColour.h"
#include "retouch/HalftoneTables.h"
#include "support/RecordingProgress.h"

#include "DepthFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using namespace depthtest;

// ---- the optimised palette, written out as described -----------------------------------------

void sortCellsByRule(std::vector<uint16_t>& T, std::vector<uint16_t>& N, int l, int r)
{
    // The pivot is copied from the middle slot because the swaps below may move it. The sort is
    // not stable, so the place of equal counts depends on this choice: another pivot would still
    // sort T but leave the cell numbers in N in another order, and palettes with tied cells would
    // differ.
    const uint16_t x = T[static_cast<std::size_t>((l + r) / 2)];
    int i = l, j = r;
    do {
        // Strict comparisons stop both scans at values equal to the pivot, which keeps them inside
        // the range and makes equal counts trade places. With counts 5 5 5 and cells 0 1 2, the
        // outer pair is swapped and N becomes 2 1 0.
        while (T[static_cast<std::size_t>(i)] < x)
            ++i;
        while (T[static_cast<std::size_t>(j)] > x)
            --j;
        if (i <= j) {
            std::swap(T[static_cast<std::size_t>(i)], T[static_cast<std::size_t>(j)]);
            // N repeats each swap of T, so a cell number stays beside its count.
            std::swap(N[static_cast<std::size_t>(i)], N[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    // By now j is below i, and a slot left between them already holds the pivot value. A part with
    // a single element is not sorted further, which ends the recursion.
    if (l < j)
        sortCellsByRule(T, N, l, j);
    if (i < r)
        sortCellsByRule(T, N, i, r);
}

// Counting on cells of (8 − shift) bits with 16-bit counters halved on overflow, pixels taken from
// the top row of the picture down, each row from the left; the `count` most frequent cells, each
// entry the rounded mean of the cell's pixels (a cell without pixels: its lower corner).
std::vector<Rgb> popularityPaletteByRule(const Bitmap& d, int count, int shift)
{
    // The table has 32 steps per component whatever the shift. At shift 4 the highest cell a pixel
    // can reach is 15 * 1024 + 15 * 32 + 15 = 15855, at shift 5 it is 7399. The cells above stay
    // at count 0 but still take part in the sort, so they influence the order of the ties.
    std::vector<uint16_t> table(32768, 0), cellOrder(32768);
    // Totals of red, green and blue, then the number of pixels. They are not halved with the
    // counters, so the mean covers all pixels of the cell.
    std::vector<std::array<long long, 4>> sums(32768, {0, 0, 0, 0});
    for (int i = 0; i < 32768; ++i)
        cellOrder[static_cast<std::size_t>(i)] = uint16_t(i);
    for (int32_t top = 0; top < bitmapHeight(d); ++top)
        for (int32_t x = 0; x < bitmapWidth(d); ++x) {
            const Rgb c = colourAt(d, x, top);
            const int cell = (c.r >> shift) * 1024 + (c.g >> shift) * 32 + (c.b >> shift);
            // The check comes before the increment: a counter may stand at 65535, and the next
            // pixel of its cell halves the whole table. That counter then goes to 32767 and, with
            // the pixel itself, to 32768. Incrementing first would wrap it to 0.
            if (table[static_cast<std::size_t>(cell)] >= 65535)
                for (uint16_t& t : table)
                    t = uint16_t(t >> 1);
            ++table[static_cast<std::size_t>(cell)];
            auto& sum = sums[static_cast<std::size_t>(cell)];
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
            ++sum[3];
        }
    sortCellsByRule(table, cellOrder, 0, 32767);
    std::vector<Rgb> palette;
    for (int i = 0; i < count; ++i) {
        // The sort is ascending, so the most frequent cell is in the last slot and the palette is
        // read backwards from there.
        const int e = cellOrder[static_cast<std::size_t>(32767 - i)];
        const auto& sum = sums[static_cast<std::size_t>(e)];
        const long long n = sum[3];
        // Adding n / 2 before the division rounds to the nearest value. The test is on the number
        // of pixels and not on the counter, because halving can bring a counter of 1 down to 0. An
        // empty cell is unpacked from its number, five bits per component; the mask keeps the
        // result a byte, as 31 << 4 = 496 becomes 240.
        if (n > 0)
            palette.push_back({int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n)});
        else
            palette.push_back({((e >> 10) << shift) & 255, (((e >> 5) & 31) << shift) & 255, ((e & 31) << shift) & 255});
    }
    return palette;
}

std::vector<Rgb> asRgb(const std::vector<PaletteEntry>& p)
{
    // Rgb has a comparison operator, so whole palettes in this form can be compared with one
    // EXPECT_EQ.
    std::vector<Rgb> out;
    for (const PaletteEntry& e : p)
        out.push_back({e.red, e.green, e.blue});
    return out;
}

std::vector<Rgb> paletteOf(const Bitmap& d, int from, int to)
{
    std::vector<Rgb> out;
    // The range is half open: 246 to 256 reads the last ten entries. The upper bound must not
    // exceed the number of entries the bitmap has.
    for (int i = from; i < to; ++i) {
        const PaletteEntry& e = d.logicalPalette.entries[static_cast<std::size_t>(i)];
        const RgbQuad& q = d.info->bmiColors[static_cast<std::size_t>(i)];
        // EXPECT is used because a fatal assertion cannot leave a function that returns a value. A
        // mismatch is reported and the loop goes on with the logical palette's colour.
        EXPECT_EQ((Rgb{q.rgbRed, q.rgbGreen, q.rgbBlue}), (Rgb{e.red, e.green, e.blue})) << "both copies, entry " << i;
        out.push_back({e.red, e.green, e.blue});
    }
    return out;
}

std::vector<Rgb> halftonePaletteEntries(int from, int to)
{
    std::vector<Rgb> out;
    for (int i = from; i < to; ++i)
        out.push_back({kHalftonePalette[static_cast<std::size_t>(i)].red, kHalftonePalette[static_cast<std::size_t>(i)].green,
                       kHalftonePalette[static_cast<std::size_t>(i)].blue});
    return out;
}

// The fields go in the order mapping, optimised palette, system colours. With the defaults a test
// gets the optimised palette with the system colours requested; at 4 bits that request leaves all
// 16 entries to the picture's own colours.
DepthReductionSettings settings(int mapping, bool ideal = true, bool withSystemColours = true) { return {mapping, ideal, withSystemColours}; }

TEST(PopularityPalette, MostFrequentCellsFirstAndUnusedCellsInTheOrderOfTheSort)
{
    // Three cells of 16-colour targets covering 50, 30 and 20 pixels; the first holds two shades.
    Bitmap d = image24(10, 10, [](int32_t x, int32_t top) {
        // Pixels are numbered in reading order. The two shades of the first 50 both fall into cell
        // 7, 0, 1 at shift 5, 25 pixels each. Their blue mean is (25 * 40 + 25 * 51) / 50 = 45.5,
        // which is rounded up to 46.
        const int n = top * 10 + x;
        return n < 50 ? (n % 2 ? Rgb{250, 10, 40} : Rgb{230, 20, 51}) : n < 80 ? Rgb{70, 200, 100} : Rgb{0, 0, 255};
    });
    const std::vector<Rgb> palette = asRgb(popularityPalette(d, 16, 5, nullptr));
    ASSERT_EQ(palette.size(), 16u);
    EXPECT_EQ(palette[0], (Rgb{240, 15, 46}));   // the mean of the cell's pixels, rounded
    EXPECT_EQ(palette[1], (Rgb{70, 200, 100}));
    EXPECT_EQ(palette[2], (Rgb{0, 0, 255}));
    // The remaining 13 entries are cells without pixels, all with count 0, so they match just when
    // the library's sort treats ties in the same way.
    EXPECT_EQ(palette, popularityPaletteByRule(d, 16, 5));
    // Cells the image cannot reach come out as bytes.
    EXPECT_EQ(asRgb(popularityPalette(d, 256, 4, nullptr)), popularityPaletteByRule(d, 256, 4));
}

TEST(PopularityPalette, CountersHalveWhenOneOverflowsInTheOrderOfThePicture)
{
    // From the top: 3 pixels of B, 65536 of A (the last one halves every counter), 2 of C, the
    // rest A. B counted 3 before the halving and C 2 after it: C ranks above B. (Counted from the
    // bottom, C would be halved and B not.)
    const Rgb A{255, 255, 255}, B{0, 0, 0}, C{128, 0, 0};
    const int32_t w = 300, h = 230;
    Bitmap d = image24(w, h, [&](int32_t x, int32_t top) {
        // When the 65536th A arrives its counter already stands at 65535, so B goes from 3 to 1
        // and A to 32768. The 3459 pixels of A that follow cannot overflow the counter a second
        // time. The final counts rank A, then C with 2, then B with 1.
        const int n = top * w + x;
        return n < 3 ? B : n < 3 + 65536 ? A : n < 3 + 65536 + 2 ? C : A;
    });
    const std::vector<Rgb> palette = asRgb(popularityPalette(d, 3, 4, nullptr));
    EXPECT_EQ(palette, (std::vector<Rgb>{{255, 255, 255}, {128, 0, 0}, {0, 0, 0}}));
}

TEST(PopularityPalette, ManyColoursAsTheRule)
{
    TestNoise noise;
    Bitmap d24 = image24(64, 48, [&](int32_t, int32_t) {
        // A braced list is evaluated from left to right, so red, green and blue take their numbers
        // from the stream in a fixed order. Green stays within 100 to 199 and blue below 40, which
        // crowds the pixels into fewer cells.
        return Rgb{int(noise.next(256)), int(noise.next(100)) + 100, int(noise.next(40))};
    });
    EXPECT_EQ(asRgb(popularityPalette(d24, 236, 4, nullptr)), popularityPaletteByRule(d24, 236, 4));
    std::vector<Rgb> entries;
    for (int i = 0; i < 256; ++i)
        entries.push_back({int(noise.next(256)), int(noise.next(256)), int(noise.next(256))});
    // Indices below 40 leave most of the 256 entries unused. The counting must go by the pixels
    // and not by the palette, and by the colour of an entry and not by its index.
    Bitmap d8 = paletteImage(8, 33, 17, entries, [&](int32_t, int32_t) { return noise.next(40); });
    EXPECT_EQ(asRgb(popularityPalette(d8, 16, 5, nullptr)), popularityPaletteByRule(d8, 16, 5));
}

// A scanned page: white paper, black text with grey edges, a few specks. Reduced with the optimised
// palette, paper and text keep their colours exactly, whatever the mapping.
TEST(PopularityPalette, WhitePaperStaysWhiteAndBlackTextBlack)
{
    TestNoise noise;
    const Bitmap page = image24(240, 160, [&](int32_t x, int32_t top) {
        // Text bands of four rows repeat every 20 rows. Inside a band, columns go in groups of
        // twelve: three grey, then nine black.
        const bool line = top % 20 >= 8 && top % 20 < 12 && x > 10 && x < 230;
        const bool letter = line && (x / 3) % 4 != 0;
        if (letter)
            return Rgb{0, 0, 0};
        if (line)
            return Rgb{110, 110, 110};   // the grey edges of the letters
        if (noise.next(200) == 0)
            return Rgb{int(noise.next(256)), int(noise.next(256)), int(noise.next(256))};
        return Rgb{255, 255, 255};
    });
    struct Case {
        int bits;
        DepthReductionSettings s;
    };
    // The 4-bit cases count with 16-colour cells, the 8-bit ones with finer cells, both without
    // and with the system colours in the palette.
    const Case cases[] = {{4, settings(kMappingFloydSteinberg)},
                          {4, settings(kMappingNearest)},
                          {8, settings(kMappingFloydSteinberg, true, false)},
                          {8, settings(kMappingNearest, true, false)},
                          {8, settings(kMappingFloydSteinberg, true, true)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, mapping " << c.s.mapping << " windows " << c.s.withSystemColours);
        const Bitmap out = loweredDepthCopy(page, c.bits, c.s, nullptr);
        ASSERT_TRUE(out.hasPixels());
        int whiteBefore = 0, whiteAfter = 0, blackBefore = 0, blackAfter = 0;
        for (int32_t top = 0; top < bitmapHeight(page); ++top)
            for (int32_t x = 0; x < bitmapWidth(page); ++x) {
                const Rgb before = colourAt(page, x, top);
                const Rgb after = colourAt(out, x, top);
                whiteBefore += before == Rgb{255, 255, 255};
                blackBefore += before == Rgb{0, 0, 0};
                // The pixels that were white or black before are counted again if their colour is
                // unchanged. Equal totals then mean that none of them moved even by one step.
                whiteAfter += before == Rgb{255, 255, 255} && after == before;
                blackAfter += before == Rgb{0, 0, 0} && after == before;
            }
        EXPECT_EQ(whiteAfter, whiteBefore);
        EXPECT_EQ(blackAfter, blackBefore);
    }
    // The entries themselves: the most frequent cell is the paper, as white as it is.
    EXPECT_EQ(asRgb(popularityPalette(page, 16, 5, nullptr))[0], (Rgb{255, 255, 255}));
    // A speck that falls into the paper's cell is outweighed by the many white pixels there, so
    // the rounded mean stays 255.
    EXPECT_EQ(asRgb(popularityPalette(page, 256, 4, nullptr))[0], (Rgb{255, 255, 255}));
}

TEST(ColourDepth, QsortOrdersCountsAndCarriesTheCellNumbers)
{
    TestNoise noise;
    std::vector<uint16_t> T(32768), N(32768);
    for (std::size_t i = 0; i < T.size(); ++i) {
        T[i] = uint16_t(noise.next(5));   // many equal counts
        N[i] = uint16_t(i);
    }
    // Both sorts work in place, so the second needs its own copy of the unsorted input.
    std::vector<uint16_t> T2 = T, N2 = N;
    sortCellsByCount(T.data(), N.data(), 0, 32767);
    sortCellsByRule(T2, N2, 0, 32767);
    EXPECT_TRUE(std::is_sorted(T.begin(), T.end()));
    // A sorted T alone would accept any order among equal counts. With five values spread over
    // 32768 slots, equal cell numbers show that both sorts made their choices among ties alike.
    EXPECT_EQ(N, N2);
}

// ---- lowering --------------------------------------------------------------------------------

TEST(LowerDepth, OneBitByThresholdOnTheMeanOrTheLuminance)
{
    // 24 bits: the mean of the components; (127,128,128) has mean 127.
    Bitmap greys = image24(2, 1, [](int32_t x, int32_t) { return x == 0 ? Rgb{127, 128, 128} : Rgb{128, 128, 128}; });
    Bitmap out = loweredDepthCopy(greys, 1, settings(kMappingNearest), nullptr);
    ASSERT_TRUE(out.hasPixels());
    EXPECT_EQ(bitmapBitsPerPixel(out), 1);
    EXPECT_EQ(pixelAt(out, 0, 0), 0u);
    // Index 1 starts at a mean of 128. The first pixel adds up to 383, and 383 / 3 is cut to 127,
    // one short of it.
    EXPECT_EQ(pixelAt(out, 1, 0), 1u);
    EXPECT_EQ(paletteOf(out, 0, 2), (std::vector<Rgb>{{0, 0, 0}, {255, 255, 255}}));

    // Palette images: the luminance (30 r + 59 g + 11 b) div 100 of the entry; red 76, green 150.
    for (const int bits : {8, 4}) {
        Bitmap colours = paletteImage(bits, 3, 1, {{255, 0, 0}, {0, 255, 0}, {128, 128, 128}},
                                   [](int32_t x, int32_t) { return uint32_t(x); });
        Bitmap bw = loweredDepthCopy(colours, 1, settings(kMappingNearest), nullptr);
        EXPECT_EQ(pixelAt(bw, 0, 0), 0u) << bits;
        // Green tells the two rules apart: its luminance 150 is above the threshold, while the
        // mean of its components would be 85 and give black. The grey 128 lies exactly on the
        // threshold.
        EXPECT_EQ(pixelAt(bw, 1, 0), 1u) << bits;
        EXPECT_EQ(pixelAt(bw, 2, 0), 1u) << bits;
    }
}

TEST(LowerDepth, NearestColourMapsEveryPixelByTheRule)
{
    TestNoise noise;
    // Enough rows for the work to be shared between threads.
    Bitmap d24 = image24(37, 300, [&](int32_t, int32_t) {
        return Rgb{int(noise.next(256)), int(noise.next(256)), int(noise.next(256))};
    });
    struct Case {
        int bits;
        DepthReductionSettings s;
    };
    const Case cases[] = {{4, settings(kMappingNearest, true)},
                          {4, settings(kMappingNearest, false)},
                          {4, settings(kMappingHalftone, false)},   // no halftone below 256 colours
                          {8, settings(kMappingNearest, true, true)},
                          {8, settings(kMappingNearest, true, false)},
                          {8, settings(kMappingNearest, false)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, palette " << c.s.optimisedPalette << " windows " << c.s.withSystemColours);
        Bitmap out = loweredDepthCopy(d24, c.bits, c.s, nullptr);
        ASSERT_TRUE(out.hasPixels());
        ASSERT_EQ(bitmapBitsPerPixel(out), c.bits);
        for (int32_t top = 0; top < bitmapHeight(d24); ++top)
            for (int32_t x = 0; x < bitmapWidth(d24); ++x) {
                const Rgb colour = colourAt(d24, x, top);
                // The expected index is looked up in the palette the result itself carries, so
                // just the mapping is checked here and the same loop serves each case. The
                // contents of the palettes are checked in the next test.
                ASSERT_EQ(int(pixelAt(out, x, top)), nearestPaletteIndex(out.logicalPalette, colour.r, colour.g, colour.b));
            }
    }
}

TEST(LowerDepth, PalettesOfTheTargets)
{
    TestNoise noise;
    Bitmap d24 = image24(20, 20, [&](int32_t, int32_t) { return Rgb{int(noise.next(256)), 77, int(noise.next(256))}; });

    Bitmap std4 = loweredDepthCopy(d24, 4, settings(kMappingFloydSteinberg, false), nullptr);
    std::vector<Rgb> standard16;
    // The expected colours come from the library's table, so the order of the entries is checked
    // as well as their values.
    for (const PaletteEntry& e : kStandard16Palette)
        standard16.push_back({e.red, e.green, e.blue});
    EXPECT_EQ(paletteOf(std4, 0, 16), standard16);

    Bitmap opt4 = loweredDepthCopy(d24, 4, settings(kMappingFloydSteinberg, true), nullptr);
    EXPECT_EQ(paletteOf(opt4, 0, 16), popularityPaletteByRule(d24, 16, 5));

    // With the Windows colours: the first and last ten entries are the system colours.
    Bitmap win = loweredDepthCopy(d24, 8, settings(kMappingFloydSteinberg, true, true), nullptr);
    EXPECT_EQ(paletteOf(win, 0, 10), halftonePaletteEntries(0, 10));
    EXPECT_EQ(paletteOf(win, 246, 256), halftonePaletteEntries(246, 256));
    // Twenty of the 256 entries are taken by the system colours, so the picture's cells are ranked
    // for the 236 places between them. Entry 10 is therefore the most frequent cell.
    EXPECT_EQ(paletteOf(win, 10, 246), popularityPaletteByRule(d24, 236, 4));

    Bitmap noWin = loweredDepthCopy(d24, 8, settings(kMappingFloydSteinberg, true, false), nullptr);
    EXPECT_EQ(paletteOf(noWin, 0, 256), popularityPaletteByRule(d24, 256, 4));

    // The system colours are requested here too, but the standard palette is taken whole from the
    // halftone table.
    Bitmap std8 = loweredDepthCopy(d24, 8, settings(kMappingNearest, false, true), nullptr);
    EXPECT_EQ(paletteOf(std8, 0, 256), halftonePaletteEntries(0, 256));
}

TEST(LowerDepth, OrderedHalftoneFromTheTopLeftOfThePicture)
{
    // Ten rows, so that a pattern laid from the bottom would differ from one laid from the top;
    // every remainder of 51 in each component.
    Bitmap d = image24(51, 10, [](int32_t x, int32_t top) { return Rgb{x * 5, (x * 3 + top * 7) % 256, 255 - x * 4}; });
    Bitmap out = loweredDepthCopy(d, 8, settings(kMappingHalftone, false), nullptr);
    ASSERT_TRUE(out.hasPixels());
    EXPECT_EQ(paletteOf(out, 0, 256), halftonePaletteEntries(0, 256));
    for (int32_t top = 0; top < 10; ++top)
        for (int32_t x = 0; x < 51; ++x) {
            // The threshold table is stored by columns: eight entries for column 0, then eight for
            // column 1. The pattern repeats every eight pixels both ways.
            const int t = kHalftoneThresholds[static_cast<std::size_t>(8 * (x % 8) + top % 8)];
            const Rgb c = colourAt(d, x, top);
            // Each component has six levels, 51 apart. A value of 130 is level 2 with remainder
            // 28, so a threshold of 25 raises it to 3 and one of 38 leaves it at 2. At 255 the
            // remainder is 0, so the level stays at 5.
            auto level = [t](int v) { return v / 51 + (v % 51 > t ? 1 : 0); };
            // Red counts in ones, green in sixes and blue in thirty-sixes, which numbers the 216
            // cells from 0 to 215. The table then turns a cell into a palette entry: grey 51 is
            // level 1 throughout, cell 1 + 6 + 36 = 43, and belongs to entry 67.
            const int cell = level(c.r) + 6 * level(c.g) + 36 * level(c.b);
            ASSERT_EQ(int(pixelAt(out, x, top)), kCubeCellToHalftoneEntry[static_cast<std::size_t>(cell)]) << x << "," << top;
        }

    struct Case {
        int grey;
        std::vector<uint32_t> firstColumn;   // rows 0 … 7 of column 0
        uint32_t secondColumnTop;
    };
    const Case cases[] = {
        // 25 rises to the grey 51 (entry 67) where the threshold is below 25: thresholds of column
        // 0 are 0 38 9 47 2 40 11 50, of column 1 at the top 25 (not below).
        {25, {67, 0, 67, 0, 67, 0, 67, 0}, 0},
        {51, {67, 67, 67, 67, 67, 67, 67, 67}, 67},   // a whole level is never raised
        {0, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {255, {255, 255, 255, 255, 255, 255, 255, 255}, 255},
    };
    // Fatal, because the expected columns above use entry 67 as grey 51 and would mean nothing if
    // it held another colour.
    ASSERT_EQ(halftonePaletteEntries(67, 68), (std::vector<Rgb>{{51, 51, 51}}));
    for (const Case& c : cases) {
        Bitmap grey = image24(2, 8, [&](int32_t, int32_t) { return Rgb{c.grey, c.grey, c.grey}; });
        Bitmap g = loweredDepthCopy(grey, 8, settings(kMappingHalftone, false), nullptr);
        for (int32_t top = 0; top < 8; ++top)
            EXPECT_EQ(pixelAt(g, 0, top), c.firstColumn[static_cast<std::size_t>(top)]) << c.grey << " row " << top;
        EXPECT_EQ(pixelAt(g, 1, 0), c.secondColumnTop) << c.grey;
    }
}

TEST(LowerDepth, FloydSteinbergForEveryTarget)
{
    // The mapping itself is checked against its rule in FloydSteinbergTest; here the way there: a 24-bit
    // image whose colours are all standard colours comes out exactly.
    Bitmap d = image24(9, 5, [](int32_t x, int32_t top) {
        // The sums run from 0 to 20, so the remainder reaches all 16 entries. Each pixel matches
        // an entry exactly and leaves no error to pass on to its neighbours.
        const PaletteEntry& e = kStandard16Palette[static_cast<std::size_t>((x + 3 * top) % 16)];
        return Rgb{e.red, e.green, e.blue};
    });
    Bitmap out = loweredDepthCopy(d, 4, settings(kMappingFloydSteinberg, false), nullptr);
    for (int32_t top = 0; top < 5; ++top)
        for (int32_t x = 0; x < 9; ++x)
            EXPECT_EQ(int(pixelAt(out, x, top)), (x + 3 * top) % 16);
    // 1 bit with the halftone chosen (it cannot be chosen there) diffuses as well.
    Bitmap grey = image24(6, 6, [](int32_t, int32_t) { return Rgb{128, 128, 128}; });
    Bitmap fs = loweredDepthCopy(grey, 1, settings(kMappingFloydSteinberg), nullptr);
    Bitmap ht = loweredDepthCopy(grey, 1, settings(kMappingHalftone), nullptr);
    for (int32_t top = 0; top < 6; ++top)
        for (int32_t x = 0; x < 6; ++x)
            EXPECT_EQ(pixelAt(fs, x, top), pixelAt(ht, x, top));
}

TEST(LowerDepth, OnlyLowerDepthsOfKnownImages)
{
    // The target must be below the current depth: the same depth, a higher one and an empty bitmap
    // each give a result without pixels.
    Bitmap d8 = makeBitmap(4, 4, 8, nullptr, 0);
    EXPECT_FALSE(loweredDepthCopy(d8, 8, settings(kMappingNearest), nullptr).hasPixels());
    EXPECT_FALSE(loweredDepthCopy(d8, 24, settings(kMappingNearest), nullptr).hasPixels());
    EXPECT_FALSE(loweredDepthCopy(Bitmap{}, 1, settings(kMappingNearest), nullptr).hasPixels());
    Bitmap d4 = makeBitmap(4, 4, 4, nullptr, 0);
    EXPECT_FALSE(loweredDepthCopy(d4, 8, settings(kMappingNearest), nullptr).hasPixels());
    EXPECT_TRUE(loweredDepthCopy(d4, 1, settings(kMappingNearest), nullptr).hasPixels());

    Bitmap keep = makeBitmap(4, 4, 8, nullptr, 0);
    const uint8_t* pixels = keep.pixelData;
    EXPECT_FALSE(lowerDepth(keep, 8, settings(kMappingNearest), nullptr));
    // A refused change in place must leave the bitmap with the same pixel buffer, not an equal
    // copy.
    EXPECT_EQ(keep.pixelData, pixels);
}

// ---- raising ---------------------------------------------------------------------------------

TEST(RaiseDepth, KeepsEveryColour)
{
    TestNoise noise;
    std::vector<Rgb> entries;
    for (int i = 0; i < 256; ++i)
        entries.push_back({int(noise.next(256)), int(noise.next(256)), int(noise.next(256))});
    struct Case {
        int from, to;
    };
    // All six ways up between 1, 4, 8 and 24 bits. The width of 13 does not fill whole bytes at 1
    // or 4 bits, so the last byte of a row is covered too.
    for (const Case c : {Case{1, 4}, Case{1, 8}, Case{1, 24}, Case{4, 8}, Case{4, 24}, Case{8, 24}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        const int n = 1 << c.from;
        // An image's own palette, not black and white.
        Bitmap d = paletteImage(c.from, 13, 7, {entries.begin(), entries.begin() + n},
                             [&](int32_t, int32_t) { return noise.next(uint32_t(n)); });
        Bitmap up = raisedDepthCopy(d, c.to, 99, nullptr);
        ASSERT_TRUE(up.hasPixels());
        ASSERT_EQ(bitmapBitsPerPixel(up), c.to);
        for (int32_t top = 0; top < 7; ++top)
            for (int32_t x = 0; x < 13; ++x)
                ASSERT_EQ(colourAt(up, x, top), colourAt(d, x, top)) << x << "," << top;
    }
}

TEST(RaiseDepth, IndicesAndTheNewPaletteEntries)
{
    // The empty list keeps the standard colours, so the first 16 entries have known contents
    // before and after.
    Bitmap d4 = paletteImage(4, 5, 2, {}, [](int32_t x, int32_t top) { return uint32_t(x * 3 + top) % 16; });
    Bitmap d8 = raisedDepthCopy(d4, 8, 7, nullptr);
    for (int32_t top = 0; top < 2; ++top)
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(pixelAt(d8, x, top), pixelAt(d4, x, top));
    EXPECT_EQ(paletteOf(d8, 0, 16), paletteOf(d4, 0, 16));
    // Random colours beyond, multiples of 4, drawn from the seed.
    const std::vector<Rgb> extra = paletteOf(d8, 16, 256);
    for (const Rgb& c : extra)
        EXPECT_TRUE(c.r % 4 == 0 && c.g % 4 == 0 && c.b % 4 == 0 && c.r <= 252 && c.g <= 252 && c.b <= 252);
    // Equal extra entries are possible, so the check asks for more than 200 of the 240 to differ
    // from the first instead of demanding distinct colours.
    EXPECT_GT(std::count_if(extra.begin(), extra.end(), [&](const Rgb& c) { return !(c == extra[0]); }), 200);
    EXPECT_EQ(paletteOf(raisedDepthCopy(d4, 8, 7, nullptr), 16, 256), extra);
    // The seed is the third argument. Seed 7 has to give the same colours again, and seed 8
    // others.
    EXPECT_NE(paletteOf(raisedDepthCopy(d4, 8, 8, nullptr), 16, 256), extra);

    // From 1 bit: the two colours at the first and the last entry.
    Bitmap d1 = paletteImage(1, 9, 1, {}, [](int32_t x, int32_t) { return uint32_t(x % 2); });
    for (const int bits : {4, 8}) {
        Bitmap up = raisedDepthCopy(d1, bits, 1, nullptr);
        // The last entry is 15 at 4 bits and 255 at 8 bits, so index 1 of the source has to become
        // 15 or 255.
        const uint32_t last = (1u << bits) - 1;
        for (int32_t x = 0; x < 9; ++x)
            EXPECT_EQ(pixelAt(up, x, 0), x % 2 ? last : 0u);
        EXPECT_EQ(paletteOf(up, 0, 1), (std::vector<Rgb>{{0, 0, 0}}));
        EXPECT_EQ(paletteOf(up, int(last), int(last) + 1), (std::vector<Rgb>{{255, 255, 255}}));
    }
}

TEST(RaiseDepth, RoundTripFourEightFourKeepsAStandardPicture)
{
    Bitmap d4 = paletteImage(4, 7, 5, {}, [](int32_t x, int32_t top) { return uint32_t(x + 2 * top) % 16; });
    Bitmap d8 = d4.clone();
    // The in-place form takes the progress before the seed, while raisedDepthCopy takes the seed
    // first.
    ASSERT_TRUE(raiseDepth(d8, 8, nullptr, 5));
    Bitmap back = d8.clone();
    // The standard palette and nearest colour bring each index back. An optimised palette would
    // order its entries by frequency, and equal colours would then have other indices.
    ASSERT_TRUE(lowerDepth(back, 4, settings(kMappingNearest, false), nullptr));
    EXPECT_EQ(paletteOf(back, 0, 16), paletteOf(d4, 0, 16));
    for (int32_t top = 0; top < 5; ++top)
        for (int32_t x = 0; x < 7; ++x)
            EXPECT_EQ(pixelAt(back, x, top), pixelAt(d4, x, top));
}

TEST(RaiseDepth, ProgressPerRowFromZeroBackToZero)
{
    Bitmap d = makeBitmap(3, 50, 8, nullptr, 0);
    RecordingProgress progress;
    ASSERT_TRUE(raiseDepth(d, 24, &progress, 1));
    // Fatal, because the checks below read the last but one value and would run outside a shorter
    // list.
    ASSERT_GE(progress.values.size(), 3u);
    EXPECT_EQ(progress.values.front(), 0);
    EXPECT_EQ(progress.values[progress.values.size() - 2], 100);
    EXPECT_EQ(progress.values.back(), 0);
    // The closing 0 is left out of the range, since it follows 100 and would break the rising
    // order.
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end() - 1));
}

TEST(RaiseDepth, NothingAboveTwentyFourBits)
{
    Bitmap d = makeBitmap(3, 3, 24, nullptr, 0);
    EXPECT_FALSE(raisedDepthCopy(d, 24, 1, nullptr).hasPixels());
    Bitmap d8 = makeBitmap(3, 3, 8, nullptr, 0);
    EXPECT_FALSE(raisedDepthCopy(d8, 4, 1, nullptr).hasPixels());
    // Raising to the same depth is refused as well, and the bitmap keeps its 8 bits.
    EXPECT_FALSE(raiseDepth(d8, 8, nullptr, 1));
    EXPECT_EQ(bitmapBitsPerPixel(d8), 8);
}

} // namespace
