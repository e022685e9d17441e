#pragma once
// Turning an image by any angle ("Frei:" of the rotation dialog).

#include "raster/dib.h"

#include <cstdint>

class ProgressSink;

// The image turned by `winkel` degrees: counter-clockwise as the user sees it when `richt` is 0,
// clockwise when it is 1. Each new pixel takes the nearest old pixel (inverse mapping about the
// centres, computed in extended precision with halves rounded to even); pixels that no old pixel
// covers get `col2` (a colour 0x00BBGGRR at 24 bits, a colour-table index otherwise). Rows count
// from the top of the picture. No pixels when the new image cannot be made. Progress over the new
// rows.
dib DibRotxxx(const dib& source, long double winkel, int32_t richt, uint32_t col2, ProgressSink* progress);

// The size DibRotxxx gives an image of `width` × `height` turned by `winkel` degrees.
struct RotatedSize {
    int64_t width = 0;
    int64_t height = 0;
};
RotatedSize rotatedSize(int32_t width, int32_t height, long double winkel, int32_t richt);
