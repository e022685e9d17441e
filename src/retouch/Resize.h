#pragma once
// Scaling an image to a new pixel size ("Größe verändern").

#include "raster/dib.h"

#include <cstdint>

class ProgressSink;

// The image scaled to `breit` × `hoch`. With the 10-bit fixed-point steps scalex = W × 1024 div
// breit and scaley = H × 1024 div hoch, new column x takes old column (x × scalex) shr 10 and new
// memory row y old memory row (y × scaley) shr 10 (nearest neighbour, every depth). A 24-bit image
// enlarged in both directions with `interpol` is interpolated bilinearly instead, with the weights
// 1023 − f and f and truncating shifts, so a plain area of 255 becomes 253. No pixels when the
// new image cannot be made. Progress over the new rows.
dib Resize(const dib& source, int32_t breit, int32_t hoch, bool interpol, ProgressSink* progress);
