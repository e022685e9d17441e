#pragma once
// Mirroring and quarter turns. Each builds a complete new image of the same depth and colour
// table; no pixels when it cannot be made. Directions are those the user sees: rows count from the
// top of the picture whatever the depth. Progress over the rows of the old image.

#include "raster/dib.h"

class ProgressSink;

// "Horizontal spiegeln": left and right change places; pixel (x, y) comes from (W − 1 − x, y).
dib FlipH(const dib& source, ProgressSink* progress);
// "Vertikal spiegeln": top and bottom change places (whole rows, padding included).
dib FlipV(const dib& source, ProgressSink* progress);
// A quarter turn counter-clockwise: H × W, old pixel (x, y) goes to (y, W − 1 − x).
dib RotLeft(const dib& source, ProgressSink* progress);
// A quarter turn clockwise: H × W, old pixel (x, y) goes to (H − 1 − y, x).
dib RotRight(const dib& source, ProgressSink* progress);
// Half a turn: old pixel (x, y) goes to (W − 1 − x, H − 1 − y).
dib Rot180(const dib& source, ProgressSink* progress);
