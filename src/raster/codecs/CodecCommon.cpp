/*
 * Provides what the codecs share: creating a picture from claimed dimensions, palette helpers and
 * row conversion. Codecs work with one index per byte, while the picture packs 8, 2 or 1 pixels
 * into a byte at 1, 4 and 8 bits; packIndexRow and unpackIndexRow translate between the two, with
 * the leftmost pixel in the highest bits.
 */
#include "raster/codecs/CodecCommon.h"

#include "raster/ImageLibrary.h"

#include <cstring>

Bitmap makeCodecImage(int64_t width, int64_t height, int bits, CodecStatus& why, bool dataFits)
{
    if (width <= 0 || height <= 0) {
        why = CodecStatus::Damaged;
        return {};
    }
    // Both sides are limited before the row size and the total are computed from them.
    if (width > kMaxImageSide || height > kMaxImageSide) {
        why = CodecStatus::TooLarge;
        return {};
    }
    const int64_t rowBytes = bitmapRowBytes(width, bits);
    if (rowBytes <= 0 || rowBytes * height > kMaxImageBytes) {
        why = CodecStatus::TooLarge;
        return {};
    }
    // Tested after the dimensions, so that a bad size is reported as such and not as truncated
    // data.
    if (!dataFits) {
        why = CodecStatus::Truncated;
        return {};
    }
    Bitmap d = makeBitmap(static_cast<int32_t>(width), static_cast<int32_t>(height), bits, nullptr, 0);
    why = d.hasPixels() ? CodecStatus::Ok : CodecStatus::OutOfMemory;
    return d;
}

// Picks the smallest palette depth that has room: 16 colours need 4 bits, 17 need 8. Counts above
// 256 also give 8, so the caller has to limit them.
int bitsForColours(int colours)
{
    if (colours <= 2)
        return 1;
    if (colours <= 16)
        return 4;
    return 8;
}

int paletteEntries(const Bitmap& d)
{
    const int bits = bitmapBitsPerPixel(d);
    // Deeper pictures have no palette and give 0, so loops over the entries do nothing.
    return bits >= 1 && bits <= 8 ? 1 << bits : 0;
}

void setGreyPalette(Bitmap& d)
{
    const int n = paletteEntries(d);
    for (int i = 0; i < n; ++i) {
        // Spreads the entries evenly from black to white: 0 and 255 at 1 bit, steps of 17 at 4
        // bits, the index itself at 8. The loop runs only with n of 2 or more, so the divisor is
        // not 0.
        const auto g = static_cast<uint8_t>(i * 255 / (n - 1));
        setPaletteEntry(d, i, g, g, g);
    }
}

// True when each index equals its own grey level, so that the pixel bytes can be used directly as
// grey values.
bool hasGreyRampPalette(const Bitmap& d)
{
    if (bitmapBitsPerPixel(d) != 8 || !d.info)
        return false;
    for (int i = 0; i < 256; ++i) {
        const RgbQuad& q = d.info->bmiColors[static_cast<std::size_t>(i)];
        if (q.rgbRed != i || q.rgbGreen != i || q.rgbBlue != i)
            return false;
    }
    return true;
}

void packIndexRow(const uint8_t* indices, int32_t width, int bits, uint8_t* row)
{
    switch (bits) {
    case 8:
        std::memcpy(row, indices, static_cast<std::size_t>(width));
        break;
    case 4:
        for (int32_t x = 0; x < width; x += 2) {
            // Masking keeps an index that is too large from spilling into the neighbouring pixel.
            const uint8_t hi = indices[x] & 0x0F;
            const uint8_t lo = x + 1 < width ? (indices[x + 1] & 0x0F) : 0;
            row[x >> 1] = static_cast<uint8_t>((hi << 4) | lo);
        }
        break;
    case 1:
        for (int32_t x = 0; x < width; x += 8) {
            uint8_t b = 0;
            // With a width of 10 the second byte holds two pixels in its top bits and zeros in the
            // other six.
            for (int32_t i = 0; i < 8 && x + i < width; ++i)
                b |= static_cast<uint8_t>((indices[x + i] & 1) << (7 - i));
            row[x >> 3] = b;
        }
        break;
    default:
        break;
    }
}

void unpackIndexRow(const uint8_t* row, int32_t width, int bits, uint8_t* indices)
{
    switch (bits) {
    case 8:
        std::memcpy(indices, row, static_cast<std::size_t>(width));
        break;
    case 4:
        for (int32_t x = 0; x < width; ++x)
            indices[x] = (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
        break;
    case 1:
        for (int32_t x = 0; x < width; ++x)
            indices[x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
        break;
    default:
        break;
    }
}

void rowToRgb(const Bitmap& d, const uint8_t* row, uint8_t* rgb)
{
    const int32_t width = bitmapWidth(d);
    const int bits = bitmapBitsPerPixel(d);
    if (bits == 24) {
        for (int32_t x = 0; x < width; ++x) {
            // Picture rows hold blue, green, red; the output is red, green, blue.
            rgb[3 * x] = row[3 * x + 2];
            rgb[3 * x + 1] = row[3 * x + 1];
            rgb[3 * x + 2] = row[3 * x];
        }
        return;
    }
    for (int32_t x = 0; x < width; ++x) {
        // Depths other than 24, 8 and 4 are read as 1 bit, and the palette in d.info must be
        // present.
        uint32_t i = 0;
        if (bits == 8)
            i = row[x];
        else if (bits == 4)
            i = (x & 1) ? (row[x >> 1] & 0x0Fu) : (row[x >> 1] >> 4);
        else
            i = (row[x >> 3] >> (7 - (x & 7))) & 1u;
        const RgbQuad& q = d.info->bmiColors[i];
        rgb[3 * x] = q.rgbRed;
        rgb[3 * x + 1] = q.rgbGreen;
        rgb[3 * x + 2] = q.rgbBlue;
    }
}
