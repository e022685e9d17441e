#pragma once
// Small helpers of the image operations: the new image of the same depth and colour table, and
// pixels of 1 and 4 bits inside a row (leftmost pixel in the highest bits).

#include "ports/ProgressSink.h"
#include "raster/ImageLibrary.h"

#include <cstdint>

// The number of colour-table entries an operation carries over: 2, 16 or 256 for 1, 4 or 8 bits
// per pixel, 0 otherwise.
inline int paletteCount(int bits) { return bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0; }

// A new, all-zero image of `width` × `height` with the depth and colour table of `like`; without
// pixels when it cannot be made.
inline Bitmap newImageLike(const Bitmap& like, int32_t width, int32_t height)
{
    const int bits = bitmapBitsPerPixel(like);
    return makeBitmap(width, height, bits, like.info.get(), paletteCount(bits));
}

// The frame of every operation that builds a new image: the progress display cleared, the new
// image of `width` × `height` made like `like`, `fill(out, report)` run on it, the display cleared
// again. No pixels when `like` has none or the new image cannot be made.
template <class Fill>
Bitmap buildImage(const Bitmap& like, int32_t width, int32_t height, ProgressSink* progress, Fill&& fill)
{
    ProgressReporter report(progress);
    report.reset();
    Bitmap out = like.hasPixels() ? newImageLike(like, width, height) : Bitmap{};
    if (out.hasPixels())
        fill(out, report);
    report.reset();
    return out;
}

// Row r counted from the top of the picture, in the bottom-up memory of a Bitmap.
inline uint8_t* pictureRow(Bitmap& d, int32_t r) { return d.row(bitmapHeight(d) - 1 - r); }
inline const uint8_t* pictureRow(const Bitmap& d, int32_t r) { return d.row(bitmapHeight(d) - 1 - r); }

// Pixel x of a row of 1 or 4 bits.
inline uint8_t packedPixel(const uint8_t* row, int bits, int32_t x)
{
    if (bits == 1)
        return static_cast<uint8_t>((row[x >> 3] >> (7 - (x & 7))) & 1u);
    return static_cast<uint8_t>((x & 1) ? (row[x >> 1] & 0x0Fu) : (row[x >> 1] >> 4));
}

// ORs `v` into pixel x of a row of 1 or 4 bits whose pixel is still 0.
inline void orPackedPixel(uint8_t* row, int bits, int32_t x, uint8_t v)
{
    if (bits == 1)
        row[x >> 3] |= static_cast<uint8_t>((v & 1u) << (7 - (x & 7)));
    else
        row[x >> 1] |= static_cast<uint8_t>((x & 1) ? (v & 0x0Fu) : ((v & 0x0Fu) << 4));
}

// Bytes of a row that hold pixels (without the padding to 4 bytes).
inline int64_t usedRowBytes(int32_t width, int bits) { return (static_cast<int64_t>(width) * bits + 7) / 8; }
