// Windows bitmaps (.bmp, .dib, .rle): every header version from the 12-byte core header to the
// 124-byte V5 header, 1 to 32 bits, RLE4 and RLE8, bottom-up and top-down, with or without the
// 14-byte file header.

#include "raster/codecs/CodecCommon.h"
#include "raster/codecs/Codecs.h"

#include "raster/ImageLibrary.h"
#include "ports/ProgressSink.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

// One colour channel of a 16- or 32-bit pixel. The lowest set bit of the mask gives the shift, and
// the mask shifted down gives the largest value: 0x03E0 has shift 5 and max 31.
struct Mask {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;

    explicit Mask(uint32_t m = 0) : mask(m)
    {
        if (m) {
            shift = std::countr_zero(m);
            max = m >> shift;
        }
    }
    uint8_t get(uint32_t v) const
    {
        // A channel without a mask reads as 0; going on would divide by zero.
        if (!max)
            return 0;
        // Scales the channel to 0 … 255, rounding down: with max 31, a value of 16 becomes 16 *
        // 255 / 31 = 131 and 31 becomes 255.
        return static_cast<uint8_t>(((v & mask) >> shift) * 255u / max);
    }
};

// The size field selects the layout: 12 has 16-bit dimensions and three-byte palette entries, the
// other sizes share the fields of the 40-byte header. It also serves as the recognition test for
// data without a file header.
bool isHeaderSize(uint32_t s) { return s == 12 || s == 40 || s == 52 || s == 56 || s == 64 || s == 108 || s == 124; }

// Decodes RLE8/RLE4 data into the picture. Each row is collected as one index per pixel and
// stored when the data leaves it; rows the data skips (delta, end of bitmap) keep index 0. No
// buffer of the whole picture: a few bytes of RLE may legitimately describe a huge empty picture.
bool decodeRle(std::span<const uint8_t> data, bool rle4, bool topDown, Bitmap& image, ProgressReporter& reporter)
{
    const int32_t width = bitmapWidth(image);
    const int32_t height = bitmapHeight(image);
    const int bits = rle4 ? 4 : 8;
    std::vector<uint8_t> line(static_cast<std::size_t>(width), 0);
    std::size_t pos = 0;
    int64_t x = 0;
    int64_t y = 0;
    bool dirty = false;
    // Pixels beyond the right edge are dropped but still advance x, so a run that is too long
    // cannot write outside `line`.
    auto put = [&](uint8_t v) {
        if (x < width) {
            line[static_cast<std::size_t>(x)] = v;
            dirty = true;
        }
        ++x;
    };
    // Stores the collected row (when it holds anything) and moves down `rows` rows.
    auto nextRow = [&](int64_t rows) {
        // The row is stored before y moves, because `line` belongs to the old y. It is then
        // cleared so that pixels skipped in the next row read as index 0.
        if (dirty && y < height) {
            const auto r = static_cast<int32_t>(y);
            packIndexRow(line.data(), width, bits, topDown ? topRow(image, r) : image.row(r));
            std::fill(line.begin(), line.end(), 0);
            dirty = false;
        }
        y += rows;
        // A delta or the end code can carry y past the last row, so the reported row is held at
        // height - 1.
        reporter.row(std::min<int64_t>(y, height - 1), height);
    };
    // Ends at an end-of-bitmap code or once y passes the last row, so data that fills all rows
    // needs no end code.
    while (y < height) {
        // Each code is two bytes. Data that stops before the picture is finished is a failure, and
        // a row still being collected is not stored.
        if (pos + 2 > data.size())
            return false;
        const uint8_t count = data[pos];
        const uint8_t value = data[pos + 1];
        pos += 2;
        if (count > 0) {
            // An RLE4 run alternates between the two nibbles, high one first: count 5 with value
            // 0x12 gives 1 2 1 2 1.
            for (int i = 0; i < count; ++i)
                put(rle4 ? ((i & 1) ? (value & 0x0F) : (value >> 4)) : value);
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            nextRow(1);
            break;
        case 1: // end of bitmap: the rows left stay empty
            // Adding the full height stores the collected row and takes y to the end whatever row
            // it was on.
            nextRow(height);
            return true;
        case 2: // delta
            if (pos + 2 > data.size())
                return false;
            // x is kept across the move. A delta of (5, 0) leaves a gap of five pixels in the
            // current row; (5, 2) stores that row and continues two rows on, five pixels further
            // right.
            x += data[pos];
            if (data[pos + 1] > 0)
                nextRow(data[pos + 1]);
            pos += 2;
            break;
        default: { // absolute run of `value` pixels, padded to 16 bits
            // For five pixels RLE4 holds 3 bytes and is padded to 4, RLE8 holds 5 and is padded to
            // 6.
            const std::size_t bytes = rle4 ? (value + 1u) / 2u : value;
            const std::size_t padded = (bytes + 1u) & ~std::size_t{1};
            if (pos + bytes > data.size())
                return false;
            for (int i = 0; i < value; ++i) {
                const uint8_t b = data[pos + (rle4 ? static_cast<std::size_t>(i / 2) : static_cast<std::size_t>(i))];
                put(rle4 ? ((i & 1) ? (b & 0x0F) : (b >> 4)) : b);
            }
            // The pad byte may be missing at the very end of the data, so pos is capped there; the
            // `pos + bytes` test above covers just the pixels.
            pos = std::min(data.size(), pos + padded);
            break;
        }
        }
    }
    return true;
}

} // namespace

// Reads in file order: optional file header, info header, channel masks, colour table, pixels.
// Pictures of up to 8 bits keep their depth and palette; deeper ones come out as 24-bit rows in
// blue, green, red order.
DecodeResult readBmp(ByteSource& in, ProgressSink* progress)
{
    ProgressReporter reporter(progress);
    uint32_t offBits = 0; // from the file header; 0: the pixels follow the colour table
    // The signature is looked at through bytes(), which does not move the position. The skip of 10
    // then passes the signature, the file size and the reserved fields and lands on the pixel
    // offset.
    if (in.size() >= 2 && in.bytes()[0] == 'B' && in.bytes()[1] == 'M') {
        in.skip(10);
        offBits = in.u32le();
    }
    const std::size_t headerPos = in.position();
    const uint32_t headerSize = in.u32le();
    // A failed read returns 0, which is no header size either, so this test must come first for
    // short data to be reported as truncated.
    if (in.failed())
        return decodeFailure(CodecStatus::Truncated);
    // At position 0 there was no "BM", so an unknown size means the data is not a bitmap at all;
    // after "BM" it is a bitmap with a header that is not handled.
    if (!isHeaderSize(headerSize))
        return decodeFailure(headerPos == 0 ? CodecStatus::UnknownFormat : CodecStatus::Unsupported);

    int64_t width = 0;
    int64_t height = 0;
    int bits = 0;
    uint32_t compression = kBiRgb;
    uint32_t colorsUsed = 0;
    int32_t xppm = 0;
    int32_t yppm = 0;
    uint32_t masks[4] = {0, 0, 0, 0};
    int paletteEntrySize = 4;
    // The core header has unsigned 16-bit dimensions and no compression field, so such pictures
    // are bottom-up and uncompressed.
    if (headerSize == 12) {
        width = in.u16le();
        height = in.u16le();
        in.u16le();
        bits = in.u16le();
        paletteEntrySize = 3;
    } else {
        // The casts restore the sign; a negative height marks a top-down picture.
        width = static_cast<int32_t>(in.u32le());
        height = static_cast<int32_t>(in.u32le());
        in.u16le();
        bits = in.u16le();
        compression = in.u32le();
        in.u32le();
        xppm = static_cast<int32_t>(in.u32le());
        yppm = static_cast<int32_t>(in.u32le());
        colorsUsed = in.u32le();
        in.u32le();
        // From 52 bytes on the masks are part of the header, and from 56 on there is a fourth one
        // for alpha. The 64-byte header has other fields in this place.
        if (headerSize >= 52 && headerSize != 64) {
            for (int i = 0; i < (headerSize >= 56 ? 4 : 3); ++i)
                masks[i] = in.u32le();
        }
        // Passes whatever the larger headers hold after the fields read here, so that the next
        // read starts right behind the header.
        in.seek(headerPos + headerSize);
        // With the 40-byte header the masks follow it, ahead of the colour table. They have to be
        // consumed here or the table would be read from the wrong place.
        if (headerSize == 40 && (compression == kBiBitfields || compression == kBiAlphaBitfields)) {
            for (int i = 0; i < (compression == kBiAlphaBitfields ? 4 : 3); ++i)
                masks[i] = in.u32le();
        }
        // In the 64-byte header the codes above kBiRle4 stand for other compressions, not for bit
        // fields.
        if (headerSize == 64 && compression > kBiRle4)
            return decodeFailure(CodecStatus::Unsupported);
    }
    if (in.failed())
        return decodeFailure(CodecStatus::Truncated);

    // The height is held in 64 bits, so even the smallest 32-bit value can be negated.
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    const bool rle = compression == kBiRle8 || compression == kBiRle4;
    if (rle && !((compression == kBiRle8 && bits == 8) || (compression == kBiRle4 && bits == 4)))
        return decodeFailure(CodecStatus::Damaged);
    if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
        if (bits != 16 && bits != 32)
            return decodeFailure(CodecStatus::Damaged);
    } else if (!rle && compression != kBiRgb) {
        return decodeFailure(CodecStatus::Unsupported);
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return decodeFailure(bits == 2 ? CodecStatus::Unsupported : CodecStatus::Damaged);

    // Colour table.
    const int maxEntries = bits <= 8 ? 1 << bits : 0;
    // A count of 0 or one beyond the maximum means a full table. With 4 bits and a count of 10,
    // ten entries are read and the loop below sets the other six to black.
    int entries = maxEntries;
    if (bits <= 8 && colorsUsed > 0 && colorsUsed < static_cast<uint32_t>(maxEntries))
        entries = static_cast<int>(colorsUsed);
    const int outBits = bits <= 8 ? bits : 24;
    // Uncompressed rows must all be in the file (sizes beyond the limits are left to makeCodecImage).
    const bool dataFits = rle || width <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
                          dataCanHold(in.size(), static_cast<uint64_t>(bitmapRowBytes(width, bits)) * static_cast<uint64_t>(height));
    CodecStatus why = CodecStatus::Ok;
    // An uncompressed picture larger than its file is refused here, before memory for it is
    // requested.
    Bitmap image = makeCodecImage(width, height, outBits, why, dataFits);
    if (!image.hasPixels())
        return decodeFailure(why);
    for (int i = 0; i < maxEntries; ++i) {
        uint8_t b = 0, g = 0, r = 0;
        if (i < entries) {
            b = in.u8();
            g = in.u8();
            r = in.u8();
            if (paletteEntrySize == 4)
                in.u8();
        }
        setPaletteEntry(image, i, r, g, b);
    }
    // One test covers the whole table, because the failed flag stays set and the reads after a
    // failure yield 0.
    if (in.failed())
        return decodeFailure(CodecStatus::Truncated);
    image.info->bmiHeader.biXPelsPerMeter = xppm;
    image.info->bmiHeader.biYPelsPerMeter = yppm;

    if (offBits != 0 && !in.seek(offBits))
        return decodeFailure(CodecStatus::Truncated);

    const auto w = static_cast<int32_t>(width);
    const auto h = static_cast<int32_t>(height);
    if (rle) {
        if (!decodeRle(in.bytes().subspan(in.position()), compression == kBiRle4, topDown, image, reporter))
            return decodeFailure(CodecStatus::Truncated);
        return {std::move(image)};
    }

    const int64_t fileRow = bitmapRowBytes(width, bits);
    // The earlier test compared with the size of the whole file; now that the start of the pixels
    // is known, the rows must fit in what is left.
    if (fileRow <= 0 || static_cast<uint64_t>(fileRow) * static_cast<uint64_t>(height) > in.remaining())
        return decodeFailure(CodecStatus::Truncated);
    const uint8_t* src = in.current();
    Mask mr, mg, mb;
    // Without bit fields the layout is fixed: 5 bits per channel at 16 bits, 8 bits per channel at
    // 32, with the top bit or byte unused.
    if (bits == 16) {
        if (compression == kBiRgb) {
            masks[0] = 0x7C00;
            masks[1] = 0x03E0;
            masks[2] = 0x001F;
        }
    } else if (bits == 32 && compression == kBiRgb) {
        masks[0] = 0x00FF0000;
        masks[1] = 0x0000FF00;
        masks[2] = 0x000000FF;
    }
    // masks[3] is left out because the 24-bit result has no alpha; it was read to get past it.
    mr = Mask(masks[0]);
    mg = Mask(masks[1]);
    mb = Mask(masks[2]);

    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* s = src + static_cast<std::size_t>(y) * static_cast<std::size_t>(fileRow);
        uint8_t* row = topDown ? topRow(image, y) : image.row(y);
        if (bits <= 8 || bits == 24) {
            // At these depths outBits equals bits, so file rows and picture rows share one layout
            // and no conversion is needed.
            std::copy(s, s + image.stride, row);
        } else if (bits == 16) {
            for (int32_t x = 0; x < w; ++x) {
                // Pixels are stored low byte first: bytes E0 03 give 0x03E0, which with the
                // default masks is full green (0, 255, 0).
                const uint32_t v = uint32_t{s[2 * x]} | (uint32_t{s[2 * x + 1]} << 8);
                row[3 * x] = mb.get(v);
                row[3 * x + 1] = mg.get(v);
                row[3 * x + 2] = mr.get(v);
            }
        } else {
            for (int32_t x = 0; x < w; ++x) {
                const uint8_t* p = s + 4 * x;
                const uint32_t v = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
                row[3 * x] = mb.get(v);
                row[3 * x + 1] = mg.get(v);
                row[3 * x + 2] = mr.get(v);
            }
        }
        reporter.row(y, h);
    }
    return {std::move(image)};
}

namespace {

// One row of RLE8 (one index per byte) or RLE4 (one index per nibble). Runs of three or more equal
// pixels become encoded runs; the rest goes into absolute runs (or short runs for one or two
// pixels, which absolute mode cannot hold).
void encodeRleRow(const uint8_t* px, int32_t width, bool rle4, std::vector<uint8_t>& out)
{
    // Length of the run of equal pixels starting at x, capped at 255 because the count is stored
    // in one byte.
    auto runAt = [&](int32_t x) {
        int32_t n = 1;
        while (x + n < width && n < 255 && px[x + n] == px[x])
            ++n;
        return n;
    };
    int32_t x = 0;
    while (x < width) {
        const int32_t run = runAt(x);
        if (run >= 3) {
            out.push_back(static_cast<uint8_t>(run));
            out.push_back(rle4 ? static_cast<uint8_t>((px[x] << 4) | px[x]) : px[x]);
            x += run;
            continue;
        }
        int32_t end = x;
        // Gathers runs of one or two pixels until a run of three starts or 255 pixels are reached;
        // the min cuts a pair that would make 256. For 1 2 2 3 3 3 it stops after three pixels,
        // and the 3s become an encoded run. The first step takes at least one pixel, so the outer
        // loop moves on.
        while (end < width && end - x < 255 && runAt(end) < 3)
            end += std::min(runAt(end), static_cast<int32_t>(255 - (end - x)));
        const int32_t n = end - x;
        // After a 0 byte the values 0, 1 and 2 mean end of line, end of bitmap and delta, so short
        // stretches are written as encoded runs. Pixels 3 and 7 become 02 37 in RLE4 but 01 03 01
        // 07 in RLE8.
        if (n < 3) {
            if (rle4) {
                out.push_back(static_cast<uint8_t>(n));
                out.push_back(static_cast<uint8_t>((px[x] << 4) | (n > 1 ? px[x + 1] : 0)));
            } else {
                for (int32_t i = 0; i < n; ++i) {
                    out.push_back(1);
                    out.push_back(px[x + i]);
                }
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(n));
            std::size_t bytes = 0;
            if (rle4) {
                for (int32_t i = 0; i < n; i += 2, ++bytes)
                    out.push_back(static_cast<uint8_t>((px[x + i] << 4) | (i + 1 < n ? px[x + i + 1] : 0)));
            } else {
                out.insert(out.end(), px + x, px + x + n);
                bytes = static_cast<std::size_t>(n);
            }
            // Absolute runs are padded to an even number of bytes, which decodeRle skips: five
            // RLE4 pixels take 3 bytes plus one zero.
            if (bytes & 1)
                out.push_back(0);
        }
        x = end;
    }
}

} // namespace

EncodeResult writeBmp(const Bitmap& image, ByteSink& out, bool rle, ProgressSink* progress)
{
    if (!image.hasPixels() || !image.info)
        return encodeFailure(CodecStatus::EmptyImage);
    ProgressReporter reporter(progress);
    const int bits = bitmapBitsPerPixel(image);
    const int32_t w = bitmapWidth(image);
    const int32_t h = bitmapHeight(image);
    // Depths other than 4 and 8 are written uncompressed even when `rle` is set.
    const bool compress = rle && (bits == 8 || bits == 4);
    const int entries = paletteEntries(image);

    // Compressed rows are collected in memory first, because the headers written ahead of them
    // contain their total size.
    std::vector<uint8_t> packed;
    if (compress) {
        std::vector<uint8_t> indices(static_cast<std::size_t>(w));
        for (int32_t y = 0; y < h; ++y) {
            unpackIndexRow(image.row(y), w, bits, indices.data());
            encodeRleRow(indices.data(), w, bits == 4, packed);
            packed.push_back(0);
            // Each row ends with 0 0, the last one with 0 1, which marks the end of the bitmap.
            packed.push_back(y == h - 1 ? 1 : 0);
            reporter.row(y, h);
        }
    }
    const uint64_t imageSize =
        compress ? packed.size() : static_cast<uint64_t>(image.stride) * static_cast<uint64_t>(h);
    // The pixels start after both headers and the table: 54 + 256 * 4 = 1078 at 8 bits, 54 at 24
    // bits.
    const uint32_t offBits = 14 + 40 + static_cast<uint32_t>(entries) * 4;
    const uint64_t fileSize = offBits + imageSize;
    // The size field has 32 bits. The sum is formed in 64 bits and tested before the first byte
    // goes out.
    if (fileSize > UINT32_MAX)
        return encodeFailure(CodecStatus::TooLarge);

    const BitmapInfoHeader& ih = image.info->bmiHeader;
    out.write("BM", 2);
    out.u32le(static_cast<uint32_t>(fileSize));
    out.u32le(0);
    out.u32le(offBits);
    out.u32le(40);
    out.u32le(static_cast<uint32_t>(w));
    // The height is written as positive, marking bottom-up order, which matches writing
    // image.row(0) first.
    out.u32le(static_cast<uint32_t>(h));
    out.u16le(1);
    out.u16le(static_cast<uint16_t>(bits));
    out.u32le(compress ? (bits == 8 ? kBiRle8 : kBiRle4) : kBiRgb);
    out.u32le(static_cast<uint32_t>(imageSize));
    out.u32le(static_cast<uint32_t>(ih.biXPelsPerMeter));
    out.u32le(static_cast<uint32_t>(ih.biYPelsPerMeter));
    out.u32le(static_cast<uint32_t>(entries));
    out.u32le(0);
    for (int i = 0; i < entries; ++i) {
        const RgbQuad& q = image.info->bmiColors[static_cast<std::size_t>(i)];
        const uint8_t quad[4] = {q.rgbBlue, q.rgbGreen, q.rgbRed, 0};
        out.write(quad, 4);
    }
    if (compress) {
        out.write(packed.data(), packed.size());
    } else {
        for (int32_t y = 0; y < h && out.ok(); ++y) {
            out.write(image.row(y), static_cast<std::size_t>(image.stride));
            reporter.row(y, h);
        }
    }
    // The results of the single writes are not tested; the sink remembers a failure and it is
    // reported here.
    return out.ok() ? EncodeResult{} : encodeFailure(CodecStatus::WriteFailed);
}
