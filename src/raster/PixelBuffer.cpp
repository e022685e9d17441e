/*
 * Gets zeroed memory by one of two routes: an anonymous mapping from 4 MiB (4u << 20 bytes) up,
 * calloc below that. The constructor notes the route in mapped_, and reset() relies on it to
 * choose between munmap and free, so pointer, size and flag have to move together.
 */
#include "raster/PixelBuffer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace {
// Below this size the heap is quicker than a fresh mapping.
constexpr std::size_t kMapThreshold = 4u << 20;
}

PixelBuffer::PixelBuffer(std::size_t size)
{
    if (size == 0)
        return;
    if (size >= kMapThreshold) {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return;
#ifdef MADV_HUGEPAGE
        // The advice is a hint; if the kernel declines it, the mapping still works with ordinary
        // pages, so the result is not checked.
        madvise(p, size, MADV_HUGEPAGE);
#endif
        data_ = static_cast<uint8_t*>(p);
        mapped_ = true;
    } else {
        data_ = static_cast<uint8_t*>(std::calloc(size, 1));
        if (!data_)
            return;
    }
    size_ = size;
}

PixelBuffer::~PixelBuffer() { reset(); }

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false))
{
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept
{
    if (this != &other) {
        reset();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

void PixelBuffer::reset()
{
    if (data_) {
        if (mapped_)
            munmap(data_, size_);
        else
            std::free(data_);
    }
    // With data_ null a second reset() frees nothing.
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}
