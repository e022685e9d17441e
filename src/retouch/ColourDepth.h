#pragma once
// Changing the number of bits per pixel of an image. Raising it (to 4, 8 or 24 bits) keeps every
// colour. Lowering it (to 1, 4 or 8 bits) makes a palette, optimised from the image's own colours
// or a standard one, and maps every pixel to it: to the nearest entry, by the ordered halftone, or
// by Floyd–Steinberg error diffusion.
//
// Every conversion builds a complete new image; the caller's image is replaced only when that
// succeeded.

#include "raster/Bitmap.h"

#include <cstdint>
#include <vector>

class ProgressSink;

// How a reduction maps the pixels (`mapping`).
inline constexpr int kMappingNearest = 0;
inline constexpr int kMappingFloydSteinberg = 1;
inline constexpr int kMappingHalftone = 2;

// The choices of "Farbtiefe verkleinern...".
struct DepthReductionSettings {
    int mapping = kMappingFloydSteinberg;
    bool optimisedPalette = true;    // optimised palette (else the standard one)
    bool withSystemColours = true;    // the 20 system colours in an optimised 256-colour palette
    friend bool operator==(const DepthReductionSettings&, const DepthReductionSettings&) = default;
};

// A 24-bit pixel value as getPixel gives it: red in bits 0–7, green 8–15, blue 16–23.
void unpackRgb24(uint32_t colour, int& red, int& green, int& blue);

// The popularity palette: the `count` most frequent cells of the image's colours (8-bit images by
// their palette colours, 24-bit images by their own), each component shifted right by `shift` (4 or 5)
// and the cell numbered r × 1024 + g × 32 + b. Counting uses 16-bit counters and halves them all
// when one would overflow; the cells are then sorted by `sortCellsByCount`, and entry i is the mean colour of
// the pixels of the i-th most frequent cell (each component rounded), so that white paper stays
// white and black text black. A cell without pixels (when fewer cells are occupied than entries are
// wanted) gives its lower corner. Rows are counted from the top of the picture.
std::vector<PaletteEntry> popularityPalette(const Bitmap& image, int count, int shift, ProgressSink* progress);

// Sorts table[l … r] ascending and moves cellOrder along, by the partition sort that decides the order
// of equal counts (and with it the entries of unused cells).
void sortCellsByCount(uint16_t* table, uint16_t* cellOrder, int l, int r);

// A random seed taken from the clock, for the random palette entries of raised images.
uint32_t clockSeed();

// A copy of `image` at `targetBits` (4, 8 or 24) bits with the same colours; no pixels when `targetBits` is not
// above the image's depth, the image has none, or memory runs out. Palette entries the old image
// does not fill are random colours (components multiples of 4) drawn from `seed`.
Bitmap raisedDepthCopy(const Bitmap& image, int targetBits, uint32_t seed, ProgressSink* progress);
// A copy of `image` at `targetBits` (1, 4 or 8) bits made as `settings` say; no pixels when the depth is not
// below the image's, the image has none or is not of 1, 4, 8 or 24 bits, or memory runs out.
Bitmap loweredDepthCopy(const Bitmap& image, int targetBits, const DepthReductionSettings& settings, ProgressSink* progress);

// Replace `image` by the converted image; false (and `image` unchanged) when there is none.
bool raiseDepth(Bitmap& image, int targetBits, ProgressSink* progress, uint32_t seed = clockSeed());
bool lowerDepth(Bitmap& image, int targetBits, const DepthReductionSettings& settings, ProgressSink* progress);
