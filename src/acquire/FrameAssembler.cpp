/*
 * Collects the bytes of one or more scanner frames into rows and writes them into a single bitmap.
 * The calls go `beginFrame`, `addBytes` as often as data comes, `endFrame`, then the next frame or
 * `finish`. When the first frame announces its height, the bitmap is allocated at once and
 * complete rows go straight into it. Otherwise they wait in buffers until `finish`, when the
 * largest row count gives the height. The first error sticks: it drops the image, and later calls
 * fail.
 */
#include "acquire/FrameAssembler.h"

#include "raster/ImageLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

int samplesPerPixel(ScanFrameKind kind) { return kind == ScanFrameKind::Rgb ? 3 : 1; }

bool isSinglePass(ScanFrameKind kind) { return kind == ScanFrameKind::Gray || kind == ScanFrameKind::Rgb; }

// Byte offset of a colour channel in a 24-bit pixel (blue, green, red).
int channelOffset(ScanFrameKind kind)
{
    switch (kind) {
    case ScanFrameKind::Red:
        return 2;
    case ScanFrameKind::Green:
        return 1;
    default:
        return 0;
    }
}

// Sample `i` of a row as 8 bits. A set bit of a 1-bit sample is black.
inline uint8_t sample(const uint8_t* src, int64_t i, int depth)
{
    switch (depth) {
    case 1:
        // The leftmost pixel is the highest bit: pixel 10 lies in byte 1 (10 >> 3) and is shifted
        // down by 5 (7 - 2).
        return ((src[i >> 3] >> (7 - (i & 7))) & 1) ? 0 : 255;
    case 16: {
        uint16_t v;
        std::memcpy(&v, src + 2 * i, 2); // native byte order
        // Cuts and does not round: 0x12FF becomes 0x12.
        return static_cast<uint8_t>(v >> 8);
    }
    default:
        return src[i];
    }
}

} // namespace

// Returns false so that callers can end with `return fail(...)`. `error_` is never cleared, so an
// assembler that failed cannot be used for another image.
bool FrameAssembler::fail(AssemblyError e)
{
    error_ = e;
    image_ = Bitmap{};
    bufferedRows_.clear();
    bufferedFrames_.clear();
    return false;
}

bool FrameAssembler::beginFrame(const ScanFrameFormat& f)
{
    if (error_ != AssemblyError::None)
        return false;
    if (inFrame_ || complete_)
        return fail(AssemblyError::Unsupported);
    if (f.depth != 1 && f.depth != 8 && f.depth != 16)
        return fail(AssemblyError::Unsupported);
    // A height of -1 passes as unknown, anything lower is refused. A width of 0 reports NoData.
    if (f.pixelsPerLine <= 0 || f.bytesPerLine <= 0 || f.lines < -1)
        return fail(f.lines == 0 || f.pixelsPerLine == 0 ? AssemblyError::NoData : AssemblyError::Unsupported);
    // The smallest row that holds all samples, rounded up to whole bytes: 13 lineart pixels need
    // (13 + 7) / 8 = 2 bytes, 100 Rgb pixels of 16 bits need 600. Longer rows are accepted and
    // their padding is ignored; a shorter one would make `storeRow` read past its end.
    const int64_t needed = (int64_t{f.pixelsPerLine} * samplesPerPixel(f.kind) * f.depth + 7) / 8;
    if (f.bytesPerLine < needed)
        return fail(AssemblyError::Unsupported);
    if (f.pixelsPerLine > kMaxImageSide || f.lines > kMaxImageSide)
        return fail(AssemblyError::TooLarge);

    // The first frame fixes width and colour for the whole image; later frames have to fit them.
    if (framesSeen_ == 0) {
        colour_ = f.kind != ScanFrameKind::Gray;
        width_ = f.pixelsPerLine;
        // A single colour pass is a third of the data: 1000 bytes by 200 lines give 600000
        // expected bytes.
        if (f.lines > 0)
            expectedBytes_ = int64_t{f.bytesPerLine} * f.lines * (isSinglePass(f.kind) ? 1 : 3);
    } else {
        // Only the colour frames of a three-pass scanner follow one another.
        if (isSinglePass(f.kind) || isSinglePass(format_.kind) || f.pixelsPerLine != width_)
            return fail(AssemblyError::Unsupported);
    }
    ++framesSeen_;
    format_ = f;
    inFrame_ = true;
    rowInFrame_ = 0;
    partialRow_.clear();
    partialRow_.reserve(static_cast<std::size_t>(f.bytesPerLine));
    bufferedRows_.clear();
    // Later colour frames share the bitmap of the first. If an earlier frame is still buffered,
    // this one is buffered too, even with a known height, and `finish` allocates for all of them.
    if (f.lines > 0 && !image_.hasPixels() && bufferedFrames_.empty())
        return allocate(f.lines);
    return true;
}

bool FrameAssembler::allocate(int32_t height)
{
    const int bits = colour_ ? 24 : (format_.depth == 1 ? 1 : 8);
    const int64_t rowBytes = bitmapRowBytes(width_, bits);
    if (height > kMaxImageSide || rowBytes <= 0 || rowBytes * height > kMaxImageBytes)
        return fail(AssemblyError::TooLarge);
    image_ = makeBitmap(width_, height, bits, nullptr, 0);
    if (!image_.hasPixels())
        return fail(AssemblyError::OutOfMemory);
    height_ = height;
    if (bits == 8) {
        // Entry i is grey level i, so a sample can be stored directly as a palette index.
        for (int i = 0; i < 256; ++i)
            setPaletteEntry(image_, i, static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i));
    }
    if (dpi_ > 0) {
        // Dots per inch to pixels per metre: 300 / 0.0254 rounds to 11811.
        const auto ppm = static_cast<int32_t>(std::lround(dpi_ / 0.0254));
        image_.info->bmiHeader.biXPelsPerMeter = ppm;
        image_.info->bmiHeader.biYPelsPerMeter = ppm;
    }
    // White until rows arrive; the padding after the last pixel stays zero.
    const std::size_t pixelBytes = static_cast<std::size_t>((int64_t{width_} * bits + 7) / 8);
    for (int32_t r = 0; r < height_; ++r) {
        std::memset(image_.row(r), 0xFF, pixelBytes);
        // With a width of 13 the last byte holds 5 pixels and becomes 0xFF << 3, cut to 0xF8.
        if (bits == 1 && (width_ & 7))
            image_.row(r)[pixelBytes - 1] = static_cast<uint8_t>(0xFF << (8 - (width_ & 7)));
    }
    return true;
}

// Converts one arrived row, counted from the top, using the layout in `format_`.
void FrameAssembler::storeRow(const uint8_t* src, int32_t row)
{
    // Drops rows beyond the allocated height, which occur when a frame delivers more than was
    // announced.
    if (row < 0 || row >= height_)
        return;
    // Bitmap rows count from the bottom: in an image of 100 rows, the first row to arrive goes to
    // index 99.
    uint8_t* dst = image_.row(height_ - 1 - row);
    const ScanFrameFormat& f = format_;
    const int32_t w = width_;
    if (!colour_) {
        if (f.depth == 1) {
            // A set bit is black in the scanner's data but white in the bitmap, hence the
            // inversion. It also flips the padding bits, so the mask below clears them.
            const int32_t bytes = (w + 7) / 8;
            for (int32_t i = 0; i < bytes; ++i)
                dst[i] = static_cast<uint8_t>(~src[i]);
            if (w & 7)
                dst[bytes - 1] &= static_cast<uint8_t>(0xFF << (8 - (w & 7)));
        } else if (f.depth == 8) {
            std::memcpy(dst, src, static_cast<std::size_t>(w));
        } else {
            for (int32_t x = 0; x < w; ++x)
                dst[x] = sample(src, x, 16);
        }
        return;
    }
    if (f.kind == ScanFrameKind::Rgb) {
        if (f.depth == 8) {
            for (int32_t x = 0; x < w; ++x) {
                // The scanner sends red, green, blue; the bitmap stores blue, green, red.
                dst[3 * x] = src[3 * x + 2];
                dst[3 * x + 1] = src[3 * x + 1];
                dst[3 * x + 2] = src[3 * x];
            }
        } else {
            for (int32_t x = 0; x < w; ++x) {
                dst[3 * x] = sample(src, 3 * int64_t{x} + 2, f.depth);
                dst[3 * x + 1] = sample(src, 3 * int64_t{x} + 1, f.depth);
                dst[3 * x + 2] = sample(src, 3 * int64_t{x}, f.depth);
            }
        }
        return;
    }
    // Writes one byte of each pixel. The other two keep the white fill until their own frames
    // arrive.
    const int c = channelOffset(f.kind);
    for (int32_t x = 0; x < w; ++x)
        dst[3 * x + c] = sample(src, x, f.depth);
}

bool FrameAssembler::addBytes(const uint8_t* data, std::size_t size)
{
    if (error_ != AssemblyError::None || !inFrame_)
        return false;
    receivedBytes_ += static_cast<int64_t>(size);
    const auto bpl = static_cast<std::size_t>(format_.bytesPerLine);
    while (size > 0) {
        // `partialRow_` is always shorter than a row here, so each pass takes at least one byte.
        // With rows of 4 bytes, a call with 10 stores two rows and leaves 2 bytes for the next
        // call.
        const std::size_t take = std::min(size, bpl - partialRow_.size());
        partialRow_.insert(partialRow_.end(), data, data + take);
        data += take;
        size -= take;
        if (partialRow_.size() < bpl)
            break;
        if (format_.lines < 0 || !image_.hasPixels()) {
            // Buffered rows have no allocated bitmap that bounds them, so the limits are checked
            // as the buffer grows.
            if (int64_t(bufferedRows_.size()) + int64_t(bpl) > kMaxImageBytes * 2 || rowInFrame_ >= kMaxImageSide)
                return fail(AssemblyError::TooLarge);
            bufferedRows_.insert(bufferedRows_.end(), partialRow_.begin(), partialRow_.end());
        } else {
            storeRow(partialRow_.data(), rowInFrame_);
        }
        ++rowInFrame_;
        partialRow_.clear();
    }
    return true;
}

bool FrameAssembler::endFrame()
{
    if (error_ != AssemblyError::None || !inFrame_)
        return false;
    inFrame_ = false;
    // A frame's rows count towards the image height only from here on, so `finish` needs
    // `endFrame` first. An incomplete last row is neither counted nor stored.
    maxRows_ = std::max(maxRows_, rowInFrame_);
    if (format_.lines < 0 || !image_.hasPixels()) {
        ScanFrameFormat f = format_;
        // The real row count replaces the announced one, because `flushBufferedRows` loops up to
        // `lines`.
        f.lines = rowInFrame_;
        bufferedFormats_.push_back(f);
        bufferedFrames_.push_back(std::move(bufferedRows_));
        bufferedRows_.clear();
    }
    if (format_.lastFrame)
        complete_ = true;
    return true;
}

bool FrameAssembler::flushBufferedRows()
{
    if (bufferedFrames_.empty())
        return true;
    if (!image_.hasPixels() && !allocate(maxRows_))
        return false;
    // `storeRow` takes the layout from `format_`, so each buffered frame's own format is put there
    // for its rows and the current one is restored afterwards.
    const ScanFrameFormat keep = format_;
    for (std::size_t i = 0; i < bufferedFrames_.size(); ++i) {
        format_ = bufferedFormats_[i];
        const std::vector<uint8_t>& rows = bufferedFrames_[i];
        for (int32_t r = 0; r < format_.lines; ++r)
            storeRow(rows.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(format_.bytesPerLine), r);
    }
    format_ = keep;
    bufferedFrames_.clear();
    bufferedFormats_.clear();
    return true;
}

Bitmap FrameAssembler::finish()
{
    if (error_ != AssemblyError::None)
        return Bitmap{};
    if (maxRows_ <= 0) {
        fail(AssemblyError::NoData);
        return Bitmap{};
    }
    if (!flushBufferedRows())
        return Bitmap{};
    if (maxRows_ < height_) {
        // Fewer rows than announced: keep the rows that came (the top of the picture).
        Bitmap cut = makeBitmap(width_, maxRows_, bitmapBitsPerPixel(image_), image_.info.get(), image_.hasPalette ? 256 : 0);
        if (!cut.hasPixels()) {
            fail(AssemblyError::OutOfMemory);
            return Bitmap{};
        }
        cut.info->bmiHeader.biXPelsPerMeter = image_.info->bmiHeader.biXPelsPerMeter;
        cut.info->bmiHeader.biYPelsPerMeter = image_.info->bmiHeader.biYPelsPerMeter;
        // The top of the picture lies at the highest indices: with 60 of 100 rows, indices 40 to
        // 99 are copied. One block copy is enough because width and bit depth are the same.
        std::memcpy(cut.pixelData, image_.row(height_ - maxRows_),
                    static_cast<std::size_t>(cut.stride) * static_cast<std::size_t>(maxRows_));
        image_ = std::move(cut);
        height_ = maxRows_;
    }
    // A member is not moved by a plain `return`. The pixels leave the assembler, so `finish`
    // serves for one call.
    return std::move(image_);
}
