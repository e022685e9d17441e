// Measuring the skew of a scan, straightening it and finding its paper, on scans made here with
// known geometry.

#include "retouch/ScanGeometry.h"

#include "retouch/FreeRotation.h"

#include "RetouchFixtures.h"
#include "support/ScannedPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string describe(const ScanSetup& s)
{
    return std::to_string(s.bits) + " bits, " + std::to_string(s.dpi) + " dpi, " + std::to_string(s.angle) +
           "°, bed " + std::to_string(s.bed) +
           (s.jpegQuality > 0 ? ", JPEG " + std::to_string(s.jpegQuality) : std::string());
}

TEST(ScanGeometry, MeasuresTheSkewOfTurnedScans)
{
    const double angles[] = {0.3, -0.3, 1.7, -1.7, 4.5, -4.5};
    const int depths[] = {1, 8, 24};
    double errorSum = 0, worst = 0;
    int count = 0;
    uint32_t seed = 1;
    for (const int bits : depths) {
        for (const double angle : angles) {
            ScanSetup setup;
            setup.bits = bits;
            setup.angle = angle;
            setup.bed = bits == 1 ? 20 : (seed % 2 ? 25 : 120);
            setup.dpi = seed % 6 == 3 ? 300 : 150;   // one angle of each depth at 300 dpi
            setup.jpegQuality = bits == 24 && seed % 2 == 0 ? 35 : 0;   // blocks and ringing of a cheap JPEG
            setup.seed = seed++;
            const ScannedPage scan = scanPage(setup);
            const double measured = measureSkew(scan.picture);
            const double error = std::abs(measured - angle);
            EXPECT_LE(error, 0.2) << describe(setup) << ": measured " << measured;
            errorSum += error;
            worst = std::max(worst, error);
            ++count;
        }
    }
    EXPECT_LE(errorSum / count, 0.05) << "worst " << worst;
}

TEST(ScanGeometry, AStraightPageIsLeftAsItIs)
{
    for (const int bits : {1, 8, 24}) {
        ScanSetup setup;
        setup.bits = bits;
        const ScannedPage scan = scanPage(setup);
        EXPECT_EQ(measureSkew(scan.picture), 0.0) << describe(setup);
        EXPECT_FALSE(straightenPicture(scan.picture, measureSkew(scan.picture)).hasPixels());
    }
}

TEST(ScanGeometry, PagesWithoutStrokesAndTinyPicturesHaveNoSkew)
{
    Bitmap blank = makeBitmap(400, 500, 8, nullptr, 0);
    std::memset(blank.pixelData, 230, static_cast<std::size_t>(blank.stride) * 500);
    EXPECT_EQ(measureSkew(blank), 0.0);
    EXPECT_EQ(measureSkew(patterned(9, 7, 4)), 0.0);
    EXPECT_EQ(measureSkew(Bitmap{}), 0.0);
    EXPECT_EQ(findPaper(patterned(9, 7, 4)), (Rect{0, 0, 9, 7}));
}

TEST(ScanGeometry, FindsTheSheetOnADarkGreyOrLightBed)
{
    struct Case {
        int bits;
        uint8_t bed;
        int32_t margin;
        int32_t dpi;
        int jpegQuality = 0;
        bool frame = false;
    } cases[] = {{24, 25, 40, 150}, {24, 120, 23, 300}, {8, 90, 61, 150}, {1, 20, 37, 150}, {24, 60, 30, 150, 30},
                   {8, 252, 35, 150}, {24, 250, 50, 300},   // a white lid, lighter than the paper
                   {8, 40, 30, 150, 0, true}, {24, 252, 30, 150, 0, true}};   // a frame around the whole form
    for (const Case& c : cases) {
        ScanSetup setup;
        setup.bits = c.bits;
        setup.bed = c.bed;
        setup.margin = c.margin;
        setup.dpi = c.dpi;
        setup.jpegQuality = c.jpegQuality;
        setup.frame = c.frame;
        const ScannedPage scan = scanPage(setup);
        const Rect found = findPaper(scan.picture);
        const std::string what = describe(setup);
        EXPECT_NEAR(found.left, scan.paper.left, 2) << what;
        EXPECT_NEAR(found.top, scan.paper.top, 2) << what;
        EXPECT_NEAR(found.right, scan.paper.right, 2) << what;
        EXPECT_NEAR(found.bottom, scan.paper.bottom, 2) << what;
    }
}

TEST(ScanGeometry, APictureWithoutBedKeepsAllOfIt)
{
    ScanSetup setup;
    setup.margin = 0;
    const ScannedPage scan = scanPage(setup);
    EXPECT_EQ(findPaper(scan.picture), (Rect{0, 0, bitmapWidth(scan.picture), bitmapHeight(scan.picture)}));
}

TEST(ScanGeometry, StraightenedScanCropsToTheSheet)
{
    for (const double angle : {2.3, -3.1}) {
        for (const int bits : {8, 24}) {
            ScanSetup setup;
            setup.angle = angle;
            setup.bits = bits;
            setup.bed = 110;
            const ScannedPage scan = scanPage(setup);
            const double skew = measureSkew(scan.picture);
            const Bitmap straight = straightenPicture(scan.picture, skew);
            ASSERT_TRUE(straight.hasPixels()) << describe(setup);
            EXPECT_EQ(bitmapBitsPerPixel(straight), bits);
            // What is left is within the goal of the measurement (turning twice to the nearest pixel
            // leaves a staircase of its own).
            EXPECT_NEAR(measureSkew(straight), 0.0, 0.05) << describe(setup);
            const Rect paper = findPaper(straight);
            EXPECT_NEAR(paper.width(), scan.paperWidth, 2) << describe(setup);
            EXPECT_NEAR(paper.height(), scan.paperHeight, 2) << describe(setup);
        }
    }
}

// The pixels of `ink` in rows y0 … y1 − 1 that touch each other side by side or one above the
// other, counted as pieces (4-connected components).
int piecesOf(const Bitmap& d, int32_t y0, int32_t y1, uint32_t ink)
{
    const int32_t w = bitmapWidth(d);
    std::vector<bool> seen(static_cast<std::size_t>(w) * (y1 - y0), false);
    const auto index = [&](int32_t x, int32_t y) { return static_cast<std::size_t>(y - y0) * w + x; };
    int pieces = 0;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = 0; x < w; ++x) {
            if (at(d, x, y) != ink || seen[index(x, y)])
                continue;
            ++pieces;
            std::vector<std::pair<int32_t, int32_t>> open{{x, y}};
            seen[index(x, y)] = true;
            while (!open.empty()) {
                const auto [cx, cy] = open.back();
                open.pop_back();
                for (const auto& [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}})
                    if (nx >= 0 && nx < w && ny >= y0 && ny < y1 && at(d, nx, ny) == ink && !seen[index(nx, ny)]) {
                        seen[index(nx, ny)] = true;
                        open.emplace_back(nx, ny);
                    }
            }
        }
    return pieces;
}

// A line of one pixel on a black-and-white scan, turned crooked as a scanner gives it: straightened,
// it is one line again, not a row of pieces that meet only at their corners (which taking the
// nearest pixel of the crooked scan left behind).
TEST(ScanGeometry, StraighteningKeepsALineOfOnePixelWhole)
{
    for (const double angle : {1.5, -3.0}) {
        SCOPED_TRACE(angle);
        Bitmap page = makeBitmap(1200, 300, 1, nullptr, 0);
        setPaletteEntry(page, 0, 0, 0, 0);
        setPaletteEntry(page, 1, 255, 255, 255);
        for (int32_t y = 0; y < 300; ++y)
            for (int32_t x = 0; x < 1200; ++x)
                put(page, x, y, y == 150 && x >= 100 && x < 1100 ? 0 : 1);
        const Bitmap crooked = rotateByAngle(page, std::abs(angle), angle > 0 ? 0 : 1, kPaperWhite, nullptr);
        const double skew = measureSkew(crooked);
        ASSERT_NEAR(skew, angle, 0.1);
        const Bitmap straight = straightenPicture(crooked, skew);
        ASSERT_EQ(bitmapBitsPerPixel(straight), 1);
        EXPECT_EQ(piecesOf(straight, 0, bitmapHeight(straight), 0), 1);
        // And straight: within two rows from end to end.
        int32_t top = bitmapHeight(straight), bottom = -1;
        for (int32_t y = 0; y < bitmapHeight(straight); ++y)
            for (int32_t x = 0; x < bitmapWidth(straight); ++x)
                if (at(straight, x, y) == 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_LE(bottom - top, 2);
    }
}

TEST(ScanGeometry, TheBedColourFillsTheTurnedCorners)
{
    ScanSetup setup;
    setup.bed = 120;
    setup.noise = 0;
    const ScannedPage grey = scanPage(setup);
    EXPECT_EQ(bedColour(grey.picture), 0x727878u);   // 0x00BBGGRR, blue a little lower
    setup.bits = 8;
    EXPECT_EQ(bedColour(scanPage(setup).picture), 0x787878u);   // the colour of the grey entry 120
    setup.bits = 1;
    EXPECT_EQ(bedColour(scanPage(setup).picture), 0u);          // black
}

} // namespace
