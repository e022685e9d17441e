#pragma once
// The one conversion between the document's points and rectangles (image pixels, `ImagePoint`/`ImageRect`)
// and the device layer's (`DcPoint`/`DcRect`). Both rectangles are GDI-style: drawn as a box,
// `Right` and `Bottom` are the first column and row outside it. A field box therefore goes to a device
// unchanged once it has been scaled; the hit test of the document (`fieldNumberAt`) counts those
// edges as inside, which is the document's rule, not the device's.

#include "document/ImageRect.h"
#include "raster/DeviceContext.h"

inline DcRect toDcRect(const ImageRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
inline ImageRect toImageRect(const DcRect& r) { return {r.left, r.top, r.right, r.bottom}; }
inline DcPoint toDcPoint(const ImagePoint& p) { return {p.X, p.Y}; }
inline ImagePoint toImagePoint(const DcPoint& p) { return {p.x, p.y}; }
