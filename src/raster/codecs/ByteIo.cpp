/*
 * Reads integers and blocks from a byte span with bounds checks, and writes bytes to memory or to
 * an open file. The integer helpers of both directions assemble or split bytes explicitly, so the
 * result does not depend on the machine's byte order, and they pass through read() or write().
 * Failures are remembered in failed_ and ok_, which lets callers do many steps and test once. The
 * file sink gathers small writes in a buffer that has to be flushed before the file position
 * changes.
 */
#include "raster/codecs/ByteIo.h"

#include <cstring>

#include <sys/types.h>

bool ByteSource::seek(std::size_t pos)
{
    // The position right at the end is allowed. A refused seek leaves the position where it was.
    if (pos > data_.size()) {
        failed_ = true;
        return false;
    }
    pos_ = pos;
    return true;
}

bool ByteSource::skip(std::size_t count)
{
    if (count > remaining()) {
        failed_ = true;
        // Moving to the end makes later reads of one byte or more fail too, instead of continuing
        // at a wrong place.
        pos_ = data_.size();
        return false;
    }
    pos_ += count;
    return true;
}

bool ByteSource::read(void* out, std::size_t count)
{
    if (count > remaining()) {
        failed_ = true;
        pos_ = data_.size();
        return false;
    }
    // An empty span may have a null pointer, which memcpy must not be given even for zero bytes.
    if (count)
        std::memcpy(out, data_.data() + pos_, count);
    pos_ += count;
    return true;
}

std::span<const uint8_t> ByteSource::take(std::size_t count)
{
    if (count > remaining()) {
        failed_ = true;
        pos_ = data_.size();
        return {};
    }
    auto s = data_.subspan(pos_, count);
    pos_ += count;
    return s;
}

uint8_t ByteSource::u8()
{
    // A failed read leaves the array untouched, so the zero set here is what the caller gets.
    uint8_t b[1] = {0};
    read(b, 1);
    return b[0];
}

uint16_t ByteSource::u16le()
{
    uint8_t b[2] = {0, 0};
    read(b, 2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t ByteSource::u32le()
{
    uint8_t b[4] = {0, 0, 0, 0};
    read(b, 4);
    // Each byte is widened to unsigned first; shifted as int, a high byte could run into the sign
    // bit.
    return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
}

uint16_t ByteSource::u16be()
{
    uint8_t b[2] = {0, 0};
    read(b, 2);
    return static_cast<uint16_t>((b[0] << 8) | b[1]);
}

uint32_t ByteSource::u32be()
{
    uint8_t b[4] = {0, 0, 0, 0};
    read(b, 4);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | uint32_t{b[3]};
}

bool ByteSink::u16le(uint16_t v)
{
    const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    return write(b, 2);
}

bool ByteSink::u32le(uint32_t v)
{
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    return write(b, 4);
}

bool ByteSink::u16be(uint16_t v)
{
    const uint8_t b[2] = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    return write(b, 2);
}

bool ByteSink::u32be(uint32_t v)
{
    const uint8_t b[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                          static_cast<uint8_t>(v)};
    return write(b, 4);
}

bool VectorSink::write(const void* data, std::size_t count)
{
    if (!ok_)
        return false;
    try {
        const auto* p = static_cast<const uint8_t*>(data);
        // A seek beyond the end only sets pos_; the gap is filled here.
        if (pos_ > bytes_.size())
            bytes_.resize(pos_, 0);
        // A write may straddle the end: at position 6 of 8 bytes, a write of 5 replaces 2 and
        // appends 3.
        const std::size_t overwrite = std::min(count, bytes_.size() - pos_);
        std::copy(p, p + overwrite, bytes_.begin() + static_cast<std::ptrdiff_t>(pos_));
        bytes_.insert(bytes_.end(), p + overwrite, p + count);
        pos_ += count;
    } catch (...) {
        // Running out of memory becomes a failed sink rather than an exception.
        ok_ = false;
    }
    return ok_;
}

bool VectorSink::seek(uint64_t pos)
{
    if (!ok_ || pos > SIZE_MAX)
        return false;
    pos_ = static_cast<std::size_t>(pos);
    return true;
}

namespace {
constexpr std::size_t kFileBufferSize = std::size_t{1} << 20;
}

// Bytes still buffered are written here, so the file must be open until then; the result is lost,
// which is why callers flush first.
FileSink::~FileSink() { flush(); }

bool FileSink::write(const void* data, std::size_t count)
{
    if (!ok_)
        return false;
    if (buffer_.capacity() < kFileBufferSize)
        buffer_.reserve(kFileBufferSize);
    if (buffer_.size() + count > kFileBufferSize) {
        if (!flush())
            return false;
        // Large blocks bypass the buffer. It was flushed just above, so the order of bytes in the
        // file is kept.
        if (count >= kFileBufferSize) {
            ok_ = std::fwrite(data, 1, count, file_) == count;
            pos_ += count;
            size_ = std::max(size_, pos_);
            return ok_;
        }
    }
    const auto* p = static_cast<const uint8_t*>(data);
    buffer_.insert(buffer_.end(), p, p + count);
    pos_ += count;
    return true;
}

bool FileSink::flush()
{
    if (ok_ && !buffer_.empty())
        ok_ = std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size();
    buffer_.clear();
    size_ = std::max(size_, pos_);
    return ok_;
}

bool FileSink::seek(uint64_t pos)
{
    // The buffered bytes belong to the old position and must reach the file before it moves.
    if (!flush())
        return false;
    if (pos > static_cast<uint64_t>(INT64_MAX) || fseeko(file_, static_cast<off_t>(pos), SEEK_SET) != 0) {
        ok_ = false;
        return false;
    }
    pos_ = pos;
    return true;
}
