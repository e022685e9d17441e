#pragma once
// The scaler of reduced views: every destination pixel shows the mean colour of the source pixels
// it covers, so that a thin line of a scan drawn smaller stays visible as a lighter line instead of
// dropping out between the sampled rows and columns. 1-bit pictures come out in the grey levels (the
// mixed colours) between their two colours, palette pictures in the mean of their entries' colours,
// true-colour pictures in the mean of their colours.

#include "ports/DeviceContext.h"
#include "raster/Bitmap.h"

#include <cstdint>

// The part of a destination that is wanted: columns c0 .. c1 - 1 and rows r0 .. r1 - 1, counted
// within the destination.
struct DestWindow {
    int32_t c0, c1, r0, r1;
};

// Draws the source block (left, top counted from the top of the picture, sourceWidth x
// sourceHeight; it must lie inside the picture) into the destination (x, y, width, height) on `dc`
// as finished 32-bit rows. Destination column ii covers the source columns from
// left + sourceWidth * ii div width up to (not including) the first column of ii + 1, at least one;
// rows likewise. So every source pixel counts in exactly one destination pixel of a reduction, and
// an axis that is enlarged takes the column (row) the nearest-neighbour rule takes. Only the
// destination pixels inside `window` are built and drawn, each as the whole destination has it.
// Takes 1-, 4-, 8- and 24-bit pictures; returns false, drawing nothing, for other depths or when
// memory runs out.
bool drawAveraged(DeviceContext& dc, int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& image,
                  int32_t left, int32_t top, int32_t sourceWidth, int32_t sourceHeight, DestWindow window);
