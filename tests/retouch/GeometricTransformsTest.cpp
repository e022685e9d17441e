// Every geometric operation against its rule written out pixel by pixel, on small images of each
// depth whose widths leave the last byte and the last word of a row unfilled. Pixels are addressed
// from the top of the picture, as the user sees them.

#include "retouch/Crop.h"
#include "retouch/FlipsAndTurns.h"
#include "retouch/FreeRotation.h"
#include "retouch/NearestColour.h"
#include "retouch/Resize.h"
#include "retouch/RetouchCommands.h"
#include "retouch/RetouchFixtures.h"
#include "support/RecordingProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// --- the rules, pixel by pixel ---

Bitmap refFlipHorizontally(const Bitmap& s)
{
    const int32_t W = bitmapWidth(s), H = bitmapHeight(s);
    Bitmap d = blankLike(s, W, H);
    // Runs over new pixels and fetches the mirrored old one; in an odd width the middle column
    // fetches itself.
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            put(d, x, y, at(s, W - 1 - x, y));
    return d;
}

Bitmap refFlipVertically(const Bitmap& s)
{
    const int32_t H = bitmapHeight(s);
    Bitmap d = blankLike(s, bitmapWidth(s), H);
    // Copies whole rows with their padding, which relies on the new image having the same width
    // and so the same stride. Mirroring gives the same result whichever end the rows are counted
    // from.
    for (int32_t m = 0; m < H; ++m)
        std::memcpy(d.row(H - 1 - m), s.row(m), static_cast<std::size_t>(s.stride));
    return d;
}

// Old pixel (x, y) goes to where(x, y) in an image of w × h.
using Where = std::function<std::pair<int32_t, int32_t>(int32_t, int32_t)>;

Bitmap refMove(const Bitmap& s, int32_t w, int32_t h, const Where& where)
{
    // Goes from old pixels to new ones, so where must hit each place of the w × h image exactly
    // once. A place it missed would keep the blank value, and one outside would be written past
    // the image.
    Bitmap d = blankLike(s, w, h);
    for (int32_t y = 0; y < bitmapHeight(s); ++y)
        for (int32_t x = 0; x < bitmapWidth(s); ++x) {
            const auto [nx, ny] = where(x, y);
            put(d, nx, ny, at(s, x, y));
        }
    return d;
}

Bitmap refRotateLeft(const Bitmap& s)
{
    // The old row becomes the new column, and columns counted from the right become rows. In a 5 ×
    // 3 picture the top right pixel (4, 0) lands at (0, 0).
    const int32_t W = bitmapWidth(s);
    return refMove(s, bitmapHeight(s), W, [&](int32_t x, int32_t y) { return std::pair{y, W - 1 - x}; });
}

Bitmap refRotateRight(const Bitmap& s)
{
    // The mirror of the left turn: in a 5 × 3 picture the top left pixel (0, 0) lands at (2, 0).
    const int32_t H = bitmapHeight(s);
    return refMove(s, H, bitmapWidth(s), [&](int32_t x, int32_t y) { return std::pair{H - 1 - y, x}; });
}

Bitmap refRotate180(const Bitmap& s)
{
    const int32_t W = bitmapWidth(s), H = bitmapHeight(s);
    return refMove(s, W, H, [&](int32_t x, int32_t y) { return std::pair{W - 1 - x, H - 1 - y}; });
}

Bitmap refCrop(const Bitmap& s, const Rect& c)
{
    // Right and bottom are exclusive. Nothing is clipped here, so the caller must pass a rectangle
    // that already lies on the picture.
    Bitmap d = blankLike(s, c.right - c.left, c.bottom - c.top);
    for (int32_t y = 0; y < c.bottom - c.top; ++y)
        for (int32_t x = 0; x < c.right - c.left; ++x)
            put(d, x, y, at(s, c.left + x, c.top + y));
    return d;
}

// Halves go to the even neighbour (2.5 to 2, 3.5 to 4) under the default rounding mode, which
// nearbyint follows.
long double roundHalfEven(long double v) { return std::nearbyint(v); }

Bitmap refRotate(const Bitmap& s, long double angle, int direction, uint32_t background)
{
    // Direction 1 turns right, which is the same as a negative angle to the left; the rest of the
    // function knows only one sense.
    if (direction == 1)
        angle = -angle;
    const long double theta = 3.141592653589793238462643383279502884L * angle / 180.0L;
    const long double sn = std::sin(theta), cs = std::cos(theta);
    const int32_t W = bitmapWidth(s), H = bitmapHeight(s);
    // The longer half of an odd side lies on the positive side: a width of 13 splits into 6 and 7,
    // so the corners still span all 13.
    const int32_t hw = W / 2, hh = H / 2, hw2 = W - hw, hh2 = H - hh;
    const int32_t corners[4][2] = {{hw2, -hh}, {hw2, hh2}, {-hw, hh2}, {-hw, -hh}};
    long double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const auto& k : corners) {
        // Each corner is rounded before the extremes are taken, and that fixes the new size. For
        // 100 × 60 at 45 degrees, (50, -30) gives x = 80 × 0.7071 = 56.57, so 57; the opposite
        // corner gives -57, and the width is 114.
        const long double x = roundHalfEven(k[0] * cs - k[1] * sn);
        const long double y = roundHalfEven(k[0] * sn + k[1] * cs);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const auto nw = static_cast<int32_t>(maxX - minX), nh = static_cast<int32_t>(maxY - minY);
    Bitmap d = blankLike(s, nw, nh);
    // The background is a colour; a picture with a colour table gets its nearest entry.
    const uint32_t fill = s.hasPalette ? static_cast<uint32_t>(nearestPaletteIndex(s.logicalPalette, background & 0xFF,
                                                                                   (background >> 8) & 0xFF,
                                                                                   (background >> 16) & 0xFF))
                                       : background;
    // Goes from new pixels back to old ones, so every new pixel gets a value and rounding leaves
    // no holes. Both pictures are counted from their centre, halved by integer division; rounding
    // also absorbs the tiny error of a cosine that should be 0 at 90 degrees.
    for (int32_t j = 0; j < nh; ++j)
        for (int32_t i = 0; i < nw; ++i) {
            const int32_t u = i - nw / 2, v = j - nh / 2;
            const auto sx = static_cast<int32_t>(roundHalfEven(u * cs - v * sn)) + W / 2;
            const auto sy = static_cast<int32_t>(roundHalfEven(u * sn + v * cs)) + H / 2;
            put(d, i, j, (sx >= 0 && sx < W && sy >= 0 && sy < H) ? at(s, sx, sy) : fill);
        }
    return d;
}

// Memory rows, as the scaling rule counts them.
Bitmap refResize(const Bitmap& s, int32_t newWidth, int32_t newHeight, bool interpolate)
{
    const int32_t W = bitmapWidth(s), H = bitmapHeight(s);
    // Steps are old pixels per new pixel in 1/1024ths, cut down to whole numbers. Cutting down
    // keeps the last index inside: 13 made 31 gives 429, and 30 × 429 >> 10 = 12. The new sides
    // must not be 0.
    const int32_t stepX = (W * 1024) / newWidth, stepY = (H * 1024) / newHeight;
    Bitmap d = blankLike(s, newWidth, newHeight);
    if (bitmapBitsPerPixel(s) == 1 && (newWidth < W || newHeight < H)) {
        // Made smaller, two colours: the darker one where at least min(1/2, 1/k) of the old pixels a
        // new one covers have it (k the longest side of those blocks).
        const auto block = [](int32_t n, int32_t count, int32_t step, int32_t old) {
            // A block runs to where the next one starts, and the last is stretched to the old
            // edge. For 13 made 6 the step is 2218, giving [0, 2), [2, 4), [4, 6), [6, 8), [8, 10)
            // and [10, 13). A side that is not made smaller keeps blocks of one pixel.
            const int32_t first = (n * step) >> 10;
            int32_t end = first + 1;
            if (count < old)
                end = std::max(end, n + 1 < count ? ((n + 1) * step) >> 10 : old);
            return std::pair{first, end};
        };
        // The longest side is sought over both axes of the whole picture first, so that one
        // threshold applies to every block.
        int32_t longest = 1;
        for (int32_t x = 0; x < newWidth; ++x) {
            const auto [a, b] = block(x, newWidth, stepX, W);
            longest = std::max(longest, b - a);
        }
        for (int32_t y = 0; y < newHeight; ++y) {
            const auto [a, b] = block(y, newHeight, stepY, H);
            longest = std::max(longest, b - a);
        }
        // Brightness in thousandths with the usual weights for red, green and blue. With equal
        // brightness, entry 0 counts as the ink.
        const auto lum = [&](int i) {
            const PaletteEntry& e = s.logicalPalette.entries[static_cast<std::size_t>(i)];
            return 299 * e.red + 587 * e.green + 114 * e.blue;
        };
        const uint32_t ink = lum(1) < lum(0) ? 1 : 0;
        for (int32_t y = 0; y < newHeight; ++y)
            for (int32_t x = 0; x < newWidth; ++x) {
                const auto [x0, x1] = block(x, newWidth, stepX, W);
                const auto [y0, y1] = block(y, newHeight, stepY, H);
                int inked = 0;
                for (int32_t v = y0; v < y1; ++v)
                    for (int32_t u = x0; u < x1; ++u)
                        inked += getPixel(s, u, v) == ink;
                const double area = double(x1 - x0) * (y1 - y0);
                // A line one pixel wide through a 3 × 3 block covers 3 of 9 pixels, exactly the
                // 1/3 asked for, so it survives. The 1e-9 keeps floating-point error from turning
                // such a tie into a miss.
                setPixel(d, x, y, inked >= std::min(0.5, 1.0 / longest) * area - 1e-9 ? ink : 1 - ink);
            }
        return d;
    }
    // One smaller side is enough to rule out blending; all else, colour tables included, copies
    // the nearest pixel, since mixing palette indices would give unrelated colours.
    const bool bilinear = bitmapBitsPerPixel(s) == 24 && interpolate && newWidth >= W && newHeight >= H;
    for (int32_t y = 0; y < newHeight; ++y)
        for (int32_t x = 0; x < newWidth; ++x) {
            const int32_t ax = (x * stepX) >> 10, ay = (y * stepY) >> 10;
            if (!bilinear) {
                setPixel(d, x, y, getPixel(s, ax, ay));
                continue;
            }
            const uint32_t fx = static_cast<uint32_t>(x * stepX) & 1023, fy = static_cast<uint32_t>(y * stepY) & 1023;
            // In the last column and row there is no further neighbour, so the edge pixel is
            // blended with itself.
            const int32_t ax2 = std::min(ax + 1, W - 1), ay2 = std::min(ay + 1, H - 1);
            const uint32_t p00 = getPixel(s, ax, ay), p10 = getPixel(s, ax2, ay);
            const uint32_t p01 = getPixel(s, ax, ay2), p11 = getPixel(s, ax2, ay2);
            uint32_t value = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                auto c = [&](uint32_t p) { return (p >> shift) & 0xFF; };
                // The weights add up to 1023 but the shift divides by 1024, so each of the two
                // passes loses a little: 255 becomes 254, then 253. The fast version has to lose
                // the same.
                const uint32_t top = ((1023 - fx) * c(p00) + fx * c(p10)) >> 10;
                const uint32_t bottom = ((1023 - fx) * c(p01) + fx * c(p11)) >> 10;
                value |= (((top * (1023 - fy) + bottom * fy) >> 10) & 0xFF) << shift;
            }
            setPixel(d, x, y, value);
        }
    return d;
}

// --- each operation on each depth ---

struct Operation {
    const char* name;
    // The version under test; it also reports to a progress sink, which the rule does without.
    std::function<Bitmap(const Bitmap&, ProgressSink*)> fast;
    std::function<Bitmap(const Bitmap&)> rule;
};

// Lies within both tested widths and the height of 9. Its left edge at 3 falls inside a byte at 1
// and 4 bits, so those rows cannot be copied byte for byte.
const Rect kCut{3, 2, 12, 6};

// Both functions of an entry must be given the same arguments. The sizes are chosen against
// sources of 13 × 9 and 19 × 9: 31 × 17 and 29 × 23 enlarge both, 6 × 4 shrinks both, and 40 × 5
// does one on each axis.
const Operation kOperations[] = {
    {"FlipH", flipHorizontally, refFlipHorizontally},
    {"FlipV", flipVertically, refFlipVertically},
    {"RotLeft", rotateLeft, refRotateLeft},
    {"RotRight", rotateRight, refRotateRight},
    {"Rot180", rotate180, refRotate180},
    {"Crop", [](const Bitmap& s, ProgressSink* p) { return cropImage(s, kCut, p); },
     [](const Bitmap& s) { return refCrop(s, kCut); }},
    {"Rotate30Left", [](const Bitmap& s, ProgressSink* p) { return rotateByAngle(s, 30.0L, 0, 0x0A0B0C, p); },
     [](const Bitmap& s) { return refRotate(s, 30.0L, 0, 0x0A0B0C); }},
    {"Rotate123Right", [](const Bitmap& s, ProgressSink* p) { return rotateByAngle(s, 123.45L, 1, 1, p); },
     [](const Bitmap& s) { return refRotate(s, 123.45L, 1, 1); }},
    {"Enlarge", [](const Bitmap& s, ProgressSink* p) { return resizeImage(s, 31, 17, true, p); },
     [](const Bitmap& s) { return refResize(s, 31, 17, true); }},
    {"Shrink", [](const Bitmap& s, ProgressSink* p) { return resizeImage(s, 6, 4, true, p); },
     [](const Bitmap& s) { return refResize(s, 6, 4, true); }},
    {"WiderButLower", [](const Bitmap& s, ProgressSink* p) { return resizeImage(s, 40, 5, true, p); },
     [](const Bitmap& s) { return refResize(s, 40, 5, true); }},
    {"EnlargeNearest", [](const Bitmap& s, ProgressSink* p) { return resizeImage(s, 29, 23, false, p); },
     [](const Bitmap& s) { return refResize(s, 29, 23, false); }},
};

TEST(GeometricTransforms, EveryOperationOnEveryDepthFollowsItsRule)
{
    for (const int bits : {1, 4, 8, 24}) {
        for (const int32_t width : {13, 19}) {
            // The width doubles as the seed of the pattern, so the two sources differ in content
            // as well as in size.
            const Bitmap source = patterned(width, 9, bits, static_cast<uint32_t>(width));
            for (const Operation& op : kOperations) {
                SCOPED_TRACE(std::string(op.name) + " at " + std::to_string(bits) + " bits, width " +
                             std::to_string(width));
                RecordingProgress progress;
                const Bitmap fast = op.fast(source, &progress);
                const Bitmap rule = op.rule(source);
                // An ASSERT here ends the whole test, so the remaining operations and depths are
                // not tried after a result without pixels.
                ASSERT_TRUE(fast.hasPixels());
                EXPECT_TRUE(sameImage(fast, rule));
                ASSERT_FALSE(progress.values.empty());
                // These operations report 0 at the start and 0 again at the end, unlike the
                // dither, which finishes on 100.
                EXPECT_EQ(progress.values.front(), 0);
                EXPECT_EQ(progress.values.back(), 0);
            }
        }
    }
}

// Images large enough to be shared between both cores give the same pixels as the rule.
TEST(GeometricTransforms, LargeImagesOnBothCoresFollowTheRule)
{
    // Odd sizes, so that neither rows nor columns split evenly and each 24-bit row ends in
    // padding.
    const Bitmap source = patterned(1201, 1203, 24, 7);
    EXPECT_TRUE(sameImage(rotateByAngle(source, 30.0L, 0, 0xFFFFFF, nullptr), refRotate(source, 30.0L, 0, 0xFFFFFF)));
    EXPECT_TRUE(sameImage(resizeImage(source, 1801, 1805, true, nullptr), refResize(source, 1801, 1805, true)));
    EXPECT_TRUE(sameImage(rotateLeft(source, nullptr), refRotateLeft(source)));
    const Bitmap grey = patterned(3001, 1500, 8, 3);
    EXPECT_TRUE(sameImage(rotateRight(grey, nullptr), refRotateRight(grey)));
    EXPECT_TRUE(sameImage(rotateLeft(grey, nullptr), refRotateLeft(grey)));
    EXPECT_TRUE(sameImage(flipHorizontally(grey, nullptr), refFlipHorizontally(grey)));
}

// --- what the user sees ---

// A two-colour form made smaller keeps every line and tick mark of one pixel: here the ticks of a
// comb row every 7 pixels and a line, 1179 pixels wide made 900, as a 150-dpi IBAN row.
TEST(GeometricTransforms, AShrunkTwoColourPictureKeepsItsThinLines)
{
    const int32_t W = 1179, H = 60;
    Bitmap d = makeBitmap(W, H, 1, nullptr, 0);
    setPaletteEntry(d, 0, 0, 0, 0);
    setPaletteEntry(d, 1, 255, 255, 255);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            put(d, x, y, 1);
    // 168 ticks, at 3, 10 and so on up to 1172. Reduced, they stand about 5.3 pixels apart, so a
    // search one pixel to either side cannot take a neighbour for the tick sought.
    std::vector<int32_t> ticks;
    for (int32_t x = 3; x < W - 3; x += 7) {
        ticks.push_back(x);
        for (int32_t y = 20; y < 40; ++y)
            put(d, x, y, 0);
    }
    for (int32_t x = 0; x < W; ++x)
        put(d, x, 40, 0);   // the base line
    // The steps are 1341 and 1335, so blocks are 1 or 2 pixels long and the threshold is one half.
    // A tick filling one column of a 2 × 2 block has 2 of 4 pixels and stays.
    const int32_t newWidth = 900, newHeight = 46;
    const Bitmap small = resizeImage(d, newWidth, newHeight, true, nullptr);
    ASSERT_TRUE(small.hasPixels());
    // Each tick where the picture's map puts it, within a pixel, and nothing between two ticks.
    const int32_t row = 25 * newHeight / H;
    // 25 × 46 / 60 gives row 19, well inside the height of the ticks and clear of the base line.
    int found = 0;
    for (const int32_t x : ticks) {
        const auto place = static_cast<int32_t>((x + 0.5) * newWidth / W);
        bool ink = false;
        for (int32_t c = place - 1; c <= place + 1; ++c)
            ink = ink || at(small, c, row) == 0;
        found += ink;
    }
    EXPECT_EQ(found, static_cast<int>(ticks.size()));
    // Counts the starts of runs, which catches what the search above cannot: two ticks merged into
    // one, or ink where no tick was.
    int inkRuns = 0;
    for (int32_t c = 0; c < newWidth; ++c)
        inkRuns += at(small, c, row) == 0 && (c == 0 || at(small, c - 1, row) != 0);
    EXPECT_EQ(inkRuns, static_cast<int>(ticks.size()));
    // The base line is whole.
    bool lineWhole = false;
    for (int32_t r = 0; r < newHeight && !lineWhole; ++r) {
        int32_t inked = 0;
        for (int32_t c = 0; c < newWidth; ++c)
            inked += at(small, c, r) == 0;
        lineWhole = inked == newWidth;
    }
    EXPECT_TRUE(lineWhole);
}

// A picture with one dark pixel near its top left corner.
Bitmap markedPicture(int bits, int32_t w, int32_t h)
{
    // Sets the pixel value 1 and no colours, because the tests using it compare values only.
    Bitmap d = makeBitmap(w, h, bits, nullptr, 0);
    put(d, 1, 0, 1);
    return d;
}

TEST(GeometricTransforms, TurnsGoTheWayTheUserSeesAtEveryDepth)
{
    for (const int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        const Bitmap d = markedPicture(bits, 5, 3);
        // Counter-clockwise, the top edge becomes the left edge: (1, 0) goes to (0, 3).
        EXPECT_EQ(at(rotateLeft(d, nullptr), 0, 3), 1u);
        // The top edge becomes the right one: with a height of 3, (1, 0) goes to (2, 1).
        EXPECT_EQ(at(rotateRight(d, nullptr), 2, 1), 1u);
        // The free rotation must agree with the quarter turn. New (0, 3) lies at (-1, 1) from its
        // centre, which leads back to old (1, 0).
        EXPECT_EQ(at(rotateByAngle(d, 90.0L, 0, 0, nullptr), 0, 3), 1u);
        // The crop takes the rows the user selected: the top one.
        EXPECT_EQ(at(cropImage(d, Rect{1, 0, 2, 1}, nullptr), 0, 0), 1u);
    }
}

TEST(GeometricTransforms, NinetyLeftThenTwoSeventyLeftGivesTheImageBack)
{
    const Bitmap start = patterned(23, 11, 4);
    // The two turns add up to a full circle, so any pixel lost or shifted in either shows as a
    // difference from the start.
    RotateChoice left90{false, RotateAngle::Deg90};
    RotateChoice left270{false, RotateAngle::Deg270};
    const Bitmap turned = rotateImage(start, left90, nullptr);
    EXPECT_TRUE(sameImage(rotateImage(turned, left270, nullptr), start));
    // "180" ignores the direction.
    RotateChoice half{false, RotateAngle::Deg180};
    const Bitmap a = rotateImage(start, half, nullptr);
    half.right = true;
    EXPECT_TRUE(sameImage(a, rotateImage(start, half, nullptr)));
}

// One free rotation with its expected size; a negative background count means only that some
// pixels must be left uncovered.
struct FreeCase {
    int32_t w, h;
    double angle;
    int direction;
    int32_t newW, newH;
    int background;   // pixels left uncovered
};

TEST(GeometricTransforms, FreeRotationSizesAndBackground)
{
    // For an even width of 100 the offsets run from -50 to 49. A turn by 90 degrees maps one side
    // to 1 to 100, and 100 is off the picture, hence one line of background. For 101 they run from
    // -50 to 50, which mirrors onto itself and leaves none.
    const FreeCase cases[] = {
        {100, 60, 90, 0, 60, 100, 60},   // one row of background
        {100, 60, 90, 1, 60, 100, 100},  // one column
        {101, 61, 90, 0, 61, 101, 0},
        {100, 60, 45, 0, 114, 114, -1},  // corners
        {100, 60, 0.01, 0, 100, 60, 0},
    };
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " by " + std::to_string(c.angle));
        Bitmap d = makeBitmap(c.w, c.h, 8, nullptr, 0);
        // The whole picture holds 7, so a 0 in the result cannot have been taken from it and must
        // be background.
        std::memset(d.pixelData, 7, static_cast<std::size_t>(d.stride) * static_cast<std::size_t>(c.h));
        const Bitmap r = rotateByAngle(d, c.angle, c.direction, 0, nullptr);
        ASSERT_EQ(bitmapWidth(r), c.newW);
        ASSERT_EQ(bitmapHeight(r), c.newH);
        int background = 0;
        for (int32_t y = 0; y < c.newH; ++y)
            for (int32_t x = 0; x < c.newW; ++x)
                background += at(r, x, y) == 0;
        if (c.background >= 0)
            EXPECT_EQ(background, c.background);
        else
            EXPECT_GT(background, 0);
    }
}

TEST(GeometricTransforms, BilinearEnlargingOfWhiteGives253)
{
    Bitmap d = makeBitmap(10, 10, 24, nullptr, 0);
    std::memset(d.pixelData, 255, static_cast<std::size_t>(d.stride) * 10);
    const Bitmap big = resizeImage(d, 20, 20, true, nullptr);
    // The step is 512, so new pixel 5 sits halfway between old pixels 2 and 3. The blend loses 1
    // in each pass, 255 to 254 to 253, which is 0xFD.
    EXPECT_EQ(at(big, 5, 5), 0xFDFDFDu);
    // Shrinking copies pixels even with interpolation on.
    EXPECT_EQ(at(resizeImage(d, 5, 5, true, nullptr), 2, 2), 0xFFFFFFu);
}

TEST(GeometricTransforms, CropKeepsTheColourTableAndStaysOnTheImage)
{
    const Bitmap d = patterned(15, 8, 4);
    // The rectangle overhangs on the left and right and is cut back to columns 0 to 14; rows 3 and
    // 4 remain. refCrop does not clip, so below it is given the clipped rectangle.
    const Bitmap cut = cropImage(d, Rect{-5, 3, 40, 5}, nullptr);
    ASSERT_TRUE(cut.hasPixels());
    EXPECT_EQ(bitmapWidth(cut), 15);
    EXPECT_EQ(bitmapHeight(cut), 2);
    EXPECT_EQ(cut.info->bmiColors, d.info->bmiColors);
    EXPECT_EQ(cut.logicalPalette.entries, d.logicalPalette.entries);
    EXPECT_TRUE(sameImage(cut, refCrop(d, Rect{0, 3, 15, 5})));
    // Left equal to right leaves no columns, and the answer is an image without pixels.
    EXPECT_FALSE(cropImage(d, Rect{4, 4, 4, 6}, nullptr).hasPixels());
}

TEST(GeometricTransforms, AnImageTooLargeToMakeGivesNoPixels)
{
    // One pixel wide, so the source itself is small; at 30000 × 40000 the result would need 1.2
    // billion bytes.
    Bitmap tall = makeBitmap(1, 40000, 8, nullptr, 0);
    EXPECT_FALSE(resizeImage(tall, 30000, 40000, false, nullptr).hasPixels());
    // A new width of 0 would be the divisor of the scaling step, so it has to be turned away
    // before any scaling.
    EXPECT_FALSE(resizeImage(tall, 0, 5, false, nullptr).hasPixels());
    EXPECT_FALSE(rotateByAngle(Bitmap{}, 30, 0, 0, nullptr).hasPixels());
}

} // namespace
