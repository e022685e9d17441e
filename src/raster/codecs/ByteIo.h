#pragma once
// Where the codecs read from and write to: a span of bytes that is read with bounds checks, and a
// sink that takes bytes (into memory or into an open file). Codecs never open files by name.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

// Reads a span of bytes front to back. Every read checks that the bytes are there; a read past the
// end returns false (or 0 from the small-integer helpers) and sets the failed flag, which stays set.
class ByteSource {
public:
    ByteSource() = default;
    explicit ByteSource(std::span<const uint8_t> bytes) : data_(bytes) {}

    std::size_t size() const { return data_.size(); }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool failed() const { return failed_; }
    std::span<const uint8_t> bytes() const { return data_; }
    const uint8_t* current() const { return data_.data() + pos_; }

    // Moves to an absolute position; false (and failed) beyond the end.
    bool seek(std::size_t pos);
    bool skip(std::size_t count);
    bool read(void* out, std::size_t count);
    // The next `count` bytes without copying them; empty span (and failed) when they are not there.
    std::span<const uint8_t> take(std::size_t count);

    uint8_t u8();
    uint16_t u16le();
    uint32_t u32le();
    uint16_t u16be();
    uint32_t u32be();

private:
    std::span<const uint8_t> data_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Takes bytes. A sink that could not write remembers it; codecs check `ok()` at the end.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool write(const void* data, std::size_t count) = 0;
    virtual bool ok() const = 0;
    // Where the next byte goes, and moving there (for formats that patch offsets, like TIFF).
    // A seek beyond the end fills the gap with zeros when the next byte is written.
    virtual uint64_t tell() const = 0;
    virtual bool seek(uint64_t pos) = 0;
    // The number of bytes the sink holds.
    virtual uint64_t size() const = 0;

    bool u8(uint8_t v) { return write(&v, 1); }
    bool u16le(uint16_t v);
    bool u32le(uint32_t v);
    bool u16be(uint16_t v);
    bool u32be(uint32_t v);
};

// Collects the bytes in memory.
class VectorSink final : public ByteSink {
public:
    bool write(const void* data, std::size_t count) override;
    bool ok() const override { return ok_; }
    uint64_t tell() const override { return pos_; }
    bool seek(uint64_t pos) override;
    uint64_t size() const override { return bytes_.size(); }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// Writes to a file the caller has opened (and closes). Buffered; `flush()` before closing.
class FileSink final : public ByteSink {
public:
    explicit FileSink(std::FILE* file) : file_(file) {}
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    bool write(const void* data, std::size_t count) override;
    bool ok() const override { return ok_; }
    uint64_t tell() const override { return pos_; }
    bool seek(uint64_t pos) override;
    uint64_t size() const override { return std::max(size_, pos_); }
    bool flush();

private:
    std::FILE* file_;
    std::vector<uint8_t> buffer_;   // bytes for the file at pos_ - buffer_.size()
    uint64_t pos_ = 0;
    uint64_t size_ = 0;             // bytes in the file
    bool ok_ = true;
};
