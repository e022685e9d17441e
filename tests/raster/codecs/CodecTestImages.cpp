/*
 * Builds repeatable test images for the codecs, writes bitmaps as PNM bytes and compares images.
 * The builders fill bitmaps from formulas of the position, so the same arguments give the same
 * image. Pixel access counts rows from the bottom, while colourAt and toPnm count from the top.
 * The two difference functions return an empty string for a match and otherwise describe the first
 * mismatch.
 */
#include "raster/codecs/CodecTestImages.h"

#include "raster/ImageLibrary.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Mixes the position into a pseudo-random value without any state, so it does not depend on the
// order of calls. The unsigned arithmetic wraps by design.
uint32_t noise(uint32_t x, uint32_t y)
{
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

} // namespace

// Mixes runs of equal pixels with noise, so that both repeated and irregular data occur. Depths up
// to 8 bits also get a colour table of their own.
Bitmap makeTestImage(int32_t width, int32_t height, int bits)
{
    Bitmap d = makeBitmap(width, height, bits, nullptr, 0);
    const int entries = bits <= 8 ? 1 << bits : 0;
    // The casts keep the low byte, which scatters the colours: entry 5 is 196, 246, 0, from 196,
    // -10 and 512.
    for (int i = 0; i < entries; ++i)
        setPaletteEntry(d, i, static_cast<uint8_t>(i * 37 + 11), static_cast<uint8_t>(255 - i * 53),
                        static_cast<uint8_t>(i * 101 + 7));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint32_t v = 0;
            // The first two of every four rows are even over the left two thirds; the rest is
            // noise.
            const bool run = (y % 4) < 2 && x < width * 2 / 3;
            if (bits == 24) {
                // The paired rows differ by one level of red, 0xF0 against 0xF1, so they are
                // nearly but not quite equal.
                v = run ? 0x3080F0u + static_cast<uint32_t>(y % 4) : (noise(x, y) & 0xFFFFFFu);
                // The first two columns are white and black in every row, replacing run and noise
                // alike, which puts the largest possible step side by side.
                if (x == 0)
                    v = 0xFFFFFF;
                if (x == 1)
                    v = 0;
            } else {
                v = run ? static_cast<uint32_t>(y / 4) % entries : noise(x, y) % entries;
            }
            setPixel(d, x, y, v);
        }
    }
    return d;
}

// Gradients without noise. At 24 bits red grows to the right and green with the row number, over a
// constant blue; with a table, the entries themselves run from blue to red.
Bitmap makeSmoothImage(int32_t width, int32_t height, int bits)
{
    Bitmap d = makeBitmap(width, height, bits, nullptr, 0);
    const int entries = bits <= 8 ? 1 << bits : 0;
    for (int i = 0; i < entries; ++i)
        setPaletteEntry(d, i, static_cast<uint8_t>(i * 255 / (entries - 1)), 128,
                        static_cast<uint8_t>(255 - i * 255 / (entries - 1)));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            if (bits == 24)
                setPixel(d, x, y,
                         static_cast<uint32_t>(x * 255 / width) | (static_cast<uint32_t>(y * 255 / height) << 8) |
                             (0x60u << 16));
            else
                setPixel(d, x, y, static_cast<uint32_t>(x * entries / width));
        }
    return d;
}

Bitmap makeGreyImage(int32_t width, int32_t height)
{
    Bitmap d = makeBitmap(width, height, 8, nullptr, 0);   // the standard 8-bit table is a grey ramp
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            setPixel(d, x, y, (x * 7 + y * 3) & 0xFF);
    return d;
}

// Uses at most the given number of colours, which must be above zero because it is the divisor.
Bitmap makeFewColourImage(int32_t width, int32_t height, int colours)
{
    Bitmap d = makeBitmap(width, height, 24, nullptr, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // The base index changes every 3 columns and every 2 rows, and the noise adds 0 or 1:
            // at 3,2 it is 1 + 5, so 6 or 7 before the remainder.
            const uint32_t i = (x / 3 + y / 2 * 5 + noise(x, y) % 2) % static_cast<uint32_t>(colours);
            // The factor is odd, so different indices stay different colours after the cut to 24
            // bits.
            setPixel(d, x, y, (i * 0x4F1BC3u + 0x102030u) & 0xFFFFFFu);
        }
    return d;
}

Bitmap makeBilevelImage(int32_t width, int32_t height)
{
    Bitmap d = makeBitmap(width, height, 1, nullptr, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            setPixel(d, x, y, (x / 4 + y / 3) % 2 == 0 || noise(x, y) % 7 == 0);
    return d;
}

// Picks the simplest format that keeps the colours: P4 for 1 bit with black then white, P5 for 8
// bits with an exact grey ramp, otherwise P6. A 1-bit image with other colours is therefore
// written as full RGB.
std::vector<uint8_t> toPnm(const Bitmap& d)
{
    const int32_t w = bitmapWidth(d), h = bitmapHeight(d);
    const bool bw = bitmapBitsPerPixel(d) == 1 && d.info->bmiColors[0] == RgbQuad{0, 0, 0, 0} && d.info->bmiColors[1] == RgbQuad{255, 255, 255, 0};
    bool grey = bitmapBitsPerPixel(d) == 8;
    for (int i = 0; grey && i < 256; ++i)
        grey = d.info->bmiColors[i] == RgbQuad{static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
    const std::string header = std::string(bw ? "P4" : grey ? "P5" : "P6") + "\n" + std::to_string(w) + " " +
                               std::to_string(h) + (bw ? "\n" : "\n255\n");
    std::vector<uint8_t> out(header.begin(), header.end());
    for (int32_t y = 0; y < h; ++y) {
        if (bw) {
            // Each row starts on a new byte, and the unused low bits of its last byte stay 0.
            for (int32_t x = 0; x < w; x += 8) {
                uint8_t b = 0;
                for (int32_t i = 0; i < 8 && x + i < w; ++i)
                    if (getPixel(d, x + i, h - 1 - y) == 0)   // black is 1 in a PBM
                        b |= static_cast<uint8_t>(0x80 >> i);
                out.push_back(b);
            }
            continue;
        }
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t c = colourAt(d, x, y);
            if (grey) {
                // The three channels are equal here, so the low byte is the grey level.
                out.push_back(static_cast<uint8_t>(c));
            } else {
                out.push_back(static_cast<uint8_t>(c));
                out.push_back(static_cast<uint8_t>(c >> 8));
                out.push_back(static_cast<uint8_t>(c >> 16));
            }
        }
    }
    return out;
}

// Gives red in the low byte at every depth, so images with and without a table can be compared
// directly.
uint32_t colourAt(const Bitmap& d, int32_t x, int32_t yFromTop)
{
    const uint32_t v = getPixel(d, x, bitmapHeight(d) - 1 - yFromTop);
    if (bitmapBitsPerPixel(d) == 24)
        return v;
    const RgbQuad& q = d.info->bmiColors[v];
    return uint32_t{q.rgbRed} | (uint32_t{q.rgbGreen} << 8) | (uint32_t{q.rgbBlue} << 16);
}

std::string exactDifference(const Bitmap& e, const Bitmap& a)
{
    std::ostringstream s;
    if (!a.hasPixels())
        return "no image";
    // Must come before the pixel loop, as positions outside an image read as zero rather than
    // fail.
    if (bitmapWidth(e) != bitmapWidth(a) || bitmapHeight(e) != bitmapHeight(a) || bitmapBitsPerPixel(e) != bitmapBitsPerPixel(a)) {
        s << "size/depth " << bitmapWidth(a) << "x" << bitmapHeight(a) << "x" << bitmapBitsPerPixel(a) << ", expected " << bitmapWidth(e)
          << "x" << bitmapHeight(e) << "x" << bitmapBitsPerPixel(e);
        return s.str();
    }
    const int entries = bitmapBitsPerPixel(e) <= 8 ? 1 << bitmapBitsPerPixel(e) : 0;
    for (int i = 0; i < entries; ++i) {
        // Both copies of the colour table must match, the one in the header and the logical
        // palette.
        if (!(e.info->bmiColors[i] == a.info->bmiColors[i]) || !(e.logicalPalette.entries[i] == a.logicalPalette.entries[i])) {
            s << "palette entry " << i;
            return s.str();
        }
    }
    for (int32_t y = 0; y < bitmapHeight(e); ++y)
        for (int32_t x = 0; x < bitmapWidth(e); ++x)
            if (getPixel(e, x, y) != getPixel(a, x, y)) {
                // This row number counts from the bottom, unlike the one colourDifference reports.
                s << "pixel " << x << "," << y << ": " << getPixel(a, x, y) << ", expected " << getPixel(e, x, y);
                return s.str();
            }
    return {};
}

// Compares visible colours and ignores depth, so an 8-bit image can match a 24-bit one. A channel
// may differ by exactly the tolerance.
std::string colourDifference(const Bitmap& e, const Bitmap& a, int tolerance)
{
    std::ostringstream s;
    if (!a.hasPixels())
        return "no image";
    if (bitmapWidth(e) != bitmapWidth(a) || bitmapHeight(e) != bitmapHeight(a)) {
        s << "size " << bitmapWidth(a) << "x" << bitmapHeight(a) << ", expected " << bitmapWidth(e) << "x" << bitmapHeight(e);
        return s.str();
    }
    for (int32_t y = 0; y < bitmapHeight(e); ++y)
        for (int32_t x = 0; x < bitmapWidth(e); ++x) {
            const uint32_t ce = colourAt(e, x, y);
            const uint32_t ca = colourAt(a, x, y);
            for (int c = 0; c < 3; ++c) {
                const int de = static_cast<int>((ce >> (8 * c)) & 0xFF);
                const int da = static_cast<int>((ca >> (8 * c)) & 0xFF);
                if (std::abs(de - da) > tolerance) {
                    s << "colour at " << x << "," << y << " (from top): " << std::hex << ca << ", expected " << ce;
                    return s.str();
                }
            }
        }
    return {};
}

// Both images must have the same size, and at least one pixel. The mean runs over channels too: if
// only red is off by 3 everywhere, the result is 1.
double meanColourError(const Bitmap& a, const Bitmap& b)
{
    double sum = 0;
    for (int32_t y = 0; y < bitmapHeight(a); ++y)
        for (int32_t x = 0; x < bitmapWidth(a); ++x) {
            const uint32_t ca = colourAt(a, x, y);
            const uint32_t cb = colourAt(b, x, y);
            for (int c = 0; c < 3; ++c)
                sum += std::abs(static_cast<int>((ca >> (8 * c)) & 0xFF) - static_cast<int>((cb >> (8 * c)) & 0xFF));
        }
    return sum / (3.0 * bitmapWidth(a) * bitmapHeight(a));
}
