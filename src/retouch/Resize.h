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

// The fixed-point step of one direction: old size × 1024 div new size. A new column or memory row
// n takes the old one (n × step) shr 10, so what lay at old position p (a pixel edge, columns from
// the left, memory rows from the bottom) lies at p × 1024 / step in the new picture.
inline int64_t resizeStep(int32_t oldSize, int32_t newSize)
{
    return newSize > 0 ? (static_cast<int64_t>(oldSize) * 1024) / newSize : 0;
}
