#pragma once
// The colour depth as the batch tool's image command asks for it, in one word:
//
//   depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours]
//
// BITS is 1, 4, 8 or 24. Without further words a reduction does what "Farbtiefe verkleinern..."
// offers when it first opens: optimised palette, Floyd–Steinberg, Windows colours included.
// `standard` takes the standard palette, `nearest`, `halftone` and `fs` choose the mapping,
// `no-windows-colours` leaves the system colours out of an optimised 256-colour palette. Words the
// dialog would not let the user choose for BITS are refused. They apply only when the depth is
// lowered; raising is lossless, the same depth leaves the image alone.

#include "raster/Bitmap.h"
#include "retouch/ColourDepth.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ProgressSink;

struct DepthRequest {
    int bits = 8;
    DepthReductionSettings settings;
    friend bool operator==(const DepthRequest&, const DepthRequest&) = default;
};

// Nothing and an empty `error` when the word does not start with "depth:"; nothing and a message
// naming the word when it is malformed.
std::optional<DepthRequest> parseDepthRequest(std::string_view word, std::string& error);

// Converts `image` to the requested depth, the new image built first. False with a message when it
// could not be converted (an image of another depth than 1, 4, 8 or 24 bits, or no memory);
// `image` is then unchanged. `seed` draws the random entries of a raised palette.
bool applyDepthRequest(Bitmap& image, const DepthRequest& request, std::string& error,
                       ProgressSink* progress = nullptr, uint32_t seed = clockSeed());
