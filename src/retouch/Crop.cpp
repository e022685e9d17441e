/*
 * Cuts a rectangle out of an image. The selection is put in order and clamped to the picture, then
 * a new image of the remaining size is filled row by row. Rows of 8 and 24 bits are copied as
 * whole bytes; at other depths the run of bits is shifted so that it starts at the first bit of
 * the new row. Each new row depends on one source row alone, so runs of rows can be filled
 * independently.
 */
#include "retouch/Crop.h"

#include "ports/ProgressSink.h"
#include "retouch/PackedPixels.h"
#include "retouch/RowWorkers.h"

#include <algorithm>
#include <cstring>

// A selection wholly outside collapses to zero size: at width 100, columns 120 to 150 become 100
// to 100, which cropImage treats as empty.
Rect clampToImage(Rect sel, int32_t width, int32_t height)
{
    sel = normalized(sel);
    sel.left = std::clamp(sel.left, 0, width);
    sel.right = std::clamp(sel.right, 0, width);
    sel.top = std::clamp(sel.top, 0, height);
    sel.bottom = std::clamp(sel.bottom, 0, height);
    return sel;
}

namespace {

// Copies `bitCount` bits starting at bit `bitOffset` of `src` (whose pixels fill `srcUsed` bytes)
// to the start of `dst`; the bits after them in the last byte stay 0.
void copyBitRun(const uint8_t* src, int64_t srcUsed, int64_t bitOffset, uint8_t* dst, int64_t bitCount)
{
    const int64_t first = bitOffset >> 3;
    const int shift = static_cast<int>(bitOffset & 7);
    const int64_t bytes = (bitCount + 7) / 8;
    if (shift == 0) {
        std::memcpy(dst, src + first, static_cast<std::size_t>(bytes));
    } else {
        for (int64_t i = 0; i < bytes; ++i) {
            const int64_t k = first + i;
            const unsigned hi = static_cast<unsigned>(src[k]) << shift;
            // The next source byte supplies the low bits, but is read only within the used bytes.
            // With offset 3 and 10 bits, byte 0 is src[0] << 3 | src[1] >> 5.
            const unsigned lo = k + 1 < srcUsed ? src[k + 1] >> (8 - shift) : 0u;
            dst[i] = static_cast<uint8_t>(hi | lo);
        }
    }
    // For 10 bits, rest is 2 and the mask 0xC0 clears the neighbouring pixels that came along in
    // the last byte.
    if (const int rest = static_cast<int>(bitCount & 7))
        dst[bytes - 1] &= static_cast<uint8_t>(0xFFu << (8 - rest));
}

} // namespace

Bitmap cropImage(const Bitmap& source, Rect sel, ProgressSink* progress)
{
    const int32_t W = bitmapWidth(source);
    sel = clampToImage(sel, W, bitmapHeight(source));
    const int32_t w = sel.right - sel.left;
    const int32_t h = sel.bottom - sel.top;
    if (w <= 0 || h <= 0) {
        ProgressReporter(progress).reset();
        return Bitmap{};
    }
    return buildImage(source, w, h, progress, [&](Bitmap& out, ProgressReporter& report) {
        const int bits = bitmapBitsPerPixel(source);
        const int64_t srcUsed = usedRowBytes(W, bits);
        forEachRowRun(h, out.stride, report, [&](int32_t begin, int32_t end) {
            for (int32_t y = begin; y < end; ++y) {
                const uint8_t* s = pictureRow(source, sel.top + y);
                uint8_t* d = pictureRow(out, y);
                if (bits == 24 || bits == 8) {
                    const int64_t bpp = bits / 8;
                    std::memcpy(d, s + sel.left * bpp, static_cast<std::size_t>(w * bpp));
                } else {
                    copyBitRun(s, srcUsed, static_cast<int64_t>(sel.left) * bits, d, static_cast<int64_t>(w) * bits);
                }
            }
        });
    });
}
