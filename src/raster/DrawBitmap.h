#pragma once
// Putting an image, or a part of it, onto a screen, a printer or a bitmap. Every view and the
// printout draw images through drawBitmap.

#include "ports/Dialogs.h"
#include "ports/DeviceContext.h"
#include "raster/Bitmap.h"

#include <cstdint>

// How a picture is put onto a device.
struct DrawOptions {
    // A true-colour picture on a screen of 8 bits or fewer is drawn through a halftoned copy.
    bool halftone = false;
    // How the picture's pixels combine with the device's.
    RasterOp mode = RasterOp::SrcCopy;
};

// The whole picture as a source rectangle.
inline Rect wholePicture(const Bitmap& image) { return {0, 0, bitmapWidth(image), bitmapHeight(image)}; }

// Draws the `source` rectangle of `image` (picture pixels, top row 0) into the `destination` rectangle
// of the device. A source reaching beyond the picture is clipped, shrinking the destination in
// proportion. A destination smaller than the source in either direction shows the mean colour of the
// pixels each destination pixel covers (AveragingScaler.h), on every device except a printer that
// scales pictures on output; drawn one to one or enlarged, each pixel is the nearest source pixel.
// Messages go to `dialogs`; they appear only when a device refuses every way of drawing.
void drawBitmap(DeviceContext& dc, const Rect& destination, const Bitmap& image, const Rect& source,
                const DrawOptions& options, Dialogs& dialogs);

// drawBitmap where only the part of the destination inside `window` (device pixels) is wanted, as for
// a view showing a small part of a large zoomed picture. On a screen, the pixels drawn there are
// exactly those drawBitmap draws and no other rows or columns are built; other devices draw as drawBitmap
// does and rely on their clipping.
void drawBitmapInWindow(DeviceContext& dc, const Rect& window, const Rect& destination, const Bitmap& image,
                        const Rect& source, const DrawOptions& options, Dialogs& dialogs);

// The screen scalers: nearest neighbour row by row into the destination block (destX, destY,
// destWidth, destHeight) from the source block (sourceX, sourceY, sourceWidth, sourceHeight), whose
// sourceY counts from the top of the picture. Destination pixels whose source lies outside the
// picture are black.
void stretchRows24(DeviceContext& dc, int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight,
                  const Bitmap& image, int32_t sourceX, int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight);
void stretchRows8(DeviceContext& dc, int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight,
                  const Bitmap& image, int32_t sourceX, int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight);
