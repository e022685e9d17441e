/*
 * Checks that borrowed pixel rows are usable and computes the padded row size this check relies
 * on.
 */
#include "ports/BitmapRows.h"

#include <climits>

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
    return needed > 0 && stride >= needed;
}

int64_t bitmapRowBytes(int64_t width, int bits)
{
    if (width < 0 || bits <= 0)
        return -1;
    // Rounds up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, so 4 words or 16 bytes.
    const int64_t rowBits = width * bits;
    const int64_t bytes = ((rowBits + 31) / 32) * 4;
    if (bytes > INT32_MAX)
        return -1;
    return bytes;
}
