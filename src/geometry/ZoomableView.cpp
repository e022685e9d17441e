/*
 * Sizes a zoomed paint box from the visible area and converts positions between it and the picture
 * fitted inside. Zoom and viewport changes both recompute the stored paint box, while the fit is
 * worked out anew on each call from that box and the picture's current size.
 */
#include "geometry/ZoomableView.h"

#include "geometry/Trunc.h"

#include <algorithm>
#include <cmath>

namespace {

// A negative client side counts as 0. Halves go to the even neighbour: zoom 0.5 gives 2 for a side
// of 5 (2.5) and 4 for 7 (3.5).
int32_t roundedSide(double zoom, int32_t client)
{
    const double v = std::nearbyint(zoom * std::max(client, 0));  // default rounding: halves to even
    constexpr double kMax = 1 << 24;                              // the largest widget Qt allows
    return static_cast<int32_t>(std::clamp(v, 0.0, kMax - 1));
}

// round(v × drawn / whole), the product in integers, the division in floating point.
int32_t scaledRounded(int32_t v, int32_t drawn, int32_t whole)
{
    // The 64-bit product holds what 32 bits cannot, such as 100000 × 50000.
    return round32(static_cast<double>(static_cast<int64_t>(v) * drawn) / whole);
}

}  // namespace

ViewSize zoomedViewSize(double zoom, int32_t clientWidth, int32_t clientHeight)
{
    if (!std::isfinite(zoom) || zoom < 0.0)
        zoom = 1.0;
    return ViewSize{roundedSide(zoom, clientWidth), roundedSide(zoom, clientHeight)};
}

void ZoomableView::setZoom(double zoom)
{
    // std::clamp would let NaN through. Infinity also becomes 1 here, not kMaxZoom.
    if (!std::isfinite(zoom))
        zoom = 1.0;
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    paintBox_ = zoomedViewSize(zoom_, viewportWidth_, viewportHeight_);
}

void ZoomableView::setViewportSize(int32_t width, int32_t height)
{
    viewportWidth_ = width;
    viewportHeight_ = height;
    paintBox_ = zoomedViewSize(zoom_, viewportWidth_, viewportHeight_);
}

ImageFit ZoomableView::fit() const
{
    return fitImage(paintBox_.width, paintBox_.height, bitmapWidth(picture_), bitmapHeight(picture_));
}

double ZoomableView::scaleX() const
{
    const ImageFit f = fit();
    // The 1 keeps the divisions in imageX and its siblings defined when there is no drawn picture.
    return f.empty() ? 1.0 : f.scaleX;
}

double ZoomableView::scaleY() const
{
    const ImageFit f = fit();
    return f.empty() ? 1.0 : f.scaleY;
}

// At scale 2, view column 3 is 1.5: this gives 1 and nearestImageX gives 2. For -3 they give -1
// and -2.
int32_t ZoomableView::imageX(int32_t viewX) const { return trunc32(viewX / scaleX()); }
int32_t ZoomableView::imageY(int32_t viewY) const { return trunc32(viewY / scaleY()); }
int32_t ZoomableView::nearestImageX(int32_t viewX) const { return round32(viewX / scaleX()); }
int32_t ZoomableView::nearestImageY(int32_t viewY) const { return round32(viewY / scaleY()); }
int32_t ZoomableView::viewX(int32_t imageX) const { return trunc32(imageX * scaleX()); }
int32_t ZoomableView::viewY(int32_t imageY) const { return trunc32(imageY * scaleY()); }

int32_t ZoomableView::nearestViewX(int32_t imageX) const
{
    const ImageFit f = fit();
    return f.empty() ? imageX : scaledRounded(imageX, f.drawnWidth, bitmapWidth(picture_));
}

int32_t ZoomableView::nearestViewY(int32_t imageY) const
{
    const ImageFit f = fit();
    return f.empty() ? imageY : scaledRounded(imageY, f.drawnHeight, bitmapHeight(picture_));
}
