#pragma once
// Scaling an image to a new pixel size ("Größe verändern").

#include "raster/Bitmap.h"

#include <cstdint>

class ProgressSink;

// The image scaled to `newWidth` × `newHeight`. With the 10-bit fixed-point steps stepX = W × 1024 div
// newWidth and stepY = H × 1024 div newHeight, new column x takes old column (x × stepX) shr 10 and new
// memory row y old memory row (y × stepY) shr 10 (nearest neighbour, every depth). A 24-bit image
// enlarged in both directions with `interpolate` is interpolated bilinearly instead, with the weights
// 1023 − f and f and truncating shifts, so a plain area of 255 becomes 253. A two-colour (1-bit)
// image made smaller in either direction takes the darker colour wherever enough of the old pixels
// a new one covers have it, so that thin lines and tick marks stay. No pixels when the new image
// cannot be made. Progress over the new rows.
Bitmap resizeImage(const Bitmap& source, int32_t newWidth, int32_t newHeight, bool interpolate, ProgressSink* progress);

// The fixed-point step of one direction: old size × 1024 div new size. A new column or memory row
// n takes the old one (n × step) shr 10, so what lay at old position p (a pixel edge, columns from
// the left, memory rows from the bottom) lies at p × 1024 / step in the new picture.
inline int64_t resizeStep(int32_t oldSize, int32_t newSize)
{
    return newSize > 0 ? (static_cast<int64_t>(oldSize) * 1024) / newSize : 0;
}
