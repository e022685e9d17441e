#pragma once
// Small pictures for the codec tests, and ways to compare them.

#include "raster/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

// A `width` × `height` picture at `bits` (1, 4, 8, 24) with a colourful, non-standard palette and a
// mix of long runs (for run-length coders) and noise.
Bitmap makeTestImage(int32_t width, int32_t height, int bits);
// A picture without sharp detail (for lossy formats): colour gradients, or bands of palette colours
// that change smoothly from entry to entry.
Bitmap makeSmoothImage(int32_t width, int32_t height, int bits);
// An 8-bit picture with a grey-ramp palette.
Bitmap makeGreyImage(int32_t width, int32_t height);

// A 24-bit picture with exactly `colours` different colours (for palette formats of peers).
Bitmap makeFewColourImage(int32_t width, int32_t height, int colours);
// A 1-bit black-and-white picture (palette black, white).
Bitmap makeBilevelImage(int32_t width, int32_t height);

// The picture as a binary netpbm file: P4 for a black-and-white 1-bit picture, P5 for an 8-bit
// grey-ramp picture, P6 otherwise.
std::vector<uint8_t> toPnm(const Bitmap& d);

// RGB (red in bits 0-7) of a pixel counted from the top.
uint32_t colourAt(const Bitmap& d, int32_t x, int32_t yFromTop);

// Empty when both pictures have the same size, depth, palette and pixels; else what differs first.
std::string exactDifference(const Bitmap& expected, const Bitmap& actual);
// Empty when sizes match and every pixel's colour is within `tolerance` per channel (any depths).
std::string colourDifference(const Bitmap& expected, const Bitmap& actual, int tolerance);
// The mean absolute difference per channel over all pixels (sizes must match).
double meanColourError(const Bitmap& a, const Bitmap& b);
