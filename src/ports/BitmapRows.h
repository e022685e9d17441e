#pragma once
// Pixel rows as devices take them: the information block of a device-independent bitmap (header and
// colour table, the layout of the .bmp format) and borrowed rows in that layout. The program's own
// image record (raster/Bitmap.h) keeps its pixels this way, so handing them to a device copies nothing.

#include <array>
#include <cstdint>

struct BitmapInfoHeader {
    uint32_t biSize = 40;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};
inline constexpr int kBitmapInfoHeaderSize = 40;

struct RgbQuad {
    uint8_t rgbBlue = 0;
    uint8_t rgbGreen = 0;
    uint8_t rgbRed = 0;
    uint8_t rgbReserved = 0;
    friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

// Header plus room for the largest colour table (256 entries).
struct BitmapInfo {
    BitmapInfoHeader bmiHeader;
    std::array<RgbQuad, 256> bmiColors{};
};

// Bytes per row of an image `width` pixels wide at `bits` per pixel, padded to 4 bytes;
// -1 when that does not fit into 32 bits.
int64_t bitmapRowBytes(int64_t width, int bits);

// Pixel rows in DIB layout handed to a device, borrowed from their owner. Rows run bottom-up
// (memory row 0 is the bottom row of the picture) unless `topDown` is set. Bits per pixel are 1,
// 4, 8 (each with the colour table of `info`), 24 (blue, green, red) or 32 (blue, green, red and
// a byte that must be 0xFF). Each row is `stride` bytes.
struct BitmapRows {
    const BitmapInfo* info = nullptr;  // width, height (positive), bit count, colour table
    const uint8_t* bits = nullptr;     // first row in memory
    int32_t stride = 0;
    bool topDown = false;

    int32_t width() const { return info ? info->bmiHeader.biWidth : 0; }
    int32_t height() const { return info ? info->bmiHeader.biHeight : 0; }
    int bitCount() const { return info ? info->bmiHeader.biBitCount : 0; }
    bool valid() const;
};
