#pragma once
// Small images for the retouch tests, and pixels addressed as the user sees them: (x, y) with y
// counted from the top of the picture.

#include "raster/ImageLibrary.h"

#include <cstdint>
#include <cstring>

inline uint32_t at(const Bitmap& d, int32_t x, int32_t y) { return getPixel(d, x, bitmapHeight(d) - 1 - y); }
inline void put(Bitmap& d, int32_t x, int32_t y, uint32_t v) { setPixel(d, x, bitmapHeight(d) - 1 - y, v); }

inline uint32_t valueMask(int bits) { return bits == 24 ? 0xFFFFFFu : (1u << bits) - 1; }

// An image whose pixels all differ from their neighbours, with a colour table of its own (not the
// library's standard one) so that a lost table shows.
inline Bitmap patterned(int32_t w, int32_t h, int bits, uint32_t seed = 1)
{
    Bitmap d = makeBitmap(w, h, bits, nullptr, 0);
    for (int i = 0; i < (bits <= 8 ? (1 << bits) : 0); ++i)
        setPaletteEntry(d, i, static_cast<uint8_t>(i * 37 + 5), static_cast<uint8_t>(i * 11 + 90),
                        static_cast<uint8_t>(255 - i * 3));
    uint32_t s = seed * 2654435761u + 12345u;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            setPixel(d, x, y, (s >> 7) & valueMask(bits));
        }
    return d;
}

// Same size, depth, colour table and pixel bytes (padding included).
inline bool sameImage(const Bitmap& a, const Bitmap& b)
{
    if (bitmapWidth(a) != bitmapWidth(b) || bitmapHeight(a) != bitmapHeight(b) || bitmapBitsPerPixel(a) != bitmapBitsPerPixel(b) || a.stride != b.stride)
        return false;
    if (a.logicalPalette.entryCount != b.logicalPalette.entryCount || a.logicalPalette.entries != b.logicalPalette.entries || a.info->bmiColors != b.info->bmiColors)
        return false;
    return std::memcmp(a.pixelData, b.pixelData, static_cast<std::size_t>(a.stride) * static_cast<std::size_t>(bitmapHeight(a))) == 0;
}

// A new image of the same depth and colour table, as each rule starts from.
inline Bitmap blankLike(const Bitmap& d, int32_t w, int32_t h)
{
    const int bits = bitmapBitsPerPixel(d);
    return makeBitmap(w, h, bits, d.info.get(), bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0);
}
