#pragma once
// "Rand abschneiden": the selected part of an image as a new image.

#include "ports/Rect.h"
#include "raster/Bitmap.h"

class ProgressSink;

// The columns sel.Left … sel.Right − 1 and the rows sel.Top … sel.Bottom − 1 (counted from the top
// of the picture) of `source` as a new image of the same depth and colour table. A selection
// reaching beyond the image is first cut to it. No pixels when the selection holds none or the
// image cannot be made. Progress over the new rows.
Bitmap cropImage(const Bitmap& source, Rect sel, ProgressSink* progress);

// The selection cut to the image (0, 0, width, height); left ≤ right and top ≤ bottom.
Rect clampToImage(Rect sel, int32_t width, int32_t height);
