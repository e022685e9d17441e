#pragma once
// The image library: creating, releasing and addressing `Bitmap` images. Reading, writing and
// halftoning images live beside it (ImageFiles.h, Halftone.h).

#include "raster/Bitmap.h"

#include <cstdint>

// Largest image the library creates or reads: each side at most 65535 pixels and at most 1 GiB of
// pixel rows.
inline constexpr int32_t kMaxImageSide = 65535;
inline constexpr int64_t kMaxImageBytes = int64_t{1} << 30;

// A new image with every pixel byte zero. Bits per pixel are 1, 4, 8 or 24. The first
// `colorCount` entries of the colour table come from `colorSource` (when given); the rest are the
// library's standard table: black and white for 1 bit, the 16 VGA colours for 4 bits and a grey
// ramp for 8 bits. On failure (bad size or depth, no memory) the result has no pixels.
Bitmap makeBitmap(int32_t width, int32_t height, int bits, const BitmapInfo* colorSource, int colorCount);
// Entry `index` of that standard table at `bits` (1, 4 or 8) per pixel.
RgbQuad standardColor(int bits, int index);


// A pixel at column x of memory row y (row 0 is the bottom row of the picture): the colour index at
// 1, 4 and 8 bits, at 24 bits red in bits 0-7, green in 8-15 and blue in 16-23. 0 outside the image.
uint32_t getPixel(const Bitmap& d, int32_t x, int32_t y);
// Stores a pixel with the conventions of getPixel; ignores positions outside the image.
void setPixel(Bitmap& d, int32_t x, int32_t y, uint32_t value);

// Bits per pixel of the screen. The platform layer tells the library how to find out; without it
// the answer is 24.
int screenBitsPerPixel();
using ScreenDepthProvider = int (*)();
void setScreenDepthProvider(ScreenDepthProvider provider);
