#pragma once
// A picture as it comes back from a JPEG of some quality: blocks, ringing and blur, as a cheap scan.

#include "raster/codecs/ByteIo.h"
#include "raster/codecs/Codecs.h"

#include <span>
#include <utility>

// Replaces `picture` with its JPEG round trip; leaves it as it is if the codec fails.
inline void passThroughJpeg(Bitmap& picture, int quality)
{
    VectorSink sink;
    if (writeJpeg(picture, sink, quality, nullptr).status != CodecStatus::Ok)
        return;
    ByteSource source(std::span<const uint8_t>(sink.bytes()));
    DecodeResult read = readJpeg(source, nullptr);
    if (read.ok())
        picture = std::move(read.image);
}
