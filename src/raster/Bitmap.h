#pragma once
// The raster image record every picture of the program lives in: a device-independent bitmap with
// its information block (header and colour table) and its pixel rows, bottom row first, each row
// `stride` bytes long (a multiple of 4). The colour table is kept twice, as in the information block
// (blue, green, red, 0) and as the logical palette `logicalPalette` (red, green, blue, 0); code that changes
// colours changes both.
//
// A `Bitmap` owns its memory. Moving is cheap; copying pixels is explicit (`clone`).

#include "ports/BitmapRows.h"
#include "raster/PixelBuffer.h"

#include <array>
#include <cstdint>
#include <memory>

struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t null = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// The colour table as a logical palette of 256 entries.
struct LogicalPalette {
    uint16_t entryCount = 0;
    std::array<PaletteEntry, 256> entries{};
};

struct Bitmap {
    std::unique_ptr<BitmapInfo> info;   // null: the record holds no information block
    PixelBuffer pixels;                // owns the rows that `pixelData` points into
    uint8_t* pixelData = nullptr;            // first byte of row 0; null: no image
    int32_t stride = 0;                 // bytes per row including padding
    bool hasPalette = false;                // 1, 4 or 8 bits per pixel with a colour table
    LogicalPalette logicalPalette;

    Bitmap() = default;
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    bool hasPixels() const { return pixelData != nullptr; }
    uint8_t* row(int32_t r) { return pixelData + static_cast<std::ptrdiff_t>(r) * stride; }
    const uint8_t* row(int32_t r) const { return pixelData + static_cast<std::ptrdiff_t>(r) * stride; }

    // A deep copy: information block, palette and pixel rows. An image without pixels copies to
    // one without pixels.
    Bitmap clone() const;
};

// Releases the pixel memory and the information block; does nothing to a record without pixels.
// The other members keep their values.
void releasePixels(Bitmap& d);

int32_t bitmapWidth(const Bitmap& d);
int32_t bitmapHeight(const Bitmap& d);
int32_t bitmapBitsPerPixel(const Bitmap& d);
// 2 to the power of the bit depth: 1 without information block, 16777216 at 24 bits.
int32_t bitmapColourCount(const Bitmap& d);
int32_t powerOfTwo(int32_t i);


// Sets entry `i` of both copies of the colour table.
void setPaletteEntry(Bitmap& d, int i, uint8_t red, uint8_t green, uint8_t blue);

// The rows of an image; empty (not valid) for an image without pixels.
BitmapRows bitmapRows(const Bitmap& image);
