#pragma once
// Small pictures for the colour depth tests, addressed as the user sees them: column x from the
// left, row `top` from the top of the picture.

#include "raster/ImageLibrary.h"

#include <cstdint>
#include <functional>
#include <vector>

// In a namespace of their own: other tests have helpers of the same names.
namespace depthtest {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline uint32_t packRgb(Rgb c) { return uint32_t(c.r) | (uint32_t(c.g) << 8) | (uint32_t(c.b) << 16); }

inline uint32_t pixelAt(const Bitmap& d, int32_t x, int32_t top) { return getPixel(d, x, bitmapHeight(d) - 1 - top); }
inline void setPixelAt(Bitmap& d, int32_t x, int32_t top, uint32_t v) { setPixel(d, x, bitmapHeight(d) - 1 - top, v); }

// The colour a pixel shows: its own at 24 bits, its palette entry's otherwise.
inline Rgb colourAt(const Bitmap& d, int32_t x, int32_t top)
{
    const uint32_t v = pixelAt(d, x, top);
    if (bitmapBitsPerPixel(d) == 24)
        return {int(v & 0xFF), int((v >> 8) & 0xFF), int(v >> 16)};
    const PaletteEntry& e = d.logicalPalette.entries[v];
    return {e.red, e.green, e.blue};
}

inline Bitmap image24(int32_t w, int32_t h, const std::function<Rgb(int32_t x, int32_t top)>& colour)
{
    Bitmap d = makeBitmap(w, h, 24, nullptr, 0);
    for (int32_t top = 0; top < h; ++top)
        for (int32_t x = 0; x < w; ++x)
            setPixelAt(d, x, top, packRgb(colour(x, top)));
    return d;
}

// A palette image; entries not given keep the library's standard colours.
inline Bitmap paletteImage(int bits, int32_t w, int32_t h, const std::vector<Rgb>& palette,
                        const std::function<uint32_t(int32_t x, int32_t top)>& index)
{
    Bitmap d = makeBitmap(w, h, bits, nullptr, 0);
    for (std::size_t i = 0; i < palette.size(); ++i)
        setPaletteEntry(d, int(i), uint8_t(palette[i].r), uint8_t(palette[i].g), uint8_t(palette[i].b));
    for (int32_t top = 0; top < h; ++top)
        for (int32_t x = 0; x < w; ++x)
            setPixelAt(d, x, top, index(x, top));
    return d;
}

// A reproducible stream of pseudo-random numbers for test pictures.
struct TestNoise {
    uint32_t state = 12345;
    uint32_t next(uint32_t bound)
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    }
};

} // namespace depthtest
