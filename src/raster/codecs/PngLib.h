#pragma once
// libpng behind a plain interface. libpng reports errors by longjmp; this pair of files is the only
// place that calls setjmp for it, and the functions that do hold no C++ objects that would need
// destroying, so a jump skips nothing. Errors come back as false plus a message.

#include <cstddef>
#include <cstdint>

class ByteSink;

struct PngHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 0;      // as stored
    int colorType = 0;     // libpng's PNG_COLOR_TYPE_*
    bool interlaced = false;
    int paletteSize = 0;   // PLTE entries (palette images)
    uint8_t palette[256][4] = {};  // R, G, B, A (A = 255 without tRNS)
    bool hasTransparency = false;  // tRNS chunk present
    uint32_t xPixelsPerMeter = 0;
    uint32_t yPixelsPerMeter = 0;
    // After the transformations chosen by pngReadHeader: bytes per pixel in a decoded row:
    // 1 (index or grey), 2 (grey, alpha), 3 (B, G, R) or 4 (B, G, R, A).
    int channels = 0;
    std::size_t rowBytes = 0;
    uint64_t storedBytes = 0;   // the file's image data once inflated: filtered rows of every pass
};

// Receives decoded rows in file order (0 = top), pass by pass for interlaced images.
using PngRowSink = void (*)(void* context, uint32_t y, const uint8_t* row);

struct PngReadContext;

// A decoder over a span of bytes. `message` holds the reason after a failure.
class PngDecoder {
public:
    PngDecoder(const uint8_t* data, std::size_t size);
    ~PngDecoder();
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    // Reads the header and sets up the transformations: palette images keep their indices (one
    // byte each), 1-bit grey without transparency keeps one byte 0/1 per pixel, other grey becomes
    // 8 bits, colour becomes B, G, R; transparency becomes an alpha channel; 16 bits are scaled to 8.
    bool readHeader(PngHeader& header);
    // Non-interlaced images: one row at a time into `rowBuffer` (header.rowBytes), handed to `sink`.
    bool readRows(uint8_t* rowBuffer, PngRowSink sink, void* context);
    // Interlaced images: the whole picture into `rows` (height pointers to rowBytes each).
    bool readImage(uint8_t** rows);
    const char* message() const;

private:
    PngReadContext* ctx_;
};

struct PngWriteParams {
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 8;
    int colorType = 0;          // PNG_COLOR_TYPE_PALETTE, _GRAY or _RGB
    int paletteSize = 0;
    uint8_t palette[256][3] = {};
    bool bgr = false;           // rows are B, G, R
    int compressionLevel = 6;
    uint32_t xPixelsPerMeter = 0;
    uint32_t yPixelsPerMeter = 0;
};

// Supplies row y (0 = top) in the layout the parameters describe: packed indices or grey, or three bytes a pixel.
using PngRowSource = const uint8_t* (*)(void* context, uint32_t y);

// Writes a whole image; false plus a message (into `message`, `messageSize` bytes) on failure.
bool pngWriteImage(ByteSink& out, const PngWriteParams& params, PngRowSource source, void* context, char* message,
                   std::size_t messageSize);
