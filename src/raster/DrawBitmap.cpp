#include "raster/DrawBitmap.h"

#include "raster/AveragingScaler.h"
#include "raster/Halftone.h"
#include "raster/RasterViewTexts.h"
#include "raster/PixelBuffer.h"
#include "raster/ImageLibrary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

static_assert(std::endian::native == std::endian::little, "the row scalers write 32-bit pixels as B, G, R, 0xFF");

// Round to the nearest integer, halves to the even neighbour.
int32_t roundEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// a * b / c as a floating-point division of the integer product, rounded.
int32_t scaleRound(int64_t a, int64_t b, int64_t c)
{
    return roundEven(static_cast<double>(a * b) / static_cast<double>(c));
}

// The scaled rows are built in bands of about this many bytes and handed to the device band by
// band: few device calls, and the band stays in the cache between being written and being drawn.
constexpr std::size_t kBandBytes = 256 * 1024;

constexpr uint32_t kOpaque = 0xFF000000u;

// The row-wise nearest-neighbour scaler behind stretchRows24 and stretchRows8. Each destination
// row i takes source row (counted from the top) sourceY + sourceHeight * i div destHeight, each destination column ii
// source column sourceX + sourceWidth * ii div destWidth. A source row outside the picture gives a black row; a
// source row equal to the previous copied one repeats the last row built, without reading the
// source again. Columns whose source lies outside the picture stay black. The rows reach the
// device as 32-bit pixels, which a true-colour device takes without conversion; for 8-bit images
// each index is looked up in the image's 256 colour-table entries.
// Only the destination columns c0 .. c1 - 1 and rows r0 .. r1 - 1 (counted within the destination)
// are built and drawn, each exactly as the whole destination would have it.

template <int SourceBits>
void stretchRows(DeviceContext& dc, int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight,
                 const Bitmap& image, int32_t sourceX, int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight,
                 DestWindow win)
{
    const int32_t W = bitmapWidth(image);
    const int32_t H = bitmapHeight(image);
    win.c0 = std::max(win.c0, 0);
    win.r0 = std::max(win.r0, 0);
    win.c1 = std::min(win.c1, destWidth);
    win.r1 = std::min(win.r1, destHeight);
    if (!image.hasPixels() || destWidth <= 0 || destHeight <= 0 || W <= 0 || H <= 0 || win.c0 >= win.c1 ||
        win.r0 >= win.r1)
        return;
    const int32_t outWidth = win.c1 - win.c0;
    const int32_t outHeight = win.r1 - win.r0;

    // Column table: the source pixel of each drawn column; fx..tx are the columns inside.
    std::vector<int32_t> columns(static_cast<std::size_t>(outWidth));
    int32_t fx = outWidth;
    int32_t tx = 0;
    for (int32_t ii = 0; ii < outWidth; ++ii) {
        const int64_t sx = int64_t{sourceX} + int64_t{sourceWidth} * (ii + win.c0) / destWidth;
        columns[static_cast<std::size_t>(ii)] = static_cast<int32_t>(std::clamp<int64_t>(sx, -1, W));
        if (sx >= 0 && sx < W) {
            if (fx == outWidth)
                fx = ii;
            tx = ii;
        }
    }

    std::array<uint32_t, 256> lut{};
    if constexpr (SourceBits == 8) {
        for (std::size_t i = 0; i < lut.size(); ++i) {
            const RgbQuad& q = image.info->bmiColors[i];
            lut[i] = kOpaque | (uint32_t{q.rgbRed} << 16) | (uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
        }
    }

    const std::size_t rowBytes = static_cast<std::size_t>(outWidth) * 4;
    const int32_t bandRows =
        static_cast<int32_t>(std::clamp<std::size_t>(kBandBytes / rowBytes, 1, static_cast<std::size_t>(outHeight)));
    PixelBuffer band(rowBytes * static_cast<std::size_t>(bandRows));
    if (band.empty())
        return;

    BitmapInfo bandInfo;
    bandInfo.bmiHeader.biWidth = outWidth;
    bandInfo.bmiHeader.biBitCount = 32;
    BitmapRows rows;
    rows.info = &bandInfo;
    rows.bits = band.data();
    rows.stride = static_cast<int32_t>(rowBytes);
    rows.topDown = true;

    const int64_t noRow = INT64_MIN;
    int64_t previousRow = noRow;          // source row of the last copied row
    const uint8_t* lastBuilt = nullptr;   // the last row built, copied or black
    int32_t bandStart = 0;
    int32_t inBand = 0;

    for (int32_t i = win.r0; i < win.r1; ++i) {
        auto* out = reinterpret_cast<uint32_t*>(band.data() + rowBytes * static_cast<std::size_t>(inBand));
        const int64_t sourceRow = int64_t{H} - sourceY - int64_t{sourceHeight} * i / destHeight - 1;  // memory order
        if (sourceRow < 0 || sourceRow > H - 1) {
            std::memset(out, 0, rowBytes);
        } else if (sourceRow != previousRow || !lastBuilt) {
            const uint8_t* src = image.row(static_cast<int32_t>(sourceRow));
            if constexpr (SourceBits == 24) {
                // Whole 4-byte loads, except where they would run past the image's last byte.
                const bool lastRow = sourceRow == H - 1;
                for (int32_t ii = fx; ii <= tx; ++ii) {
                    const uint8_t* p = src + static_cast<std::ptrdiff_t>(columns[static_cast<std::size_t>(ii)]) * 3;
                    uint32_t v;
                    if (!lastRow || p + 4 <= src + image.stride)
                        std::memcpy(&v, p, 4);
                    else
                        v = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
                    out[ii] = v | kOpaque;
                }
            } else {
                for (int32_t ii = fx; ii <= tx; ++ii)
                    out[ii] = lut[src[columns[static_cast<std::size_t>(ii)]]];
            }
            previousRow = sourceRow;
        } else if (lastBuilt != reinterpret_cast<const uint8_t*>(out)) {
            std::memcpy(out, lastBuilt, rowBytes);
        }
        lastBuilt = reinterpret_cast<const uint8_t*>(out);

        if (++inBand == bandRows || i == win.r1 - 1) {
            bandInfo.bmiHeader.biHeight = inBand;
            dc.drawRows(destX + win.c0, destY + win.r0 + bandStart, outWidth, inBand, 0, 0, rows);
            bandStart += inBand;
            inBand = 0;
        }
    }
}

// The device refused to stretch: sample the image at the destination's size ourselves and copy
// that unscaled. A destination one pixel wide (or high) samples the first source column (row),
// as column (row) 0 does at every other size. Returns whether the device took the copy.
bool drawSampled(DeviceContext& dc, int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight,
                 const Bitmap& image, int32_t sourceX, int32_t sourceBottomRow, int32_t sourceWidth,
                 int32_t sourceHeight)
{
    const int bits = bitmapBitsPerPixel(image);
    const int32_t colors = bitmapColourCount(image);
    Bitmap sampled = makeBitmap(destWidth, destHeight, bits, image.info.get(), colors <= 256 ? colors : 0);
    if (!sampled.hasPixels())
        return false;

    std::vector<int32_t> columns(static_cast<std::size_t>(destWidth));
    for (int32_t x = 0; x < destWidth; ++x)
        columns[static_cast<std::size_t>(x)] =
            destWidth == 1 ? sourceX : static_cast<int32_t>(int64_t{sourceWidth - 1} * x / (destWidth - 1) + sourceX);

    for (int32_t y = 0; y < destHeight; ++y) {
        const int32_t sy =
            destHeight == 1 ? sourceBottomRow
                            : static_cast<int32_t>(int64_t{sourceHeight - 1} * y / (destHeight - 1) + sourceBottomRow);
        const uint8_t* src = image.row(sy);
        uint8_t* dst = sampled.row(y);
        switch (bits) {
        case 1:
        case 4:
            for (int32_t x = 0; x < destWidth; ++x)
                setPixel(sampled, x, y, getPixel(image, columns[static_cast<std::size_t>(x)], sy));
            break;
        case 8:
            for (int32_t x = 0; x < destWidth; ++x)
                dst[x] = src[columns[static_cast<std::size_t>(x)]];
            break;
        case 24:
            for (int32_t x = 0; x < destWidth; ++x)
                std::memcpy(dst + static_cast<std::ptrdiff_t>(x) * 3,
                            src + static_cast<std::ptrdiff_t>(columns[static_cast<std::size_t>(x)]) * 3, 3);
            break;
        default:
            break;
        }
    }
    const bool copied = dc.drawRows(destX, destY, destWidth, destHeight, 0, 0, bitmapRows(sampled));
    releasePixels(sampled);
    return copied;
}

void showDrawMessage(Dialogs& dialogs, UiText message)
{
    dialogs.messageBox(message, "", MsgIcon::None, MsgButtons::Ok);
}

// The last resort: the whole image into a bitmap of the device's own kind, then a stretching
// block copy from there.
void drawThroughBitmap(DeviceContext& dc, int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight,
                       const Bitmap& image, int32_t sourceX, int32_t sourceBottomRow, int32_t sourceWidth,
                       int32_t sourceHeight, RasterOp mode, Dialogs& dialogs)
{
    const int32_t H = bitmapHeight(image);
    std::unique_ptr<DeviceBitmap> bitmap = dc.createCompatibleBitmap(bitmapWidth(image), H);
    if (!bitmap) {
        showDrawMessage(dialogs, kDrawNoBitmap);
        return;
    }
    if (!bitmap->setRows(bitmapRows(image))) {
        showDrawMessage(dialogs, kDrawNoSetRows);
        return;
    }
    // The bitmap holds the picture top row first, so the bottom-origin source y is turned round.
    if (!dc.stretchBlt(destX, destY, destWidth, destHeight, *bitmap, sourceX, H - sourceBottomRow - sourceHeight,
                       sourceWidth, sourceHeight, mode))
        showDrawMessage(dialogs, kDrawNoStretchBlt);
}

} // namespace

void stretchRows24(DeviceContext& dc, int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight,
                   const Bitmap& image, int32_t sourceX, int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight)
{
    if (bitmapBitsPerPixel(image) == 24)
        stretchRows<24>(dc, destX, destY, destWidth, destHeight, image, sourceX, sourceY, sourceWidth, sourceHeight,
                        DestWindow{0, destWidth, 0, destHeight});
}

void stretchRows8(DeviceContext& dc, int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight,
                  const Bitmap& image, int32_t sourceX, int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight)
{
    if (bitmapBitsPerPixel(image) == 8)
        stretchRows<8>(dc, destX, destY, destWidth, destHeight, image, sourceX, sourceY, sourceWidth, sourceHeight,
                       DestWindow{0, destWidth, 0, destHeight});
}

namespace {

void drawBitmapWindowed(DeviceContext& dc, int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight,
                        const Bitmap& image, int32_t sourceX, int32_t sourceBottomRow, int32_t sourceWidth,
                        int32_t sourceHeight, bool halftone, RasterOp mode, Dialogs& dialogs, const Rect* window)
{
    const bool printer = dc.technology() == DeviceTechnology::RasterPrinter;
    dc.setStretchMode(StretchMode::ColorOnColor);

    const int32_t W = bitmapWidth(image);
    const int32_t H = bitmapHeight(image);
    const int bits = bitmapBitsPerPixel(image);
    if (!image.hasPixels() || W <= 0 || H <= 0)
        return;

    // Clip the source to the image and shrink the destination in proportion. An empty source or
    // one wholly outside the image draws nothing.
    if (sourceWidth <= 0 || sourceHeight <= 0)
        return;
    if (int64_t{sourceX} + sourceWidth > W) {
        const int32_t n = W - sourceX;
        if (n <= 0)
            return;
        destWidth = scaleRound(destWidth, n, sourceWidth);
        sourceWidth = n;
    }
    if (sourceBottomRow < 0) {
        if (sourceHeight + sourceBottomRow <= 0)
            return;
        destHeight = scaleRound(int64_t{sourceHeight} + sourceBottomRow, destHeight, sourceHeight);
        sourceHeight = sourceHeight + sourceBottomRow;
        sourceBottomRow = 0;
    }
    if (int64_t{sourceBottomRow} + sourceHeight > H) {
        const int32_t n = H - sourceBottomRow;
        if (n <= 0)
            return;
        const int32_t r = scaleRound(destHeight, n, sourceHeight);
        destY = destY + destHeight - r;
        destHeight = r;
        sourceHeight = n;
    }
    if (sourceX < 0) {
        if (sourceWidth + sourceX <= 0)
            return;
        const int32_t r = scaleRound(int64_t{sourceWidth} + sourceX, destWidth, sourceWidth);
        destX = destX + destWidth - r;
        destWidth = r;
        sourceWidth = sourceWidth + sourceX;
        sourceX = 0;
    }
    if (destWidth <= 0 || destHeight <= 0)
        return;

    if (bits == 24 && screenBitsPerPixel() <= 8 && halftone) {
        if (destWidth < sourceWidth || destHeight < sourceHeight) {
            Bitmap copy = halftoneScaledCopy(image, scaleRound(W, destWidth, sourceWidth),
                                             scaleRound(H, destHeight, sourceHeight));
            if (copy.hasPixels()) {
                const int32_t sx = scaleRound(bitmapWidth(copy), sourceX, W);
                const int32_t sy = scaleRound(bitmapHeight(copy), sourceBottomRow, H);
                dc.drawRowsScaled(destX, destY, destWidth, destHeight, sx, sy, destWidth, destHeight, bitmapRows(copy),
                                  mode);
                releasePixels(copy);
                return;
            }
        } else {
            Bitmap copy = halftoneCopy(image);
            if (copy.hasPixels()) {
                dc.drawRowsScaled(destX, destY, destWidth, destHeight, sourceX, sourceBottomRow, sourceWidth,
                                  sourceHeight, bitmapRows(copy), mode);
                releasePixels(copy);
                return;
            }
        }
        // No memory for the halftoned copy: draw the image as it is.
    }

    DestWindow win{0, destWidth, 0, destHeight};
    if (window && !printer) {
        win = DestWindow{static_cast<int32_t>(std::clamp<int64_t>(int64_t{window->left} - destX, 0, destWidth)),
                         static_cast<int32_t>(std::clamp<int64_t>(int64_t{window->right} - destX, 0, destWidth)),
                         static_cast<int32_t>(std::clamp<int64_t>(int64_t{window->top} - destY, 0, destHeight)),
                         static_cast<int32_t>(std::clamp<int64_t>(int64_t{window->bottom} - destY, 0, destHeight))};
    }

    // A reduced view averages the pixels it leaves out, wherever the device would otherwise drop
    // them: on screens and bitmaps, and on a page in memory (the print preview). A printer that
    // takes the picture whole and scales it on output gets it unreduced as before.
    const bool reduced = destWidth < sourceWidth || destHeight < sourceHeight;
    if (reduced && (!printer || !dc.rasterCaps().scalesAtOutput) &&
        drawAveraged(dc, destX, destY, destWidth, destHeight, image, sourceX, H - sourceBottomRow - sourceHeight,
                     sourceWidth, sourceHeight, win))
        return;

    if ((bits == 24 || bits == 8) && !printer) {
        if (bits == 24)
            stretchRows<24>(dc, destX, destY, destWidth, destHeight, image, sourceX, H - sourceBottomRow - sourceHeight,
                            sourceWidth, sourceHeight, win);
        else
            stretchRows<8>(dc, destX, destY, destWidth, destHeight, image, sourceX, H - sourceBottomRow - sourceHeight,
                           sourceWidth, sourceHeight, win);
        return;
    }

    const bool canDrawRows = dc.rasterCaps().drawsRows;
    if (dc.drawRowsScaled(destX, destY, destWidth, destHeight, sourceX, sourceBottomRow, sourceWidth, sourceHeight,
                          bitmapRows(image), mode))
        return;
    if (canDrawRows && drawSampled(dc, destX, destY, destWidth, destHeight, image, sourceX, sourceBottomRow,
                                   sourceWidth, sourceHeight))
        return;
    drawThroughBitmap(dc, destX, destY, destWidth, destHeight, image, sourceX, sourceBottomRow, sourceWidth,
                      sourceHeight, mode, dialogs);
}

// The rectangles as the drawing works with them: corner and size, the source's y counted in memory rows
// from the bottom of the picture.
void drawPlaced(DeviceContext& dc, const Rect& destination, const Bitmap& image, const Rect& source,
                const DrawOptions& options, Dialogs& dialogs, const Rect* window)
{
    const int64_t H = bitmapHeight(image);
    drawBitmapWindowed(dc, destination.left, destination.top,
                       saturatingSum(destination.right, -int64_t{destination.left}),
                       saturatingSum(destination.bottom, -int64_t{destination.top}), image, source.left,
                       saturatingSum(H, -int64_t{source.bottom}), saturatingSum(source.right, -int64_t{source.left}),
                       saturatingSum(source.bottom, -int64_t{source.top}), options.halftone, options.mode, dialogs,
                       window);
}

} // namespace

void drawBitmap(DeviceContext& dc, const Rect& destination, const Bitmap& image, const Rect& source,
                const DrawOptions& options, Dialogs& dialogs)
{
    drawPlaced(dc, destination, image, source, options, dialogs, nullptr);
}

void drawBitmapInWindow(DeviceContext& dc, const Rect& window, const Rect& destination, const Bitmap& image,
                        const Rect& source, const DrawOptions& options, Dialogs& dialogs)
{
    drawPlaced(dc, destination, image, source, options, dialogs, &window);
}
