/*
 * Creates blank images whose colour table and logical palette agree, and reads and writes single
 * pixels at the four supported depths. makeBitmap checks size and depth before it allocates, and
 * fills the result only once the pixel memory is there. getPixel and setPixel share one value
 * convention, so a value read from one image can be stored in another of the same depth. The
 * screen depth comes from a replaceable function pointer, the only state kept here.
 */
#include "raster/ImageLibrary.h"

#include <algorithm>
#include <atomic>

namespace {

// Entries 9 to 14 repeat 1 to 6 with 255 in place of 128; 7 is the light grey, 8 the dark one.
constexpr RgbQuad kVga16[16] = {
    {0, 0, 0, 0},       {0, 0, 128, 0},   {0, 128, 0, 0},   {0, 128, 128, 0},
    {128, 0, 0, 0},     {128, 0, 128, 0}, {128, 128, 0, 0}, {192, 192, 192, 0},
    {128, 128, 128, 0}, {0, 0, 255, 0},   {0, 255, 0, 0},   {0, 255, 255, 0},
    {255, 0, 0, 0},     {255, 0, 255, 0}, {255, 255, 0, 0}, {255, 255, 255, 0},
};

// Atomic, so that one thread may set the provider while another asks for the depth.
std::atomic<ScreenDepthProvider> screenDepthProvider{nullptr};

} // namespace

RgbQuad standardColor(int bits, int i)
{
    switch (bits) {
    case 1:
        return i == 0 ? RgbQuad{0, 0, 0, 0} : RgbQuad{255, 255, 255, 0};
    case 4:
        // The mask keeps the index inside the table: 17 gives entry 1.
        return kVga16[i & 15];
    default: {
        const auto g = static_cast<uint8_t>(i);
        return RgbQuad{g, g, g, 0};
    }
    }
}

Bitmap makeBitmap(int32_t width, int32_t height, int bits, const BitmapInfo* colorSource, int colorCount)
{
    Bitmap d;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        return d;
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return d;
    const int64_t rowBytes = bitmapRowBytes(width, bits);
    // The product is 64-bit, and the limit of 2^30 also ensures that the narrowing casts below
    // lose nothing.
    if (rowBytes <= 0 || rowBytes * height > kMaxImageBytes)
        return d;

    auto info = std::make_unique<BitmapInfo>();
    BitmapInfoHeader& h = info->bmiHeader;
    h.biWidth = width;
    h.biHeight = height;
    h.biBitCount = static_cast<uint16_t>(bits);
    h.biSizeImage = static_cast<uint32_t>(rowBytes * height);

    const int entries = bits <= 8 ? (1 << bits) : 0;
    // Clamped to the table size: a colorCount of 300 at 4 bits copies 16 entries, a negative one
    // none.
    const int copied = colorSource ? std::clamp(colorCount, 0, entries) : 0;
    for (int i = 0; i < entries; ++i)
        info->bmiColors[static_cast<std::size_t>(i)] =
            i < copied ? colorSource->bmiColors[static_cast<std::size_t>(i)] : standardColor(bits, i);

    PixelBuffer pixels(static_cast<std::size_t>(rowBytes * height));
    if (pixels.empty())
        return d;

    d.logicalPalette.entryCount = static_cast<uint16_t>(entries);
    for (int i = 0; i < entries; ++i) {
        const RgbQuad& q = info->bmiColors[static_cast<std::size_t>(i)];
        d.logicalPalette.entries[static_cast<std::size_t>(i)] = PaletteEntry{q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
    }
    d.hasPalette = entries > 0;
    d.stride = static_cast<int32_t>(rowBytes);
    d.info = std::move(info);
    d.pixels = std::move(pixels);
    // Taken after the move, from the buffer the image now owns.
    d.pixelData = d.pixels.data();
    return d;
}

uint32_t getPixel(const Bitmap& d, int32_t x, int32_t y)
{
    if (!d.pixelData || x < 0 || y < 0 || x >= bitmapWidth(d) || y >= bitmapHeight(d))
        return 0;
    const uint8_t* row = d.row(y);
    switch (bitmapBitsPerPixel(d)) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 5.
        return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4:
        return (x & 1) ? (row[x >> 1] & 0x0Fu) : (row[x >> 1] >> 4);
    case 8:
        return row[x];
    case 24: {
        const uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 3;
        // Memory holds blue, green, red: bytes 10 20 30 (hex) give 0x102030, with red in the low
        // byte.
        return uint32_t{p[2]} | (uint32_t{p[1]} << 8) | (uint32_t{p[0]} << 16);
    }
    default:
        return 0;
    }
}

void setPixel(Bitmap& d, int32_t x, int32_t y, uint32_t value)
{
    if (!d.pixelData || x < 0 || y < 0 || x >= bitmapWidth(d) || y >= bitmapHeight(d))
        return;
    uint8_t* row = d.row(y);
    switch (bitmapBitsPerPixel(d)) {
    case 1: {
        const uint8_t mask = static_cast<uint8_t>(0x80u >> (x & 7));
        if (value & 1u)
            row[x >> 3] |= mask;
        else
            row[x >> 3] &= static_cast<uint8_t>(~mask);
        break;
    }
    case 4: {
        uint8_t& b = row[x >> 1];
        const auto v = static_cast<uint8_t>(value & 0x0Fu);
        // Two pixels share the byte, so the other half is kept; even columns use the high half.
        b = (x & 1) ? static_cast<uint8_t>((b & 0xF0u) | v) : static_cast<uint8_t>((b & 0x0Fu) | (v << 4));
        break;
    }
    case 8:
        row[x] = static_cast<uint8_t>(value);
        break;
    case 24: {
        uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 3;
        p[0] = static_cast<uint8_t>(value >> 16);
        p[1] = static_cast<uint8_t>(value >> 8);
        p[2] = static_cast<uint8_t>(value);
        break;
    }
    default:
        break;
    }
}

int screenBitsPerPixel()
{
    // Loaded once, so the pointer tested is the one called even if it is replaced meanwhile.
    const ScreenDepthProvider provider = screenDepthProvider.load();
    return provider ? provider() : 24;
}

void setScreenDepthProvider(ScreenDepthProvider provider) { screenDepthProvider.store(provider); }
