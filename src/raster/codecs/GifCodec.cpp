// GIF through giflib, reading from and writing to memory by callbacks. The first image of a file
// becomes a 1-, 4- or 8-bit picture with its colour map; 24-bit pictures are quantised first.

#include "raster/codecs/CodecCommon.h"
#include "raster/codecs/Codecs.h"
#include "raster/codecs/ColourQuantiser.h"

#include "ports/ProgressSink.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// UserData is the ByteSource given to DGifOpen. At the end of the data the count returned is
// smaller than the one asked for, which giflib turns into a read error and statusFor into
// Truncated.
extern "C" int readCallback(GifFileType* gif, GifByteType* out, int count)
{
    auto* in = static_cast<ByteSource*>(gif->UserData);
    if (count <= 0)
        return 0;
    const std::size_t n = std::min(in->remaining(), static_cast<std::size_t>(count));
    in->read(out, n);
    return static_cast<int>(n);
}

// A refused write returns 0, which differs from the count giflib expects and makes the running
// EGif call fail.
extern "C" int writeCallback(GifFileType* gif, const GifByteType* data, int count)
{
    auto* out = static_cast<ByteSink*>(gif->UserData);
    return count > 0 && out->write(data, static_cast<std::size_t>(count)) ? count : 0;
}

// Lets each early return of readGif release the giflib state. The close error is dropped, since
// the result is already decided by then.
struct ReadCloser {
    void operator()(GifFileType* g) const
    {
        int err = 0;
        DGifCloseFile(g, &err);
    }
};

// GifErrorString returns null for codes it does not know, 0 among them, and a std::string must not
// be built from null.
std::string gifError(int code)
{
    const char* s = GifErrorString(code);
    return s ? s : "giflib";
}

CodecStatus statusFor(int code)
{
    return code == D_GIF_ERR_READ_FAILED || code == D_GIF_ERR_EOF_TOO_SOON ? CodecStatus::Truncated
                                                                             : CodecStatus::Damaged;
}

} // namespace

DecodeResult readGif(ByteSource& in, ProgressSink* progress)
{
    int err = 0;
    // There is no GifFileType to ask when opening fails, so the reason comes from err; later
    // failures are read from g->Error.
    std::unique_ptr<GifFileType, ReadCloser> gif(DGifOpen(&in, readCallback, &err));
    if (!gif)
        return decodeFailure(err == D_GIF_ERR_NOT_GIF_FILE ? CodecStatus::UnknownFormat : statusFor(err), gifError(err));
    GifFileType* g = gif.get();

    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(g, &type) == GIF_ERROR)
            return decodeFailure(statusFor(g->Error), gifError(g->Error));
        if (type == TERMINATE_RECORD_TYPE)
            return decodeFailure(CodecStatus::Damaged, "GIF ohne Bild");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(g, &code, &ext) == GIF_ERROR)
                return decodeFailure(statusFor(g->Error), gifError(g->Error));
            // The blocks of an extension have to be read to the end, where ext becomes null,
            // because the next record starts right behind them.
            while (ext) {
                if (DGifGetExtensionNext(g, &ext) == GIF_ERROR)
                    return decodeFailure(statusFor(g->Error), gifError(g->Error));
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(g) == GIF_ERROR)
            return decodeFailure(statusFor(g->Error), gifError(g->Error));
        break;
    }

    const GifImageDesc& desc = g->Image;
    // The image's own colour map takes precedence over the one of the screen. With neither, the
    // picture gets two colours, black and white.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : g->SColorMap;
    const int colours = map ? std::clamp(map->ColorCount, 1, 256) : 2;
    const int bits = bitsForColours(colours);
    // An LZW code of at least one bit stands for at most 4096 pixels.
    const bool dataFits = dataCanHold(in.remaining(),
                                      uint64_t{static_cast<unsigned>(std::max(0, desc.Width))} *
                                          static_cast<unsigned>(std::max(0, desc.Height)),
                                      8 * 4096);
    CodecStatus why = CodecStatus::Ok;
    // With dataFits false this fails before memory is claimed. 640 × 480 = 307200 pixels need at
    // least 307200 / 32768 = 9 more bytes in the file.
    Bitmap image = makeCodecImage(desc.Width, desc.Height, bits, why, dataFits);
    if (!image.hasPixels())
        return decodeFailure(why);
    // The table can be larger than the map: 32 colours need an 8-bit image, whose entries 32 to
    // 255 are set to black.
    for (int i = 0; i < paletteEntries(image); ++i) {
        if (map && i < colours)
            setPaletteEntry(image, i, map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
        else if (!map)
            setPaletteEntry(image, i, i ? 255 : 0, i ? 255 : 0, i ? 255 : 0);
        else
            setPaletteEntry(image, i, 0, 0, 0);
    }

    const int32_t w = desc.Width;
    const int32_t h = desc.Height;
    std::vector<GifPixelType> line(static_cast<std::size_t>(w));
    ProgressReporter reporter(progress);
    // The LZW stream can only be decoded in file order, so y merely tells where the next row is
    // stored. Each call consumes one row.
    auto readRow = [&](int32_t y) {
        if (DGifGetLine(g, line.data(), w) == GIF_ERROR)
            return false;
        packIndexRow(line.data(), w, bits, topRow(image, y));
        return true;
    };
    int64_t done = 0;
    // Interlaced rows arrive in four passes. For a height of 10 they are 0, 8, then 4, then 2, 6,
    // then 1, 3, 5, 7, 9. Progress uses a separate counter because y jumps back.
    if (desc.Interlace) {
        static constexpr int kStart[4] = {0, 4, 2, 1};
        static constexpr int kStep[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int32_t y = kStart[pass]; y < h; y += kStep[pass]) {
                if (!readRow(y))
                    return decodeFailure(statusFor(g->Error), gifError(g->Error));
                reporter.row(done++, h);
            }
    } else {
        for (int32_t y = 0; y < h; ++y) {
            if (!readRow(y))
                return decodeFailure(statusFor(g->Error), gifError(g->Error));
            reporter.row(y, h);
        }
    }
    return {std::move(image)};
}

EncodeResult writeGif(const Bitmap& image, ByteSink& out, ProgressSink* progress)
{
    if (!image.hasPixels() || !image.info)
        return encodeFailure(CodecStatus::EmptyImage);
    const int32_t w = bitmapWidth(image);
    const int32_t h = bitmapHeight(image);
    // GIF stores width and height in 16 bits.
    if (w > 65535 || h > 65535)
        return encodeFailure(CodecStatus::TooLarge);
    const int bits = bitmapBitsPerPixel(image);

    QuantisedImage quantised;
    std::vector<GifColorType> colours;
    if (bits == 24) {
        quantised = quantiseColours(image);
        for (const RgbQuad& q : quantised.palette)
            colours.push_back(GifColorType{q.rgbRed, q.rgbGreen, q.rgbBlue});
    } else {
        for (int i = 0; i < paletteEntries(image); ++i) {
            const RgbQuad& q = image.info->bmiColors[static_cast<std::size_t>(i)];
            colours.push_back(GifColorType{q.rgbRed, q.rgbGreen, q.rgbBlue});
        }
    }
    // The colour map has a power-of-two size of at least 2.
    int mapSize = 2;
    while (mapSize < static_cast<int>(colours.size()))
        mapSize *= 2;
    // Pads with black up to mapSize, as GifMakeMapObject reads that many entries: 200 quantised
    // colours become 256. The pixels do not use the added entries.
    colours.resize(static_cast<std::size_t>(mapSize), GifColorType{0, 0, 0});

    int err = 0;
    GifFileType* g = EGifOpen(&out, writeCallback, &err);
    if (!g)
        return encodeFailure(CodecStatus::OutOfMemory, gifError(err));
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    // The screen descriptor has to come before the image descriptor, and the first failure skips
    // the rest. The null map makes the image use the screen's colours.
    bool ok = map && EGifPutScreenDesc(g, w, h, 8, 0, map) != GIF_ERROR &&
              EGifPutImageDesc(g, 0, 0, w, h, false, nullptr) != GIF_ERROR;
    ProgressReporter reporter(progress);
    std::vector<GifPixelType> line(static_cast<std::size_t>(w));
    for (int32_t y = 0; y < h && ok; ++y) {
        const GifPixelType* px = line.data();
        if (bits == 24)
            px = quantised.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        else
            unpackIndexRow(topRow(image, y), w, bits, line.data());
        // The cast is valid because px points into line or quantised.indices, neither of which is
        // const.
        ok = EGifPutLine(g, const_cast<GifPixelType*>(px), w) != GIF_ERROR;
        reporter.row(y, h);
    }
    // Has to be read before EGifCloseFile, after which g may no longer be used.
    const int writeError = g->Error;
    if (map)
        GifFreeMapObject(map);
    int closeErr = 0;
    // Closing writes the trailer of the file, so it can fail even when all rows went through.
    // Nothing else releases g, so a return added above this line would leak it.
    if (EGifCloseFile(g, &closeErr) == GIF_ERROR)
        ok = false;
    if (!ok || !out.ok())
        return encodeFailure(CodecStatus::WriteFailed, gifError(writeError ? writeError : closeErr));
    return {};
}
