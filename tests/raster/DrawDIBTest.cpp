#include "raster/DrawDIB.h"

#include "raster/Pixkern3.h"
#include "raster/RasterViewTexts.h"
#include "support/RecordingDeviceContext.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// An image whose every pixel differs from its neighbours; palette images get a colour table in
// which every index has its own colour.
dib makeImage(int32_t width, int32_t height, int bits)
{
    dib d = newdib(width, height, bits, nullptr, 0);
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            setPaletteEntry(d, i, static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7));
    const uint32_t mask = bits == 24 ? 0xFFFFFFu : (1u << bits) - 1u;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            setpixel(d, x, y, (static_cast<uint32_t>(x * 31 + y * 17 + x * y) * 2654435761u >> 7) & mask);
    return d;
}

// The colour (0x00RRGGBB) of column x of memory row y.
uint32_t colorAt(const dib& d, int32_t x, int32_t y)
{
    const uint32_t v = getpixel(d, x, y);
    if (DibTief(d) == 24)
        return ((v & 0xFF) << 16) | (v & 0xFF00) | (v >> 16);
    const RgbQuad& q = d.pmi->bmiColors[v];
    return (uint32_t{q.rgbRed} << 16) | (uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
}

class DrawDIBTest : public ::testing::Test {
protected:
    void TearDown() override { setScreenDepthProvider(nullptr); }
    static void useScreenDepth8() { setScreenDepthProvider([] { return 8; }); }

    ScriptedDialogs dialogs;
};

// The call that put the picture onto the device (the first image call after the stretch mode).
const DcCall* imageCall(const RecordingDeviceContext& dc)
{
    for (const DcCall& c : dc.calls)
        if (c.op == DcOp::StretchDIBits || c.op == DcOp::SetDIBitsToDevice)
            return &c;
    return nullptr;
}

// --- clipping the source to the image ---

struct ClipCase {
    const char* name;
    int32_t x1, y1, x2, y2, xx1, yy1, xx2, yy2;  // as passed
    DcRect dest;                                  // as drawn
    DcRect source;
};

class DrawDIBClipping : public DrawDIBTest, public ::testing::WithParamInterface<ClipCase> {};

// A 100 x 50 image on a printer, where the clipped rectangles reach the device unchanged.
INSTANTIATE_TEST_SUITE_P(
    Edges, DrawDIBClipping,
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

TEST_P(DrawDIBClipping, ShrinksTheDestinationWithTheSource)
{
    const ClipCase c = GetParam();
    dib image = makeImage(100, 50, 8);
    RecordingDeviceContext printer(DeviceTechnology::RasterPrinter, 24, 300, 200);
    DrawDIB(printer, c.x1, c.y1, c.x2, c.y2, image, c.xx1, c.yy1, c.xx2, c.yy2, true, RasterOp::SrcCopy, true, nullptr,
            dialogs);
    const DcCall* call = imageCall(printer);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->op, DcOp::StretchDIBits);
    EXPECT_EQ(call->dest, c.dest);
    EXPECT_EQ(call->source, c.source);
}

TEST_F(DrawDIBTest, SourcesOutsideTheImageOrEmptyDrawNothing)
{
    struct Case {
        int32_t xx1, yy1, xx2, yy2;
    };
    const Case cases[] = {{100, 0, 10, 10}, {-20, 0, 10, 10}, {0, 50, 10, 10}, {0, -30, 10, 10}, {0, 0, 0, 10}, {0, 0, 10, 0}};
    dib image = makeImage(100, 50, 24);
    for (const Case& c : cases) {
        for (DeviceTechnology tech : {DeviceTechnology::RasterDisplay, DeviceTechnology::RasterPrinter}) {
            RecordingDeviceContext dc(tech, 24);
            DrawDIB(dc, 0, 0, 40, 40, image, c.xx1, c.yy1, c.xx2, c.yy2, true, RasterOp::SrcCopy, true, nullptr, dialogs);
            EXPECT_EQ(imageCall(dc), nullptr) << c.xx1 << "," << c.yy1 << "," << c.xx2 << "," << c.yy2;
        }
    }
    dib empty;
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24);
    DrawDIB(dc, 0, 0, 40, 40, empty, 0, 0, 10, 10, true, RasterOp::SrcCopy, true, nullptr, dialogs);
    EXPECT_EQ(imageCall(dc), nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
}

// --- which way each depth takes ---

struct BranchCase {
    int bits;
    DeviceTechnology technology;
    int screenDepth;
    bool ht;
    DcOp expectedOp;
    int expectedRowBits;  // bits per pixel of the rows the device gets
};

class DrawDIBBranch : public DrawDIBTest, public ::testing::WithParamInterface<BranchCase> {};

INSTANTIATE_TEST_SUITE_P(
    Devices, DrawDIBBranch,
    ::testing::Values(
        // On a screen 8 and 24 bits are scaled here and copied as finished true-colour rows.
        BranchCase{24, DeviceTechnology::RasterDisplay, 24, true, DcOp::SetDIBitsToDevice, 32},
        BranchCase{8, DeviceTechnology::RasterDisplay, 24, true, DcOp::SetDIBitsToDevice, 32},
        BranchCase{4, DeviceTechnology::RasterDisplay, 24, true, DcOp::StretchDIBits, 4},
        BranchCase{1, DeviceTechnology::RasterDisplay, 24, true, DcOp::StretchDIBits, 1},
        BranchCase{24, DeviceTechnology::Bitmap, 24, true, DcOp::SetDIBitsToDevice, 32},
        // A printer stretches every depth itself.
        BranchCase{24, DeviceTechnology::RasterPrinter, 24, true, DcOp::StretchDIBits, 24},
        BranchCase{8, DeviceTechnology::RasterPrinter, 24, true, DcOp::StretchDIBits, 8},
        BranchCase{4, DeviceTechnology::RasterPrinter, 24, true, DcOp::StretchDIBits, 4},
        BranchCase{1, DeviceTechnology::RasterPrinter, 24, true, DcOp::StretchDIBits, 1},
        // A 256-colour screen: true colour goes through a halftoned 8-bit copy when allowed,
        // on any device; other depths are unaffected.
        BranchCase{24, DeviceTechnology::RasterDisplay, 8, true, DcOp::StretchDIBits, 8},
        BranchCase{24, DeviceTechnology::RasterDisplay, 8, false, DcOp::SetDIBitsToDevice, 32},
        BranchCase{24, DeviceTechnology::RasterPrinter, 8, true, DcOp::StretchDIBits, 8},
        BranchCase{8, DeviceTechnology::RasterDisplay, 8, true, DcOp::SetDIBitsToDevice, 32}),
    [](const auto& info) {
        const BranchCase& c = info.param;
        const char* device = c.technology == DeviceTechnology::RasterDisplay   ? "Screen"
                             : c.technology == DeviceTechnology::RasterPrinter ? "Printer"
                                                                               : "Bitmap";
        return std::to_string(c.bits) + "bit_" + device + std::to_string(c.screenDepth) + (c.ht ? "" : "_noHalftone");
    });

TEST_P(DrawDIBBranch, TakesTheWayOfItsDepthAndDevice)
{
    const BranchCase c = GetParam();
    setScreenDepthProvider(c.screenDepth == 8 ? ScreenDepthProvider{[] { return 8; }} : ScreenDepthProvider{nullptr});
    dib image = makeImage(40, 30, c.bits);
    RecordingDeviceContext dc(c.technology, c.screenDepth);
    DrawDIB(dc, 2, 3, 40, 30, image, 0, 0, 40, 30, c.ht, RasterOp::SrcCopy, true, nullptr, dialogs);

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

TEST_F(DrawDIBTest, ReducedViewOnA256ColourScreenHalftonesAReducedCopy)
{
    useScreenDepth8();
    dib image = makeImage(200, 100, 24);
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 8);
    // The middle of the picture at a third of its size.
    DrawDIB(dc, 10, 20, 40, 20, image, 30, 15, 120, 60, true, RasterOp::SrcCopy, true, nullptr, dialogs);
    const DcCall* call = imageCall(dc);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->op, DcOp::StretchDIBits);
    EXPECT_EQ(call->bits, 8);
    // Copy: Round(200 * 40 / 120) = 67 by Round(100 * 20 / 60) = 33; block at Round(67 * 30 / 200) = 10,
    // Round(33 * 15 / 100) = Round(4.95) = 5, drawn one to one.
    EXPECT_EQ(call->rowsSize, (DcSize{67, 33}));
    EXPECT_EQ(call->source, (DcRect{10, 5, 50, 25}));
    EXPECT_EQ(call->dest, (DcRect{10, 20, 50, 40}));

    // Enlarged, the copy keeps the image's size and the source rectangle is stretched.
    RecordingDeviceContext big(DeviceTechnology::RasterDisplay, 8);
    DrawDIB(big, 0, 0, 240, 120, image, 30, 15, 120, 60, true, RasterOp::SrcCopy, true, nullptr, dialogs);
    ASSERT_NE(imageCall(big), nullptr);
    EXPECT_EQ(imageCall(big)->rowsSize, (DcSize{200, 100}));
    EXPECT_EQ(imageCall(big)->source, (DcRect{30, 15, 150, 75}));
}

// --- the screen scalers ---

struct ScaleCase {
    const char* name;
    int bits;
    int32_t width, height;         // destination
    int32_t x1, y1, xw, yw;        // source, y from the top
};

class ScreenScaler : public DrawDIBTest, public ::testing::WithParamInterface<ScaleCase> {};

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
    dib image = makeImage(W, H, c.bits);
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 80, 80);
    const int32_t left = 4;
    const int32_t top = 6;
    if (c.bits == 24)
        stretchdib24(dc, left, top, c.width, c.height, image, c.x1, c.y1, c.xw, c.yw);
    else
        stretchdib8(dc, left, top, c.width, c.height, image, c.x1, c.y1, c.xw, c.yw);

    for (int32_t i = 0; i < c.height; ++i) {
        const int32_t fromTop = c.y1 + c.yw * i / c.height;
        for (int32_t ii = 0; ii < c.width; ++ii) {
            const int32_t sx = c.x1 + c.xw * ii / c.width;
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

TEST_F(DrawDIBTest, EnlargingRepeatsSourceRowsAndSourceRowsOutsideArePlainBlack)
{
    // Two rows: the top one white, the bottom one grey; drawn 2 wide and 6 high from a source
    // starting one row above the picture.
    dib image = newdib(2, 2, 24, nullptr, 0);
    std::memset(image.row(1), 0xFF, 6);
    std::memset(image.row(0), 0x80, 6);
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 4, 8);
    stretchdib24(dc, 0, 0, 2, 6, image, 0, -1, 2, 3);
    const uint32_t expected[6] = {0, 0, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080};
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 2; ++x)
            EXPECT_EQ(dc.pixel(x, y), expected[y]) << x << "," << y;
}

TEST_F(DrawDIBTest, ScalerHandsTheRowsOverInFewBands)
{
    dib image = makeImage(500, 400, 24);
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 8, 8);
    stretchdib24(dc, 0, 0, 1000, 800, image, 0, 0, 500, 400);
    const auto bands = dc.callsOf(DcOp::SetDIBitsToDevice);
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

// --- devices that refuse ---

struct RefusalCase {
    const char* name;
    bool stretchDIBits, dibToDev, setDIBitsToDevice, createBitmap, setDIBits, stretchBlt;  // refused / missing
    std::vector<DcOp> imageOps;   // the image calls that reach the device, in order
    const char* message;          // nullptr: none
    bool drawn;                   // the picture reaches the device
};

class DrawDIBRefusal : public DrawDIBTest, public ::testing::WithParamInterface<RefusalCase> {};

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, DrawDIBRefusal,
    ::testing::Values(
        RefusalCase{"StretchWorks", false, false, false, false, false, false, {DcOp::StretchDIBits}, nullptr, true},
        RefusalCase{"Sampled", true, false, false, false, false, false,
                    {DcOp::StretchDIBits, DcOp::SetDIBitsToDevice}, nullptr, true},
        RefusalCase{"NoDibCopyGoesToBitmap", true, true, false, false, false, false,
                    {DcOp::StretchDIBits, DcOp::CreateCompatibleBitmap, DcOp::SetDIBits, DcOp::StretchBlt}, nullptr, true},
        RefusalCase{"SampledCopyRefused", true, false, true, false, false, false,
                    {DcOp::StretchDIBits, DcOp::SetDIBitsToDevice, DcOp::CreateCompatibleBitmap, DcOp::SetDIBits,
                     DcOp::StretchBlt},
                    nullptr, true},
        RefusalCase{"NoBitmap", true, true, false, true, false, false,
                    {DcOp::StretchDIBits, DcOp::CreateCompatibleBitmap}, kDrawNoBitmap, false},
        RefusalCase{"NoSetDIBits", true, true, false, false, true, false,
                    {DcOp::StretchDIBits, DcOp::CreateCompatibleBitmap, DcOp::SetDIBits}, kDrawNoSetDIBits, false},
        RefusalCase{"NoStretchBlt", true, true, false, false, false, true,
                    {DcOp::StretchDIBits, DcOp::CreateCompatibleBitmap, DcOp::SetDIBits, DcOp::StretchBlt},
                    kDrawNoStretchBlt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DrawDIBRefusal, FallsBackStepByStep)
{
    const RefusalCase c = GetParam();
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        ScriptedDialogs shownBoxes;
        // The upper left quarter of the picture (yy1 counts from the bottom), shrunk to half.
        const int32_t W = 40;
        const int32_t H = 30;
        dib image = makeImage(W, H, bits);
        RecordingDeviceContext printer(DeviceTechnology::RasterPrinter, 24, 40, 40);
        printer.refuseStretchDIBits = c.stretchDIBits;
        printer.caps.dibToDev = !c.dibToDev;
        printer.refuseSetDIBitsToDevice = c.setDIBitsToDevice;
        printer.refuseCreateBitmap = c.createBitmap;
        printer.refuseSetDIBits = c.setDIBits;
        printer.refuseStretchBlt = c.stretchBlt;
        DrawDIB(printer, 3, 4, 10, 8, image, 0, 14, 20, 16, true, RasterOp::SrcCopy, true, nullptr, shownBoxes);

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
            EXPECT_EQ(printer.callsOf(DcOp::SetDIBitsToDevice)[0].bits, bits);
            for (int32_t y = 0; y < 8; ++y)
                for (int32_t x = 0; x < 10; ++x)
                    ASSERT_EQ(printer.pixel(3 + x, 4 + 7 - y), colorAt(image, 19 * x / 9, 15 * y / 7 + 14)) << x << "," << y;
        }
        EXPECT_EQ(printer.pixel(13, 4), RecordingDeviceContext::kUntouched);
        EXPECT_EQ(printer.pixel(3, 12), RecordingDeviceContext::kUntouched);
    }
}

TEST_F(DrawDIBTest, SampledCopyOfOnePixelTakesTheFirstSourcePixel)
{
    dib image = makeImage(20, 10, 8);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 5}, std::pair{6, 1}}) {
        RecordingDeviceContext printer(DeviceTechnology::RasterPrinter, 24, 20, 20);
        printer.refuseStretchDIBits = true;
        DrawDIB(printer, 0, 0, w, h, image, 4, 3, 12, 6, true, RasterOp::SrcCopy, true, nullptr, dialogs);
        ASSERT_EQ(printer.callsOf(DcOp::SetDIBitsToDevice).size(), 1u);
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
