/*
 * Decodes PNG pictures from a span of bytes and encodes them into a ByteSink through libpng,
 * turning its error jumps into false plus a text. On the reading side one heap context is shared
 * by the decoder's methods and the callbacks; it holds the libpng handles, the read position, the
 * picture height and the message. readHeader has to succeed first, because it installs the data
 * source, fixes the pixel transformations and stores the height; after that either readRows or
 * readImage consumes the pixel data. Writing is a single call in which pngWriteImage owns the
 * handles and writeGuarded runs the steps a jump may cut short.
 */
#include "raster/codecs/PngLib.h"

#include "raster/codecs/ByteIo.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// libpng keeps this object's address as both its error pointer and its I/O pointer, so it must not
// move while `png` exists. The bytes at `data` are borrowed, not copied, and have to outlive the
// decoder.
struct PngReadContext {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
    uint32_t height = 0;
    char message[200] = {};
};

namespace {

// Text longer than the buffer is cut and still terminated; a null text gives an empty string.
void copyMessage(char* to, std::size_t size, const char* text)
{
    std::snprintf(to, size, "%s", text ? text : "");
}

extern "C" void readErrorFn(png_structp png, png_const_charp text)
{
    auto* c = static_cast<PngReadContext*>(png_get_error_ptr(png));
    // Copied before the jump, because libpng may have built the text on a stack frame that the
    // jump abandons. An error function must not return to libpng.
    copyMessage(c->message, sizeof c->message, text);
    png_longjmp(png, 1);
}

extern "C" void warningFn(png_structp, png_const_charp) {}

extern "C" void readFn(png_structp png, png_bytep out, png_size_t count)
{
    auto* c = static_cast<PngReadContext*>(png_get_io_ptr(png));
    // `pos` grows just by counts that passed this test, so it never exceeds `size` and the
    // subtraction cannot wrap. With size 100 and pos 90, a request for 12 bytes fails, since 10
    // are left.
    if (count > c->size - c->pos)
        png_error(png, "Die Daten enden vor dem Bild");
    std::memcpy(out, c->data + c->pos, count);
    c->pos += count;
}

} // namespace

PngDecoder::PngDecoder(const uint8_t* data, std::size_t size) : ctx_(new PngReadContext)
{
    ctx_->data = data;
    ctx_->size = size;
    ctx_->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, ctx_, readErrorFn, warningFn);
    if (ctx_->png)
        ctx_->info = png_create_info_struct(ctx_->png);
    // `info` also stays null when `png` could not be created, so one test covers both failures,
    // here and in readHeader.
    if (!ctx_->info)
        copyMessage(ctx_->message, sizeof ctx_->message, "libpng: kein Speicher");
}

PngDecoder::~PngDecoder()
{
    if (ctx_->png)
        png_destroy_read_struct(&ctx_->png, ctx_->info ? &ctx_->info : nullptr, nullptr);
    delete ctx_;
}

const char* PngDecoder::message() const { return ctx_->message; }

bool PngDecoder::readHeader(PngHeader& h)
{
    PngReadContext* c = ctx_;
    if (!c->info)
        return false;
    png_structp png = c->png;
    png_infop info = c->info;
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, c, readFn);
    // Has to come before png_read_info, which checks the picture's sides against these limits.
    png_set_user_limits(png, 65535, 65535);
    png_read_info(png, info);

    int interlace = 0;
    png_get_IHDR(png, info, &h.width, &h.height, &h.bitDepth, &h.colorType, &interlace, nullptr, nullptr);
    h.interlaced = interlace != PNG_INTERLACE_NONE;
    const uint64_t pixelBits = uint64_t{static_cast<unsigned>(h.bitDepth)} * png_get_channels(png, info);
    // Each stored row carries a filter byte in front. Five 4-bit pixels are 20 bits, so 3 bytes
    // plus 1, and ten such rows take 40. A pass without rows or columns stores nothing: a 1 x 1
    // interlaced picture has data in the first pass alone.
    const auto filteredRows = [&](uint64_t rows, uint64_t cols) {
        return rows && cols ? rows * ((cols * pixelBits + 7) / 8 + 1) : 0;
    };
    h.storedBytes = 0;
    if (h.interlaced) {
        for (int pass = 0; pass < 7; ++pass)
            h.storedBytes += filteredRows(PNG_PASS_ROWS(h.height, pass), PNG_PASS_COLS(h.width, pass));
    } else {
        h.storedBytes = filteredRows(h.height, h.width);
    }
    c->height = h.height;
    h.hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    png_uint_32 resX = 0, resY = 0;
    int unit = 0;
    if (png_get_pHYs(png, info, &resX, &resY, &unit) && unit == PNG_RESOLUTION_METER) {
        h.xPixelsPerMeter = resX;
        h.yPixelsPerMeter = resY;
    }

    if (h.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_colorp plte = nullptr;
        int n = 0;
        if (!png_get_PLTE(png, info, &plte, &n) || n < 1 || n > 256)
            png_error(png, "PNG ohne gültige Farbpalette");
        h.paletteSize = n;
        png_bytep alpha = nullptr;
        int nAlpha = 0;
        if (h.hasTransparency)
            png_get_tRNS(png, info, &alpha, &nAlpha, nullptr);
        for (int i = 0; i < n; ++i) {
            h.palette[i][0] = plte[i].red;
            h.palette[i][1] = plte[i].green;
            h.palette[i][2] = plte[i].blue;
            // The tRNS chunk may be shorter than the palette. With 4 colours and 1 alpha value,
            // entries 1 to 3 become opaque.
            h.palette[i][3] = (alpha && i < nAlpha) ? alpha[i] : 255;
        }
        if (h.bitDepth < 8)
            png_set_packing(png);
    } else {
        if (h.bitDepth == 16)
            png_set_scale_16(png);
        // Packing leaves the samples at 0 and 1, where expansion would make them 0 and 255.
        if (h.colorType == PNG_COLOR_TYPE_GRAY && h.bitDepth == 1 && !h.hasTransparency)
            png_set_packing(png);
        else if (h.colorType == PNG_COLOR_TYPE_GRAY && h.bitDepth < 8)
            png_set_expand_gray_1_2_4_to_8(png);
        if (h.hasTransparency)
            png_set_tRNS_to_alpha(png);
        if (h.colorType & PNG_COLOR_MASK_COLOR)
            png_set_bgr(png);
    }
    if (h.interlaced)
        png_set_interlace_handling(png);
    // Must follow all the png_set calls above: from here on the info describes decoded rows. A
    // 16-bit RGBA picture 10 pixels wide goes from 80 to 40 bytes a row.
    png_read_update_info(png, info);
    h.channels = png_get_channels(png, info);
    h.rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool PngDecoder::readRows(uint8_t* rowBuffer, PngRowSink sink, void* context)
{
    PngReadContext* c = ctx_;
    // Armed anew in each method, because the frame of readHeader's setjmp is gone by now. Rows
    // already handed to the sink are not taken back on failure.
    if (setjmp(png_jmpbuf(c->png)))
        return false;
    for (uint32_t y = 0; y < c->height; ++y) {
        png_read_row(c->png, rowBuffer, nullptr);
        sink(context, y, rowBuffer);
    }
    return true;
}

bool PngDecoder::readImage(uint8_t** rows)
{
    PngReadContext* c = ctx_;
    if (setjmp(png_jmpbuf(c->png)))
        return false;
    png_read_image(c->png, rows);
    return true;
}

namespace {

struct PngWriteContext {
    ByteSink* out = nullptr;
    char* message = nullptr;
    std::size_t messageSize = 0;
};

extern "C" void writeErrorFn(png_structp png, png_const_charp text)
{
    auto* c = static_cast<PngWriteContext*>(png_get_error_ptr(png));
    copyMessage(c->message, c->messageSize, text);
    png_longjmp(png, 1);
}

extern "C" void writeFn(png_structp png, png_bytep data, png_size_t count)
{
    auto* c = static_cast<PngWriteContext*>(png_get_io_ptr(png));
    if (!c->out->write(data, count))
        png_error(png, "Schreibfehler");
}

// Given explicitly because libpng would replace a null flush function by its default, which treats
// the I/O pointer as a FILE.
extern "C" void flushFn(png_structp) {}

// The part that may be left by longjmp: only plain locals.
bool writeGuarded(png_structp png, png_infop info, PngWriteContext* c, const PngWriteParams& params,
                  PngRowSource source, void* context)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, c, writeFn, flushFn);
    png_set_compression_level(png, params.compressionLevel);
    png_set_IHDR(png, info, params.width, params.height, params.bitDepth, params.colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (params.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color plte[256];
        for (int i = 0; i < params.paletteSize; ++i) {
            plte[i].red = params.palette[i][0];
            plte[i].green = params.palette[i][1];
            plte[i].blue = params.palette[i][2];
        }
        png_set_PLTE(png, info, plte, params.paletteSize);
    }
    if (params.xPixelsPerMeter > 0 && params.yPixelsPerMeter > 0)
        png_set_pHYs(png, info, params.xPixelsPerMeter, params.yPixelsPerMeter, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    if (params.bgr)
        png_set_bgr(png);
    for (uint32_t y = 0; y < params.height; ++y)
        png_write_row(png, source(context, y));
    png_write_end(png, info);
    return true;
}

} // namespace

bool pngWriteImage(ByteSink& out, const PngWriteParams& params, PngRowSource source, void* context, char* message,
                   std::size_t messageSize)
{
    PngWriteContext c{&out, message, messageSize};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &c, writeErrorFn, warningFn);
    if (!png) {
        copyMessage(message, messageSize, "libpng: kein Speicher");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Both handles live in this frame, outside the one that is jumped to, so they are destroyed
    // after success and failure alike.
    bool ok = info && writeGuarded(png, info, &c, params, source, context);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return ok;
}
