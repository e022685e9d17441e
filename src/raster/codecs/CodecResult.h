#pragma once
// What a codec returns: the image (or nothing) and, on failure, why.

#include "raster/Bitmap.h"

#include <string>
#include <utility>

enum class CodecStatus {
    Ok,
    UnknownFormat,     // not a picture format the library reads
    Truncated,         // the data ends before the picture does
    Damaged,           // counts, sizes or codes that do not fit together
    Unsupported,       // a valid variant of the format that the library does not read
    TooLarge,          // beyond the library's largest image
    OutOfMemory,
    EmptyImage,        // asked to write an image without pixels
    UnknownSaveFormat, // a format number outside the save table
    WriteFailed,       // the sink (disk) did not take the bytes
    FileNotReadable,
    NotAFile,          // a folder, a device, a named pipe or a socket: refused without reading
    FileNotWritable,
};

struct DecodeResult {
    Bitmap image;
    CodecStatus status = CodecStatus::Ok;
    std::string detail;   // optional, e.g. the message of a codec library

    bool ok() const { return status == CodecStatus::Ok && image.hasPixels(); }
};

struct EncodeResult {
    CodecStatus status = CodecStatus::Ok;
    std::string detail;

    bool ok() const { return status == CodecStatus::Ok; }
    explicit operator bool() const { return ok(); }
};

inline DecodeResult decodeFailure(CodecStatus status, std::string detail = {})
{
    DecodeResult r;
    r.status = status;
    r.detail = std::move(detail);
    return r;
}

inline EncodeResult encodeFailure(CodecStatus status, std::string detail = {})
{
    return EncodeResult{status, std::move(detail)};
}
