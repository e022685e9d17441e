#pragma once
// Small images for the retouch tests, and pixels addressed as the user sees them: (x, y) with y
// counted from the top of the picture.

#include "raster/Pixkern3.h"

#include <cstdint>
#include <cstring>

inline uint32_t at(const dib& d, int32_t x, int32_t y) { return getpixel(d, x, DibHoch(d) - 1 - y); }
inline void put(dib& d, int32_t x, int32_t y, uint32_t v) { setpixel(d, x, DibHoch(d) - 1 - y, v); }

inline uint32_t valueMask(int bits) { return bits == 24 ? 0xFFFFFFu : (1u << bits) - 1; }

// An image whose pixels all differ from their neighbours, with a colour table of its own (not the
// library's standard one) so that a lost table shows.
inline dib patterned(int32_t w, int32_t h, int bits, uint32_t seed = 1)
{
    dib d = newdib(w, h, bits, nullptr, 0);
    for (int i = 0; i < (bits <= 8 ? (1 << bits) : 0); ++i)
        setPaletteEntry(d, i, static_cast<uint8_t>(i * 37 + 5), static_cast<uint8_t>(i * 11 + 90),
                        static_cast<uint8_t>(255 - i * 3));
    uint32_t s = seed * 2654435761u + 12345u;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            setpixel(d, x, y, (s >> 7) & valueMask(bits));
        }
    return d;
}

// Same size, depth, colour table and pixel bytes (padding included).
inline bool sameImage(const dib& a, const dib& b)
{
    if (DibBreit(a) != DibBreit(b) || DibHoch(a) != DibHoch(b) || DibTief(a) != DibTief(b) || a.bytew != b.bytew)
        return false;
    if (a.pal.num != b.pal.num || a.pal.rgb0 != b.pal.rgb0 || a.pmi->bmiColors != b.pmi->bmiColors)
        return false;
    return std::memcmp(a.poi, b.poi, static_cast<std::size_t>(a.bytew) * static_cast<std::size_t>(DibHoch(a))) == 0;
}

// A new image of the same depth and colour table, as each rule starts from.
inline dib blankLike(const dib& d, int32_t w, int32_t h)
{
    const int bits = DibTief(d);
    return newdib(w, h, bits, d.pmi.get(), bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0);
}
