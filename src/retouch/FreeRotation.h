#pragma once
// Turning an image by any angle ("Frei:" of the rotation dialog).

#include "raster/Bitmap.h"

#include <cstdint>

class ProgressSink;

// The image turned by `angle` degrees: counter-clockwise as the user sees it when `direction` is 0,
// clockwise when it is 1. Each new pixel takes the nearest old pixel (inverse mapping about the
// centres, computed in extended precision with halves rounded to even); pixels that no old pixel
// covers get the colour `background` (0x00BBGGRR), in a picture with a colour table its nearest entry.
// Rows count from the top of the picture. No pixels when the new image cannot be made. Progress over
// the new rows.
Bitmap rotateByAngle(const Bitmap& source, long double angle, int32_t direction, uint32_t background, ProgressSink* progress);

// The same turn (same size, same place for every pixel) with each new pixel blended from the four
// old pixels around the place it comes from (bilinear), so that no line of one pixel breaks up or
// vanishes, as it may when each new pixel takes the nearest old one. Places outside the old picture
// are `background`. A picture with a colour table gets the entry nearest to the blended colour; a
// two-colour picture the darker colour wherever the blend is at least `kInkShare` of the way from
// the lighter to the darker one, so that a thin line keeps at least one pixel across everywhere (it
// never spreads to less than half its darkness on both of two neighbours).
inline constexpr double kInkShare = 0.45;
Bitmap rotateByAngleSmoothly(const Bitmap& source, long double angle, int32_t direction, uint32_t background,
                             ProgressSink* progress);

// The size rotateByAngle gives an image of `width` × `height` turned by `angle` degrees.
struct RotatedSize {
    int64_t width = 0;
    int64_t height = 0;
};
RotatedSize rotatedSize(int32_t width, int32_t height, long double angle, int32_t direction);

// The colour of paper, which the corners a turn uncovers get: white.
inline constexpr uint32_t kPaperWhite = 0xFFFFFF;
