// PNG through libpng (PngLib): every colour type and depth; transparency is laid over white.
// Palette images keep their palette, grey images become 8 bits with a grey palette (1-bit grey
// stays black and white), colour becomes 24 bits.

#include "raster/codecs/CodecCommon.h"
#include "raster/codecs/Codecs.h"
#include "raster/codecs/PngLib.h"

#include "ports/ProgressSink.h"

#include <png.h>

#include <vector>

namespace {

// Context for storeRow. A null reporter means that rows are stored without reporting progress,
// which readPng uses for interlaced files.
struct RowTarget {
    Bitmap* image;
    int channels;
    int bits;       // of the image
    ProgressReporter* reporter;
    uint32_t height;
};

// Turns one decoded row into a bitmap row; the channel count decides how. Grey with alpha shrinks
// from two bytes to one and colour with alpha from four to three, while three channels are copied
// as they are, so the decoder has to supply them in the bitmap's own byte order.
void storeRow(void* context, uint32_t y, const uint8_t* src)
{
    auto* t = static_cast<RowTarget*>(context);
    Bitmap& d = *t->image;
    uint8_t* row = topRow(d, static_cast<int32_t>(y));
    const int32_t w = bitmapWidth(d);
    switch (t->channels) {
    case 1:
        packIndexRow(src, w, t->bits, row);
        break;
    case 2:
        for (int32_t x = 0; x < w; ++x)
            row[x] = overWhite(src[2 * x], src[2 * x + 1]);
        break;
    case 3:
        std::copy(src, src + 3 * static_cast<std::size_t>(w), row);
        break;
    case 4:
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t a = src[4 * x + 3];
            row[3 * x] = overWhite(src[4 * x], a);
            row[3 * x + 1] = overWhite(src[4 * x + 1], a);
            row[3 * x + 2] = overWhite(src[4 * x + 2], a);
        }
        break;
    default:
        break;
    }
    if (t->reporter)
        t->reporter->row(y, t->height);
}

} // namespace

DecodeResult readPng(ByteSource& in, ProgressSink* progress)
{
    const auto bytes = in.bytes().subspan(in.position());
    // The length test has to come first, as png_sig_cmp reads eight bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return decodeFailure(CodecStatus::UnknownFormat);
    PngDecoder decoder(bytes.data(), bytes.size());
    PngHeader h;
    if (!decoder.readHeader(h))
        return decodeFailure(CodecStatus::Damaged, decoder.message());

    int bits = 24;
    // Palette depth 1 stays, 2 and 4 become 4, 8 stays. One or two channels without a palette are
    // grey: only 1-bit grey without alpha stays at 1, so 2-bit and 16-bit grey alike become 8.
    if (h.colorType == PNG_COLOR_TYPE_PALETTE)
        bits = h.bitDepth == 1 ? 1 : h.bitDepth <= 4 ? 4 : 8;
    else if (h.channels <= 2)
        bits = (h.bitDepth == 1 && h.channels == 1) ? 1 : 8;

    // Deflate makes at most 1032 bytes of one.
    CodecStatus why = CodecStatus::Ok;
    Bitmap image = makeCodecImage(h.width, h.height, bits, why, dataCanHold(bytes.size(), h.storedBytes, 1032));
    if (!image.hasPixels())
        return decodeFailure(why);
    image.info->bmiHeader.biXPelsPerMeter = static_cast<int32_t>(h.xPixelsPerMeter);
    image.info->bmiHeader.biYPelsPerMeter = static_cast<int32_t>(h.yPixelsPerMeter);
    if (h.colorType == PNG_COLOR_TYPE_PALETTE) {
        // The bitmap's table can be longer than the file's: 2-bit indices go into a 4-bit bitmap,
        // so a file with 4 colours fills 4 of 16 entries and the rest become black. The fourth
        // palette byte is opacity, applied here once per colour, not per pixel.
        for (int i = 0; i < paletteEntries(image); ++i) {
            if (i < h.paletteSize) {
                const uint8_t* p = h.palette[i];
                setPaletteEntry(image, i, overWhite(p[0], p[3]), overWhite(p[1], p[3]), overWhite(p[2], p[3]));
            } else {
                setPaletteEntry(image, i, 0, 0, 0);
            }
        }
    } else if (bits <= 8) {
        setGreyPalette(image);
    }

    ProgressReporter reporter(progress);
    RowTarget target{&image, h.channels, bits, &reporter, h.height};
    bool ok = false;
    // Rows arrive top to bottom, so one row buffer is enough and storeRow handles each as it
    // comes.
    if (!h.interlaced) {
        std::vector<uint8_t> row(h.rowBytes);
        ok = decoder.readRows(row.data(), storeRow, &target);
    } else {
        // Interlaced passes each touch rows all over the picture, so the whole of it is held,
        // rowBytes * height bytes, and turned into the bitmap after the last pass.
        std::vector<uint8_t> all(h.rowBytes * h.height);
        std::vector<uint8_t*> rows(h.height);
        for (uint32_t y = 0; y < h.height; ++y)
            rows[y] = all.data() + y * h.rowBytes;
        ok = decoder.readImage(rows.data());
        target.reporter = nullptr;
        if (ok)
            for (uint32_t y = 0; y < h.height; ++y)
                storeRow(&target, y, rows[y]);
    }
    if (!ok)
        return decodeFailure(CodecStatus::Damaged, decoder.message());
    return {std::move(image)};
}

namespace {

struct RowFeed {
    const Bitmap* image;
    std::vector<uint8_t> buffer;
    ProgressReporter* reporter;
};

// Hands out the bitmap's own row without copying; the colour type, depth and bgr flag in
// PngWriteParams tell the encoder how it is laid out.
const uint8_t* feedRow(void* context, uint32_t y)
{
    auto* f = static_cast<RowFeed*>(context);
    const int32_t h = bitmapHeight(*f->image);
    f->reporter->row(y, h);
    return topRow(*f->image, static_cast<int32_t>(y));
}

} // namespace

EncodeResult writePng(const Bitmap& image, ByteSink& out, ProgressSink* progress)
{
    if (!image.hasPixels() || !image.info)
        return encodeFailure(CodecStatus::EmptyImage);
    const int bits = bitmapBitsPerPixel(image);
    PngWriteParams params;
    params.width = static_cast<uint32_t>(bitmapWidth(image));
    params.height = static_cast<uint32_t>(bitmapHeight(image));
    params.compressionLevel = 3;
    // Negative values become 0, as the cast to unsigned would turn -1 into 4294967295.
    params.xPixelsPerMeter = static_cast<uint32_t>(std::max(0, image.info->bmiHeader.biXPelsPerMeter));
    params.yPixelsPerMeter = static_cast<uint32_t>(std::max(0, image.info->bmiHeader.biYPelsPerMeter));
    // 24-bit rows are stored blue first, hence the bgr flag. A grey ramp needs no table; any other
    // palette is written with the bitmap's own depth.
    if (bits == 24) {
        params.colorType = PNG_COLOR_TYPE_RGB;
        params.bgr = true;
    } else if (hasGreyRampPalette(image)) {
        params.colorType = PNG_COLOR_TYPE_GRAY;
    } else {
        params.colorType = PNG_COLOR_TYPE_PALETTE;
        params.bitDepth = bits;
        params.paletteSize = paletteEntries(image);
        for (int i = 0; i < params.paletteSize; ++i) {
            const RgbQuad& q = image.info->bmiColors[static_cast<std::size_t>(i)];
            params.palette[i][0] = q.rgbRed;
            params.palette[i][1] = q.rgbGreen;
            params.palette[i][2] = q.rgbBlue;
        }
    }
    ProgressReporter reporter(progress);
    RowFeed feed{&image, {}, &reporter};
    char message[200] = {};
    if (!pngWriteImage(out, params, feedRow, &feed, message, sizeof message))
        return encodeFailure(out.ok() ? CodecStatus::Damaged : CodecStatus::WriteFailed, message);
    return {};
}
