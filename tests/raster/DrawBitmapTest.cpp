#include "raster/DrawBitmap.h"

#include "raster/ImageLibrary.h"
#include "raster/RasterViewTexts.h"
#include "support/RecordingDeviceContext.h"
#include "support/ScriptedDialogs.h"
#include "support/SourceFromBottom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// An image whose every pixel differs from its neighbours; palette images get a colour table in
// which every index has its own colour.
Bitmap makeImage(int32_t width, int32_t height, int bits)
{
    Bitmap d = makeBitmap(width, height, bits, nullptr, 0);
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            setPaletteEntry(d, i, static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7));
    const uint32_t mask = bits == 24 ? 0xFFFFFFu : (1u << bits) - 1u;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            setPixel(d, x, y, (static_cast<uint32_t>(x * 31 + y * 17 + x * y) * 2654435761u >> 7) & mask);
    return d;
}

// The colour (0x00RRGGBB) of column x of memory row y.
uint32_t colorAt(const Bitmap& d, int32_t x, int32_t y)
{
    const uint32_t v = getPixel(d, x, y);
    if (bitmapBitsPerPixel(d) == 24)
        return ((v & 0xFF) << 16) | (v & 0xFF00) | (v >> 16);
    const RgbQuad& q = d.info->bmiColors[v];
    return (uint32_t{q.rgbRed} << 16) | (uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
}

class DrawBitmapTest : public ::testing::Test {
protected:
    void TearDown() override { setScreenDepthProvider(nullptr); }
    static void useScreenDepth8() { setScreenDepthProvider([] { return 8; }); }

    ScriptedDialogs dialogs;
};

// The call that put the picture onto the device (the first image call after the stretch mode).
const DcCall* imageCall(const RecordingDeviceContext& dc)
{
    for (const DcCall& c : dc.calls)
        if (c.op == DcOp::DrawRowsScaled || c.op == DcOp::DrawRows)
            return &c;
    return nullptr;
}

// --- clipping the source to the image ---

struct ClipCase {
    const char* name;
    int32_t destX, destY, destWidth, destHeight;                      // as passed
    int32_t sourceX, sourceRowsBelow, sourceWidth, sourceHeight;    // rows counted from the bottom
    Rect dest;                                  // as drawn
    Rect source;
};

class DrawBitmapClipping : public DrawBitmapTest, public ::testing::WithParamInterface<ClipCase> {};

// A 100 x 50 image on a printer, where the clipped rectangles reach the device unchanged.
INSTANTIATE_TEST_SUITE_P(
    Edges, DrawBitmapClipping,
    ::testing::Values(
        // 10 pixels beyond the right edge, destination twice as wide: 20 pixels narrower, left edge kept.
        ClipCase{"Right", 5, 3, 180, 40, 20, 10, 90, 20, {5, 3, 165, 43}, {20, 10, 100, 30}},
        // Below the bottom of the picture: the top stays, the destination gets shorter.
        ClipCase{"Bottom", 5, 7, 40, 60, 0, -10, 20, 30, {5, 7, 45, 47}, {0, 0, 20, 20}},
        // Beyond the top of the picture: the top moves down by the cut part.
        ClipCase{"Top", 5, 7, 40, 60, 0, 40, 20, 20, {5, 37, 45, 67}, {0, 40, 20, 50}},
        // Left of the picture: the left edge moves right by the cut part.
        ClipCase{"Left", 5, 7, 60, 40, -10, 0, 30, 20, {25, 7, 65, 47}, {0, 0, 20, 20}},
        // All four at once: 5 rows cut at the bottom shorten, 15 rows cut at the top move the top.
        ClipCase{"AllSides", 0, 0, 240, 140, -10, -5, 120, 70, {20, 30, 220, 130}, {0, 0, 100, 50}},
        // Rounding halves to the even neighbour: 5 * 1 / 2 = 2.5 gives 2, 7 * 1 / 2 = 3.5 gives 4.
        ClipCase{"RoundHalfDown", 0, 0, 5, 10, 99, 0, 2, 10, {0, 0, 2, 10}, {99, 0, 100, 10}},
        ClipCase{"RoundHalfUp", 0, 0, 7, 10, 99, 0, 2, 10, {0, 0, 4, 10}, {99, 0, 100, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DrawBitmapClipping, ShrinksTheDestinationWithTheSource)
{
    const ClipCase c = GetParam();
    Bitmap image = makeImage(100, 50, 8);
    RecordingDeviceContext printer(DeviceTechnology::RasterPrinter, 24, 300, 200);
    drawBitmap(printer, {c.destX, c.destY, c.destX + c.destWidth, c.destY + c.destHeight}, image,
               sourceFromBottom(image, c.sourceX, c.sourceRowsBelow, c.sourceWidth, c.sourceHeight), {true}, dialogs);
    const DcCall* call = imageCall(printer);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->op, DcOp::DrawRowsScaled);
    EXPECT_EQ(call->dest, c.dest);
    EXPECT_EQ(call->source, c.source);
}

TEST_F(DrawBitmapTest, SourcesOutsideTheImageOrEmptyDrawNothing)
{
    struct Case {
        int32_t sourceX, sourceRowsBelow, sourceWidth, sourceHeight;
    };
    const Case cases[] = {{100, 0, 10, 10}, {-20, 0, 10, 10}, {0, 50, 10, 10}, {0, -30, 10, 10}, {0, 0, 0, 10}, {0, 0, 10, 0}};
    Bitmap image = makeImage(100, 50, 24);
    for (const Case& c : cases) {
        for (DeviceTechnology tech : {DeviceTechnology::RasterDisplay, DeviceTechnology::RasterPrinter}) {
            RecordingDeviceContext dc(tech, 24);
            drawBitmap(dc, {0, 0, 40, 40}, image,
                       sourceFromBottom(image, c.sourceX, c.sourceRowsBelow, c.sourceWidth, c.sourceHeight), {true},
                       dialogs);
            EXPECT_EQ(imageCall(dc), nullptr) << c.sourceX << "," << c.sourceRowsBelow << "," << c.sourceWidth << "," << c.sourceHeight;
        }
    }
    Bitmap empty;
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24);
    drawBitmap(dc, {0, 0, 40, 40}, empty, {0, 0, 10, 10}, {true}, dialogs);
    EXPECT_EQ(imageCall(dc), nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
}

// --- which way each depth takes ---

struct BranchCase {
    int bits;
    DeviceTechnology technology;
    int screenDepth;
    bool halftone;
    DcOp expectedOp;
    int expectedRowBits;  // bits per pixel of the rows the device gets
};

class DrawBitmapBranch : public DrawBitmapTest, public ::testing::WithParamInterface<BranchCase> {};

INSTANTIATE_TEST_SUITE_P(
    Devices, DrawBitmapBranch,
    ::testing::Values(
        // On a screen 8 and 24 bits are scaled here and copied as finished true-colour rows.
        BranchCase{24, DeviceTechnology::RasterDisplay, 24, true, DcOp::DrawRows, 32},
        BranchCase{8, DeviceTechnology::RasterDisplay, 24, true, DcOp::DrawRows, 32},
        BranchCase{4, DeviceTechnology::RasterDisplay, 24, true, DcOp::DrawRowsScaled, 4},
        BranchCase{1, DeviceTechnology::RasterDisplay, 24, true, DcOp::DrawRowsScaled, 1},
        BranchCase{24, DeviceTechnology::Bitmap, 24, true, DcOp::DrawRows, 32},
        // A printer stretches every depth itself.
        BranchCase{24, DeviceTechnology::RasterPrinter, 24, true, DcOp::DrawRowsScaled, 24},
        BranchCase{8, DeviceTechnology::RasterPrinter, 24, true, DcOp::DrawRowsScaled, 8},
        BranchCase{4, DeviceTechnology::RasterPrinter, 24, true, DcOp::DrawRowsScaled, 4},
        BranchCase{1, DeviceTechnology::RasterPrinter, 24, true, DcOp::DrawRowsScaled, 1},
        // A 256-colour screen: true colour goes through a halftoned 8-bit copy when allowed,
        // on any device; other depths are unaffected.
        BranchCase{24, DeviceTechnology::RasterDisplay, 8, true, DcOp::DrawRowsScaled, 8},
        BranchCase{24, DeviceTechnology::RasterDisplay, 8, false, DcOp::DrawRows, 32},
        BranchCase{24, DeviceTechnology::RasterPrinter, 8, true, DcOp::DrawRowsScaled, 8},
        BranchCase{8, DeviceTechnology::RasterDisplay, 8, true, DcOp::DrawRows, 32}),
    [](const auto& info) {
        const BranchCase& c = info.param;
        const char* device = c.technology == DeviceTechnology::RasterDisplay   ? "Screen"
                             : c.technology == DeviceTechnology::RasterPrinter ? "Printer"
                                                                               : "Bitmap";
        return std::to_string(c.bits) + "bit_" + device + std::to_string(c.screenDepth) + (c.halftone ? "" : "_noHalftone");
    });

TEST_P(DrawBitmapBranch, TakesTheWayOfItsDepthAndDevice)
{
    const BranchCase c = GetParam();
    setScreenDepthProvider(c.screenDepth == 8 ? ScreenDepthProvider{[] { return 8; }} : ScreenDepthProvider{nullptr});
    Bitmap image = makeImage(40, 30, c.bits);
    RecordingDeviceContext dc(c.technology, c.screenDepth);
    drawBitmap(dc, {2, 3, 42, 33}, image, {0, 0, 40, 30}, {c.halftone}, dialogs);

    ASSERT_FALSE(dc.calls.empty());
    EXPECT_EQ(dc.calls.front().op, DcOp::SetStretchMode);
    EXPECT_EQ(dc.stretchMode(), StretchMode::ColorOnColor);
    const DcCall* call = imageCall(dc);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->op, c.expectedOp);
    EXPECT_EQ(call->bits, c.expectedRowBits);
    EXPECT_TRUE(dialogs.shown.empty());

    // Whatever the way, the picture lands where it belongs (the halftone only approximates).
    if (c.expectedRowBits != 8 || c.bits == 8) {
        for (int32_t y = 0; y < 30; y += 7)
            for (int32_t x = 0; x < 40; x += 5)
                ASSERT_EQ(dc.pixel(2 + x, 3 + y), colorAt(image, x, 29 - y)) << x << "," << y;
    }
}

TEST_F(DrawBitmapTest, ReducedViewOnA256ColourScreenHalftonesAReducedCopy)
{
    useScreenDepth8();
    Bitmap image = makeImage(200, 100, 24);
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 8);
    // The middle of the picture at a third of its size.
    drawBitmap(dc, {10, 20, 50, 40}, image, Rect{30, 25, 150, 85}, {true}, dialogs);
    const DcCall* call = imageCall(dc);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->op, DcOp::DrawRowsScaled);
    EXPECT_EQ(call->bits, 8);
    // Copy: Round(200 * 40 / 120) = 67 by Round(100 * 20 / 60) = 33; block at Round(67 * 30 / 200) = 10,
    // Round(33 * 15 / 100) = Round(4.95) = 5, drawn one to one.
    EXPECT_EQ(call->rowsSize, (DcSize{67, 33}));
    EXPECT_EQ(call->source, (Rect{10, 5, 50, 25}));
    EXPECT_EQ(call->dest, (Rect{10, 20, 50, 40}));

    // Enlarged, the copy keeps the image's size and the source rectangle is stretched.
    RecordingDeviceContext big(DeviceTechnology::RasterDisplay, 8);
    drawBitmap(big, {0, 0, 240, 120}, image, Rect{30, 25, 150, 85}, {true}, dialogs);
    ASSERT_NE(imageCall(big), nullptr);
    EXPECT_EQ(imageCall(big)->rowsSize, (DcSize{200, 100}));
    EXPECT_EQ(imageCall(big)->source, (Rect{30, 15, 150, 75}));
}

// --- the screen scalers ---

struct ScaleCase {
    const char* name;
    int bits;
    int32_t width, height;         // destination
    int32_t sourceX, sourceY, sourceWidth, sourceHeight;  // y from the top
};

class ScreenScaler : public DrawBitmapTest, public ::testing::WithParamInterface<ScaleCase> {};

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScreenScaler,
    ::testing::Values(ScaleCase{"Enlarge24", 24, 61, 47, 3, 4, 20, 15}, ScaleCase{"Reduce24", 24, 13, 9, 0, 0, 37, 29},
                      ScaleCase{"Enlarge8", 8, 61, 47, 3, 4, 20, 15}, ScaleCase{"Reduce8", 8, 13, 9, 2, 1, 35, 28},
                      // Part of the source lies outside the picture: left, above, right, below.
                      ScaleCase{"Outside24", 24, 50, 50, -5, -6, 47, 40}, ScaleCase{"Outside8", 8, 50, 50, -5, -6, 47, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// Every destination pixel is the one the row rule names: row y1 + yw * i div height from the top,
// column x1 + xw * ii div width; black where that lies outside the picture.
TEST_P(ScreenScaler, EveryPixelComesFromItsRowAndColumnRule)
{
    const ScaleCase c = GetParam();
    const int32_t W = 37;
    const int32_t H = 29;
    Bitmap image = makeImage(W, H, c.bits);
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 80, 80);
    const int32_t left = 4;
    const int32_t top = 6;
    if (c.bits == 24)
        stretchRows24(dc, left, top, c.width, c.height, image, c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight);
    else
        stretchRows8(dc, left, top, c.width, c.height, image, c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight);

    for (int32_t i = 0; i < c.height; ++i) {
        const int32_t fromTop = c.sourceY + c.sourceHeight * i / c.height;
        for (int32_t ii = 0; ii < c.width; ++ii) {
            const int32_t sx = c.sourceX + c.sourceWidth * ii / c.width;
            const bool inside = fromTop >= 0 && fromTop < H && sx >= 0 && sx < W;
            const uint32_t expected = inside ? colorAt(image, sx, H - 1 - fromTop) : 0u;
            ASSERT_EQ(dc.pixel(left + ii, top + i), expected) << "row " << i << " column " << ii;
        }
    }
    // Nothing outside the destination.
    EXPECT_EQ(dc.pixel(left - 1, top), RecordingDeviceContext::kUntouched);
    EXPECT_EQ(dc.pixel(left + c.width, top + c.height - 1), RecordingDeviceContext::kUntouched);
    EXPECT_EQ(dc.pixel(left, top + c.height), RecordingDeviceContext::kUntouched);
}

TEST_F(DrawBitmapTest, EnlargingRepeatsSourceRowsAndSourceRowsOutsideArePlainBlack)
{
    // Two rows: the top one white, the bottom one grey; drawn 2 wide and 6 high from a source
    // starting one row above the picture.
    Bitmap image = makeBitmap(2, 2, 24, nullptr, 0);
    std::memset(image.row(1), 0xFF, 6);
    std::memset(image.row(0), 0x80, 6);
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 4, 8);
    stretchRows24(dc, 0, 0, 2, 6, image, 0, -1, 2, 3);
    const uint32_t expected[6] = {0, 0, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080};
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 2; ++x)
            EXPECT_EQ(dc.pixel(x, y), expected[y]) << x << "," << y;
}

TEST_F(DrawBitmapTest, ScalerHandsTheRowsOverInFewBands)
{
    Bitmap image = makeImage(500, 400, 24);
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 8, 8);
    stretchRows24(dc, 0, 0, 1000, 800, image, 0, 0, 500, 400);
    const auto bands = dc.callsOf(DcOp::DrawRows);
    ASSERT_FALSE(bands.empty());
    EXPECT_LT(bands.size(), 20u);
    int32_t next = 0;
    for (const DcCall& b : bands) {
        EXPECT_EQ(b.dest.top, next);
        EXPECT_TRUE(b.topDown);
        next = b.dest.bottom;
    }
    EXPECT_EQ(next, 800);
}

// --- reduced views ---

// A picture of black one-pixel lines on white, a row and a column every `period` pixels from the
// top-left corner. Palette pictures get a grey ramp with black at 0 and white at the last entry.
Bitmap linedImage(int bits, int32_t size, int32_t period)
{
    Bitmap d = makeBitmap(size, size, bits, nullptr, 0);
    const uint32_t last = bits == 24 ? 0xFFFFFFu : (1u << bits) - 1u;
    if (bits <= 8)
        for (uint32_t i = 0; i <= last; ++i) {
            const auto grey = static_cast<uint8_t>(i * 255 / last);
            setPaletteEntry(d, static_cast<int>(i), grey, grey, grey);
        }
    for (int32_t fromTop = 0; fromTop < size; ++fromTop)
        for (int32_t x = 0; x < size; ++x)
            setPixel(d, x, size - 1 - fromTop, fromTop % period == 0 || x % period == 0 ? 0u : last);
    return d;
}

class ReducedView : public DrawBitmapTest, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Depths, ReducedView, ::testing::Values(1, 4, 8, 24),
                         [](const auto& info) { return std::to_string(info.param) + "bit"; });

TEST_P(ReducedView, EveryThinLineStaysVisibleAsGrey)
{
    // 84 x 84 with lines every 7 pixels, shown at a quarter: every 4 x 4 block becomes one pixel,
    // the share of white in it its grey. Sampling every fourth pixel would keep only the lines at
    // multiples of 28.
    const int bits = GetParam();
    Bitmap image = linedImage(bits, 84, 7);
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 30, 30);
    drawBitmap(dc, {2, 3, 23, 24}, image, {0, 0, 84, 84}, {true}, dialogs);
    EXPECT_TRUE(dialogs.shown.empty());
    for (int32_t r = 0; r < 21; ++r) {
        for (int32_t c = 0; c < 21; ++c) {
            const bool column = (4 * c + 6) / 7 * 7 < 4 * c + 4;   // a line column in 4c .. 4c + 3
            const bool row = (4 * r + 6) / 7 * 7 < 4 * r + 4;
            const int black = (column ? 4 : 0) + (row ? 4 : 0) - (column && row ? 1 : 0);
            const uint32_t grey = static_cast<uint32_t>((16 - black) * 255 * 2 + 16) / 32;   // rounded
            ASSERT_EQ(dc.pixel(2 + c, 3 + r), grey * 0x010101u) << "column " << c << " row " << r;
        }
    }
    EXPECT_EQ(dc.pixel(2 + 1, 3 + 4), 0xBFBFBFu);   // the line at 7 beside 12 white pixels: 191.25
    EXPECT_EQ(dc.pixel(1, 3), RecordingDeviceContext::kUntouched);
    EXPECT_EQ(dc.pixel(2 + 21, 3), RecordingDeviceContext::kUntouched);
}

TEST_P(ReducedView, SolidAreasKeepTheirExactColour)
{
    // Two colours side by side, reduced by uneven factors: only the destination columns whose
    // source columns reach over the border mix them.
    const int bits = GetParam();
    const uint32_t left = 0xC81E0A;    // 0x00RRGGBB
    const uint32_t right = 0x1478F0;
    Bitmap image = makeBitmap(100, 60, bits, nullptr, 0);
    uint32_t leftValue = 0;
    uint32_t rightValue = 1;
    if (bits <= 8) {
        if (bits > 1) {
            leftValue = 3;
            rightValue = 9;
        }
        setPaletteEntry(image, static_cast<int>(leftValue), 0xC8, 0x1E, 0x0A);
        setPaletteEntry(image, static_cast<int>(rightValue), 0x14, 0x78, 0xF0);
    } else {
        leftValue = 0x0A1EC8;   // blue, green, red in memory
        rightValue = 0xF07814;
    }
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 0; x < 100; ++x)
            setPixel(image, x, y, x < 50 ? leftValue : rightValue);

    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 40, 40);
    drawBitmap(dc, {0, 0, 33, 17}, image, {0, 0, 100, 60}, {true}, dialogs);
    int mixed = 0;
    for (int32_t c = 0; c < 33; ++c) {
        const int32_t begin = 100 * c / 33;
        const int32_t end = 100 * (c + 1) / 33;
        for (int32_t r = 0; r < 17; ++r) {
            if (end <= 50)
                ASSERT_EQ(dc.pixel(c, r), left) << c << "," << r;
            else if (begin >= 50)
                ASSERT_EQ(dc.pixel(c, r), right) << c << "," << r;
            else
                ASSERT_TRUE(dc.pixel(c, r) != left && dc.pixel(c, r) != right) << c << "," << r;
        }
        mixed += begin < 50 && end > 50;
    }
    EXPECT_EQ(mixed, 1);
}

TEST_F(DrawBitmapTest, ReducedTrueColourAndPaletteColoursAreAveraged)
{
    // 6 x 2 pixels into 2 x 1: the left three columns are three colours above the same three, the
    // right ones red above blue. Means rounded: (60, 90, 120) and (127.5, 0, 127.5) -> (128, 0, 128).
    const uint32_t top[6] = {0x1E3C5A, 0x3C5A78, 0x5A7896, 0xFF0000, 0xFF0000, 0xFF0000};   // 0x00RRGGBB
    const uint32_t bottom[6] = {0x1E3C5A, 0x3C5A78, 0x5A7896, 0x0000FF, 0x0000FF, 0x0000FF};
    for (int bits : {8, 24}) {
        SCOPED_TRACE(bits);
        Bitmap image = makeBitmap(6, 2, bits, nullptr, 0);
        for (int32_t x = 0; x < 6; ++x) {
            for (int32_t memoryRow = 0; memoryRow < 2; ++memoryRow) {
                const uint32_t rgb = memoryRow == 1 ? top[x] : bottom[x];
                if (bits == 24) {
                    setPixel(image, x, memoryRow, ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16));
                } else {
                    const int index = 2 * x + memoryRow;
                    setPaletteEntry(image, index, static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                    static_cast<uint8_t>(rgb));
                    setPixel(image, x, memoryRow, static_cast<uint32_t>(index));
                }
            }
        }
        RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 8, 8);
        drawBitmap(dc, {1, 1, 3, 2}, image, {0, 0, 6, 2}, {true}, dialogs);
        EXPECT_EQ(dc.pixel(1, 1), 0x3C5A78u);
        EXPECT_EQ(dc.pixel(2, 1), 0x800080u);
        EXPECT_EQ(dc.pixel(1, 2), RecordingDeviceContext::kUntouched);
    }
}

TEST_F(DrawBitmapTest, OneToOneAndEnlargedDrawingTakesTheNearestPixelAsBefore)
{
    // Drawn one to one, enlarged, and enlarged in one direction only: 1 and 4 bits go to the
    // device's stretching with the source block, 8 and 24 bits through the row scaler; every pixel
    // is the nearest one, nothing is averaged.
    struct Size {
        int32_t w, h;
    };
    for (int bits : {1, 4, 8, 24}) {
        Bitmap image = makeImage(20, 15, bits);
        for (const Size s : {Size{20, 15}, Size{47, 38}, Size{20, 33}, Size{61, 15}}) {
            SCOPED_TRACE(::testing::Message() << bits << " bits to " << s.w << "x" << s.h);
            RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 70, 50);
            drawBitmap(dc, {1, 2, 1 + s.w, 2 + s.h}, image, {0, 0, 20, 15}, {true}, dialogs);
            const DcCall* call = imageCall(dc);
            ASSERT_NE(call, nullptr);
            if (bits <= 4) {
                EXPECT_EQ(call->op, DcOp::DrawRowsScaled);
                EXPECT_EQ(call->source, (Rect{0, 0, 20, 15}));
                EXPECT_EQ(call->bits, bits);
            } else {
                EXPECT_EQ(call->op, DcOp::DrawRows);
            }
            for (int32_t i = 0; i < s.h; ++i)
                for (int32_t ii = 0; ii < s.w; ++ii)
                    ASSERT_EQ(dc.pixel(1 + ii, 2 + i), colorAt(image, 20 * ii / s.w, 14 - 15 * i / s.h)) << ii << "," << i;
        }
    }
}

TEST_F(DrawBitmapTest, APrinterGetsTheWholePictureAndAPageInMemoryAnAveragedOne)
{
    // Printing hands the picture unreduced to a printer that scales on output; the preview's page
    // in memory would drop the lines, so it gets the averaged picture as a screen does.
    Bitmap image = linedImage(1, 84, 7);
    RecordingDeviceContext printer(DeviceTechnology::RasterPrinter, 24, 30, 30);
    drawBitmap(printer, {0, 0, 21, 21}, image, {0, 0, 84, 84}, {false}, dialogs);
    ASSERT_NE(imageCall(printer), nullptr);
    EXPECT_EQ(imageCall(printer)->op, DcOp::DrawRowsScaled);
    EXPECT_EQ(imageCall(printer)->bits, 1);
    EXPECT_EQ(imageCall(printer)->source, (Rect{0, 0, 84, 84}));

    RecordingDeviceContext page(DeviceTechnology::RasterPrinter, 24, 30, 30);
    page.caps.scalesAtOutput = false;
    drawBitmap(page, {0, 0, 21, 21}, image, {0, 0, 84, 84}, {false}, dialogs);
    ASSERT_NE(imageCall(page), nullptr);
    EXPECT_EQ(imageCall(page)->op, DcOp::DrawRows);
    EXPECT_EQ(imageCall(page)->bits, 32);
    EXPECT_EQ(page.pixel(1, 4), 0xBFBFBFu);
    EXPECT_EQ(page.pixel(2, 4), 0xFFFFFFu);
}

TEST_F(DrawBitmapTest, AReducedWindowHasThePixelsOfTheWholeReducedPicture)
{
    // A part of the top of the picture in a window: the same pixels as the
    // whole drawing has there, and nothing outside the window.
    for (int bits : {1, 4}) {
        SCOPED_TRACE(bits);
        Bitmap image = makeImage(83, 61, bits);
        RecordingDeviceContext whole(DeviceTechnology::RasterDisplay, 24, 40, 40);
        RecordingDeviceContext part(DeviceTechnology::RasterDisplay, 24, 40, 40);
        const Rect window{9, 4, 27, 19};
        drawBitmap(whole, {1, 2, 32, 25}, image, Rect{5, 1, 75, 51}, {true}, dialogs);
        drawBitmapInWindow(part, window, {1, 2, 32, 25}, image, Rect{5, 1, 75, 51}, {true}, dialogs);
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 0; x < 40; ++x) {
                const bool inside = x >= window.left && x < window.right && y >= window.top && y < window.bottom;
                ASSERT_EQ(part.pixel(x, y), inside ? whole.pixel(x, y) : RecordingDeviceContext::kUntouched) << x << "," << y;
            }
        // The drawing's top-left pixel is the mean of the block's top-left pixels, not one of them.
        uint64_t sum[3] = {};
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 5; x < 7; ++x)
                for (int k = 0; k < 3; ++k)
                    sum[k] += (colorAt(image, x, 10 + 50 - 1 - y) >> (8 * k)) & 0xFF;
        uint32_t mean = 0;
        for (int k = 0; k < 3; ++k)
            mean |= static_cast<uint32_t>((sum[k] + 2) / 4) << (8 * k);
        EXPECT_EQ(whole.pixel(1, 2), mean);
    }
}

// --- devices that refuse ---

struct RefusalCase {
    const char* name;
    bool drawRowsScaled, drawsRows, drawRows, createBitmap, setRows, stretchBlt;  // refused / missing
    std::vector<DcOp> imageOps;   // the image calls that reach the device, in order
    const char* message;          // nullptr: none
    bool drawn;                   // the picture reaches the device
};

class DrawBitmapRefusal : public DrawBitmapTest, public ::testing::WithParamInterface<RefusalCase> {};

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, DrawBitmapRefusal,
    ::testing::Values(
        RefusalCase{"StretchWorks", false, false, false, false, false, false, {DcOp::DrawRowsScaled}, nullptr, true},
        RefusalCase{"Sampled", true, false, false, false, false, false,
                    {DcOp::DrawRowsScaled, DcOp::DrawRows}, nullptr, true},
        RefusalCase{"NoRowCopyGoesToBitmap", true, true, false, false, false, false,
                    {DcOp::DrawRowsScaled, DcOp::CreateCompatibleBitmap, DcOp::SetRows, DcOp::StretchBlt}, nullptr, true},
        RefusalCase{"SampledCopyRefused", true, false, true, false, false, false,
                    {DcOp::DrawRowsScaled, DcOp::DrawRows, DcOp::CreateCompatibleBitmap, DcOp::SetRows,
                     DcOp::StretchBlt},
                    nullptr, true},
        RefusalCase{"NoBitmap", true, true, false, true, false, false,
                    {DcOp::DrawRowsScaled, DcOp::CreateCompatibleBitmap}, kDrawNoBitmap.german, false},
        RefusalCase{"NoSetRowsGoesToBitmap", true, true, false, false, true, false,
                    {DcOp::DrawRowsScaled, DcOp::CreateCompatibleBitmap, DcOp::SetRows}, kDrawNoSetRows.german, false},
        RefusalCase{"NoStretchBlt", true, true, false, false, false, true,
                    {DcOp::DrawRowsScaled, DcOp::CreateCompatibleBitmap, DcOp::SetRows, DcOp::StretchBlt},
                    kDrawNoStretchBlt.german, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DrawBitmapRefusal, FallsBackStepByStep)
{
    const RefusalCase c = GetParam();
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        ScriptedDialogs shownBoxes;
        // The upper left quarter of the picture, shrunk to half.
        const int32_t W = 40;
        const int32_t H = 30;
        Bitmap image = makeImage(W, H, bits);
        RecordingDeviceContext printer(DeviceTechnology::RasterPrinter, 24, 40, 40);
        printer.refuseDrawRowsScaled = c.drawRowsScaled;
        printer.caps.drawsRows = !c.drawsRows;
        printer.refuseDrawRows = c.drawRows;
        printer.refuseCreateBitmap = c.createBitmap;
        printer.refuseSetRows = c.setRows;
        printer.refuseStretchBlt = c.stretchBlt;
        drawBitmap(printer, {3, 4, 13, 12}, image, Rect{0, 0, 20, 16}, {true}, shownBoxes);

        std::vector<DcOp> ops;
        for (const DcCall& call : printer.calls)
            if (call.op != DcOp::SetStretchMode)
                ops.push_back(call.op);
        EXPECT_EQ(ops, c.imageOps);
        if (c.message) {
            ASSERT_EQ(shownBoxes.shown.size(), 1u);
            EXPECT_EQ(shownBoxes.shown[0].text, c.message);
            EXPECT_EQ(shownBoxes.shown[0].buttons, MsgButtons::Ok);
        } else {
            EXPECT_TRUE(shownBoxes.shown.empty());
        }
        if (!c.drawn) {
            EXPECT_EQ(printer.pixel(3, 4), RecordingDeviceContext::kUntouched);
            continue;
        }
        // The drawn part starts with the top-left pixel of the picture, whichever way it went.
        EXPECT_EQ(printer.pixel(3, 4), colorAt(image, 0, H - 1));
        if (c.imageOps.size() == 2) {
            // The sampled copy: row (16 - 1) * y div 7 + 14 from the bottom, column 19 * x div 9.
            EXPECT_EQ(printer.callsOf(DcOp::DrawRows)[0].bits, bits);
            for (int32_t y = 0; y < 8; ++y)
                for (int32_t x = 0; x < 10; ++x)
                    ASSERT_EQ(printer.pixel(3 + x, 4 + 7 - y), colorAt(image, 19 * x / 9, 15 * y / 7 + 14)) << x << "," << y;
        }
        EXPECT_EQ(printer.pixel(13, 4), RecordingDeviceContext::kUntouched);
        EXPECT_EQ(printer.pixel(3, 12), RecordingDeviceContext::kUntouched);
    }
}

TEST_F(DrawBitmapTest, SampledCopyOfOnePixelTakesTheFirstSourcePixel)
{
    Bitmap image = makeImage(20, 10, 8);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 5}, std::pair{6, 1}}) {
        RecordingDeviceContext printer(DeviceTechnology::RasterPrinter, 24, 20, 20);
        printer.refuseDrawRowsScaled = true;
        drawBitmap(printer, {0, 0, w, h}, image, Rect{4, 1, 16, 7}, {true}, dialogs);
        ASSERT_EQ(printer.callsOf(DcOp::DrawRows).size(), 1u);
        // The bottom-left destination pixel is the source's bottom-left pixel.
        EXPECT_EQ(printer.pixel(0, h - 1), colorAt(image, 4, 3)) << w << "x" << h;
        if (w == 1 && h > 1) {
            EXPECT_EQ(printer.pixel(0, 0), colorAt(image, 4, 3 + 5));
        }
        if (h == 1 && w > 1) {
            EXPECT_EQ(printer.pixel(w - 1, 0), colorAt(image, 4 + 11, 3));
        }
    }
}

} // namespace
