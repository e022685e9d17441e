#pragma once
// The fixed tables of the ordered halftone to the standard 256-colour palette: the division and
// remainder by 51 that split a component into one of six levels and the rest, the level weights of
// the colour cube, the 8 × 8 threshold matrix, the translation of a cube cell into an entry of the
// halftone palette, and the halftone palette itself. Beside them the standard 16-colour palette.

#include "raster/Bitmap.h"

#include <array>
#include <cstdint>

namespace halftoneDetail {
template <int N, typename F>
constexpr std::array<uint8_t, N> tabulate(F f)
{
    std::array<uint8_t, N> t{};
    for (int i = 0; i < N; ++i)
        t[static_cast<std::size_t>(i)] = static_cast<uint8_t>(f(i));
    return t;
}
} // namespace halftoneDetail

// Entry v = v div 51 (0 … 5).
inline constexpr std::array<uint8_t, 256> kDividedBy51 = halftoneDetail::tabulate<256>([](int v) { return v / 51; });
// Entry v = v mod 51 (0 … 50).
inline constexpr std::array<uint8_t, 256> kModulo51 = halftoneDetail::tabulate<256>([](int v) { return v % 51; });
// Entry q = 6 q and 36 q: the weights of the green and blue levels in a cube cell.
inline constexpr std::array<uint8_t, 6> kTimes6 = halftoneDetail::tabulate<6>([](int q) { return 6 * q; });
inline constexpr std::array<uint8_t, 6> kTimes36 = halftoneDetail::tabulate<6>([](int q) { return 36 * q; });

// The threshold matrix, entry 8 a + b for first index a and second index b. A remainder above the
// threshold raises a component by one level.
inline constexpr std::array<uint8_t, 64> kHalftoneThresholds = {
    0,  38, 9,  47, 2,  40, 11, 50,
    25, 12, 35, 22, 27, 15, 37, 24,
    6,  44, 3,  41, 8,  47, 5,  43,
    31, 19, 28, 15, 34, 21, 31, 18,
    1,  39, 11, 49, 0,  39, 10, 48,
    27, 14, 36, 23, 26, 13, 35, 23,
    7,  46, 4,  43, 7,  45, 3,  42,
    33, 20, 30, 17, 32, 19, 29, 16,
};

// The halftone palette (red, green, blue): the 20 static system colours at 0–9 and 246–255, the
// colour cube (components multiples of 51) at 29–232, further greys and dark colours between.
// No colour appears twice. It is the standard 256-colour palette.
extern const std::array<PaletteEntry, 256> kHalftonePalette;

// Colour-cube cell r + 6 g + 36 b (levels 0 … 5) -> the entry of `kHalftonePalette` with the colour
// (51 r, 51 g, 51 b). The four cube colours missing from `kHalftonePalette`, (51,255,0), (0,255,51),
// (51,0,255) and (0,51,255), go to the pure green 250 and the pure blue 252.
extern const std::array<uint8_t, 216> kCubeCellToHalftoneEntry;

// The standard 16-colour palette: the image library's standard table of 4-bit images.
extern const std::array<PaletteEntry, 16> kStandard16Palette;
