#pragma once
// Reduces a 24-bit picture to at most 256 colours: the exact colours when there are no more than
// that, otherwise a median-cut palette over a 15-bit colour histogram; every pixel is then mapped
// to its nearest palette colour.

#include "raster/Bitmap.h"

#include <cstdint>
#include <vector>

struct QuantisedImage {
    std::vector<RgbQuad> palette;    // at most 256 entries
    std::vector<uint8_t> indices;    // width × height, top row first
};

QuantisedImage quantiseColours(const Bitmap& image24);
