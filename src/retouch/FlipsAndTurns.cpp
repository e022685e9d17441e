#include "retouch/FlipsAndTurns.h"

#include "ports/ProgressSink.h"
#include "retouch/PackedPixels.h"
#include "retouch/RowWorkers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr std::array<uint8_t, 256> makeBitReverse()
{
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        int r = 0;
        for (int b = 0; b < 8; ++b)
            if (i & (1 << b))
                r |= 0x80 >> b;
        t[static_cast<std::size_t>(i)] = static_cast<uint8_t>(r);
    }
    return t;
}
constexpr std::array<uint8_t, 256> kBitReverse = makeBitReverse();

// Writes the pixels of `src` (width W) in reverse order to `dst`; the padding of `dst` stays 0.
// `scratch` holds at least the used bytes of a row.
void mirrorRow(const uint8_t* src, uint8_t* dst, int32_t W, int bits, uint8_t* scratch)
{
    switch (bits) {
    case 24: {
        const uint8_t* s = src + static_cast<std::ptrdiff_t>(W - 1) * 3;
        for (int32_t x = 0; x < W; ++x, s -= 3) {
            dst[3 * x] = s[0];
            dst[3 * x + 1] = s[1];
            dst[3 * x + 2] = s[2];
        }
        break;
    }
    case 8:
        std::reverse_copy(src, src + W, dst);
        break;
    default: {
        // Reverse the used bytes (and the pixels inside each byte), then shift away the unused
        // pixels that the reversal brought to the front.
        const int64_t used = usedRowBytes(W, bits);
        for (int64_t i = 0; i < used; ++i) {
            const uint8_t b = src[used - 1 - i];
            scratch[i] = bits == 1 ? kBitReverse[b] : static_cast<uint8_t>((b << 4) | (b >> 4));
        }
        const int shift = static_cast<int>(used * 8 - static_cast<int64_t>(W) * bits);
        for (int64_t i = 0; i < used; ++i) {
            const unsigned hi = static_cast<unsigned>(scratch[i]) << shift;
            const unsigned lo = (shift && i + 1 < used) ? scratch[i + 1] >> (8 - shift) : 0u;
            dst[i] = static_cast<uint8_t>(hi | lo);
        }
        if (const int rest = static_cast<int>((static_cast<int64_t>(W) * bits) & 7))
            dst[used - 1] &= static_cast<uint8_t>(0xFFu << (8 - rest));
        break;
    }
    }
}

enum class Turn { Left, Right };

// Tiles keep the rows being read and written of a quarter turn in the cache.
constexpr int32_t kTile = 32;

// A quarter turn of an image of 8 or 24 bits. In memory rows (m counts from the bottom):
// left:  new row x, column H − 1 − m  =  old row m, column x;
// right: new row W − 1 − x, column m  =  old row m, column x.
template <int Bytes>
void turnWholeBytes(const Bitmap& s, Bitmap& d, Turn turn, int32_t m0, int32_t m1)
{
    const int32_t W = bitmapWidth(s);
    const int32_t H = bitmapHeight(s);
    // Blocks of kTile × kTile pixels: each old row of the block is read once, each new row of the
    // block written in one short run, and all of them stay in the cache and the address tables.
    for (int32_t x0 = 0; x0 < W; x0 += kTile) {
        const int32_t x1 = std::min(W, x0 + kTile);
        for (int32_t m = m0; m < m1; ++m) {
            const uint8_t* in = s.row(m) + static_cast<std::ptrdiff_t>(x0) * Bytes;
            const std::ptrdiff_t column = static_cast<std::ptrdiff_t>(turn == Turn::Left ? H - 1 - m : m) * Bytes;
            for (int32_t x = x0; x < x1; ++x, in += Bytes) {
                uint8_t* p = (turn == Turn::Left ? d.row(x) : d.row(W - 1 - x)) + column;
                for (int k = 0; k < Bytes; ++k)
                    p[k] = in[k];
            }
        }
    }
}

// Transposes an 8 × 8 block of bytes held as eight rows of eight bytes: afterwards byte k of row j
// is what byte j of row k was.
inline void transpose8x8(uint64_t t[8])
{
    for (int k = 0; k < 8; k += 2) {
        const uint64_t x = ((t[k] >> 8) ^ t[k + 1]) & 0x00FF00FF00FF00FFull;
        t[k + 1] ^= x;
        t[k] ^= x << 8;
    }
    for (int k : {0, 1, 4, 5}) {
        const uint64_t x = ((t[k] >> 16) ^ t[k + 2]) & 0x0000FFFF0000FFFFull;
        t[k + 2] ^= x;
        t[k] ^= x << 16;
    }
    for (int k = 0; k < 4; ++k) {
        const uint64_t x = ((t[k] >> 32) ^ t[k + 4]) & 0x00000000FFFFFFFFull;
        t[k + 4] ^= x;
        t[k] ^= x << 32;
    }
}

// A quarter turn of 8-bit rows m0 … m1 − 1 in blocks of 8 × 8 pixels, turned in registers; the
// columns and rows that do not fill a block go pixel by pixel.
void turnBytesBlocked(const Bitmap& s, Bitmap& d, Turn turn, int32_t m0, int32_t m1)
{
    const int32_t W = bitmapWidth(s);
    const int32_t H = bitmapHeight(s);
    const int32_t mFull = m0 + (m1 - m0) / 8 * 8;
    const int32_t xFull = W / 8 * 8;
    auto put = [&](int32_t m, int32_t x) {
        uint8_t* out = turn == Turn::Left ? d.row(x) + (H - 1 - m) : d.row(W - 1 - x) + m;
        *out = s.row(m)[x];
    };
    for (int32_t x0 = 0; x0 < xFull; x0 += kTile) {
        const int32_t x1 = std::min(xFull, x0 + kTile);
        for (int32_t mb = m0; mb < mFull; mb += 8) {
            for (int32_t xb = x0; xb < x1; xb += 8) {
                uint64_t t[8];
                for (int k = 0; k < 8; ++k)
                    std::memcpy(&t[k], s.row(mb + k) + xb, 8);
                transpose8x8(t);
                for (int j = 0; j < 8; ++j) {
                    if (turn == Turn::Left) {
                        // New columns H − 1 − mb − 7 … H − 1 − mb hold old rows mb + 7 … mb.
                        const uint64_t v = __builtin_bswap64(t[j]);
                        std::memcpy(d.row(xb + j) + (H - 8 - mb), &v, 8);
                    } else {
                        std::memcpy(d.row(W - 1 - xb - j) + mb, &t[j], 8);
                    }
                }
            }
        }
    }
    for (int32_t m = m0; m < m1; ++m)
        for (int32_t x = m < mFull ? xFull : 0; x < W; ++x)
            put(m, x);
}

// The same for 1 and 4 bits: the old rows of the run are unpacked to one byte per pixel, then
// each new row gets its run of pixels.
void turnPacked(const Bitmap& s, Bitmap& d, Turn turn, int32_t m0, int32_t m1, std::vector<uint8_t>& unpacked)
{
    const int32_t W = bitmapWidth(s);
    const int32_t H = bitmapHeight(s);
    const int bits = bitmapBitsPerPixel(s);
    const int32_t n = m1 - m0;
    unpacked.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(W));
    for (int32_t m = m0; m < m1; ++m) {
        const uint8_t* in = s.row(m);
        uint8_t* u = unpacked.data() + static_cast<std::ptrdiff_t>(m - m0) * W;
        for (int32_t x = 0; x < W; ++x)
            u[x] = packedPixel(in, bits, x);
    }
    for (int32_t x = 0; x < W; ++x) {
        uint8_t* out = turn == Turn::Left ? d.row(x) : d.row(W - 1 - x);
        const uint8_t* u = unpacked.data() + x;
        for (int32_t m = m0; m < m1; ++m, u += W)
            orPackedPixel(out, bits, turn == Turn::Left ? H - 1 - m : m, *u);
    }
}

Bitmap quarterTurn(const Bitmap& source, Turn turn, ProgressSink* progress)
{
    const int32_t W = bitmapWidth(source);
    const int32_t H = bitmapHeight(source);
    return buildImage(source, H, W, progress, [&](Bitmap& out, ProgressReporter& report) {
        const int bits = bitmapBitsPerPixel(source);
        if (bits == 24 || bits == 8) {
            forEachRowRun(H, source.stride, report, [&](int32_t m0, int32_t m1) {
                if (bits == 24)
                    turnWholeBytes<3>(source, out, turn, m0, m1);
                else
                    turnBytesBlocked(source, out, turn, m0, m1);
            }, kTile);
            return;
        }
        // Runs of packed pixels share bytes of the new rows: one thread.
        std::vector<uint8_t> unpacked;
        constexpr int32_t kRun = 64;
        for (int32_t m0 = 0; m0 < H; m0 += kRun) {
            report.row(m0, H);
            turnPacked(source, out, turn, m0, std::min(H, m0 + kRun), unpacked);
        }
    });
}

// Every old memory row mirrored into new memory row `to(m)`.
template <class To> Bitmap mirrorRows(const Bitmap& source, ProgressSink* progress, To to)
{
    const int32_t W = bitmapWidth(source);
    const int32_t H = bitmapHeight(source);
    return buildImage(source, W, H, progress, [&](Bitmap& out, ProgressReporter& report) {
        const int bits = bitmapBitsPerPixel(source);
        forEachRowRun(H, source.stride, report, [&](int32_t begin, int32_t end) {
            std::vector<uint8_t> scratch(static_cast<std::size_t>(source.stride));
            for (int32_t m = begin; m < end; ++m)
                mirrorRow(source.row(m), out.row(to(m)), W, bits, scratch.data());
        });
    });
}

} // namespace

Bitmap flipHorizontally(const Bitmap& source, ProgressSink* progress)
{
    return mirrorRows(source, progress, [](int32_t m) { return m; });
}

Bitmap flipVertically(const Bitmap& source, ProgressSink* progress)
{
    const int32_t H = bitmapHeight(source);
    return buildImage(source, bitmapWidth(source), H, progress, [&](Bitmap& out, ProgressReporter& report) {
        forEachRowRun(H, source.stride, report, [&](int32_t begin, int32_t end) {
            for (int32_t m = begin; m < end; ++m)
                std::memcpy(out.row(H - 1 - m), source.row(m), static_cast<std::size_t>(source.stride));
        });
    });
}

Bitmap rotateLeft(const Bitmap& source, ProgressSink* progress) { return quarterTurn(source, Turn::Left, progress); }

Bitmap rotateRight(const Bitmap& source, ProgressSink* progress) { return quarterTurn(source, Turn::Right, progress); }

Bitmap rotate180(const Bitmap& source, ProgressSink* progress)
{
    const int32_t H = bitmapHeight(source);
    return mirrorRows(source, progress, [H](int32_t m) { return H - 1 - m; });
}
