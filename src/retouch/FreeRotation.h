#pragma once
// Turning an image by any angle ("Frei:" of the rotation dialog).

#include "raster/Bitmap.h"

#include <cstdint>

class ProgressSink;

// The image turned by `angle` degrees: counter-clockwise as the user sees it when `direction` is 0,
// clockwise when it is 1. Each new pixel takes the nearest old pixel (inverse mapping about the
// centres, computed in extended precision with halves rounded to even); pixels that no old pixel
// covers get `background` (a colour 0x00BBGGRR at 24 bits, a colour-table index otherwise). Rows count
// from the top of the picture. No pixels when the new image cannot be made. Progress over the new
// rows.
Bitmap rotateByAngle(const Bitmap& source, long double angle, int32_t direction, uint32_t background, ProgressSink* progress);

// The size rotateByAngle gives an image of `width` × `height` turned by `angle` degrees.
struct RotatedSize {
    int64_t width = 0;
    int64_t height = 0;
};
RotatedSize rotatedSize(int32_t width, int32_t height, long double angle, int32_t direction);
