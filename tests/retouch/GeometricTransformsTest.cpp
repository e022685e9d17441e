// Every geometric operation against its rule written out pixel by pixel, on small images of each
// depth whose widths leave the last byte and the last word of a row unfilled. Pixels are addressed
// from the top of the picture, as the user sees them.

#include "retouch/Crop.h"
#include "retouch/FlipsAndTurns.h"
#include "retouch/FreeRotation.h"
#include "retouch/Resize.h"
#include "retouch/RetouchCommands.h"
#include "retouch/RetouchFixtures.h"
#include "support/RecordingProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// --- the rules, pixel by pixel ---

dib refFlipH(const dib& s)
{
    const int32_t W = DibBreit(s), H = DibHoch(s);
    dib d = blankLike(s, W, H);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            put(d, x, y, at(s, W - 1 - x, y));
    return d;
}

dib refFlipV(const dib& s)
{
    const int32_t H = DibHoch(s);
    dib d = blankLike(s, DibBreit(s), H);
    for (int32_t m = 0; m < H; ++m)
        std::memcpy(d.row(H - 1 - m), s.row(m), static_cast<std::size_t>(s.bytew));
    return d;
}

// Old pixel (x, y) goes to where(x, y) in an image of w × h.
using Where = std::function<std::pair<int32_t, int32_t>(int32_t, int32_t)>;

dib refMove(const dib& s, int32_t w, int32_t h, const Where& where)
{
    dib d = blankLike(s, w, h);
    for (int32_t y = 0; y < DibHoch(s); ++y)
        for (int32_t x = 0; x < DibBreit(s); ++x) {
            const auto [nx, ny] = where(x, y);
            put(d, nx, ny, at(s, x, y));
        }
    return d;
}

dib refRotLeft(const dib& s)
{
    const int32_t W = DibBreit(s);
    return refMove(s, DibHoch(s), W, [&](int32_t x, int32_t y) { return std::pair{y, W - 1 - x}; });
}

dib refRotRight(const dib& s)
{
    const int32_t H = DibHoch(s);
    return refMove(s, H, DibBreit(s), [&](int32_t x, int32_t y) { return std::pair{H - 1 - y, x}; });
}

dib refRot180(const dib& s)
{
    const int32_t W = DibBreit(s), H = DibHoch(s);
    return refMove(s, W, H, [&](int32_t x, int32_t y) { return std::pair{W - 1 - x, H - 1 - y}; });
}

dib refCrop(const dib& s, const TRect& c)
{
    dib d = blankLike(s, c.Right - c.Left, c.Bottom - c.Top);
    for (int32_t y = 0; y < c.Bottom - c.Top; ++y)
        for (int32_t x = 0; x < c.Right - c.Left; ++x)
            put(d, x, y, at(s, c.Left + x, c.Top + y));
    return d;
}

long double roundHalfEven(long double v) { return std::nearbyint(v); }

dib refRotate(const dib& s, long double winkel, int richt, uint32_t col2)
{
    if (richt == 1)
        winkel = -winkel;
    const long double theta = 3.141592653589793238462643383279502884L * winkel / 180.0L;
    const long double sn = std::sin(theta), cs = std::cos(theta);
    const int32_t W = DibBreit(s), H = DibHoch(s);
    const int32_t hw = W / 2, hh = H / 2, hw2 = W - hw, hh2 = H - hh;
    const int32_t corners[4][2] = {{hw2, -hh}, {hw2, hh2}, {-hw, hh2}, {-hw, -hh}};
    long double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const auto& k : corners) {
        const long double x = roundHalfEven(k[0] * cs - k[1] * sn);
        const long double y = roundHalfEven(k[0] * sn + k[1] * cs);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const auto nw = static_cast<int32_t>(maxX - minX), nh = static_cast<int32_t>(maxY - minY);
    dib d = blankLike(s, nw, nh);
    for (int32_t j = 0; j < nh; ++j)
        for (int32_t i = 0; i < nw; ++i) {
            const int32_t u = i - nw / 2, v = j - nh / 2;
            const auto sx = static_cast<int32_t>(roundHalfEven(u * cs - v * sn)) + W / 2;
            const auto sy = static_cast<int32_t>(roundHalfEven(u * sn + v * cs)) + H / 2;
            put(d, i, j, (sx >= 0 && sx < W && sy >= 0 && sy < H) ? at(s, sx, sy) : col2);
        }
    return d;
}

// Memory rows, as the scaling rule counts them.
dib refResize(const dib& s, int32_t breit, int32_t hoch, bool interpol)
{
    const int32_t W = DibBreit(s), H = DibHoch(s);
    const int32_t scalex = (W * 1024) / breit, scaley = (H * 1024) / hoch;
    dib d = blankLike(s, breit, hoch);
    const bool bilinear = DibTief(s) == 24 && interpol && breit >= W && hoch >= H;
    for (int32_t y = 0; y < hoch; ++y)
        for (int32_t x = 0; x < breit; ++x) {
            const int32_t ax = (x * scalex) >> 10, ay = (y * scaley) >> 10;
            if (!bilinear) {
                setpixel(d, x, y, getpixel(s, ax, ay));
                continue;
            }
            const uint32_t fx = static_cast<uint32_t>(x * scalex) & 1023, fy = static_cast<uint32_t>(y * scaley) & 1023;
            const int32_t ax2 = std::min(ax + 1, W - 1), ay2 = std::min(ay + 1, H - 1);
            const uint32_t p00 = getpixel(s, ax, ay), p10 = getpixel(s, ax2, ay);
            const uint32_t p01 = getpixel(s, ax, ay2), p11 = getpixel(s, ax2, ay2);
            uint32_t value = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                auto c = [&](uint32_t p) { return (p >> shift) & 0xFF; };
                const uint32_t top = ((1023 - fx) * c(p00) + fx * c(p10)) >> 10;
                const uint32_t bottom = ((1023 - fx) * c(p01) + fx * c(p11)) >> 10;
                value |= (((top * (1023 - fy) + bottom * fy) >> 10) & 0xFF) << shift;
            }
            setpixel(d, x, y, value);
        }
    return d;
}

// --- each operation on each depth ---

struct Operation {
    const char* name;
    std::function<dib(const dib&, ProgressSink*)> fast;
    std::function<dib(const dib&)> rule;
};

const TRect kCut{3, 2, 12, 6};

const Operation kOperations[] = {
    {"FlipH", FlipH, refFlipH},
    {"FlipV", FlipV, refFlipV},
    {"RotLeft", RotLeft, refRotLeft},
    {"RotRight", RotRight, refRotRight},
    {"Rot180", Rot180, refRot180},
    {"Crop", [](const dib& s, ProgressSink* p) { return cropImage(s, kCut, p); },
     [](const dib& s) { return refCrop(s, kCut); }},
    {"Rotate30Left", [](const dib& s, ProgressSink* p) { return DibRotxxx(s, 30.0L, 0, 0x0A0B0C, p); },
     [](const dib& s) { return refRotate(s, 30.0L, 0, 0x0A0B0C); }},
    {"Rotate123Right", [](const dib& s, ProgressSink* p) { return DibRotxxx(s, 123.45L, 1, 1, p); },
     [](const dib& s) { return refRotate(s, 123.45L, 1, 1); }},
    {"Enlarge", [](const dib& s, ProgressSink* p) { return Resize(s, 31, 17, true, p); },
     [](const dib& s) { return refResize(s, 31, 17, true); }},
    {"Shrink", [](const dib& s, ProgressSink* p) { return Resize(s, 6, 4, true, p); },
     [](const dib& s) { return refResize(s, 6, 4, true); }},
    {"WiderButLower", [](const dib& s, ProgressSink* p) { return Resize(s, 40, 5, true, p); },
     [](const dib& s) { return refResize(s, 40, 5, true); }},
    {"EnlargeNearest", [](const dib& s, ProgressSink* p) { return Resize(s, 29, 23, false, p); },
     [](const dib& s) { return refResize(s, 29, 23, false); }},
};

TEST(GeometricTransforms, EveryOperationOnEveryDepthFollowsItsRule)
{
    for (const int bits : {1, 4, 8, 24}) {
        for (const int32_t width : {13, 19}) {
            const dib source = patterned(width, 9, bits, static_cast<uint32_t>(width));
            for (const Operation& op : kOperations) {
                SCOPED_TRACE(std::string(op.name) + " at " + std::to_string(bits) + " bits, width " +
                             std::to_string(width));
                RecordingProgress progress;
                const dib fast = op.fast(source, &progress);
                const dib rule = op.rule(source);
                ASSERT_TRUE(fast.hasPixels());
                EXPECT_TRUE(sameImage(fast, rule));
                ASSERT_FALSE(progress.values.empty());
                EXPECT_EQ(progress.values.front(), 0);
                EXPECT_EQ(progress.values.back(), 0);
            }
        }
    }
}

// Images large enough to be shared between both cores give the same pixels as the rule.
TEST(GeometricTransforms, LargeImagesOnBothCoresFollowTheRule)
{
    const dib source = patterned(1201, 1203, 24, 7);
    EXPECT_TRUE(sameImage(DibRotxxx(source, 30.0L, 0, 0xFFFFFF, nullptr), refRotate(source, 30.0L, 0, 0xFFFFFF)));
    EXPECT_TRUE(sameImage(Resize(source, 1801, 1805, true, nullptr), refResize(source, 1801, 1805, true)));
    EXPECT_TRUE(sameImage(RotLeft(source, nullptr), refRotLeft(source)));
    const dib grey = patterned(3001, 1500, 8, 3);
    EXPECT_TRUE(sameImage(RotRight(grey, nullptr), refRotRight(grey)));
    EXPECT_TRUE(sameImage(RotLeft(grey, nullptr), refRotLeft(grey)));
    EXPECT_TRUE(sameImage(FlipH(grey, nullptr), refFlipH(grey)));
}

// --- what the user sees ---

// A picture with one dark pixel near its top left corner.
dib markedPicture(int bits, int32_t w, int32_t h)
{
    dib d = newdib(w, h, bits, nullptr, 0);
    put(d, 1, 0, 1);
    return d;
}

TEST(GeometricTransforms, TurnsGoTheWayTheUserSeesAtEveryDepth)
{
    for (const int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        const dib d = markedPicture(bits, 5, 3);
        // Counter-clockwise, the top edge becomes the left edge: (1, 0) goes to (0, 3).
        EXPECT_EQ(at(RotLeft(d, nullptr), 0, 3), 1u);
        EXPECT_EQ(at(RotRight(d, nullptr), 2, 1), 1u);
        EXPECT_EQ(at(DibRotxxx(d, 90.0L, 0, 0, nullptr), 0, 3), 1u);
        // The crop takes the rows the user selected: the top one.
        EXPECT_EQ(at(cropImage(d, TRect{1, 0, 2, 1}, nullptr), 0, 0), 1u);
    }
}

TEST(GeometricTransforms, NinetyLeftThenTwoSeventyLeftGivesTheImageBack)
{
    const dib start = patterned(23, 11, 4);
    RotateChoice left90{false, RotateAngle::Deg90};
    RotateChoice left270{false, RotateAngle::Deg270};
    const dib turned = rotateImage(start, left90, nullptr);
    EXPECT_TRUE(sameImage(rotateImage(turned, left270, nullptr), start));
    // "180" ignores the direction.
    RotateChoice half{false, RotateAngle::Deg180};
    const dib a = rotateImage(start, half, nullptr);
    half.right = true;
    EXPECT_TRUE(sameImage(a, rotateImage(start, half, nullptr)));
}

struct FreeCase {
    int32_t w, h;
    double winkel;
    int richt;
    int32_t newW, newH;
    int background;   // pixels left uncovered
};

TEST(GeometricTransforms, FreeRotationSizesAndBackground)
{
    const FreeCase cases[] = {
        {100, 60, 90, 0, 60, 100, 60},   // one row of background
        {100, 60, 90, 1, 60, 100, 100},  // one column
        {101, 61, 90, 0, 61, 101, 0},
        {100, 60, 45, 0, 114, 114, -1},  // corners
        {100, 60, 0.01, 0, 100, 60, 0},
    };
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " by " + std::to_string(c.winkel));
        dib d = newdib(c.w, c.h, 8, nullptr, 0);
        std::memset(d.poi, 7, static_cast<std::size_t>(d.bytew) * static_cast<std::size_t>(c.h));
        const dib r = DibRotxxx(d, c.winkel, c.richt, 0, nullptr);
        ASSERT_EQ(DibBreit(r), c.newW);
        ASSERT_EQ(DibHoch(r), c.newH);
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
    dib d = newdib(10, 10, 24, nullptr, 0);
    std::memset(d.poi, 255, static_cast<std::size_t>(d.bytew) * 10);
    const dib big = Resize(d, 20, 20, true, nullptr);
    EXPECT_EQ(at(big, 5, 5), 0xFDFDFDu);
    // Shrinking copies pixels even with interpolation on.
    EXPECT_EQ(at(Resize(d, 5, 5, true, nullptr), 2, 2), 0xFFFFFFu);
}

TEST(GeometricTransforms, CropKeepsTheColourTableAndStaysOnTheImage)
{
    const dib d = patterned(15, 8, 4);
    const dib cut = cropImage(d, TRect{-5, 3, 40, 5}, nullptr);
    ASSERT_TRUE(cut.hasPixels());
    EXPECT_EQ(DibBreit(cut), 15);
    EXPECT_EQ(DibHoch(cut), 2);
    EXPECT_EQ(cut.pmi->bmiColors, d.pmi->bmiColors);
    EXPECT_EQ(cut.pal.rgb0, d.pal.rgb0);
    EXPECT_TRUE(sameImage(cut, refCrop(d, TRect{0, 3, 15, 5})));
    EXPECT_FALSE(cropImage(d, TRect{4, 4, 4, 6}, nullptr).hasPixels());
}

TEST(GeometricTransforms, AnImageTooLargeToMakeGivesNoPixels)
{
    dib tall = newdib(1, 40000, 8, nullptr, 0);
    EXPECT_FALSE(Resize(tall, 30000, 40000, false, nullptr).hasPixels());
    EXPECT_FALSE(Resize(tall, 0, 5, false, nullptr).hasPixels());
    EXPECT_FALSE(DibRotxxx(dib{}, 30, 0, 0, nullptr).hasPixels());
}

} // namespace
