/*
 * Copies, releases and measures bitmaps made of a header, a palette and a pixel buffer, with the
 * pixel pointer of a clone set to the clone's own buffer so that it shares no pixels with its
 * source.
 */
#include "raster/dib.h"

#include <cstring>

dib dib::clone() const
{
    dib copy;
    copy.bytew = bytew;
    copy.ispal = ispal;
    copy.pal = pal;
    if (pmi)
        copy.pmi = std::make_unique<BitmapInfo>(*pmi);
    if (poi && pmi) {
        const std::size_t size = static_cast<std::size_t>(bytew) * static_cast<std::size_t>(pmi->bmiHeader.biHeight);
        copy.pixels = PixelBuffer(size);
        // Without a pixel buffer the copy drops its header too, so its width and height read as 0.
        if (copy.pixels.empty()) {
            copy.pmi.reset();
            return copy;
        }
        std::memcpy(copy.pixels.data(), poi, size);
        copy.poi = copy.pixels.data();
    }
    return copy;
}

void deldibsave(dib& d)
{
    if (!d.poi)
        return;
    d.pixels.reset();
    d.pmi.reset();
    d.poi = nullptr;
}

int32_t DibBreit(const dib& d) { return d.pmi ? d.pmi->bmiHeader.biWidth : 0; }
int32_t DibHoch(const dib& d) { return d.pmi ? d.pmi->bmiHeader.biHeight : 0; }
int32_t DibTief(const dib& d) { return d.pmi ? d.pmi->bmiHeader.biBitCount : 0; }

int32_t zweihoch(int32_t i)
{
    if (i <= 0)
        return 1;
    // 2^31 does not fit int32_t, so a depth of 32 bits saturates here.
    if (i >= 31)
        return INT32_MAX;
    return int32_t{1} << i;
}

int32_t DibFarben(const dib& d) { return zweihoch(DibTief(d)); }

int64_t dibRowBytes(int64_t width, int bits)
{
    if (width < 0 || bits <= 0)
        return -1;
    const int64_t rowBits = width * bits;
    // Rounds up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4, so
    // 16 bytes.
    const int64_t bytes = ((rowBits + 31) / 32) * 4;
    if (bytes > INT32_MAX)
        return -1;
    return bytes;
}

void setPaletteEntry(dib& d, int i, uint8_t red, uint8_t green, uint8_t blue)
{
    if (i < 0 || i > 255)
        return;
    d.pal.rgb0[static_cast<std::size_t>(i)] = rgb0_{red, green, blue, 0};
    if (d.pmi)
        d.pmi->bmiColors[static_cast<std::size_t>(i)] = RgbQuad{blue, green, red, 0};
}
