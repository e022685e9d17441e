#pragma once
// The drawing tests give a source as the drawing hands it to a device: a block of memory rows counted
// from the bottom of the picture. This turns such a block into the source rectangle drawBitmap takes
// (picture pixels, top row 0).

#include "ports/Rect.h"
#include "raster/Bitmap.h"

#include <cstdint>

inline Rect sourceFromBottom(const Bitmap& image, int32_t x, int32_t rowsBelow, int32_t width, int32_t height)
{
    const int32_t pictureHeight = bitmapHeight(image);
    return {x, pictureHeight - rowsBelow - height, x + width, pictureHeight - rowsBelow};
}
