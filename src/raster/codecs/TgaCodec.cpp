// Truevision Targa: colour-mapped, true-colour (15/16/24/32 bits) and grey pictures, raw or
// run-length coded, with any of the four origins. Written uncompressed, bottom-left origin:
// palette pictures colour-mapped with a 24-bit map, 24-bit pictures as true colour, with the
// TGA 2.0 footer that identifies the file.

#include "raster/codecs/CodecCommon.h"
#include "raster/codecs/Codecs.h"

#include "ports/ProgressSink.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The terminating zero belongs to the signature: 17 characters and the zero make 18 bytes, which
// is why the writer uses sizeof.
constexpr char kFooterSignature[] = "TRUEVISION-XFILE.";

// Reads `count` pixels of `size` bytes, raw or from run-length packets; packets may span rows.
class PixelReader {
public:
    // The source is held by reference and must outlive the reader. The packet state below persists
    // between calls to read.
    PixelReader(ByteSource& in, bool rle, std::size_t size) : in_(in), rle_(rle), size_(size) {}
    // Returns false as soon as a packet header or its pixels are missing; `out` may then be partly
    // filled.
    bool read(uint8_t* out, std::size_t count)
    {
        if (!rle_)
            return in_.read(out, count * size_);
        std::size_t i = 0;
        while (i < count) {
            if (left_ == 0) {
                if (!in_.remaining())
                    return false;
                const uint8_t h = in_.u8();
                // The low seven bits hold the count minus one and the top bit marks a repeat. 0x83
                // means one pixel value repeated 4 times, 0x03 means 4 separate pixels follow.
                left_ = (h & 0x7F) + 1u;
                repeat_ = (h & 0x80) != 0;
                if (repeat_ && !in_.read(value_, size_))
                    return false;
            }
            // Takes no more than this call still needs. If a packet has 10 pixels and the row
            // lacks 4, the other 6 stay in `left_` for the next call, which starts without reading
            // a header.
            const std::size_t n = std::min(left_, count - i);
            if (repeat_) {
                for (std::size_t k = 0; k < n; ++k)
                    std::memcpy(out + (i + k) * size_, value_, size_);
            } else if (!in_.read(out + i * size_, n * size_)) {
                return false;
            }
            i += n;
            left_ -= n;
        }
        return true;
    }

private:
    ByteSource& in_;
    bool rle_;
    std::size_t size_;
    std::size_t left_ = 0;
    bool repeat_ = false;
    // Keeps the repeated pixel for later rows. Four bytes suffice because readTga accepts depths
    // up to 32 bits.
    uint8_t value_[4] = {};
};

// B, G, R of a 15/16/24/32-bit entry; `alpha` receives the alpha (255 when there is none).
void unpackColour(const uint8_t* p, int depth, uint8_t bgr[3], uint8_t& alpha)
{
    alpha = 255;
    if (depth == 15 || depth == 16) {
        // Stored low byte first, five bits each with blue lowest. The top bit is not used, so the
        // alpha stays 255.
        const uint32_t v = p[0] | (p[1] << 8);
        // Repeats the upper bits in the lower ones so that the full range is reached: 31 becomes
        // 248 | 7 = 255, 16 becomes 132 and 0 stays 0.
        const auto five = [](uint32_t c) { return static_cast<uint8_t>((c << 3) | (c >> 2)); };
        bgr[0] = five(v & 0x1F);
        bgr[1] = five((v >> 5) & 0x1F);
        bgr[2] = five((v >> 10) & 0x1F);
    } else {
        bgr[0] = p[0];
        bgr[1] = p[1];
        bgr[2] = p[2];
        if (depth == 32)
            alpha = p[3];
    }
}

} // namespace

// The format has no signature at its start, so the type fields decide whether this is a Targa file
// at all. The 18 header bytes are followed by the id text, the colour map and the pixels, and they
// have to be consumed in that order.
DecodeResult readTga(ByteSource& in, ProgressSink* progress)
{
    const int idLength = in.u8();
    const int mapType = in.u8();
    const int type = in.u8();
    const int mapFirst = in.u16le();
    const int mapLength = in.u16le();
    const int mapDepth = in.u8();
    in.u16le();
    in.u16le();
    const int width = in.u16le();
    const int height = in.u16le();
    const int depth = in.u8();
    const int descriptor = in.u8();
    if (in.failed())
        return decodeFailure(CodecStatus::Truncated);
    // Types 9, 10 and 11 are the run-length forms of 1, 2 and 3. Other values, such as 0 or 32,
    // fail the test of `base` below.
    const bool rle = type >= 9;
    const int base = rle ? type - 8 : type;
    if (mapType > 1 || (base != 1 && base != 2 && base != 3))
        return decodeFailure(CodecStatus::UnknownFormat);
    if ((base == 1 && (mapType != 1 || depth != 8)) ||
        (base == 2 && depth != 15 && depth != 16 && depth != 24 && depth != 32) ||
        (base == 3 && depth != 8 && depth != 16))
        return decodeFailure(CodecStatus::Unsupported);
    if (mapType == 1 && mapDepth != 15 && mapDepth != 16 && mapDepth != 24 && mapDepth != 32)
        return decodeFailure(CodecStatus::Damaged);
    in.skip(static_cast<std::size_t>(idLength));

    std::vector<uint8_t> map;
    const std::size_t mapEntry = mapType == 1 ? static_cast<std::size_t>((mapDepth + 7) / 8) : 0;
    if (mapType == 1) {
        // Taken even when a true-colour or grey picture brings a map it does not use, because the
        // pixels begin behind it.
        const auto bytes = in.take(mapEntry * static_cast<std::size_t>(mapLength));
        if (in.failed())
            return decodeFailure(CodecStatus::Truncated);
        map.assign(bytes.begin(), bytes.end());
    }
    if (in.failed())
        return decodeFailure(CodecStatus::Truncated);

    int bits = 24;
    // The highest usable index is mapFirst + mapLength - 1, so a map of 6 entries starting at 10
    // needs 16 colours. Indices are single bytes, hence the cap of 256.
    if (base == 1)
        bits = bitsForColours(std::min(256, mapFirst + mapLength));
    else if (base == 3 && depth == 8)
        bits = 8;
    // A run-length packet of up to 128 pixels takes at least two bytes.
    const std::size_t pixelSize = static_cast<std::size_t>((depth + 7) / 8);
    // The ratio 128 is a bound that packets do not reach: 128 one-byte pixels from 2 bytes give
    // 64, and 128 four-byte pixels from 5 bytes give about 102.
    const bool dataFits = dataCanHold(
        in.remaining(), uint64_t{static_cast<unsigned>(width)} * static_cast<unsigned>(height) * pixelSize, rle ? 128 : 1);
    CodecStatus why = CodecStatus::Ok;
    Bitmap image = makeCodecImage(width, height, bits, why, dataFits);
    if (!image.hasPixels())
        return decodeFailure(why);
    if (base == 1) {
        for (int i = 0; i < paletteEntries(image); ++i) {
            uint8_t bgr[3] = {0, 0, 0};
            uint8_t a = 255;
            // The map's first entry belongs to index mapFirst, not 0. Indices outside the stored
            // range become black.
            if (i >= mapFirst && i - mapFirst < mapLength)
                unpackColour(map.data() + static_cast<std::size_t>(i - mapFirst) * mapEntry, mapDepth, bgr, a);
            setPaletteEntry(image, i, bgr[2], bgr[1], bgr[0]);
        }
    } else if (bits == 8) {
        setGreyPalette(image);
    }

    // Without this bit the file's first row is the bottom one, which is also the image's row 0.
    const bool topDown = (descriptor & 0x20) != 0;
    const bool rightToLeft = (descriptor & 0x10) != 0;
    // The low four bits give the number of alpha bits. When they are 0 the fourth byte is not
    // alpha, and the pixels are taken as opaque.
    const bool useAlpha = depth == 32 && (descriptor & 0x0F) != 0;
    std::vector<uint8_t> line(static_cast<std::size_t>(width) * pixelSize);
    std::vector<uint8_t> indices(static_cast<std::size_t>(width));
    PixelReader reader(in, rle, pixelSize);
    ProgressReporter reporter(progress);
    for (int y = 0; y < height; ++y) {
        if (!reader.read(line.data(), static_cast<std::size_t>(width)))
            return decodeFailure(CodecStatus::Truncated);
        uint8_t* row = topDown ? topRow(image, y) : image.row(y);
        for (int x = 0; x < width; ++x) {
            // Mirrors the row: at width 100, the first pixel of a right-to-left file goes to
            // column 99.
            const int dx = rightToLeft ? width - 1 - x : x;
            const uint8_t* p = line.data() + static_cast<std::size_t>(x) * pixelSize;
            if (base == 1) {
                indices[static_cast<std::size_t>(dx)] = p[0];
            } else if (base == 3) {
                if (bits == 8) {
                    indices[static_cast<std::size_t>(dx)] = p[0];
                } else {   // grey with alpha
                    const uint8_t g = overWhite(p[0], p[1]);
                    row[3 * dx] = row[3 * dx + 1] = row[3 * dx + 2] = g;
                }
            } else {
                uint8_t bgr[3];
                uint8_t a = 255;
                unpackColour(p, depth, bgr, a);
                if (!useAlpha)
                    a = 255;
                row[3 * dx] = overWhite(bgr[0], a);
                row[3 * dx + 1] = overWhite(bgr[1], a);
                row[3 * dx + 2] = overWhite(bgr[2], a);
            }
        }
        // Packed once the row is complete, since several pixels can share a byte and may arrive
        // from the right.
        if (bits <= 8)
            packIndexRow(indices.data(), width, bits, row);
        reporter.row(y, height);
    }
    return {std::move(image)};
}

EncodeResult writeTga(const Bitmap& image, ByteSink& out, ProgressSink* progress)
{
    if (!image.hasPixels() || !image.info)
        return encodeFailure(CodecStatus::EmptyImage);
    const int bits = bitmapBitsPerPixel(image);
    const int32_t w = bitmapWidth(image);
    const int32_t h = bitmapHeight(image);
    // The header stores each side in 16 bits.
    if (w > 65535 || h > 65535)
        return encodeFailure(CodecStatus::TooLarge);
    const bool mapped = bits <= 8;
    const int entries = paletteEntries(image);

    out.u8(0);                              // no image id
    out.u8(mapped ? 1 : 0);
    out.u8(mapped ? 1 : 2);
    out.u16le(0);
    out.u16le(static_cast<uint16_t>(entries));
    out.u8(mapped ? 24 : 0);
    out.u16le(0);
    out.u16le(0);
    out.u16le(static_cast<uint16_t>(w));
    out.u16le(static_cast<uint16_t>(h));
    // Indices are written as whole bytes whatever the image's own depth, so rows of fewer bits are
    // unpacked first.
    out.u8(mapped ? 8 : 24);
    out.u8(0);                              // bottom-left origin, no alpha
    for (int i = 0; i < entries; ++i) {
        const RgbQuad& q = image.info->bmiColors[static_cast<std::size_t>(i)];
        const uint8_t bgr[3] = {q.rgbBlue, q.rgbGreen, q.rgbRed};
        out.write(bgr, 3);
    }
    std::vector<uint8_t> indices(static_cast<std::size_t>(w));
    ProgressReporter reporter(progress);
    // Stops at the first failed write; the return statement at the end reports it. Rows go out in
    // the image's own bottom-up order, as the origin in the header says.
    for (int32_t y = 0; y < h && out.ok(); ++y) {
        if (bits == 24) {
            // Writes the pixels without the row's padding, as Targa rows have none.
            out.write(image.row(y), static_cast<std::size_t>(w) * 3);
        } else {
            unpackIndexRow(image.row(y), w, bits, indices.data());
            out.write(indices.data(), indices.size());
        }
        reporter.row(y, h);
    }
    // TGA 2.0 footer: no extension or developer area.
    out.u32le(0);
    out.u32le(0);
    out.write(kFooterSignature, sizeof kFooterSignature);
    return out.ok() ? EncodeResult{} : encodeFailure(CodecStatus::WriteFailed);
}
