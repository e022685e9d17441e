// IFF interleaved bitmaps (ILBM, .iff/.lbm): 1 to 8 bit planes with a colour map (extra-half-brite
// included), or 24 planes of deep colour; uncompressed or ByteRun1. Written with ByteRun1.

#include "raster/codecs/CodecCommon.h"
#include "raster/codecs/Codecs.h"

#include "ports/ProgressSink.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Bits of the CAMG word. The first makes readIlbm refuse the file; the second, with six planes,
// derives 32 darker colours from the first 32.
constexpr uint32_t kCamgHam = 0x800;
constexpr uint32_t kCamgExtraHalfBrite = 0x80;

// The size check keeps memcmp inside the span, so an id of any other length simply does not match.
// The name must have four characters.
bool chunkId(std::span<const uint8_t> id, const char* name) { return id.size() == 4 && std::memcmp(id.data(), name, 4) == 0; }

// ByteRun1: fills `out` with `count` bytes; a run that overshoots the row is cut off.
bool unpackByteRun1(ByteSource& in, uint8_t* out, std::size_t count)
{
    std::size_t i = 0;
    while (i < count) {
        if (!in.remaining())
            return false;
        // The control byte is signed: 2 copies the next 3 bytes, 0xFE (-2) repeats the next byte 3
        // times, and 0x80 (-128) does nothing.
        const auto n = static_cast<int8_t>(in.u8());
        if (n >= 0) {
            const std::size_t len = static_cast<std::size_t>(n) + 1;
            const auto src = in.take(len);
            if (src.empty())
                return false;
            // The whole run has been taken from the source even if only part of it fits, so the
            // next call starts at a control byte.
            const std::size_t k = std::min(len, count - i);
            std::memcpy(out + i, src.data(), k);
            i += k;
        } else if (n != -128) {
            const std::size_t len = static_cast<std::size_t>(-n) + 1;
            if (!in.remaining())
                return false;
            const uint8_t v = in.u8();
            const std::size_t k = std::min(len, count - i);
            std::memset(out + i, v, k);
            i += k;
        }
    }
    return true;
}

// Appends to `out` without clearing it, so the caller can collect row after row. A A A A B C
// becomes 0xFD A for the run (1 - 4 = -3), then 0x01 B C for two literal bytes.
void packByteRun1(const uint8_t* data, std::size_t count, std::vector<uint8_t>& out)
{
    std::size_t i = 0;
    while (i < count) {
        std::size_t run = 1;
        // A run stops at 128, which is stored as 1 - 128 = -127; -128 would be skipped by the
        // reader.
        while (i + run < count && run < 128 && data[i + run] == data[i])
            ++run;
        // A run of two saves nothing over literal bytes, so it is left to the branch below.
        if (run >= 3) {
            out.push_back(static_cast<uint8_t>(static_cast<int8_t>(1 - static_cast<int>(run))));
            out.push_back(data[i]);
            i += run;
            continue;
        }
        // Literal bytes up to the next run of three.
        std::size_t end = i;
        // No run of three starts at i here, so at least one byte is taken: the loop advances and
        // end - i - 1 stays within 0 to 127.
        while (end < count && end - i < 128) {
            if (end + 2 < count && data[end] == data[end + 1] && data[end] == data[end + 2])
                break;
            ++end;
        }
        out.push_back(static_cast<uint8_t>(end - i - 1));
        out.insert(out.end(), data + i, data + end);
        i = end;
    }
}

} // namespace

// Collects header, colour map and CAMG in whatever order they come before BODY, where the search
// ends. Only then are the values checked and the image created, since its depth depends on several
// chunks.
DecodeResult readIlbm(ByteSource& in, ProgressSink* progress)
{
    if (!chunkId(in.take(4), "FORM"))
        return decodeFailure(CodecStatus::UnknownFormat);
    const uint32_t formSize = in.u32be();
    const auto formType = in.take(4);
    if (in.failed())
        return decodeFailure(CodecStatus::Truncated);
    if (!chunkId(formType, "ILBM"))
        return decodeFailure(chunkId(formType, "PBM ") ? CodecStatus::Unsupported : CodecStatus::UnknownFormat);
    // The FORM size includes the four type bytes just read, hence the - 4: a size of 100 read from
    // the start of a file ends at 12 - 4 + 100 = 108. A size beyond the file is capped.
    const std::size_t formEnd = std::min<std::size_t>(in.size(), in.position() - 4 + formSize);

    bool haveHeader = false;
    int width = 0, height = 0, planes = 0, masking = 0, compression = 0;
    std::vector<uint8_t> cmap;
    uint32_t camg = 0;
    std::span<const uint8_t> body;
    bool haveBody = false;
    while (in.position() + 8 <= formEnd) {
        const auto id = in.take(4);
        const uint32_t size = in.u32be();
        const auto data = in.take(size);
        if (in.failed())
            return decodeFailure(CodecStatus::Truncated);
        // Chunks are padded to an even length, and the size does not count the padding byte.
        if (size & 1)
            in.skip(1);
        if (chunkId(id, "BMHD")) {
            if (size < 20)
                return decodeFailure(CodecStatus::Damaged);
            // A source of its own keeps the header fields inside the chunk and leaves the position
            // of `in` alone.
            ByteSource h(data);
            width = h.u16be();
            height = h.u16be();
            h.skip(4);
            planes = h.u8();
            masking = h.u8();
            compression = h.u8();
            haveHeader = true;
        } else if (chunkId(id, "CMAP")) {
            cmap.assign(data.begin(), data.end());
        } else if (chunkId(id, "CAMG") && size >= 4) {
            camg = ByteSource(data).u32be();
        } else if (chunkId(id, "BODY")) {
            body = data;
            haveBody = true;
            break;
        }
    }
    if (!haveHeader || !haveBody)
        return decodeFailure(CodecStatus::Truncated);
    if (compression > 1 || masking > 3)
        return decodeFailure(CodecStatus::Unsupported);
    if (camg & kCamgHam)
        return decodeFailure(CodecStatus::Unsupported, "HAM");
    if (!((planes >= 1 && planes <= 8) || planes == 24))
        return decodeFailure(CodecStatus::Unsupported);

    // Capped at 8 because 24 planes have no palette. Five planes give 32 colours and an 8-bit
    // image, three give 8 colours and a 4-bit one.
    int colours = 1 << std::min(planes, 8);
    const bool halfBrite = (camg & kCamgExtraHalfBrite) && planes == 6;
    const int bits = planes == 24 ? 24 : bitsForColours(colours);
    // ByteRun1 packs at most 128 bytes into two.
    const std::size_t rowBytes = static_cast<std::size_t>((width + 15) / 16) * 2;
    // Masking 1 stores a mask plane after the picture planes of each row. It has to be unpacked to
    // keep the stream in step, but no pixel uses it.
    const int storedPlanes = planes + (masking == 1 ? 1 : 0);
    const bool dataFits = dataCanHold(
        body.size(), uint64_t{rowBytes} * static_cast<unsigned>(storedPlanes) * static_cast<unsigned>(height),
        compression == 1 ? 64 : 1);
    CodecStatus why = CodecStatus::Ok;
    Bitmap image = makeCodecImage(width, height, bits, why, dataFits);
    if (!image.hasPixels())
        return decodeFailure(why);
    if (bits <= 8) {
        const int mapEntries = static_cast<int>(cmap.size() / 3);
        if (mapEntries == 0) {
            setGreyPalette(image);
        } else {
            for (int i = 0; i < paletteEntries(image); ++i) {
                int src = i;
                int shift = 0;
                // Entry 40 takes map entry 8 at half strength, so a sample of 200 becomes 100.
                // Entries from 64 on fall outside `colours` and are set to black.
                if (halfBrite && i >= 32) {
                    src = i - 32;
                    shift = 1;
                }
                if (src < mapEntries && i < colours) {
                    const uint8_t* c = cmap.data() + 3 * src;
                    setPaletteEntry(image, i, c[0] >> shift, c[1] >> shift, c[2] >> shift);
                } else {
                    setPaletteEntry(image, i, 0, 0, 0);
                }
            }
        }
    }

    std::vector<uint8_t> planeRows(rowBytes * static_cast<std::size_t>(storedPlanes));
    std::vector<uint8_t> indices(static_cast<std::size_t>(width));
    // Lives across all rows, because compressed rows have no fixed length and each starts where
    // the last one ended.
    ByteSource src(body);
    ProgressReporter reporter(progress);
    for (int y = 0; y < height; ++y) {
        for (int p = 0; p < storedPlanes; ++p) {
            uint8_t* dst = planeRows.data() + static_cast<std::size_t>(p) * rowBytes;
            // Each plane of a row is unpacked by itself, so a run does not carry over into the
            // next plane.
            const bool ok = compression == 1 ? unpackByteRun1(src, dst, rowBytes) : src.read(dst, rowBytes);
            if (!ok)
                return decodeFailure(CodecStatus::Truncated);
        }
        uint8_t* row = topRow(image, y);
        // The leftmost pixel is the highest bit of a byte: x = 10 is in byte 1, shifted right by 7
        // - 2 = 5.
        auto bitAt = [&](int plane, int x) {
            return (planeRows[static_cast<std::size_t>(plane) * rowBytes + static_cast<std::size_t>(x >> 3)] >> (7 - (x & 7))) & 1;
        };
        if (bits == 24) {
            for (int x = 0; x < width; ++x) {
                uint8_t rgb[3] = {0, 0, 0};
                // Planes 0 to 7 hold red, 8 to 15 green and 16 to 23 blue, lowest bit first. The
                // bitmap row wants blue first, hence the swap below.
                for (int c = 0; c < 3; ++c)
                    for (int b = 0; b < 8; ++b)
                        rgb[c] |= static_cast<uint8_t>(bitAt(c * 8 + b, x) << b);
                row[3 * x] = rgb[2];
                row[3 * x + 1] = rgb[1];
                row[3 * x + 2] = rgb[0];
            }
        } else {
            for (int x = 0; x < width; ++x) {
                uint8_t v = 0;
                // Plane p supplies bit p of the index, so a pixel set in planes 0 and 2 has colour
                // 5. The bound is `planes`, which leaves the mask out.
                for (int p = 0; p < planes; ++p)
                    v |= static_cast<uint8_t>(bitAt(p, x) << p);
                indices[static_cast<std::size_t>(x)] = v;
            }
            packIndexRow(indices.data(), width, bits, row);
        }
        reporter.row(y, height);
    }
    return {std::move(image)};
}

// Compresses the whole picture into memory first, because the sizes of FORM and BODY are written
// ahead of the data they describe.
EncodeResult writeIlbm(const Bitmap& image, ByteSink& out, ProgressSink* progress)
{
    if (!image.hasPixels() || !image.info)
        return encodeFailure(CodecStatus::EmptyImage);
    const int bits = bitmapBitsPerPixel(image);
    const int32_t w = bitmapWidth(image);
    const int32_t h = bitmapHeight(image);
    if (w > 65535 || h > 65535)
        return encodeFailure(CodecStatus::TooLarge);
    const int planes = bits;
    const std::size_t rowBytes = static_cast<std::size_t>((w + 15) / 16) * 2;

    std::vector<uint8_t> body;
    std::vector<uint8_t> planeRows(rowBytes * static_cast<std::size_t>(planes));
    std::vector<uint8_t> indices(static_cast<std::size_t>(w));
    ProgressReporter reporter(progress);
    for (int32_t y = 0; y < h; ++y) {
        // setBit can only set bits, so those of the previous row have to be cleared.
        std::fill(planeRows.begin(), planeRows.end(), 0);
        const uint8_t* row = topRow(image, y);
        auto setBit = [&](int plane, int32_t x) {
            planeRows[static_cast<std::size_t>(plane) * rowBytes + static_cast<std::size_t>(x >> 3)] |=
                static_cast<uint8_t>(0x80 >> (x & 7));
        };
        if (bits == 24) {
            for (int32_t x = 0; x < w; ++x) {
                const uint8_t rgb[3] = {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
                for (int c = 0; c < 3; ++c)
                    for (int b = 0; b < 8; ++b)
                        if (rgb[c] & (1 << b))
                            setBit(c * 8 + b, x);
            }
        } else {
            unpackIndexRow(row, w, bits, indices.data());
            for (int32_t x = 0; x < w; ++x)
                for (int p = 0; p < planes; ++p)
                    if (indices[static_cast<std::size_t>(x)] & (1 << p))
                        setBit(p, x);
        }
        // Packing plane by plane keeps runs from crossing a plane row, as readIlbm expects.
        for (int p = 0; p < planes; ++p)
            packByteRun1(planeRows.data() + static_cast<std::size_t>(p) * rowBytes, rowBytes, body);
        reporter.row(y, h);
    }
    const int entries = paletteEntries(image);
    const uint32_t cmapSize = static_cast<uint32_t>(entries) * 3;
    const uint64_t bodySize = body.size();
    // Type, header chunk, optional colour map and body, each with its padding. Two colours and 101
    // body bytes give 4 + 28 + 14 + 8 + 101 + 1 = 156.
    const uint64_t formSize = 4 + (8 + 20) + (entries ? 8 + cmapSize + (cmapSize & 1) : 0) + 8 + bodySize + (bodySize & 1);
    // The size field has 32 bits; checking here means that nothing has reached the sink yet.
    if (formSize > UINT32_MAX)
        return encodeFailure(CodecStatus::TooLarge);

    out.write("FORM", 4);
    out.u32be(static_cast<uint32_t>(formSize));
    out.write("ILBM", 4);
    out.write("BMHD", 4);
    out.u32be(20);
    out.u16be(static_cast<uint16_t>(w));
    out.u16be(static_cast<uint16_t>(h));
    out.u16be(0);
    out.u16be(0);
    out.u8(static_cast<uint8_t>(planes));
    out.u8(0);       // no mask
    out.u8(1);       // ByteRun1
    out.u8(0);
    out.u16be(0);    // transparent colour
    out.u8(1);       // pixel aspect 1:1
    out.u8(1);
    out.u16be(static_cast<uint16_t>(w));
    out.u16be(static_cast<uint16_t>(h));
    // A 24-bit image has no entries and gets no CMAP chunk, in agreement with formSize.
    if (entries) {
        out.write("CMAP", 4);
        out.u32be(cmapSize);
        for (int i = 0; i < entries; ++i) {
            const RgbQuad& q = image.info->bmiColors[static_cast<std::size_t>(i)];
            const uint8_t rgb[3] = {q.rgbRed, q.rgbGreen, q.rgbBlue};
            out.write(rgb, 3);
        }
        if (cmapSize & 1)
            out.u8(0);
    }
    out.write("BODY", 4);
    // The length without the padding byte, which formSize does include.
    out.u32be(static_cast<uint32_t>(bodySize));
    out.write(body.data(), body.size());
    if (bodySize & 1)
        out.u8(0);
    // The results of the single writes are ignored; the state of the sink decides at the end.
    return out.ok() ? EncodeResult{} : encodeFailure(CodecStatus::WriteFailed);
}
