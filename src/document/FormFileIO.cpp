/*
 * Buffers bytes between the callers and a file descriptor or a block of memory. Input counts what
 * it hands out in `consumed_`, and the size given at construction minus that count bounds each
 * read. In file mode a 64 KiB buffer serves small reads and writes, while blocks at least that
 * large bypass it once the buffered bytes have gone first, which keeps the order. Output keeps its
 * first failure and ignores later writes to the file, so a caller may check once, after the final
 * flush().
 */
#include "document/FormFileIO.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <unistd.h>

// Numbers are copied byte for byte in memory order, so a big-endian build would read and write
// them reversed.
static_assert(std::endian::native == std::endian::little, "the form file is little-endian like this machine");

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

FormInput::FormInput(std::span<const uint8_t> bytes)
    : buf_(bytes.data()), end_(bytes.size()), size_(bytes.size())
{
}

FormInput::FormInput(int fd, uint64_t size)
    : fd_(fd), size_(size), storage_(kBufferSize)
{
    // Set in the body because `storage_` is declared after `buf_` and does not exist yet when
    // `buf_` is initialised. `pos_` and `end_` are both 0, so the first read finds an empty
    // buffer.
    buf_ = storage_.data();
}

// Overwrites the buffer from its start, so it may be called only when `pos_` has reached `end_`;
// `consumed_` stays as it is, because bytes count when they are handed out, not when they are
// fetched.
bool FormInput::refill()
{
    if (fd_ < 0 || remaining() == 0)
        return false;
    // Never asks for more than the stated size, so bytes appended to the file meanwhile stay out
    // and remaining() cannot wrap below zero.
    const std::size_t want = static_cast<std::size_t>(std::min<uint64_t>(storage_.size(), remaining()));
    for (;;) {
        const ssize_t got = ::read(fd_, storage_.data(), want);
        if (got < 0 && errno == EINTR)
            continue;
        // A result of 0 means the file ended before its stated size, which counts as a failure
        // like a read error.
        if (got <= 0)
            return false;
        pos_ = 0;
        end_ = static_cast<std::size_t>(got);
        return true;
    }
}

bool FormInput::read(void* dst, std::size_t n)
{
    // Tested before anything is copied, so a request that is too long consumes nothing.
    if (n > remaining())
        return false;
    auto* out = static_cast<uint8_t*>(dst);
    const std::size_t buffered = std::min(n, end_ - pos_);
    if (buffered > 0) {
        std::memcpy(out, buf_ + pos_, buffered);
        pos_ += buffered;
        consumed_ += buffered;
        out += buffered;
        n -= buffered;
    }
    if (n == 0)
        return true;
    // Memory input has no second source: its buffer is the whole input.
    if (fd_ < 0)
        return false;
    // The buffer is drained at this point, so reading past it skips nothing. With 100 bytes
    // buffered, a read of 70000 takes those 100 first and the other 69900 directly, as that is at
    // least 65536.
    if (n >= storage_.size()) {
        // A large block goes straight from the file into the caller's memory.
        while (n > 0) {
            const ssize_t got = ::read(fd_, out, n);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            out += got;
            n -= static_cast<std::size_t>(got);
            consumed_ += static_cast<uint64_t>(got);
        }
        return true;
    }
    while (n > 0) {
        if (pos_ == end_ && !refill())
            return false;
        const std::size_t part = std::min(n, end_ - pos_);
        std::memcpy(out, buf_ + pos_, part);
        pos_ += part;
        consumed_ += part;
        out += part;
        n -= part;
    }
    return true;
}

bool FormInput::readU8(uint8_t& v) { return read(&v, 1); }
bool FormInput::readI32(int32_t& v) { return read(&v, 4); }
bool FormInput::readU32(uint32_t& v) { return read(&v, 4); }
bool FormInput::readF64(double& v) { return read(&v, 8); }

bool FormInput::readCString(std::string& out, std::size_t maxLength)
{
    out.clear();
    for (;;) {
        if (pos_ == end_ && !refill())
            return false;
        const auto* start = buf_ + pos_;
        const std::size_t avail = end_ - pos_;
        const auto* zero = static_cast<const uint8_t*>(std::memchr(start, 0, avail));
        const std::size_t take = zero ? static_cast<std::size_t>(zero - start) : avail;
        // Checked before appending, so `out` never grows beyond `maxLength`: with a limit of 5,
        // five bytes and their zero pass, while four bytes already held plus two more fail.
        if (out.size() + take > maxLength)
            return false;
        out.append(reinterpret_cast<const char*>(start), take);
        pos_ += take;
        consumed_ += take;
        if (zero) {
            // The zero byte is consumed but not added to the text.
            ++pos_;
            ++consumed_;
            return true;
        }
    }
}

FormOutput::FormOutput(std::vector<uint8_t>& bytes) : memory_(&bytes) {}

FormOutput::FormOutput(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }

// Does not flush: in file mode the owner must call flush() first, or the bytes still in the buffer
// are lost.
FormOutput::~FormOutput() = default;

void FormOutput::writeFile(const uint8_t* src, std::size_t n)
{
    while (n > 0 && !failed_) {
        const ssize_t done = ::write(fd_, src, n);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            failed_ = true;
            // A write that returns 0 sets no errno, so ENOSPC stands in and error() still reports
            // a cause.
            error_ = done < 0 ? errno : ENOSPC;
            return;
        }
        src += done;
        n -= static_cast<std::size_t>(done);
    }
}

void FormOutput::write(const void* src, std::size_t n)
{
    const auto* in = static_cast<const uint8_t*>(src);
    if (memory_) {
        memory_->insert(memory_->end(), in, in + n);
        return;
    }
    if (failed_)
        return;
    if (buffer_.size() + n <= kBufferSize) {
        buffer_.insert(buffer_.end(), in, in + n);
        return;
    }
    // Older bytes must reach the file before this block. With 65000 bytes buffered, 1000 more
    // would exceed 65536, so the buffer is emptied and then holds just the 1000.
    flush();
    if (n >= kBufferSize)
        writeFile(in, n);
    else
        buffer_.insert(buffer_.end(), in, in + n);
}

void FormOutput::writeU8(uint8_t v) { write(&v, 1); }
void FormOutput::writeI32(int32_t v) { write(&v, 4); }
void FormOutput::writeU32(uint32_t v) { write(&v, 4); }
void FormOutput::writeF64(double v) { write(&v, 8); }

void FormOutput::writeCString(const std::string& s)
{
    // A zero character would end the text early and shift everything after it; it is left out.
    if (s.find('\0') == std::string::npos) {
        write(s.data(), s.size());
    } else {
        std::string clean = s;
        std::erase(clean, '\0');
        write(clean.data(), clean.size());
    }
    writeU8(0);
}

bool FormOutput::flush()
{
    if (fd_ >= 0 && !buffer_.empty()) {
        writeFile(buffer_.data(), buffer_.size());
        // Cleared after a failure too; `failed_` stays set, so the loss is still reported by each
        // later flush().
        buffer_.clear();
    }
    return !failed_;
}
