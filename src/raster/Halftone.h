#pragma once
// Halftoning for palette displays: a true-colour image turned into an 8-bit image with its own
// colour table (a 6 x 6 x 6 colour cube and a grey ramp), by ordered dithering so that areas keep
// their mean colour and nothing moves between rows.

#include "raster/Bitmap.h"

#include <cstdint>

// Colour-table entries of the halftone images: 216 cube colours (index r*36 + g*6 + b, each step
// 51) and 40 greys between the cube's own greys.
inline constexpr int kHalftoneCubeSteps = 6;

// An 8-bit halftoned copy of the same size. Takes images of any depth (1, 4 and 8 bits through
// their colour table); the result has no pixels when the image has none or memory runs out.
Bitmap halftoneCopy(const Bitmap& source);

// The same, scaled to width x height in the same pass (nearest neighbour: destination column x
// takes source column x * W / width, memory row y takes source memory row y * H / height).
Bitmap halftoneScaledCopy(const Bitmap& source, int32_t width, int32_t height);
