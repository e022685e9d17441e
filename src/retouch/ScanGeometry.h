#pragma once
// What a scan tells about the sheet of paper on it: how far its printed lines and text rows are
// turned, where the sheet lies against the scanner bed, and the colour of that bed. Straightening
// turns the picture with the program's free rotation; cropping to the paper cuts it to the sheet.
// Works on pictures of 1, 4, 8 and 24 bits at any resolution; rows count from the top.

#include "ports/Rect.h"
#include "raster/Bitmap.h"

#include <cstdint>

// The largest skew that is measured, in degrees either way.
inline constexpr double kMaxMeasuredSkew = 5.0;
// A skew smaller than this (in degrees) counts as straight: the picture is not turned at all.
inline constexpr double kStraightEnough = 0.02;

// The angle in degrees by which the printed content of `picture` is turned counter-clockwise as
// the user sees it (negative: clockwise), measured from its horizontal strokes (ruled lines, box
// edges, text rows) to about a hundredth of a degree. Exactly 0 for a straight page, for a page
// without enough strokes and for a skew beyond kMaxMeasuredSkew that cannot be told.
double measureSkew(const Bitmap& picture);

// The colour of the scanner bed around the sheet, as the free rotation takes a fill (0x00BBGGRR): the
// colour the picture's outer border shows most.
uint32_t bedColour(const Bitmap& picture);

// The picture turned by -`skew` degrees (as measureSkew gives it) with the smooth free rotation,
// which keeps lines of one pixel whole, the uncovered corners filled with the bed colour. No pixels when `skew` is 0 or the new image cannot
// be made.
struct SkewTurn {
    long double angle = 0;   // degrees, positive
    int32_t direction = 0;   // as rotateByAngle takes it: 1 clockwise
};
SkewTurn turnStraightening(double skew);
Bitmap straightenPicture(const Bitmap& picture, double skew);

// The bounding box of the sheet of paper lying on a darker (or grey) scanner bed, to the pixel.
// The whole picture when no bed shows around a sheet, or when no sheet can be told from the bed.
Rect findPaper(const Bitmap& picture);
