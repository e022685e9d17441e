// TIFF through libtiff, read from and written to memory (TIFFClientOpenExt). Bilevel, grey and
// palette images keep their nature (1 bit, 8-bit grey, 1/4/8 bits with the colour map); RGB,
// CMYK, YCbCr, 16-bit samples and the rest come as 24 bits, transparency over white. Written as
// bilevel (CCITT G4) or palette/grey (LZW) or uncompressed RGB.

#include "raster/codecs/CodecCommon.h"
#include "raster/codecs/Codecs.h"

#include "ports/ProgressSink.h"
#include "raster/ImageLibrary.h"

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The bytes behind a TIFF handle: a read-only span when reading, the sink when writing.
struct MemoryFile {
    const uint8_t* data = nullptr;
    std::size_t size = 0;
    // Decides the direction for the callbacks: when it is set they use the sink and its own
    // position, otherwise `data`, `size` and `pos`.
    ByteSink* sink = nullptr;
    std::size_t pos = 0;
    // Keeps the first message, since later ones are often just consequences of it.
    std::string error;
    bool cutShort = false;   // a tag's data was missing
};

extern "C" tmsize_t readProc(thandle_t h, void* buf, tmsize_t size)
{
    auto* m = static_cast<MemoryFile*>(h);
    if (size < 0 || m->sink)
        return 0;
    // At the end of the span this is 0 and the read comes back short, which is how libtiff learns
    // that data is missing.
    const std::size_t avail = m->pos < m->size ? m->size - m->pos : 0;
    const std::size_t n = std::min(avail, static_cast<std::size_t>(size));
    if (n)
        std::memcpy(buf, m->data + m->pos, n);
    m->pos += n;
    return static_cast<tmsize_t>(n);
}

extern "C" tmsize_t writeProc(thandle_t h, void* buf, tmsize_t size)
{
    auto* m = static_cast<MemoryFile*>(h);
    if (!m->sink || size < 0)
        return 0;
    // All or nothing: libtiff takes any count other than the one it asked for as a failed write.
    return m->sink->write(buf, static_cast<std::size_t>(size)) ? size : 0;
}

extern "C" toff_t seekProc(thandle_t h, toff_t off, int whence)
{
    auto* m = static_cast<MemoryFile*>(h);
    uint64_t base = 0;
    if (whence == SEEK_CUR)
        base = m->sink ? m->sink->tell() : m->pos;
    else if (whence == SEEK_END)
        base = m->sink ? m->sink->size() : m->size;
    // `off` is unsigned, so a step backwards arrives as a huge number and the addition wraps to
    // the right place: from 100, 2^64 - 20 leads to 80.
    const uint64_t target = base + off;
    if (m->sink)
        return m->sink->seek(target) ? target : static_cast<toff_t>(-1);
    // The end itself is a valid position, anything beyond it is refused. This keeps `pos` from
    // exceeding `size`.
    if (target > m->size)
        return static_cast<toff_t>(-1);
    m->pos = static_cast<std::size_t>(target);
    return target;
}

// Nothing to release: the bytes and the sink belong to the caller of readTiff or writeTiff.
extern "C" int closeProc(thandle_t) { return 0; }

extern "C" toff_t sizeProc(thandle_t h)
{
    auto* m = static_cast<MemoryFile*>(h);
    return m->sink ? m->sink->size() : m->size;
}

extern "C" int mapProc(thandle_t h, void** base, toff_t* size)
{
    auto* m = static_cast<MemoryFile*>(h);
    if (m->sink)
        return 0;
    *base = const_cast<uint8_t*>(m->data);
    *size = m->size;
    return 1;
}

extern "C" void unmapProc(thandle_t, void*, toff_t) {}

// `user` is the MemoryFile that openMemory registered. The non-zero result tells libtiff that the
// message is dealt with, so its global handler stays silent.
extern "C" int errorHandler(TIFF*, void* user, const char* module, const char* fmt, va_list ap)
{
    auto* m = static_cast<MemoryFile*>(user);
    if (m->error.empty()) {
        char text[256];
        std::vsnprintf(text, sizeof text, fmt, ap);
        m->error = std::string(module ? module : "libtiff") + ": " + text;
    }
    return 1;
}

// Warnings pass, except those that say a tag's data lies beyond the end of the file: libtiff then
// carries on with a made-up value (a grey colour map, say), and a cut file would read as a picture.
extern "C" int warningHandler(TIFF*, void* user, const char* module, const char* fmt, va_list ap)
{
    auto* m = static_cast<MemoryFile*>(user);
    char text[256];
    std::vsnprintf(text, sizeof text, fmt, ap);
    // This relies on the wording of libtiff's messages. If the library changes those texts, cut
    // files are no longer recognised here, so check them when updating it.
    if (std::strstr(text, "IO error") || std::strstr(text, "past end"))
        m->cutShort = true;
    if (m->cutShort && m->error.empty())
        m->error = std::string(module ? module : "libtiff") + ": " + text;
    return 1;
}

// Closing can still call the callbacks, and in write mode it may still write. The MemoryFile
// therefore has to outlive the handle, so it is declared first wherever one is opened.
struct TiffCloser {
    void operator()(TIFF* t) const { TIFFClose(t); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// The address of `file` is handed to libtiff as client data and as the handlers' user pointer, so
// the object must stay in place while the handle is open. An empty handle means failure, with the
// reason in file.error if libtiff gave one.
TiffHandle openMemory(MemoryFile& file, const char* mode)
{
    TIFFOpenOptions* opts = TIFFOpenOptionsAlloc();
    if (!opts)
        return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(opts, errorHandler, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(opts, warningHandler, &file);
    // No buffer of libtiff's (a strip, a tile) may be larger than the largest picture: the sizes
    // behind them come from the file's tags.
    if (mode[0] == 'r')
        TIFFOpenOptionsSetMaxSingleMemAlloc(opts, kMaxImageBytes);
    TIFF* t = TIFFClientOpenExt("memory", mode, &file, readProc, writeProc, seekProc, closeProc, sizeProc, mapProc,
                                unmapProc, opts);
    // The options are needed just for the opening call, so they are freed whether it succeeded or
    // not.
    TIFFOpenOptionsFree(opts);
    return TiffHandle(t);
}

int32_t toPixelsPerMeter(float res, uint16_t unit)
{
    // Written as a negation so that NaN is rejected together with zero and negative values. The
    // upper limit keeps the results within 32 bits: 10^6 per centimetre gives 10^8 per metre.
    if (!(res > 0) || res > 1e6f)
        return 0;
    if (unit == RESUNIT_CENTIMETER)
        return static_cast<int32_t>(std::lround(res * 100.0));
    // 300 dots per inch become 300 / 0.0254 = 11811 per metre. A file without a real unit yields
    // 0.
    if (unit == RESUNIT_INCH)
        return static_cast<int32_t>(std::lround(res / 0.0254));
    return 0;
}

// Rounds to the nearest value: 32768 gives 8388607 / 65535 = 128, and 65535 gives 255. The largest
// sum is about 16.7 million, so 32 bits are enough.
uint8_t scale16(uint16_t v) { return static_cast<uint8_t>((v * 255u + 32767u) / 65535u); }

// Reads through libtiff's RGBA interface (every photometric libtiff knows), alpha over white.
DecodeResult readRgba(TIFF* tif, MemoryFile& file, uint32_t w, uint32_t h, ProgressReporter& reporter)
{
    CodecStatus why = CodecStatus::Ok;
    Bitmap image = makeCodecImage(w, h, 24, why);
    if (!image.hasPixels())
        return decodeFailure(why);
    char message[1024] = {};
    if (!TIFFRGBAImageOK(tif, message))
        return decodeFailure(CodecStatus::Unsupported, message);
    TIFFRGBAImage img;
    if (!TIFFRGBAImageBegin(&img, tif, 0, message))
        return decodeFailure(CodecStatus::Unsupported, message);
    // Set after TIFFRGBAImageBegin, which fills the whole structure and would overwrite it.
    img.req_orientation = ORIENTATION_BOTLEFT;   // rows bottom first, as the image keeps them
    // Band by band keeps the raster small.
    const uint32_t band = std::max<uint32_t>(1, std::min<uint32_t>(h, (8u << 20) / (w * 4u) + 1));
    // One band is about 8 MiB: at width 1000 it has 8388608 / 4000 + 1 = 2098 rows, or h if that
    // is smaller. The division needs a width above 0, which readTiff has checked.
    std::vector<uint32_t> raster;
    // Caught here rather than further up, because `img` must be released with TIFFRGBAImageEnd
    // before leaving.
    try {
        raster.resize(static_cast<std::size_t>(w) * band);
    } catch (...) {
        TIFFRGBAImageEnd(&img);
        return decodeFailure(CodecStatus::OutOfMemory);
    }
    bool ok = true;
    for (uint32_t top = 0; top < h && ok; top += band) {
        // The last band is usually shorter. With h = 5000 and bands of 2098 rows it has 804.
        const uint32_t rows = std::min(band, h - top);
        img.row_offset = static_cast<int>(top);
        img.col_offset = 0;
        if (!TIFFRGBAImageGet(&img, raster.data(), w, rows)) {
            ok = false;
            break;
        }
        // The band comes bottom row first: its row r is picture row top + rows - 1 - r.
        for (uint32_t r = 0; r < rows; ++r) {
            uint8_t* row = topRow(image, static_cast<int32_t>(top + rows - 1 - r));
            const uint32_t* s = raster.data() + static_cast<std::size_t>(r) * w;
            for (uint32_t x = 0; x < w; ++x) {
                const uint32_t p = s[x];
                const uint32_t a = TIFFGetA(p);
                row[3 * x] = overWhite(TIFFGetB(p), a);
                row[3 * x + 1] = overWhite(TIFFGetG(p), a);
                row[3 * x + 2] = overWhite(TIFFGetR(p), a);
            }
        }
        reporter.row(top + rows - 1, h);
    }
    // Reached after success and after a failed band, so the decoder state is released before the
    // result is decided.
    TIFFRGBAImageEnd(&img);
    if (!ok)
        return decodeFailure(CodecStatus::Damaged, file.error);
    return {std::move(image)};
}

} // namespace

// Opens the file, reads the tags and checks them before anything is sized by them. Strip-based
// grey, palette and 8-bit RGB pictures are then read row by row; everything else goes through
// readRgba.
DecodeResult readTiff(ByteSource& in, ProgressSink* progress)
{
    // Offsets inside a TIFF count from its first byte, so the span has to begin at the current
    // position and not at the start of the source.
    const auto bytes = in.bytes().subspan(in.position());
    if (bytes.size() < 8 || !((bytes[0] == 'I' && bytes[1] == 'I') || (bytes[0] == 'M' && bytes[1] == 'M')))
        return decodeFailure(CodecStatus::UnknownFormat);
    MemoryFile file;
    file.data = bytes.data();
    file.size = bytes.size();
    // The "m" switches libtiff's memory mapping off, so the data comes through readProc and
    // seekProc, where a read beyond the end is noticed.
    TiffHandle tif = openMemory(file, "rm");
    if (!tif)
        return decodeFailure(CodecStatus::Damaged, file.error);
    TIFF* t = tif.get();
    // Opening has already read the first directory, so missing tag data shows here, before the tag
    // values are used.
    if (file.cutShort)
        return decodeFailure(CodecStatus::Truncated, file.error);

    uint32_t w = 0, h = 0;
    uint16_t bps = 1, spp = 1, photometric = PHOTOMETRIC_MINISWHITE, planar = PLANARCONFIG_CONTIG;
    uint16_t compression = COMPRESSION_NONE, resUnit = RESUNIT_INCH;
    float xres = 0, yres = 0;
    // A missing size tag leaves 0 behind, which the check below reports as damaged.
    TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
    // The defaulted calls supply the standard's value when a tag is absent, such as 1 bit and 1
    // sample.
    TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bps);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(t, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(t, TIFFTAG_RESOLUTIONUNIT, &resUnit);
    TIFFGetField(t, TIFFTAG_XRESOLUTION, &xres);
    TIFFGetField(t, TIFFTAG_YRESOLUTION, &yres);
    // Without this tag the number of samples decides: three or more are taken as RGB, fewer as
    // grey with 0 for black.
    if (!TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric))
        photometric = spp >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    if (w == 0 || h == 0)
        return decodeFailure(CodecStatus::Damaged);
    if (w > kMaxImageSide || h > kMaxImageSide)
        return decodeFailure(CodecStatus::TooLarge);
    // No picture has pixels of more than 128 bits (eight 16-bit samples, four 32-bit ones); libtiff
    // would size its strips by whatever the file says.
    if (bps == 0 || spp == 0 || uint32_t{bps} * spp > 128)
        return decodeFailure(CodecStatus::Unsupported);
    if (!TIFFIsCODECConfigured(compression))
        return decodeFailure(CodecStatus::Unsupported, "Kompression " + std::to_string(compression));
    // The file must be able to hold the picture's data, where the compression's best ratio is known
    // (CCITT, JBIG and JPEG can describe a blank page in almost nothing).
    const uint64_t bestRatio = compression == COMPRESSION_NONE       ? 1
                               : compression == COMPRESSION_PACKBITS ? 64
                               : compression == COMPRESSION_LZW      ? 4096
                               : (compression == COMPRESSION_ADOBE_DEFLATE || compression == COMPRESSION_DEFLATE) ? 1032
                                                                                                                   : 0;
    // A ratio of 0 means that no useful limit is known, and the size check is left out.
    if (bestRatio) {
        // With separate planes a scanline covers one sample, so it counts once per sample. For 100
        // x 10 pixels of 8-bit RGB both layouts give 3000 bytes: 300 * 10, or 100 * 10 * 3.
        const uint64_t dataBytes =
            TIFFIsTiled(t) ? TIFFTileSize64(t) * TIFFNumberOfTiles(t)
                           : TIFFScanlineSize64(t) * h * (planar == PLANARCONFIG_SEPARATE ? spp : 1u);
        if (!dataCanHold(bytes.size(), dataBytes, bestRatio))
            return decodeFailure(CodecStatus::Truncated);
    }

    ProgressReporter reporter(progress);
    // Tiles have no scanlines to read. With a single sample, separate planes and interleaved ones
    // are the same thing.
    const bool simpleLayout = !TIFFIsTiled(t) && (spp == 1 || planar == PLANARCONFIG_CONTIG);
    const bool grey = (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE) && spp == 1;
    const bool palette = photometric == PHOTOMETRIC_PALETTE && spp == 1 && bps <= 8;
    const bool rgb8 = photometric == PHOTOMETRIC_RGB && bps == 8 && (spp == 3 || spp == 4) &&
                      planar == PLANARCONFIG_CONTIG && compression != COMPRESSION_OJPEG;
    // 16-bit samples are read directly for grey alone; 16-bit RGB, for instance, goes through
    // readRgba.
    const bool simpleDepth = bps == 1 || bps == 2 || bps == 4 || bps == 8 || (grey && bps == 16);

    if (!simpleLayout || !((grey && simpleDepth) || (palette && simpleDepth) || rgb8)) {
        DecodeResult r = readRgba(t, file, w, h, reporter);
        if (r.ok()) {
            // readRgba does not see the resolution tags, so they are entered here, and just when
            // there is an image to hold them.
            r.image.info->bmiHeader.biXPelsPerMeter = toPixelsPerMeter(xres, resUnit);
            r.image.info->bmiHeader.biYPelsPerMeter = toPixelsPerMeter(yres, resUnit);
        }
        return r;
    }

    // The image has 1, 4, 8 or 24 bits. Two-bit files therefore grow: grey ones to 8 bits, palette
    // ones to 4.
    int bits = 24;
    if (grey)
        bits = bps == 1 ? 1 : 8;
    else if (palette)
        bits = bps == 1 ? 1 : bps <= 4 ? 4 : 8;
    CodecStatus why = CodecStatus::Ok;
    Bitmap image = makeCodecImage(w, h, bits, why);
    if (!image.hasPixels())
        return decodeFailure(why);
    image.info->bmiHeader.biXPelsPerMeter = toPixelsPerMeter(xres, resUnit);
    image.info->bmiHeader.biYPelsPerMeter = toPixelsPerMeter(yres, resUnit);
    // Zero means white in such files. For 1 bit the two palette entries are swapped and the bits
    // stay; at greater depths the samples themselves are inverted in the row loop, so the plain
    // grey palette fits.
    const bool inverted = photometric == PHOTOMETRIC_MINISWHITE;
    if (grey && bits == 1) {
        setPaletteEntry(image, 0, inverted ? 255 : 0, inverted ? 255 : 0, inverted ? 255 : 0);
        setPaletteEntry(image, 1, inverted ? 0 : 255, inverted ? 0 : 255, inverted ? 0 : 255);
    } else if (grey) {
        setGreyPalette(image);
    } else if (palette) {
        uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
        if (!TIFFGetField(t, TIFFTAG_COLORMAP, &r, &g, &b))
            return decodeFailure(CodecStatus::Damaged, "Farbtabelle fehlt");
        // Each of the three tables has one value for every possible index. A 2-bit file fills 4
        // entries; further entries of the image's palette become black.
        const int n = 1 << bps;
        // Some writers store 8-bit values in the 16-bit map.
        bool eightBit = true;
        for (int i = 0; i < n; ++i)
            if (r[i] > 255 || g[i] > 255 || b[i] > 255)
                eightBit = false;
        for (int i = 0; i < paletteEntries(image); ++i) {
            if (i < n) {
                // Full 16-bit values keep their high byte, so 65535 becomes 255.
                auto c = [&](uint16_t v) { return eightBit ? static_cast<uint8_t>(v) : static_cast<uint8_t>(v >> 8); };
                setPaletteEntry(image, i, c(r[i]), c(g[i]), c(b[i]));
            } else {
                setPaletteEntry(image, i, 0, 0, 0);
            }
        }
    }

    const tmsize_t lineSize = TIFFScanlineSize(t);
    // The loops below read this many bytes of each line. Computed in 64 bits and rounded up: 9
    // pixels of 1 bit need 2 bytes. A shorter line from libtiff would be read past its end.
    const uint64_t need = (static_cast<uint64_t>(w) * bps * spp + 7) / 8;
    if (lineSize <= 0 || static_cast<uint64_t>(lineSize) < need)
        return decodeFailure(CodecStatus::Damaged, file.error);
    std::vector<uint8_t> line(static_cast<std::size_t>(lineSize));
    std::vector<uint8_t> indices(w);
    for (uint32_t y = 0; y < h; ++y) {
        // Rows are asked for strictly from top to bottom, as compressed strips have to be decoded
        // in order. One unreadable row rejects the whole picture.
        if (TIFFReadScanline(t, line.data(), y, 0) < 0)
            return decodeFailure(CodecStatus::Damaged, file.error);
        uint8_t* row = topRow(image, static_cast<int32_t>(y));
        if (rgb8) {
            const uint8_t* s = line.data();
            for (uint32_t x = 0; x < w; ++x, s += spp) {
                const uint32_t a = spp == 4 ? s[3] : 255;
                row[3 * x] = overWhite(s[2], a);
                row[3 * x + 1] = overWhite(s[1], a);
                row[3 * x + 2] = overWhite(s[0], a);
            }
        } else if (bits == 1 || (bps == 8 && !(grey && inverted))) {
            // File and image pack these pixels alike, so the bytes are copied; for inverted 1-bit
            // grey the palette makes the difference. The count covers the pixels alone, as
            // libtiff's line may be longer than the image row.
            std::memcpy(row, line.data(), (static_cast<std::size_t>(w) * bps + 7) / 8);
        } else {
            for (uint32_t x = 0; x < w; ++x) {
                uint32_t v = 0;
                if (bps == 16) {
                    uint16_t s16;
                    // libtiff has already put the samples in the machine's byte order. Copying the
                    // two bytes avoids reading a byte buffer through a uint16_t pointer.
                    std::memcpy(&s16, line.data() + 2 * x, 2);
                    v = scale16(s16);
                } else if (bps == 8) {
                    v = line[x];
                } else {
                    // Pixels are packed from the high bits down. At 4 bits, pixel 3 starts at bit
                    // 12, which is byte 1 with a shift of 8 - 4 - 4 = 0, the low half.
                    const uint32_t bit = x * bps;
                    v = (line[bit >> 3] >> (8 - bps - (bit & 7))) & ((1u << bps) - 1);
                    // Grey values are stretched to the full range, so 2 of 3 becomes 170. Palette
                    // indices must stay as they are, or they would point to other colours.
                    if (grey)
                        v = v * 255 / ((1u << bps) - 1);
                }
                // Done after scaling, when every depth has the range 0 to 255.
                if (grey && inverted)
                    v = 255 - v;
                indices[x] = static_cast<uint8_t>(v);
            }
            packIndexRow(indices.data(), static_cast<int32_t>(w), bits, row);
        }
        reporter.row(y, h);
    }
    return {std::move(image)};
}

EncodeResult writeTiff(const Bitmap& image, ByteSink& out, ProgressSink* progress)
{
    if (!image.hasPixels() || !image.info)
        return encodeFailure(CodecStatus::EmptyImage);
    const int bits = bitmapBitsPerPixel(image);
    const auto w = static_cast<uint32_t>(bitmapWidth(image));
    const auto h = static_cast<uint32_t>(bitmapHeight(image));
    MemoryFile file;
    // Setting the sink puts the callbacks into write mode, so it has to happen before the file is
    // opened.
    file.sink = &out;
    {
        // The handle lives in a block of its own because closing it may still write. The checks
        // after the block then see errors from that as well.
        TiffHandle tif = openMemory(file, "w");
        if (!tif)
            return encodeFailure(CodecStatus::OutOfMemory, file.error);
        TIFF* t = tif.get();
        const RgbQuad* colourTable = image.info->bmiColors.data();
        const auto isColour = [&](int i, uint8_t v) {
            return colourTable[i].rgbRed == v && colourTable[i].rgbGreen == v && colourTable[i].rgbBlue == v;
        };
        // Chosen from the colour table so that the stored bits need no change: black and white in
        // either order have a matching photometric. A 1-bit image with other colours, say red and
        // white, is written with a colour map.
        uint16_t photometric = PHOTOMETRIC_RGB;
        if (bits == 24)
            photometric = PHOTOMETRIC_RGB;
        else if (bits == 1 && isColour(0, 0) && isColour(1, 255))
            photometric = PHOTOMETRIC_MINISBLACK;
        else if (bits == 1 && isColour(0, 255) && isColour(1, 0))
            photometric = PHOTOMETRIC_MINISWHITE;
        else if (hasGreyRampPalette(image))
            photometric = PHOTOMETRIC_MINISBLACK;
        else
            photometric = PHOTOMETRIC_PALETTE;

        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w);
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, h);
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(bits == 24 ? 8 : bits));
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(bits == 24 ? 3 : 1));
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric);
        // Matches the loop below, which fetches the rows with topRow from the top down.
        TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        uint16_t compression = COMPRESSION_NONE;
        // G4 knows black and white alone, so a 1-bit image with a colour map gets LZW instead.
        if (bits == 1 && photometric != PHOTOMETRIC_PALETTE)
            compression = COMPRESSION_CCITTFAX4;
        else if (bits <= 8)
            compression = COMPRESSION_LZW;
        TIFFSetField(t, TIFFTAG_COMPRESSION, compression);
        // G4 codes each row against the one before and starts afresh in every strip, so the whole
        // picture goes into one. Otherwise libtiff picks the size, which depends on the tags set
        // above.
        if (compression == COMPRESSION_CCITTFAX4)
            TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, h);
        else
            TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
        const int32_t xppm = image.info->bmiHeader.biXPelsPerMeter;
        const int32_t yppm = image.info->bmiHeader.biYPelsPerMeter;
        if (xppm > 0 && yppm > 0) {
            TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
            // The inverse of toPixelsPerMeter: 11811 per metre come out as just under 300 per
            // inch.
            TIFFSetField(t, TIFFTAG_XRESOLUTION, static_cast<float>(xppm * 0.0254));
            TIFFSetField(t, TIFFTAG_YRESOLUTION, static_cast<float>(yppm * 0.0254));
        }
        std::vector<uint16_t> map;
        if (photometric == PHOTOMETRIC_PALETTE) {
            // The map is three runs of n values, all red ones first, then green, then blue. The
            // colour table must hold at least n entries.
            const int n = 1 << bits;
            map.resize(static_cast<std::size_t>(3 * n));
            for (int i = 0; i < n; ++i) {
                // Multiplying by 257 repeats the byte in both halves, so 255 becomes 65535 and 128
                // becomes 0x8080. The smallest value above 0 is 257, so readTiff does not mistake
                // a map with any colour in it for an 8-bit one.
                map[static_cast<std::size_t>(i)] = static_cast<uint16_t>(colourTable[i].rgbRed * 257);
                map[static_cast<std::size_t>(n + i)] = static_cast<uint16_t>(colourTable[i].rgbGreen * 257);
                map[static_cast<std::size_t>(2 * n + i)] = static_cast<uint16_t>(colourTable[i].rgbBlue * 257);
            }
            TIFFSetField(t, TIFFTAG_COLORMAP, map.data(), map.data() + n, map.data() + 2 * n);
        }
        ProgressReporter reporter(progress);
        // TIFFWriteScanline takes a buffer that is not const, so the rows pass through this copy
        // and the image stays untouched. The stride includes the padding and is therefore long
        // enough for every depth.
        std::vector<uint8_t> line(static_cast<std::size_t>(image.stride));
        for (uint32_t y = 0; y < h; ++y) {
            const uint8_t* row = topRow(image, static_cast<int32_t>(y));
            if (bits == 24) {
                for (uint32_t x = 0; x < w; ++x) {
                    line[3 * x] = row[3 * x + 2];
                    line[3 * x + 1] = row[3 * x + 1];
                    line[3 * x + 2] = row[3 * x];
                }
            } else {
                std::memcpy(line.data(), row, line.size());
            }
            if (TIFFWriteScanline(t, line.data(), y, 0) < 0)
                return encodeFailure(CodecStatus::WriteFailed, file.error);
            reporter.row(y, h);
        }
        // Writes out the remaining strip data and the tags. Called explicitly so that a failure
        // can be returned, which closing the handle does not do.
        if (!TIFFWriteDirectory(t))
            return encodeFailure(CodecStatus::WriteFailed, file.error);
    }
    // Catches messages that were recorded although no call above reported a failure, including
    // those from closing.
    if (!file.error.empty())
        return encodeFailure(CodecStatus::WriteFailed, file.error);
    return out.ok() ? EncodeResult{} : encodeFailure(CodecStatus::WriteFailed);
}
