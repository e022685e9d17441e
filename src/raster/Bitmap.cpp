/*
 * Copies, releases and describes bitmap records. Size and depth come from the information block
 * and read as 0 without it, so callers can range-check them without a null test. Rows are lent out
 * by pointer; only clone duplicates them.
 */
#include "raster/Bitmap.h"

#include <cstring>

Bitmap Bitmap::clone() const
{
    Bitmap copy;
    copy.stride = stride;
    copy.hasPalette = hasPalette;
    copy.logicalPalette = logicalPalette;
    if (info)
        copy.info = std::make_unique<BitmapInfo>(*info);
    if (pixelData && info) {
        const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(info->bmiHeader.biHeight);
        copy.pixels = PixelBuffer(size);
        // With no buffer the copy also gives up its information block, so hasPixels() is what
        // tells a caller that the copy failed.
        if (copy.pixels.empty()) {
            copy.info.reset();
            return copy;
        }
        std::memcpy(copy.pixels.data(), pixelData, size);
        // Must point into the copy's own buffer, as the source may be released first.
        copy.pixelData = copy.pixels.data();
    }
    return copy;
}

void releasePixels(Bitmap& d)
{
    if (!d.pixelData)
        return;
    d.pixels.reset();
    d.info.reset();
    d.pixelData = nullptr;
}

int32_t bitmapWidth(const Bitmap& d) { return d.info ? d.info->bmiHeader.biWidth : 0; }
int32_t bitmapHeight(const Bitmap& d) { return d.info ? d.info->bmiHeader.biHeight : 0; }
int32_t bitmapBitsPerPixel(const Bitmap& d) { return d.info ? d.info->bmiHeader.biBitCount : 0; }

int32_t powerOfTwo(int32_t i)
{
    if (i <= 0)
        return 1;
    // 1 << 31 does not fit int32_t, so a depth of 32 yields INT32_MAX.
    if (i >= 31)
        return INT32_MAX;
    return int32_t{1} << i;
}

int32_t bitmapColourCount(const Bitmap& d) { return powerOfTwo(bitmapBitsPerPixel(d)); }

void setPaletteEntry(Bitmap& d, int i, uint8_t red, uint8_t green, uint8_t blue)
{
    if (i < 0 || i > 255)
        return;
    d.logicalPalette.entries[static_cast<std::size_t>(i)] = PaletteEntry{red, green, blue, 0};
    if (d.info)
        d.info->bmiColors[static_cast<std::size_t>(i)] = RgbQuad{blue, green, red, 0};
}

BitmapRows bitmapRows(const Bitmap& image)
{
    BitmapRows rows;
    if (!image.hasPixels() || !image.info)
        return rows;
    // Borrowed pointers: the result must not outlive the image's block and pixels.
    rows.info = image.info.get();
    rows.bits = image.pixelData;
    rows.stride = image.stride;
    rows.topDown = false;
    return rows;
}
