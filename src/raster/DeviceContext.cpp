/*
 * Decides whether a set of rows can be read at its stated size and depth, and wraps a bitmap's own
 * rows in that form without copying.
 */
#include "raster/DeviceContext.h"

bool BitmapRows::valid() const
{
    if (!info || !bits)
        return false;
    const int bitsPerPixel = bitCount();
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return false;
    if (width() <= 0 || height() <= 0)
        return false;
    const int64_t needed = bitmapRowBytes(width(), bitsPerPixel);
    // A negative stride fails here too, because needed is positive.
    return needed > 0 && stride >= needed;
}

BitmapRows bitmapRows(const Bitmap& image)
{
    BitmapRows rows;
    if (!image.hasPixels() || !image.info)
        return rows;
    rows.info = image.info.get();
    rows.bits = image.pixelData;
    rows.stride = image.stride;
    rows.topDown = false;
    return rows;
}
