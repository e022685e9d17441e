#include "retouch/FloydSteinberg.h"

#include "ports/ProgressSink.h"
#include "raster/codecs/CodecCommon.h"
#include "retouch/NearestColour.h"

#include <algorithm>
#include <utility>
#include <vector>

void ditherFloydSteinberg(const Bitmap& image, Bitmap& target, ProgressSink* progress)
{
    if (!image.hasPixels() || !target.hasPixels())
        return;
    const int32_t width = bitmapWidth(image);
    const int32_t height = bitmapHeight(image);
    const int sourceBits = bitmapBitsPerPixel(image);
    const int targetBits = bitmapBitsPerPixel(target);
    if (bitmapWidth(target) != width || bitmapHeight(target) != height || width <= 0 || height <= 0)
        return;
    if ((sourceBits != 1 && sourceBits != 4 && sourceBits != 8 && sourceBits != 24) ||
        (targetBits != 1 && targetBits != 4 && targetBits != 8))
        return;

    NearestColour nearest(target.logicalPalette);
    const PaletteEntry* palette = target.logicalPalette.entries.data();

    // Errors in 1/16 of a colour step, three per column (blue, green, red) with one column of room
    // at either side: `thisRow` holds what the row above passed down to the row being done,
    // `nextRow` collects what this row passes down.
    const std::size_t errorValues = (static_cast<std::size_t>(width) + 2) * 3;
    std::vector<int32_t> thisRow(errorValues, 0);
    std::vector<int32_t> nextRow(errorValues, 0);
    std::vector<uint8_t> colours(sourceBits == 24 ? 0 : static_cast<std::size_t>(width) * 3);
    std::vector<uint8_t> indices(static_cast<std::size_t>(width));

    ProgressReporter reporter(progress);
    for (int32_t top = 0; top < height; ++top) {
        // Row `top` counted from the top of the picture; memory holds the bottom row first.
        const int32_t memoryRow = height - 1 - top;
        const uint8_t* source = image.row(memoryRow);
        int blueAt = 0, redAt = 2;   // 24 bits: blue, green, red
        if (sourceBits != 24) {
            rowToRgb(image, source, colours.data());   // red, green, blue
            source = colours.data();
            blueAt = 2;
            redAt = 0;
        }
        std::fill(nextRow.begin(), nextRow.end(), 0);

        const bool leftToRight = top % 2 == 0;
        const std::ptrdiff_t dir = leftToRight ? 1 : -1;
        int32_t carried[3] = {0, 0, 0};   // 7/16 of the error of the pixel just done
        for (int32_t k = 0; k < width; ++k) {
            const int32_t x = leftToRight ? k : width - 1 - k;
            const uint8_t* pixel = source + static_cast<std::ptrdiff_t>(x) * 3;
            int32_t* above = thisRow.data() + (static_cast<std::ptrdiff_t>(x) + 1) * 3;
            int32_t value[3];
            const int32_t component[3] = {pixel[blueAt], pixel[1], pixel[redAt]};
            for (int c = 0; c < 3; ++c)
                value[c] = std::clamp(component[c] + (above[c] + carried[c] + 8) / 16, 0, 255);

            const uint8_t entry = nearest(static_cast<uint8_t>(value[2]), static_cast<uint8_t>(value[1]),
                                            static_cast<uint8_t>(value[0]));
            indices[static_cast<std::size_t>(x)] = entry;
            const PaletteEntry& chosen = palette[entry];
            const int32_t error[3] = {value[0] - chosen.blue, value[1] - chosen.green, value[2] - chosen.red};

            int32_t* below = nextRow.data() + (static_cast<std::ptrdiff_t>(x) + 1) * 3;
            for (int c = 0; c < 3; ++c) {
                const int32_t e = error[c];
                carried[c] = 7 * e;
                below[dir * 3 + c] += e;       // diagonally ahead
                below[c] += 5 * e;             // directly below
                below[-dir * 3 + c] += 3 * e;  // diagonally behind
            }
        }
        packIndexRow(indices.data(), width, targetBits, target.row(memoryRow));
        std::swap(thisRow, nextRow);
        reporter.row(top, height);
    }
}
