#pragma once
// Mirroring and quarter turns. Each builds a complete new image of the same depth and colour
// table; no pixels when it cannot be made. Directions are those the user sees: rows count from the
// top of the picture whatever the depth. Progress over the rows of the old image.

#include "raster/Bitmap.h"

class ProgressSink;

// "Horizontal spiegeln": left and right change places; pixel (x, y) comes from (W − 1 − x, y).
Bitmap flipHorizontally(const Bitmap& source, ProgressSink* progress);
// "Vertikal spiegeln": top and bottom change places (whole rows, padding included).
Bitmap flipVertically(const Bitmap& source, ProgressSink* progress);
// A quarter turn counter-clockwise: H × W, old pixel (x, y) goes to (y, W − 1 − x).
Bitmap rotateLeft(const Bitmap& source, ProgressSink* progress);
// A quarter turn clockwise: H × W, old pixel (x, y) goes to (H − 1 − y, x).
Bitmap rotateRight(const Bitmap& source, ProgressSink* progress);
// Half a turn: old pixel (x, y) goes to (W − 1 − x, H − 1 − y).
Bitmap rotate180(const Bitmap& source, ProgressSink* progress);
