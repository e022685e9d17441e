/*
 * Draws bitmaps, shapes and text through a QtDeviceContext on top of a QPainter and compares the
 * pixels of a QImage afterwards, or asks the context about a PDF printer. The test bitmaps come
 * from makeImage; colorAt and meanColor read the expected colours straight from them, without
 * going through the context. Bitmap rows count from the bottom and image rows from the top, so a
 * row y from the top is looked up as H - 1 - y. The painter has to end before the pixels are
 * compared.
 */
#include "platform/QtDeviceContext.h"

#include "raster/DrawBitmap.h"
#include "raster/ImageLibrary.h"
#include "support/ScriptedDialogs.h"
#include "support/SourceFromBottom.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <string>

namespace {

// Marks pixels that nothing has drawn on. The alpha byte is FF because pixel() of an RGB32 image
// reports full opacity, and the comparisons cover all four bytes.
constexpr QRgb kBackground = 0xFF102030;

// The pattern changes along both axes, so a picture that is shifted, mirrored or upside down does
// not compare equal.
Bitmap makeImage(int32_t width, int32_t height, int bits)
{
    Bitmap d = makeBitmap(width, height, bits, nullptr, 0);
    // The casts wrap at 256: entry 100 gets 300 - 256 = 44, 155 and 1100 - 1024 = 76. The middle
    // value 255 - i differs for each index, so two indexes never share a colour.
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            setPaletteEntry(d, i, static_cast<uint8_t>(i * 3), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 11));
    const uint32_t mask = bits == 24 ? 0xFFFFFFu : (1u << bits) - 1u;
    // The product is unsigned and wraps at 32 bits, which is well defined; the mask then keeps the
    // value inside the palette. At x = 1, y = 0 the shifted product is 21347811, which gives index
    // 227 at 8 bits and 3 at 4 bits.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            setPixel(d, x, y, (static_cast<uint32_t>(x * 31 + y * 17 + x * y) * 2654435761u >> 5) & mask);
    return d;
}

// memoryRow 0 is the bottom row of the picture. A palette index is resolved here, so callers
// compare colours at any depth.
QRgb colorAt(const Bitmap& d, int32_t x, int32_t memoryRow)
{
    const uint32_t v = getPixel(d, x, memoryRow);
    // At 24 bits the value is the colour itself with red in the lowest byte: 0x332211 gives red
    // 0x11, green 0x22, blue 0x33.
    if (bitmapBitsPerPixel(d) == 24)
        return qRgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v >> 16));
    const RgbQuad& q = d.info->bmiColors[v];
    return qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

// The mean colour of the source block (columns x0 .. x1 - 1, memory rows m0 .. m1 - 1), rounded.
QRgb meanColor(const Bitmap& d, int32_t x0, int32_t x1, int32_t m0, int32_t m1)
{
    int64_t red = 0, green = 0, blue = 0;
    for (int32_t m = m0; m < m1; ++m)
        for (int32_t x = x0; x < x1; ++x) {
            const QRgb c = colorAt(d, x, m);
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
        }
    const int64_t n = int64_t{x1 - x0} * (m1 - m0);
    // Adding half the divisor rounds halves up in whole numbers: sum 10 over n 4 is (20 + 4) / 8 =
    // 3. The block must hold at least one pixel, otherwise this divides by zero.
    auto mean = [n](int64_t sum) { return static_cast<int>((2 * sum + n) / (2 * n)); };
    return qRgb(mean(red), mean(green), mean(blue));
}

// What the screen scalers put at each destination pixel: enlarged, the row and column rule; reduced,
// the mean colour of the block between this pixel's rule and the next one's.
struct ScreenCase {
    int bits;
    // sourceY counts from the bottom edge of the picture, x1 and y1 from the top left of the
    // target.
    int32_t x1, y1, destWidth, destHeight, sourceX, sourceY, sourceWidth, sourceHeight;
};

class ScaledDrawingOnQImage : public ::testing::TestWithParam<ScreenCase> {};

// Cases 0 and 2 enlarge, cases 1 and 3 reduce in both directions. The index in the name keeps it
// unique, since the depths repeat.
INSTANTIATE_TEST_SUITE_P(Screen, ScaledDrawingOnQImage,
                         ::testing::Values(ScreenCase{24, 3, 5, 150, 90, 7, 4, 50, 33},
                                           ScreenCase{24, 0, 0, 23, 17, 0, 0, 61, 43},
                                           ScreenCase{8, 3, 5, 150, 90, 7, 4, 50, 33},
                                           ScreenCase{8, 1, 2, 29, 19, 5, 3, 56, 40}),
                         [](const auto& info) { return std::to_string(info.param.bits) + "bit_" + std::to_string(info.index); });

TEST_P(ScaledDrawingOnQImage, ScreenPixelsAreThoseOfTheRowRuleOrTheMeanOfTheirBlock)
{
    const ScreenCase c = GetParam();
    const int32_t W = 61;
    const int32_t H = 43;
    Bitmap image = makeImage(W, H, c.bits);
    QImage target = canvas(160, 100);
    ScriptedDialogs dialogs;
    {
        // The painter ends with this block, so the drawing is complete before target is read.
        QPainter painter(&target);
        QtDeviceContext dc(painter, DeviceTechnology::RasterDisplay);
        drawBitmap(dc, {c.x1, c.y1, c.x1 + c.destWidth, c.y1 + c.destHeight}, image,
                   sourceFromBottom(image, c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight), {true}, dialogs);
    }
    // With sourceY 4 and 33 rows of 43, 43 - 4 - 33 = 6 rows lie above the source block.
    const int32_t topRow = H - c.sourceY - c.sourceHeight;  // source y from the top
    for (int32_t y = 0; y < target.height(); ++y)
        for (int32_t x = 0; x < target.width(); ++x) {
            const int32_t i = y - c.y1;
            const int32_t column = x - c.x1;
            QRgb expected = kBackground;
            const bool reduced = c.destWidth < c.sourceWidth || c.destHeight < c.sourceHeight;
            // Whole-number division repeats source pixels: 50 columns on 150 give column * 50 /
            // 150, so columns 0 to 2 show source column 0 and column 149 shows 49. Pixels outside
            // the destination keep the background as their expected colour.
            if (i >= 0 && i < c.destHeight && column >= 0 && column < c.destWidth && !reduced)
                expected = colorAt(image, c.sourceX + c.sourceWidth * column / c.destWidth, H - 1 - (topRow + c.sourceHeight * i / c.destHeight));
            if (i >= 0 && i < c.destHeight && column >= 0 && column < c.destWidth && reduced) {
                // Neighbouring blocks share their limit, so no source pixel is skipped or counted
                // twice. For 61 columns on 23, destination column 0 averages source columns 0 and
                // 1, and column 1 averages 2 to 4.
                const int32_t fromTop = topRow + c.sourceHeight * i / c.destHeight;
                const int32_t toTop = topRow + c.sourceHeight * (i + 1) / c.destHeight;
                // Counting from the bottom swaps the limits: rows 0 and 1 from the top of 43 are
                // memory rows 41 and 42, hence H - toTop comes first.
                expected = meanColor(image, c.sourceX + c.sourceWidth * column / c.destWidth, c.sourceX + c.sourceWidth * (column + 1) / c.destWidth, H - toTop,
                                     H - fromTop);
            }
            ASSERT_EQ(target.pixel(x, y), expected) << x << "," << y;
        }
    EXPECT_TRUE(dialogs.shown.empty());
}

// Unscaled, every depth lands pixel for pixel the right way up, on a printer-like device (the
// device stretches) and through a compatible bitmap.
TEST(QtDeviceContext, EveryDepthLandsTheRightWayUp)
{
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        const int32_t W = 37;
        const int32_t H = 21;
        Bitmap image = makeImage(W, H, bits);
        QImage viaStretch = canvas(50, 30);
        QImage viaBitmap = canvas(50, 30);
        ScriptedDialogs dialogs;
        {
            QPainter painter(&viaStretch);
            QtDeviceContext dc(painter, DeviceTechnology::RasterPrinter);
            drawBitmap(dc, {4, 5, 4 + W, 5 + H}, image, {0, 0, W, H}, {false}, dialogs);
        }
        {
            QPainter painter(&viaBitmap);
            QtDeviceContext dc(painter, DeviceTechnology::RasterDisplay);
            auto bitmap = dc.createCompatibleBitmap(W, H);
            ASSERT_TRUE(bitmap);
            ASSERT_TRUE(bitmap->setRows(bitmapRows(image)));
            ASSERT_TRUE(dc.stretchBlt(4, 5, W, H, *bitmap, 0, 0, W, H, RasterOp::SrcCopy));
        }
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x) {
                ASSERT_EQ(viaStretch.pixel(4 + x, 5 + y), colorAt(image, x, H - 1 - y)) << x << "," << y;
                ASSERT_EQ(viaBitmap.pixel(4 + x, 5 + y), colorAt(image, x, H - 1 - y)) << x << "," << y;
            }
        // The neighbours left, right and below must be untouched: the picture covers x 4 to 40 and
        // y 5 to 25.
        EXPECT_EQ(viaStretch.pixel(3, 5), kBackground);
        EXPECT_EQ(viaStretch.pixel(4 + W, 5 + H - 1), kBackground);
        EXPECT_EQ(viaStretch.pixel(4, 5 + H), kBackground);
    }
}

TEST(QtDeviceContext, SourceBlocksReachingOutsideTheRowsDrawOnlyTheInside)
{
    Bitmap image = makeImage(10, 10, 24);
    QImage target = canvas(40, 40);
    {
        QPainter painter(&target);
        QtDeviceContext dc(painter, DeviceTechnology::RasterPrinter);
        // Columns -5..14 and memory rows -5..14 one to one at (10, 10): only the image itself shows.
        ASSERT_TRUE(dc.drawRowsScaled(10, 10, 20, 20, -5, -5, 20, 20, bitmapRows(image), RasterOp::SrcCopy));
    }
    EXPECT_EQ(target.pixel(14, 14), kBackground);
    // Image column 0 at x 15; memory row 9 (the top) at y 10 + (15 - 10) = 15.
    EXPECT_EQ(target.pixel(15, 15), colorAt(image, 0, 9));
    // The opposite corner: memory row 0 lies at y 10 + (14 - 0) = 24.
    EXPECT_EQ(target.pixel(24, 24), colorAt(image, 9, 0));
    EXPECT_EQ(target.pixel(25, 24), kBackground);
    EXPECT_EQ(target.pixel(24, 25), kBackground);
}

TEST(QtDeviceContext, ShapesCoverTheirPixelsTheWayTheProgramExpects)
{
    QImage target = canvas(40, 40);
    {
        QPainter painter(&target);
        QtDeviceContext dc(painter, DeviceTechnology::Bitmap);
        dc.fillRect({0, 0, 40, 40}, 0x00FFFFFF);
        dc.setPen({PenStyle::Solid, 1, 0x000000FF});  // red
        dc.setBrush({BrushStyle::Solid, 0x0000FF00});  // green
        // Right and bottom are exclusive, so the red outline runs through column 11 and row 9,
        // with column 12 and row 10 left white.
        dc.rectangle({2, 3, 12, 10});
        // A line stops short of its end point.
        dc.moveTo(20, 5);
        dc.lineTo(30, 5);
        // A dotted rubber band drawn twice in NOT-XOR mode leaves no trace.
        dc.setDrawMode(DrawMode::NotXorPen);
        dc.setPen({PenStyle::Dot, 1, 0x00000000});
        dc.setBrush({BrushStyle::Hollow, 0});
        // The hollow brush leaves the inside alone, and the second pass inverts the same dots
        // back.
        dc.rectangle({5, 20, 35, 35});
        dc.rectangle({5, 20, 35, 35});
        dc.setDrawMode(DrawMode::CopyPen);
    }
    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 255, 0);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(target.pixel(2, 3), red);
    EXPECT_EQ(target.pixel(11, 9), red);
    EXPECT_EQ(target.pixel(12, 9), white);
    EXPECT_EQ(target.pixel(11, 10), white);
    EXPECT_EQ(target.pixel(5, 6), green);
    EXPECT_EQ(target.pixel(20, 5), red);
    EXPECT_EQ(target.pixel(29, 5), red);
    EXPECT_EQ(target.pixel(30, 5), white);
    // The band covers 5 to 34 across and 20 to 34 down; the loop also checks one pixel around it.
    for (int y = 19; y <= 35; ++y)
        for (int x = 4; x <= 35; ++x)
            ASSERT_EQ(target.pixel(x, y), white) << x << "," << y;
}

TEST(QtDeviceContext, TextStaysInsideItsRectangleAndIsMeasured)
{
    QImage target = canvas(200, 60);
    DcSize extent;
    Rect needed;
    {
        QPainter painter(&target);
        QtDeviceContext dc(painter, DeviceTechnology::Bitmap);
        dc.fillRect({0, 0, 200, 60}, 0x00FFFFFF);
        FieldFont font;
        font.height = -20;
        dc.selectFont(font);
        dc.setTextColor(0);
        dc.setTextBackground(TextBackground::Transparent);
        extent = dc.textExtent("Feldwerk");
        // The width of 90 is that of the drawing rectangle below; the bottom of 0 leaves the
        // height to be measured.
        needed = dc.measureText("Feldwerk Feldwerk Feldwerk", {0, 0, 90, 0}, TextFlags::WordBreak);
        // The rectangle is 30 high while the wrapped text needs at least 2 * 20 = 40, so this also
        // checks that overflowing lines are cut off.
        dc.drawText("Feldwerk Feldwerk Feldwerk", {10, 10, 100, 40}, TextFlags::WordBreak);
    }
    EXPECT_GT(extent.width, 40);
    EXPECT_GE(extent.height, 20);
    EXPECT_GE(needed.height(), 2 * extent.height);  // wraps onto several lines
    int inside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            // Pale edge pixels of smoothed letters do not count as dark.
            const bool dark = qGray(target.pixel(x, y)) < 128;
            if (x >= 10 && x < 100 && y >= 10 && y < 40)
                inside += dark;
            else
                ASSERT_FALSE(dark) << x << "," << y;
        }
    EXPECT_GT(inside, 50);
}

TEST(QtDeviceContext, ExcludedRectanglesStayUntouchedUntilTheClipIsCleared)
{
    QImage target = canvas(40, 30);
    QPainter painter(&target);
    QtDeviceContext dc(painter, DeviceTechnology::RasterDisplay);
    // Cut out of the whole device, then out of a clip rectangle.
    dc.excludeClipRect(Rect{2, 2, 6, 6});
    dc.fillRect(Rect{0, 0, 10, 10}, 0x0000FF);
    dc.setClipRect(Rect{10, 0, 40, 30});
    dc.excludeClipRect(Rect{20, 10, 30, 20});
    // Exclusions add up: (22, 12) lies in the first rectangle alone and (33, 23) in the second
    // alone, and both must stay untouched.
    dc.excludeClipRect(Rect{25, 15, 35, 25});
    dc.fillRect(Rect{0, 0, 40, 30}, 0x00FF00);
    dc.clearClip();
    dc.fillRect(Rect{0, 29, 40, 30}, 0xFF0000);
    painter.end();
    EXPECT_EQ(target.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(3, 3), kBackground);
    EXPECT_EQ(target.pixel(5, 5), kBackground);
    EXPECT_EQ(target.pixel(6, 6), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(9, 20), kBackground) << "outside the clip rectangle";
    EXPECT_EQ(target.pixel(12, 12), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(22, 12), kBackground);
    EXPECT_EQ(target.pixel(33, 23), kBackground);
    EXPECT_EQ(target.pixel(35, 25), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(22, 29), qRgb(0, 0, 255)) << "no clip after clearClip";
}

TEST(QtDeviceContext, APageInMemoryShowsTheThinLinesOfAReducedPictureAPrinterGetsItWhole)
{
    // The print preview's page is an image at 150 dpi: a 600-dpi form's one-pixel lines every 7
    // pixels, reduced to a quarter, all appear in grey.
    Bitmap form = makeBitmap(84, 84, 1, nullptr, 0);
    setPaletteEntry(form, 0, 0, 0, 0);
    setPaletteEntry(form, 1, 255, 255, 255);
    for (int32_t y = 0; y < 84; ++y)
        for (int32_t x = 0; x < 84; ++x)
            setPixel(form, x, y, x % 7 == 0 ? 0u : 1u);
    QImage page = canvas(40, 40);
    ScriptedDialogs dialogs;
    {
        QPainter painter(&page);
        QtDeviceContext dc(painter, DeviceTechnology::RasterPrinter);
        // The technology says printer, yet an image behind the painter means that nothing scales
        // later, so the reduction has to happen while drawing.
        EXPECT_FALSE(dc.rasterCaps().scalesAtOutput);
        drawBitmap(dc, {0, 0, 21, 21}, form, {0, 0, 84, 84}, {false}, dialogs);
    }
    for (int32_t c = 0; c < 21; ++c) {
        // Pixel c stands for form columns 4c to 4c + 3, and the left side is the first multiple of
        // 7 from 4c on. For c = 1 that is 7 < 8, a line; for c = 2 it is 14, not below 12. One
        // black column in four gives 255 * 3 / 4 = 191.
        const bool line = (4 * c + 6) / 7 * 7 < 4 * c + 4;
        EXPECT_EQ(page.pixel(c, 10), line ? qRgb(191, 191, 191) : qRgb(255, 255, 255)) << c;
    }

    // PDF output needs no installed printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(testing::TempDir() + "/feldwerk-dc-caps.pdf"));
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    EXPECT_TRUE(QtDeviceContext(painter, DeviceTechnology::RasterPrinter).rasterCaps().scalesAtOutput);
    painter.end();
}

TEST(QtDeviceContext, PrinterReportsResolutionAndPrintableArea)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(testing::TempDir() + "/feldwerk-dc-test.pdf"));
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    QtDeviceContext dc(painter, DeviceTechnology::RasterPrinter);
    EXPECT_EQ(dc.dotsPerInchX(), printer.resolution());
    const Point offset = dc.printableOffset();
    const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect full = printer.pageLayout().fullRectPixels(printer.resolution());
    EXPECT_EQ(offset.x, paint.left() - full.left());
    EXPECT_EQ(offset.y, paint.top() - full.top());
    // Without a margin the two comparisons above would also hold for a context that reports 0.
    EXPECT_GT(offset.x, 0);
    EXPECT_EQ(dc.size().width, printer.width());
    painter.end();
}

} // namespace
