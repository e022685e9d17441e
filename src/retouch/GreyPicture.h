#pragma once
// A picture of any depth read as grey values 0 (black) … 255 (white), whole or reduced, for the
// measurements made on scans (their skew, their paper, their printed boxes, their words).

#include "raster/Bitmap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct GreyImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;   // rows from the top, `width` bytes each
    uint8_t* row(int32_t y) { return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
    const uint8_t* row(int32_t y) const
    {
        return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

// The grey values of the colour-table entries of `picture` (unused at 24 bits).
std::array<uint8_t, 256> paletteGreys(const Bitmap& picture);

// Row `r` from the top of the picture as grey values, `width` bytes into `out`.
void greyRow(const Bitmap& picture, const std::array<uint8_t, 256>& greys, int32_t r, uint8_t* out);

// The picture in grey, each `factor` × `factor` block averaged into one pixel (1: every pixel).
// Rows are made on both cores.
GreyImage reducedGreyImage(const Bitmap& picture, int32_t factor);
