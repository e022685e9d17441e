/*
 * Runs libjpeg for a decoder that reads from memory and an encoder that writes to a ByteSink. A
 * JpegDecoder needs readHeader, then start, then readRows, each going on with the libjpeg state
 * kept in its JpegReadContext. When libjpeg meets an error, errorExit stores the text and jumps
 * back to the setjmp of the entry point that is running, which returns false. On the writing side
 * jpegWriteImage owns the state and writeGuarded does the work that may jump, so cleanup runs on
 * success and failure alike.
 */
#include "raster/codecs/JpegLib.h"

#include "raster/codecs/ByteIo.h"

#include <cstdio>
#include <csetjmp>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// pub has to stay first: libjpeg knows only that part, and errorExit casts its address back to the
// whole struct.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg relies on this never returning. The text is formatted before the jump, since message()
// or jpegWriteImage reads it afterwards.
extern "C" void errorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

extern "C" void outputMessage(j_common_ptr) {}

// Warnings pass, except the one that says the data ended early: a cut file is a failure, not a
// picture with a grey bottom.
extern "C" void emitMessage(j_common_ptr cinfo, int level)
{
    // At the end of the data libjpeg's memory source gives this warning, supplies an end marker of
    // its own and carries on, so decoding would otherwise seem to succeed.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        errorExit(cinfo);
    if (level < 0)
        ++cinfo->err->num_warnings;
}

// jpeg_std_error fills the whole table, so the three replacements have to come after it.
void initErrors(ErrorManager& err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.output_message = outputMessage;
    err.pub.emit_message = emitMessage;
    err.message[0] = '\0';
}

} // namespace

struct JpegReadContext {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    bool created = false;
    const uint8_t* data = nullptr;
    std::size_t size = 0;
};

JpegDecoder::JpegDecoder(const uint8_t* data, std::size_t size) : ctx_(new JpegReadContext)
{
    std::memset(&ctx_->cinfo, 0, sizeof ctx_->cinfo);
    // Only the pointer is kept, so the bytes have to outlive the decoder.
    ctx_->data = data;
    ctx_->size = size;
}

JpegDecoder::~JpegDecoder()
{
    if (ctx_->created)
        jpeg_destroy_decompress(&ctx_->cinfo);
    delete ctx_;
}

const char* JpegDecoder::message() const { return ctx_->err.message; }

bool JpegDecoder::readHeader(JpegHeader& h)
{
    JpegReadContext* c = ctx_;
    initErrors(c->err);
    c->cinfo.err = &c->err.pub;
    // Armed anew in readHeader, start and readRows, because a jump target is dead once the
    // function that set it returns. c is not changed after this point and so keeps its value
    // across the jump.
    if (setjmp(c->err.jump))
        return false;
    jpeg_create_decompress(&c->cinfo);
    c->created = true;
    jpeg_mem_src(&c->cinfo, c->data, static_cast<unsigned long>(c->size));
    jpeg_read_header(&c->cinfo, TRUE);
    switch (c->cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
        c->cinfo.out_color_space = JCS_GRAYSCALE;
        h.output = JpegOutput::Grey;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        c->cinfo.out_color_space = JCS_CMYK;
        h.output = JpegOutput::Cmyk;
        h.adobeInverted = c->cinfo.saw_Adobe_marker;
        break;
    default:
        c->cinfo.out_color_space = JCS_EXT_BGR;
        h.output = JpegOutput::Bgr;
        break;
    }
    // Without a JFIF marker the density fields keep the caller's values, which are zero in a fresh
    // JpegHeader.
    if (c->cinfo.saw_JFIF_marker) {
        h.densityUnit = c->cinfo.density_unit;
        h.xDensity = c->cinfo.X_density;
        h.yDensity = c->cinfo.Y_density;
    }
    h.width = c->cinfo.image_width;
    h.height = c->cinfo.image_height;
    if (h.width == 0 || h.height == 0 || h.width > 65535 || h.height > 65535) {
        std::snprintf(c->err.message, sizeof c->err.message, "Bildgröße %ux%u", h.width, h.height);
        return false;
    }
    return true;
}

bool JpegDecoder::start(std::size_t maxMemory)
{
    JpegReadContext* c = ctx_;
    if (!c->created)
        return false;
    if (setjmp(c->err.jump))
        return false;
    c->cinfo.mem->max_memory_to_use = static_cast<long>(maxMemory);
    jpeg_start_decompress(&c->cinfo);
    return true;
}

bool JpegDecoder::readRows(const JpegRowTarget& target)
{
    JpegReadContext* c = ctx_;
    if (setjmp(c->err.jump))
        return false;
    while (c->cinfo.output_scanline < c->cinfo.output_height) {
        const uint32_t y = c->cinfo.output_scanline;
        JSAMPROW row = target.rowFor(target.context, y);
        // Leaving early is still a failure: jpeg_finish_decompress raises an error when rows are
        // outstanding, and that jumps back to the setjmp above.
        if (jpeg_read_scanlines(&c->cinfo, &row, 1) != 1)
            break;
        target.rowDone(target.context, y);
    }
    jpeg_finish_decompress(&c->cinfo);
    return true;
}

namespace {

constexpr std::size_t kDestBufferSize = 64 * 1024;

struct Destination {
    jpeg_destination_mgr pub;
    ByteSink* out;
    JOCTET buffer[kDestBufferSize];
};

extern "C" void initDestination(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<Destination*>(cinfo->dest);
    d->pub.next_output_byte = d->buffer;
    d->pub.free_in_buffer = kDestBufferSize;
}

// libjpeg calls this when the buffer is full and expects all of it to be written, whatever
// free_in_buffer says.
extern "C" boolean emptyOutputBuffer(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<Destination*>(cinfo->dest);
    if (!d->out->write(d->buffer, kDestBufferSize))
        ERREXIT(cinfo, JERR_FILE_WRITE);
    d->pub.next_output_byte = d->buffer;
    d->pub.free_in_buffer = kDestBufferSize;
    return TRUE;
}

extern "C" void termDestination(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<Destination*>(cinfo->dest);
    // The last, partly filled buffer: with 65000 bytes free, 65536 - 65000 = 536 are written.
    const std::size_t used = kDestBufferSize - d->pub.free_in_buffer;
    if (used && !d->out->write(d->buffer, used))
        ERREXIT(cinfo, JERR_FILE_WRITE);
}

struct WriteState {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    Destination dest;
};

bool writeGuarded(WriteState* s, const JpegWriteParams& params, JpegRowSource source, void* context)
{
    if (setjmp(s->err.jump))
        return false;
    jpeg_compress_struct& ci = s->cinfo;
    jpeg_create_compress(&ci);
    s->dest.pub.init_destination = initDestination;
    s->dest.pub.empty_output_buffer = emptyOutputBuffer;
    s->dest.pub.term_destination = termDestination;
    // Set after jpeg_create_compress, which clears the struct and would wipe it.
    ci.dest = &s->dest.pub;
    ci.image_width = params.width;
    ci.image_height = params.height;
    ci.input_components = params.grey ? 1 : 3;
    ci.in_color_space = params.grey ? JCS_GRAYSCALE : (params.bgr ? JCS_EXT_BGR : JCS_RGB);
    // Needs in_color_space and resets quality and density, so it stands between them.
    jpeg_set_defaults(&ci);
    jpeg_set_quality(&ci, params.quality, TRUE);
    if (params.densityUnit > 0) {
        ci.density_unit = static_cast<UINT8>(params.densityUnit);
        ci.X_density = static_cast<UINT16>(params.xDensity);
        ci.Y_density = static_cast<UINT16>(params.yDensity);
    }
    jpeg_start_compress(&ci, TRUE);
    while (ci.next_scanline < ci.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(source(context, ci.next_scanline));
        jpeg_write_scanlines(&ci, &row, 1);
    }
    jpeg_finish_compress(&ci);
    return true;
}

} // namespace

bool jpegWriteImage(ByteSink& out, const JpegWriteParams& params, JpegRowSource source, void* context, char* message,
                    std::size_t messageSize)
{
    auto* s = new WriteState;
    std::memset(&s->cinfo, 0, sizeof s->cinfo);
    initErrors(s->err);
    s->cinfo.err = &s->err.pub;
    s->dest.out = &out;
    const bool ok = writeGuarded(s, params, source, context);
    if (!ok)
        std::snprintf(message, messageSize, "%s", s->err.message);
    jpeg_destroy_compress(&s->cinfo);   // harmless on a never-created (zeroed) struct
    delete s;
    return ok;
}
