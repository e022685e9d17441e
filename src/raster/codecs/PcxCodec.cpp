// ZSoft PCX: 1 bit (one plane), 4 bits (four 1-bit planes or one 4-bit plane), 8 bits with the
// 256-colour table at the end, 24 bits as three 8-bit planes; run-length coded.

#include "raster/codecs/CodecCommon.h"
#include "raster/codecs/Codecs.h"

#include "ports/ProgressSink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::size_t kHeaderSize = 128;

// Run-length decoder that may carry a run from one line into the next, as some writers do.
class PcxDecoder {
public:
    explicit PcxDecoder(ByteSource& in, bool compressed) : in_(in), compressed_(compressed) {}
    // Fills out with count bytes, or returns false if the data ends first. run_ and value_ outlive
    // the call, so a run of 10 with 4 bytes left in this line writes 4 and leaves 6 for the next.
    bool line(uint8_t* out, std::size_t count)
    {
        if (!compressed_)
            return in_.read(out, count);
        std::size_t i = 0;
        while (i < count) {
            if (run_ == 0) {
                if (!in_.remaining())
                    return false;
                const uint8_t b = in_.u8();
                // Two set top bits mark a count in the low six: 0xC5 0x20 stands for five bytes of
                // 0x20. A count of 0 uses up its value byte, adds nothing and sends the loop round
                // again.
                if ((b & 0xC0) == 0xC0) {
                    run_ = b & 0x3F;
                    if (!in_.remaining())
                        return false;
                    value_ = in_.u8();
                } else {
                    run_ = 1;
                    value_ = b;
                }
            }
            const std::size_t n = std::min<std::size_t>(run_, count - i);
            std::fill(out + i, out + i + n, value_);
            i += n;
            run_ -= static_cast<int>(n);
        }
        return true;
    }

private:
    ByteSource& in_;
    bool compressed_;
    int run_ = 0;
    uint8_t value_ = 0;
};

} // namespace

DecodeResult readPcx(ByteSource& in, ProgressSink* progress)
{
    const auto header = in.take(kHeaderSize);
    if (header.empty())
        return decodeFailure(CodecStatus::Truncated);
    ByteSource hs(header);
    if (hs.u8() != 0x0A)
        return decodeFailure(CodecStatus::UnknownFormat);
    const int version = hs.u8();
    const uint8_t encoding = hs.u8();
    const int bpp = hs.u8();
    const int xmin = hs.u16le(), ymin = hs.u16le(), xmax = hs.u16le(), ymax = hs.u16le();
    const int hdpi = hs.u16le();
    const int vdpi = hs.u16le();
    const uint8_t* headerPalette = header.data() + 16;
    hs.seek(65);
    const int planes = hs.u8();
    const int bytesPerLine = hs.u16le();
    const int paletteInfo = hs.u16le();
    if (xmax < xmin || ymax < ymin || encoding > 1)
        return decodeFailure(CodecStatus::Damaged);
    const int64_t width = int64_t{xmax} - xmin + 1;
    const int64_t height = int64_t{ymax} - ymin + 1;
    // bytesPerLine covers one plane. The pixel loops below index the line without further tests
    // and depend on this: 640 pixels at 1 bit need at least 80 bytes.
    if (bytesPerLine <= 0 || int64_t{bytesPerLine} * 8 < width * bpp)
        return decodeFailure(CodecStatus::Damaged);

    // Depth of the bitmap, not of the file: 2-bit pixels and two to four bit planes all end as
    // 4-bit indices, and a fourth 8-bit plane is accepted but its bytes are not used.
    int bits = 0;
    if (bpp == 1 && planes == 1)
        bits = 1;
    else if ((bpp == 1 && planes >= 2 && planes <= 4) || ((bpp == 2 || bpp == 4) && planes == 1))
        bits = 4;
    else if (bpp == 8 && planes == 1)
        bits = 8;
    else if (bpp == 8 && (planes == 3 || planes == 4))
        bits = 24;
    else
        return decodeFailure(CodecStatus::Unsupported);

    // A run of up to 63 bytes takes two bytes of the file.
    const bool dataFits = dataCanHold(in.remaining(),
                                      uint64_t{static_cast<unsigned>(bytesPerLine)} * static_cast<unsigned>(planes) *
                                          static_cast<uint64_t>(height),
                                      encoding == 1 ? 32 : 1);
    CodecStatus why = CodecStatus::Ok;
    // dataFits weighs the bytes left against bytesPerLine * planes * height. The factor for coded
    // data is 63 / 2 = 31.5, rounded up to 32; uncoded data has to be there in full.
    Bitmap image = makeCodecImage(width, height, bits, why, dataFits);
    if (!image.hasPixels())
        return decodeFailure(why);
    // Zero or 10000 and more is taken as no usable resolution, and then both fields are left
    // alone. 300 per inch becomes 11811 per metre.
    if (hdpi > 0 && vdpi > 0 && hdpi < 10000 && vdpi < 10000) {
        image.info->bmiHeader.biXPelsPerMeter = static_cast<int32_t>(std::lround(hdpi / 0.0254));
        image.info->bmiHeader.biYPelsPerMeter = static_cast<int32_t>(std::lround(vdpi / 0.0254));
    }
    if (bits == 1) {
        const uint8_t* p = headerPalette;
        const bool plain = std::equal(p, p + 3, p + 3);   // no colours given: black and white
        setPaletteEntry(image, 0, plain ? 0 : p[0], plain ? 0 : p[1], plain ? 0 : p[2]);
        setPaletteEntry(image, 1, plain ? 255 : p[3], plain ? 255 : p[4], plain ? 255 : p[5]);
    } else if (bits == 4) {
        for (int i = 0; i < 16; ++i)
            setPaletteEntry(image, i, headerPalette[3 * i], headerPalette[3 * i + 1], headerPalette[3 * i + 2]);
    } else if (bits == 8) {
        const auto all = in.bytes();
        // The table is found from the end of the file, as the length of the coded picture is not
        // yet known: one marker byte 0x0C and 256 * 3 = 768 colour bytes make 769. The size test
        // keeps header bytes from being taken for it.
        if (all.size() >= kHeaderSize + 769 && all[all.size() - 769] == 0x0C) {
            const uint8_t* p = all.data() + all.size() - 768;
            for (int i = 0; i < 256; ++i)
                setPaletteEntry(image, i, p[3 * i], p[3 * i + 1], p[3 * i + 2]);
        } else if (version >= 5 && paletteInfo == 1) {
            return decodeFailure(CodecStatus::Truncated, "Farbtabelle fehlt");   // announced as colour
        } else {
            setGreyPalette(image);   // no colour table: a grey picture
        }
    }

    const auto w = static_cast<int32_t>(width);
    const auto h = static_cast<int32_t>(height);
    // One line of every plane, back to back: plane p starts at p * bytesPerLine. They are decoded
    // in one call, so a run may cross from plane to plane as well.
    std::vector<uint8_t> line(static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(planes));
    std::vector<uint8_t> indices(static_cast<std::size_t>(w));
    PcxDecoder decoder(in, encoding == 1);
    ProgressReporter reporter(progress);
    for (int32_t y = 0; y < h; ++y) {
        if (!decoder.line(line.data(), line.size()))
            return decodeFailure(CodecStatus::Truncated);
        uint8_t* row = topRow(image, y);
        if (bits == 1 || bits == 8) {
            // Copies only the bytes that hold pixels and drops the line's padding: 10 pixels at 1
            // bit take (10 + 7) / 8 = 2 bytes.
            std::copy(line.begin(), line.begin() + (int64_t{w} * bits + 7) / 8, row);
        } else if (bits == 24) {
            const uint8_t* r = line.data();
            const uint8_t* g = r + bytesPerLine;
            const uint8_t* b = g + bytesPerLine;
            for (int32_t x = 0; x < w; ++x) {
                row[3 * x] = b[x];
                row[3 * x + 1] = g[x];
                row[3 * x + 2] = r[x];
            }
        } else if (planes == 1) {   // packed 2 or 4 bits a pixel
            for (int32_t x = 0; x < w; ++x) {
                // The leftmost pixel sits in the highest bits. At 2 bits, pixel 5 starts at bit
                // 10: byte 1, shifted right by 8 - 2 - 2 = 4, masked with 3.
                const int bit = x * bpp;
                indices[static_cast<std::size_t>(x)] =
                    static_cast<uint8_t>((line[static_cast<std::size_t>(bit >> 3)] >> (8 - bpp - (bit & 7))) & ((1 << bpp) - 1));
            }
            packIndexRow(indices.data(), w, 4, row);
        } else {   // bit planes
            // Plane p supplies bit p of the index. Pixel 10 is bit 5 of byte 1 in each plane; set
            // in planes 0 and 2 only, it gives index 5.
            for (int32_t x = 0; x < w; ++x) {
                uint8_t v = 0;
                for (int p = 0; p < planes; ++p)
                    v |= static_cast<uint8_t>(((line[static_cast<std::size_t>(p * bytesPerLine + (x >> 3))] >> (7 - (x & 7))) & 1) << p);
                indices[static_cast<std::size_t>(x)] = v;
            }
            packIndexRow(indices.data(), w, 4, row);
        }
        reporter.row(y, h);
    }
    return {std::move(image)};
}

namespace {

// Appends to out without clearing it. Runs stop at 63, the most that six bits count: three zero
// bytes become 0xC3 0x00, a lone 0x20 stays as it is.
void encodeLine(const uint8_t* data, std::size_t count, std::vector<uint8_t>& out)
{
    std::size_t i = 0;
    while (i < count) {
        std::size_t run = 1;
        while (i + run < count && run < 63 && data[i + run] == data[i])
            ++run;
        // A lone byte from 0xC0 up needs a count of 1 in front, or the reader would take it for a
        // count: 0xC5 is written as 0xC1 0xC5.
        if (run > 1 || (data[i] & 0xC0) == 0xC0)
            out.push_back(static_cast<uint8_t>(0xC0 | run));
        out.push_back(data[i]);
        i += run;
    }
}

} // namespace

EncodeResult writePcx(const Bitmap& image, ByteSink& out, ProgressSink* progress)
{
    if (!image.hasPixels() || !image.info)
        return encodeFailure(CodecStatus::EmptyImage);
    const int bits = bitmapBitsPerPixel(image);
    const int32_t w = bitmapWidth(image);
    const int32_t h = bitmapHeight(image);
    const int planes = bits == 24 ? 3 : bits == 4 ? 4 : 1;
    const int bpp = bits == 24 || bits == 8 ? 8 : 1;
    // Rounded up to an even number of bytes: 17 pixels at 1 bit give (17 + 15) / 16 = 2 words, so
    // 4 bytes.
    const int bytesPerLine = static_cast<int>(((int64_t{w} * bpp + 15) / 16) * 2);
    const RgbQuad* colourTable = image.info->bmiColors.data();

    uint8_t header[kHeaderSize] = {};
    auto put16 = [&](int at, int v) {
        header[at] = static_cast<uint8_t>(v);
        header[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    header[0] = 0x0A;
    header[1] = 5;
    header[2] = 1;
    header[3] = static_cast<uint8_t>(bpp);
    put16(8, w - 1);
    put16(10, h - 1);
    const int32_t xppm = image.info->bmiHeader.biXPelsPerMeter;
    const int32_t yppm = image.info->bmiHeader.biYPelsPerMeter;
    put16(12, xppm > 0 ? static_cast<int>(std::lround(xppm * 0.0254)) : 72);
    put16(14, yppm > 0 ? static_cast<int>(std::lround(yppm * 0.0254)) : 72);
    if (bits == 1 || bits == 4) {
        for (int i = 0; i < (1 << bits); ++i) {
            header[16 + 3 * i] = colourTable[i].rgbRed;
            header[17 + 3 * i] = colourTable[i].rgbGreen;
            header[18 + 3 * i] = colourTable[i].rgbBlue;
        }
    }
    header[65] = static_cast<uint8_t>(planes);
    put16(66, bytesPerLine);
    // Marks the picture as colour; readPcx then insists on a table for 8 bits, which is written
    // after the last line.
    put16(68, 1);
    out.write(header, kHeaderSize);

    std::vector<uint8_t> line(static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(planes));
    std::vector<uint8_t> indices(static_cast<std::size_t>(w));
    std::vector<uint8_t> encoded;
    ProgressReporter reporter(progress);
    for (int32_t y = 0; y < h && out.ok(); ++y) {
        const uint8_t* row = topRow(image, y);
        // The bit-plane branch only sets bits, so what the previous row left has to be cleared.
        std::fill(line.begin(), line.end(), 0);
        if (bits == 1 || bits == 8) {
            std::copy(row, row + (int64_t{w} * bits + 7) / 8, line.begin());
        } else if (bits == 24) {
            for (int32_t x = 0; x < w; ++x) {
                line[static_cast<std::size_t>(x)] = row[3 * x + 2];
                line[static_cast<std::size_t>(bytesPerLine + x)] = row[3 * x + 1];
                line[static_cast<std::size_t>(2 * bytesPerLine + x)] = row[3 * x];
            }
        } else {
            unpackIndexRow(row, w, 4, indices.data());
            // Pixel 9 with index 5 sets 0x80 >> 1 = 0x40 in byte 1 of planes 0 and 2, the reverse
            // of the loop in readPcx.
            for (int32_t x = 0; x < w; ++x)
                for (int p = 0; p < 4; ++p)
                    if (indices[static_cast<std::size_t>(x)] & (1 << p))
                        line[static_cast<std::size_t>(p * bytesPerLine + (x >> 3))] |= static_cast<uint8_t>(0x80 >> (x & 7));
        }
        encoded.clear();
        for (int p = 0; p < planes; ++p)
            encodeLine(line.data() + static_cast<std::size_t>(p * bytesPerLine), static_cast<std::size_t>(bytesPerLine), encoded);
        out.write(encoded.data(), encoded.size());
        reporter.row(y, h);
    }
    // Has to be the last thing written, since readPcx counts back 769 bytes from the end.
    if (bits == 8) {
        out.u8(0x0C);
        for (int i = 0; i < 256; ++i) {
            const uint8_t rgb[3] = {colourTable[i].rgbRed, colourTable[i].rgbGreen, colourTable[i].rgbBlue};
            out.write(rgb, 3);
        }
    }
    return out.ok() ? EncodeResult{} : encodeFailure(CodecStatus::WriteFailed);
}
