#include "raster/DeviceContext.h"

bool DibRows::valid() const
{
    if (!info || !bits)
        return false;
    const int bitsPerPixel = bitCount();
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return false;
    if (width() <= 0 || height() <= 0)
        return false;
    const int64_t needed = dibRowBytes(width(), bitsPerPixel);
    return needed > 0 && bytew >= needed;
}

DibRows dibRows(const dib& image)
{
    DibRows rows;
    if (!image.hasPixels() || !image.pmi)
        return rows;
    rows.info = image.pmi.get();
    rows.bits = image.poi;
    rows.bytew = image.bytew;
    rows.topDown = false;
    return rows;
}
