#pragma once
// Putting an image, or a part of it, onto a screen, a printer or a bitmap. Every view and the
// printout draw images through drawBitmap.

#include "ports/Dialogs.h"
#include "ports/DeviceContext.h"
#include "raster/Bitmap.h"

#include <cstdint>

// Draws the source rectangle (xx1, yy1, xx2, yy2) of `image` into the destination (x1, y1, x2, y2).
// The source y `yy1` counts rows from the bottom of the picture (memory order); to draw the top
// part of a picture pass yy1 = height - top - yy2. A source reaching beyond the image is clipped,
// shrinking the destination in proportion. With `halftone`, a true-colour image on a screen of 8 bits or
// fewer is drawn through a halftoned copy. Otherwise a destination smaller than the source in
// either direction shows the mean colour of the pixels each destination pixel covers
// (AveragingScaler.h), on every device except a printer that scales pictures on output; drawn one
// to one or enlarged, each pixel is the nearest source pixel. `aktiv` and `lpp` are kept for the
// callers and have no effect. Messages go to `dialogs`; they appear only when a device refuses every
// way of drawing.
void drawBitmap(DeviceContext& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Bitmap& image, int32_t xx1,
             int32_t yy1, int32_t xx2, int32_t yy2, bool halftone, RasterOp mode, bool aktiv, const void* lpp,
             Dialogs& dialogs);

// drawBitmap where only the part of the destination inside `window` (device pixels) is wanted, as for
// a view showing a small part of a large zoomed picture. On a screen, the pixels drawn there are
// exactly those drawBitmap draws and no other rows or columns are built; other devices draw as drawBitmap
// does and rely on their clipping.
void drawBitmapInWindow(DeviceContext& dc, const Rect& window, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   const Bitmap& image, int32_t xx1, int32_t yy1, int32_t xx2, int32_t yy2, bool halftone, RasterOp mode,
                   Dialogs& dialogs);

// The screen scalers: nearest neighbour row by row into the destination (xx1, yy1, width, height)
// from the source (x1, y1, xw, yw), whose y1 counts from the top of the picture. Destination pixels
// whose source lies outside the picture are black.
void stretchRows24(DeviceContext& dc, int32_t xx1, int32_t yy1, int32_t width, int32_t height, const Bitmap& image,
                  int32_t x1, int32_t y1, int32_t xw, int32_t yw);
void stretchRows8(DeviceContext& dc, int32_t xx1, int32_t yy1, int32_t width, int32_t height, const Bitmap& image,
                 int32_t x1, int32_t y1, int32_t xw, int32_t yw);
