#pragma once
// Turns the frames a scanner delivers into one `Bitmap`: lineart becomes 1 bit (black 0, white 1),
// grey 8 bits with a grey colour table, colour 24 bits. 16-bit samples keep their upper 8 bits;
// the red, green and blue frames of a three-pass scanner are joined into one colour image.
// Rows arrive top first and may come in pieces of any size.

#include "raster/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ScanFrameKind { Gray, Rgb, Red, Green, Blue };

struct ScanFrameFormat {
    ScanFrameKind kind = ScanFrameKind::Gray;
    bool lastFrame = true;
    int32_t bytesPerLine = 0;
    int32_t pixelsPerLine = 0;
    int32_t lines = -1;   // -1: not known before the end (hand scanners)
    int32_t depth = 8;    // bits per sample: 1, 8 or 16
};

enum class AssemblyError { None, Unsupported, TooLarge, OutOfMemory, NoData };

class FrameAssembler {
public:
    // `dpi` goes into the image header (0: unknown).
    explicit FrameAssembler(int32_t dpi = 0) : dpi_(dpi) {}

    // Starts a frame; false when its format cannot be taken (see error()).
    bool beginFrame(const ScanFrameFormat& format);
    // Appends bytes of the current frame.
    bool addBytes(const uint8_t* data, std::size_t size);
    // Ends the current frame. Missing rows at its end stay white.
    bool endFrame();
    // True after a frame that was announced as the last one.
    bool complete() const { return complete_; }
    // The finished image: cut to the rows that really arrived. No pixels on failure.
    Bitmap finish();

    AssemblyError error() const { return error_; }
    // Bytes expected for the whole image (0 when unknown) and bytes taken so far, for progress.
    int64_t expectedBytes() const { return expectedBytes_; }
    int64_t receivedBytes() const { return receivedBytes_; }

private:
    bool fail(AssemblyError e);
    bool allocate(int32_t height);
    void storeRow(const uint8_t* src, int32_t row);
    bool flushBufferedRows();

    int32_t dpi_;
    ScanFrameFormat format_;
    bool inFrame_ = false;
    bool complete_ = false;
    bool colour_ = false;        // the image is 24 bits
    int32_t width_ = 0;
    int32_t height_ = 0;         // rows allocated in image_; 0 while unknown
    int32_t maxRows_ = 0;        // most rows seen in any frame
    int32_t rowInFrame_ = 0;
    std::vector<uint8_t> partialRow_;
    std::vector<uint8_t> bufferedRows_;   // frames of unknown length, kept until their end
    std::vector<std::vector<uint8_t>> bufferedFrames_;
    std::vector<ScanFrameFormat> bufferedFormats_;
    Bitmap image_;
    AssemblyError error_ = AssemblyError::None;
    int64_t expectedBytes_ = 0;
    int64_t receivedBytes_ = 0;
    int framesSeen_ = 0;
};
