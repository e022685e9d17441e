#pragma once
// Floyd–Steinberg error diffusion: every pixel becomes the nearest entry of the target's palette,
// and what it missed by is passed on to the neighbours not yet done (7/16 to the next pixel of the
// row, 1/16, 5/16 and 3/16 to the pixels ahead, below and behind in the row beneath). Rows run from
// the top of the picture, the top row left to right and the directions alternating, so the error
// flows downwards as the user sees the picture.

#include "raster/Bitmap.h"

class ProgressSink;

// Fills every pixel of `target` (1, 4 or 8 bits, already made with the size of `image` and its final
// palette) from `image` (1, 4, 8 or 24 bits). Does nothing when either has no pixels or the sizes
// differ. Progress per row.
void ditherFloydSteinberg(const Bitmap& image, Bitmap& target, ProgressSink* progress = nullptr);
