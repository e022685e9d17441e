#pragma once
// Owning, zero-filled memory for pixel rows. Large blocks come straight from the kernel as
// huge-page-advised anonymous mappings: they arrive zeroed and their first touch costs far less
// than that of ordinary heap memory, which matters for 100 MB scans.

#include <cstddef>
#include <cstdint>

class PixelBuffer {
public:
    PixelBuffer() = default;
    // Allocates `size` zero bytes; on failure the buffer stays empty (data() == nullptr).
    explicit PixelBuffer(std::size_t size);
    ~PixelBuffer();

    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return data_ == nullptr; }
    void reset();

private:
    uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};
