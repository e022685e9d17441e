/*
 * Makes an 8-bit copy of a bitmap, at any size, over one fixed palette of 216 cube colours and 40
 * extra greys. Each output pixel takes its nearest source pixel, reads that colour through the
 * source's depth, and looks up a dithered level in a table chosen by whether the colour is grey.
 * The tables and the palette share the same index formulas, so a change to the level counts or to
 * an index function must fit both.
 */
#include "raster/Halftone.h"

#include "raster/ImageLibrary.h"

#include <array>
#include <vector>

namespace {

constexpr int kCubeLevels = kHalftoneCubeSteps;          // 0, 51, ..., 255 per channel
constexpr int kGreyLevels = (kCubeLevels - 1) * 9 + 1;   // 46 greys, every ninth a cube grey
constexpr int kCubeColors = kCubeLevels * kCubeLevels * kCubeLevels;

// 8 x 8 ordered-dither thresholds 0..63.
constexpr std::array<std::array<uint8_t, 8>, 8> kBayer = {{
    {0, 32, 8, 40, 2, 34, 10, 42},
    {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},
    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},
    {63, 31, 55, 23, 61, 29, 53, 21},
}};

// level[t][v]: the dithered level of value v at threshold t, for `levels` evenly spaced levels.
struct DitherTable {
    std::array<std::array<uint8_t, 256>, 64> level{};
    explicit DitherTable(int levels)
    {
        for (int t = 0; t < 64; ++t)
            for (int v = 0; v < 256; ++v) {
                const int scaled = v * (levels - 1);
                const int base = scaled / 255;
                const int frac = scaled % 255;
                // A value exactly on a level has frac 0 and is never raised, so 255 cannot pass
                // the top level. For 6 levels, v = 100 gives scaled 500, base 1, frac 245;
                // thresholds 0 to 60 raise it to 2, and the average over the 64 cells is about
                // 99.6.
                level[static_cast<std::size_t>(t)][static_cast<std::size_t>(v)] =
                    static_cast<uint8_t>(base + (frac * 64 > t * 255 + 127 ? 1 : 0));
            }
    }
};

const DitherTable& cubeTable()
{
    // Built on first use and kept, since the contents depend on the level count alone.
    static const DitherTable table(kCubeLevels);
    return table;
}

const DitherTable& greyTable()
{
    static const DitherTable table(kGreyLevels);
    return table;
}

int cubeIndex(int r, int g, int b) { return r * kCubeLevels * kCubeLevels + g * kCubeLevels + b; }

// Palette index of grey level k of the fine ramp.
uint8_t greyIndex(int k)
{
    if (k % 9 == 0) {
        const int c = k / 9;
        return static_cast<uint8_t>(cubeIndex(c, c, c));
    }
    // The eight greys between two cube greys follow the cube: k = 10 gives 224 and k = 44 gives
    // 255, the last index a byte can hold.
    return static_cast<uint8_t>(kCubeColors + (k / 9) * 8 + (k % 9 - 1));
}

void fillHalftonePalette(Bitmap& d)
{
    for (int r = 0; r < kCubeLevels; ++r)
        for (int g = 0; g < kCubeLevels; ++g)
            for (int b = 0; b < kCubeLevels; ++b)
                setPaletteEntry(d, cubeIndex(r, g, b), static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                                static_cast<uint8_t>(b * 51));
    for (int k = 0; k < kGreyLevels; ++k) {
        // These greys are already entries of the cube.
        if (k % 9 == 0)
            continue;
        const auto v = static_cast<uint8_t>((k * 255 + (kGreyLevels - 1) / 2) / (kGreyLevels - 1));
        setPaletteEntry(d, greyIndex(k), v, v, v);
    }
}

struct Rgb {
    uint8_t r, g, b;
};

// The colour of source pixel x in a row, at any depth.
Rgb sourceColor(const Bitmap& source, const uint8_t* row, int bits, int32_t x)
{
    if (bits == 24) {
        // 24-bit pixels are stored blue, green, red.
        const uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 3;
        return Rgb{p[2], p[1], p[0]};
    }
    uint32_t index = 0;
    switch (bits) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted by 5.
        index = (row[x >> 3] >> (7 - (x & 7))) & 1u;
        break;
    case 4:
        index = (x & 1) ? (row[x >> 1] & 0x0Fu) : (row[x >> 1] >> 4u);
        break;
    default:
        index = row[x];
        break;
    }
    const RgbQuad& q = source.info->bmiColors[index];
    return Rgb{q.rgbRed, q.rgbGreen, q.rgbBlue};
}

} // namespace

Bitmap halftoneScaledCopy(const Bitmap& source, int32_t width, int32_t height)
{
    const int32_t sw = bitmapWidth(source);
    const int32_t sh = bitmapHeight(source);
    const int bits = bitmapBitsPerPixel(source);
    if (!source.hasPixels() || sw <= 0 || sh <= 0 || width <= 0 || height <= 0)
        return Bitmap{};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        return Bitmap{};

    Bitmap out = makeBitmap(width, height, 8, nullptr, 0);
    if (!out.hasPixels())
        return out;
    fillHalftonePalette(out);

    std::vector<int32_t> columns(static_cast<std::size_t>(width));
    // Since x stays below width, the result stays below sw; the product is 64-bit because it can
    // exceed 32 bits.
    for (int32_t x = 0; x < width; ++x)
        columns[static_cast<std::size_t>(x)] = static_cast<int32_t>(int64_t{x} * sw / width);

    const DitherTable& cube = cubeTable();
    const DitherTable& grey = greyTable();
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* src = source.row(static_cast<int32_t>(int64_t{y} * sh / height));
        uint8_t* dst = out.row(y);
        // Thresholds follow output coordinates, so the pattern keeps its 8 x 8 size whatever the
        // scaling.
        const auto& thresholds = kBayer[static_cast<std::size_t>(y & 7)];
        for (int32_t x = 0; x < width; ++x) {
            const Rgb c = sourceColor(source, src, bits, columns[static_cast<std::size_t>(x)]);
            const std::size_t t = thresholds[static_cast<std::size_t>(x & 7)];
            // Greys use 46 levels instead of 6, which makes their dithering much finer than the
            // cube's steps of 51.
            if (c.r == c.g && c.g == c.b) {
                dst[x] = greyIndex(grey.level[t][c.r]);
            } else {
                dst[x] = static_cast<uint8_t>(cubeIndex(cube.level[t][c.r], cube.level[t][c.g], cube.level[t][c.b]));
            }
        }
    }
    return out;
}

Bitmap halftoneCopy(const Bitmap& source) { return halftoneScaledCopy(source, bitmapWidth(source), bitmapHeight(source)); }
