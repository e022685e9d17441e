/*
 * Converts pictures to grey values from 0 to 255, one full-size row at a time or as a reduced
 * image. Table colours are weighed once by paletteGreys and then looked up for each pixel by
 * greyRow, whereas 24-bit pixels are weighed one by one. reducedGreyImage builds on both and hands
 * its output rows to parallelRows.
 */
#include "retouch/GreyPicture.h"

#include "raster/ImageLibrary.h"
#include "raster/ParallelRows.h"
#include "retouch/PackedPixels.h"

#include <algorithm>
#include <vector>

namespace {
// The grey value 0 (black) … 255 (white) of a colour.
inline uint8_t greyOf(uint32_t red, uint32_t green, uint32_t blue)
{
    // The weights add up to 1000, so white stays 255, and the 500 rounds to nearest: pure red
    // gives 76745 / 1000 = 76.
    return static_cast<uint8_t>((red * 299 + green * 587 + blue * 114 + 500) / 1000);
}
} // namespace

std::array<uint8_t, 256> paletteGreys(const Bitmap& picture)
{
    std::array<uint8_t, 256> greys{};
    const int bits = bitmapBitsPerPixel(picture);
    // The count follows from the depth, not from the table's own entryCount; slots past it keep 0.
    const int count = paletteCount(bits);
    for (int i = 0; i < count; ++i) {
        const PaletteEntry& e = picture.logicalPalette.entries[static_cast<std::size_t>(i)];
        greys[static_cast<std::size_t>(i)] = greyOf(e.red, e.green, e.blue);
    }
    return greys;
}

// Row `r` from the top of the picture as grey values.
void greyRow(const Bitmap& picture, const std::array<uint8_t, 256>& greys, int32_t r, uint8_t* out)
{
    const int32_t width = bitmapWidth(picture);
    const int bits = bitmapBitsPerPixel(picture);
    const uint8_t* row = pictureRow(picture, r);
    if (bits == 24) {
        for (int32_t x = 0; x < width; ++x, row += 3)
            out[x] = greyOf(row[2], row[1], row[0]);
    } else if (bits == 8) {
        for (int32_t x = 0; x < width; ++x)
            out[x] = greys[row[x]];
    } else {
        for (int32_t x = 0; x < width; ++x)
            out[x] = greys[packedPixel(row, bits, x)];
    }
}

// The picture in grey, each `factor` × `factor` block averaged into one pixel.
GreyImage reducedGreyImage(const Bitmap& picture, int32_t factor)
{
    const int32_t width = bitmapWidth(picture), height = bitmapHeight(picture);
    // Rounded up, so a rest at the right or bottom gets its own pixel: width 10 with factor 4
    // gives 3. The factor must be at least 1.
    const int32_t outWidth = (width + factor - 1) / factor, outHeight = (height + factor - 1) / factor;
    GreyImage grey;
    grey.width = outWidth;
    grey.height = outHeight;
    grey.pixels.resize(static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight));
    const std::array<uint8_t, 256> greys = paletteGreys(picture);
    parallelRows(outHeight, nullptr, [&] {
        // Each call of the outer lambda makes a row function with its own line and sums, so two
        // such functions never mix their totals.
        return [&, line = std::vector<uint8_t>(static_cast<std::size_t>(width)),
                sums = std::vector<uint32_t>(static_cast<std::size_t>(outWidth))](int32_t begin, int32_t end) mutable {
            for (int32_t oy = begin; oy < end; ++oy) {
                std::fill(sums.begin(), sums.end(), 0u);
                const int32_t y0 = oy * factor, y1 = std::min(height, y0 + factor);
                for (int32_t y = y0; y < y1; ++y) {
                    greyRow(picture, greys, y, line.data());
                    for (int32_t x = 0; x < width; ++x)
                        sums[static_cast<std::size_t>(x / factor)] += line[static_cast<std::size_t>(x)];
                }
                uint8_t* out = grey.row(oy);
                for (int32_t ox = 0; ox < outWidth; ++ox) {
                    // Blocks at the right and bottom may be cut short, so the divisor counts the
                    // pixels really summed: at width 10 and factor 4 the last block is 2 wide,
                    // which over four rows makes 8. Adding half of it rounds to nearest.
                    const auto cells = static_cast<uint32_t>((std::min(width, (ox + 1) * factor) - ox * factor) * (y1 - y0));
                    out[ox] = static_cast<uint8_t>((sums[static_cast<std::size_t>(ox)] + cells / 2) / cells);
                }
            }
        };
    });
    return grey;
}

