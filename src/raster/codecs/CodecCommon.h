#pragma once
// Helpers every codec shares: creating the image a file describes (with the library's limits),
// palettes, and rows in top-down order as colour indices or RGB triples.

#include "raster/codecs/CodecResult.h"

#include <cstdint>

// A new image for a file of `width` × `height` at `bits` per pixel, or the reason why not:
// Damaged for a zero or negative size, TooLarge beyond kMaxImageSide/kMaxImageBytes, Truncated when
// the caller found that the file cannot hold that much picture (`dataFits`, see dataCanHold),
// OutOfMemory.
Bitmap makeCodecImage(int64_t width, int64_t height, int bits, CodecStatus& why, bool dataFits = true);

// Whether `available` bytes can hold `needed` bytes of picture data at all, when one byte of the
// file gives at most `maxRatio` bytes of data (1 for raw data, the best ratio of the format's
// compression otherwise). Given to makeCodecImage, so that a few bytes that declare a huge picture
// fail at once instead of after claiming memory for it.
inline bool dataCanHold(uint64_t available, uint64_t needed, uint64_t maxRatio = 1)
{
    return needed / maxRatio <= available;
}

// The smallest image depth (1, 4 or 8) that holds `colours` palette entries.
int bitsForColours(int colours);

// Number of entries in the colour table of a palette image (2, 16, 256); 0 at 24 bits.
int paletteEntries(const Bitmap& d);

// Fills the whole colour table with a grey ramp of (1 << bits) steps from black to white.
void setGreyPalette(Bitmap& d);

// True when entry i of the table is (i, i, i) for every i of a 256-entry table.
bool hasGreyRampPalette(const Bitmap& d);

// Row `y` counted from the top of the picture.
inline uint8_t* topRow(Bitmap& d, int32_t y) { return d.row(bitmapHeight(d) - 1 - y); }
inline const uint8_t* topRow(const Bitmap& d, int32_t y) { return d.row(bitmapHeight(d) - 1 - y); }

// Stores one row of 8-bit colour indices into a 1-, 4- or 8-bit row (indices are masked to fit).
void packIndexRow(const uint8_t* indices, int32_t width, int bits, uint8_t* row);
// The colour indices of a 1-, 4- or 8-bit row, one byte each.
void unpackIndexRow(const uint8_t* row, int32_t width, int bits, uint8_t* indices);
// A row of any depth as R, G, B bytes.
void rowToRgb(const Bitmap& d, const uint8_t* row, uint8_t* rgb);

// Alpha `a` over white, for one 8-bit sample.
inline uint8_t overWhite(uint32_t value, uint32_t alpha)
{
    return static_cast<uint8_t>((value * alpha + 255u * (255u - alpha) + 127u) / 255u);
}
