#pragma once
// A picture kept for taking a step back: its information block, colour tables and pixel rows, the
// rows compressed with zlib in bands that are packed and unpacked in parallel. Unpacking gives the
// picture back byte for byte (padding included).

#include "raster/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class PackedPicture {
public:
    // Packs a copy of `picture`; the picture itself is not touched. Throws std::bad_alloc when the
    // memory for the packed rows cannot be had.
    static std::shared_ptr<const PackedPicture> pack(const Bitmap& picture);

    // The picture again; no pixels when its memory cannot be had (the caller keeps what it has).
    Bitmap unpack() const;

    bool hasPixels() const { return hasPixels_; }
    // Bytes this packed picture holds (rows and tables).
    std::size_t heldBytes() const { return heldBytes_; }

private:
    std::unique_ptr<BitmapInfo> info_;
    int32_t stride_ = 0;
    bool hasPalette_ = false;
    bool hasPixels_ = false;
    LogicalPalette logicalPalette_;
    int32_t rowsPerBand_ = 0;
    std::vector<std::vector<uint8_t>> bands_;   // bottom band first, as the rows lie in memory
    std::size_t heldBytes_ = 0;
};
