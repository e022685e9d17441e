// JPEG through libjpeg (JpegLib): grey becomes 8 bits with a grey palette, colour 24 bits, CMYK
// (plain or Adobe's inverted form) is turned into RGB. Written as grey for images with a grey
// palette, as colour otherwise.

#include "raster/codecs/CodecCommon.h"
#include "raster/codecs/Codecs.h"
#include "raster/codecs/JpegLib.h"

#include "ports/ProgressSink.h"

#include <cmath>
#include <vector>

namespace {

// Context that JpegDecoder::readRows hands back, untyped, to rowFor and rowDone. cmyk is one
// scratch line of four bytes a pixel, sized only for CMYK output and empty otherwise.
struct ReadTarget {
    Bitmap* image;
    JpegOutput output;
    bool inverted;
    std::vector<uint8_t> cmyk;
    ProgressReporter reporter;
    uint32_t height;
};

// Grey and colour lines are decoded straight into the bitmap. A CMYK line has four bytes a pixel
// and would overrun a 24-bit row, so it goes into the scratch line, which rowDone has to convert
// before the next call hands it out again.
uint8_t* rowFor(void* context, uint32_t y)
{
    auto* t = static_cast<ReadTarget*>(context);
    if (t->output == JpegOutput::Cmyk)
        return t->cmyk.data();
    return topRow(*t->image, static_cast<int32_t>(y));
}

void rowDone(void* context, uint32_t y)
{
    auto* t = static_cast<ReadTarget*>(context);
    if (t->output == JpegOutput::Cmyk) {
        uint8_t* row = topRow(*t->image, static_cast<int32_t>(y));
        const int32_t w = bitmapWidth(*t->image);
        const uint8_t* s = t->cmyk.data();
        for (int32_t x = 0; x < w; ++x, s += 4) {
            uint32_t c = s[0], m = s[1], ye = s[2], k = s[3];
            // Plain values count ink, so they are flipped first and one formula serves both forms.
            if (!t->inverted) {
                c = 255 - c;
                m = 255 - m;
                ye = 255 - ye;
                k = 255 - k;
            }
            // Inverted values: 255 means no ink.
            row[3 * x] = static_cast<uint8_t>((ye * k + 127) / 255);
            // Each colour is its own part times black, scaled back to 0..255; adding 127 rounds to
            // nearest. With m = 150 and k = 100, (15000 + 127) / 255 gives 59, where bare division
            // would give 58.
            row[3 * x + 1] = static_cast<uint8_t>((m * k + 127) / 255);
            row[3 * x + 2] = static_cast<uint8_t>((c * k + 127) / 255);
        }
    }
    t->reporter.row(y, t->height);
}

// 72 per inch becomes 72 / 0.0254 = 2834.6, rounded to 2835; 28 per centimetre becomes 2800. With
// any other unit the numbers give no physical size, and the result is 0.
int32_t toPixelsPerMeter(int unit, int density)
{
    if (unit == 1)
        return static_cast<int32_t>(std::lround(density / 0.0254));
    if (unit == 2)
        return density * 100;
    return 0;
}

struct WriteFeed {
    const Bitmap* image;
    bool expand;
    std::vector<uint8_t> rgb;
    ProgressReporter reporter;
};

// The returned pointer is either into the bitmap or into the shared rgb line, which the next call
// overwrites, so the row has to be used before another is asked for.
const uint8_t* feedRow(void* context, uint32_t y)
{
    auto* f = static_cast<WriteFeed*>(context);
    const int32_t h = bitmapHeight(*f->image);
    f->reporter.row(y, h);
    const uint8_t* row = topRow(*f->image, static_cast<int32_t>(y));
    if (!f->expand)
        return row;
    rowToRgb(*f->image, row, f->rgb.data());
    return f->rgb.data();
}

} // namespace

DecodeResult readJpeg(ByteSource& in, ProgressSink* progress)
{
    const auto bytes = in.bytes().subspan(in.position());
    if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return decodeFailure(CodecStatus::UnknownFormat);
    JpegDecoder decoder(bytes.data(), bytes.size());
    JpegHeader h;
    if (!decoder.readHeader(h))
        return decodeFailure(CodecStatus::Damaged, decoder.message());
    CodecStatus why = CodecStatus::Ok;
    Bitmap image = makeCodecImage(h.width, h.height, h.output == JpegOutput::Grey ? 8 : 24, why);
    if (!image.hasPixels())
        return decodeFailure(why);
    // A progressive file keeps every coefficient of the picture in memory, two bytes a sample;
    // libjpeg gets that and a little more for its buffers, so a header cannot claim more.
    const std::size_t pictureBytes = static_cast<std::size_t>(image.stride) * h.height;
    // For 1000 x 1000 in colour, a stride of 3000 gives 3,000,000 bytes and a limit of 6,000,000
    // plus 32 MiB.
    if (!decoder.start(2 * pictureBytes + (32u << 20)))
        return decodeFailure(CodecStatus::Damaged, decoder.message());
    if (h.output == JpegOutput::Grey)
        setGreyPalette(image);
    image.info->bmiHeader.biXPelsPerMeter = toPixelsPerMeter(h.densityUnit, h.xDensity);
    image.info->bmiHeader.biYPelsPerMeter = toPixelsPerMeter(h.densityUnit, h.yDensity);

    ReadTarget target{&image, h.output, h.adobeInverted, {}, ProgressReporter(progress), h.height};
    if (h.output == JpegOutput::Cmyk)
        target.cmyk.resize(static_cast<std::size_t>(h.width) * 4);
    const JpegRowTarget rows{rowFor, rowDone, &target};
    if (!decoder.readRows(rows))
        return decodeFailure(CodecStatus::Damaged, decoder.message());
    return {std::move(image)};
}

EncodeResult writeJpeg(const Bitmap& image, ByteSink& out, int quality, ProgressSink* progress)
{
    if (!image.hasPixels() || !image.info)
        return encodeFailure(CodecStatus::EmptyImage);
    JpegWriteParams params;
    params.width = static_cast<uint32_t>(bitmapWidth(image));
    params.height = static_cast<uint32_t>(bitmapHeight(image));
    params.quality = quality;
    params.grey = hasGreyRampPalette(image);
    params.bgr = bitmapBitsPerPixel(image) == 24;
    const int32_t xppm = image.info->bmiHeader.biXPelsPerMeter;
    const int32_t yppm = image.info->bmiHeader.biYPelsPerMeter;
    if (xppm > 0 && yppm > 0) {
        params.densityUnit = 1;
        // Clamped to what a 16-bit density field holds before rounding; 2835 per metre gives
        // 72.009 and so 72 per inch.
        params.xDensity = static_cast<int>(std::lround(std::min(65535.0, xppm * 0.0254)));
        params.yDensity = static_cast<int>(std::lround(std::min(65535.0, yppm * 0.0254)));
    }
    // Grey and 24-bit rows already have a layout libjpeg takes; the rest are expanded to R, G, B
    // through the rgb line.
    WriteFeed feed{&image, !params.grey && !params.bgr, {}, ProgressReporter(progress)};
    if (feed.expand)
        feed.rgb.resize(static_cast<std::size_t>(params.width) * 3);
    char message[200] = {};
    if (!jpegWriteImage(out, params, feedRow, &feed, message, sizeof message))
        return encodeFailure(out.ok() ? CodecStatus::Damaged : CodecStatus::WriteFailed, message);
    return {};
}
