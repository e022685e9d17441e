#pragma once
// A picture shown whole in a zoomable paint box inside a scroll box, as the field canvas and the
// retouch view show the form: the zoom, the visible area of the scroll box, the paint box (zoom ×
// the visible area), where the picture lies in it (fitted at the top left, raster/ImageFit.h) and
// the mapping between view pixels and picture pixels. The scroll box itself scrolls the paint box.
//
// The mapping comes in two roundings, each kept by the view that uses it: cut toward zero (the field
// canvas: imageX = trunc(X / scaleX)) and rounded with halves to the even neighbour (the retouch
// view). Where nothing is drawn, a view pixel counts as a picture pixel.

#include "raster/Bitmap.h"
#include "raster/ImageFit.h"

#include <cstdint>

struct ViewSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};

// The size of a zoomed view inside its scroll box: zoom × the box's client size, each rounded to the
// nearest integer with halves to the even neighbour. A zoom that is not a finite number or below 0
// counts as 1.
ViewSize zoomedViewSize(double zoom, int32_t clientWidth, int32_t clientHeight);

class ZoomableView {
public:
    static constexpr double kMinZoom = 0.1;
    static constexpr double kMaxZoom = 10.0;

    // Shows `picture` as it is at each call, so a picture replaced in place is shown at once.
    explicit ZoomableView(const Bitmap& picture) : picture_(picture) {}

    // The zoom is kept between kMinZoom and kMaxZoom; one that is not a finite number counts as 1.
    // The paint box follows.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // The visible area of the scroll box changed: the paint box follows.
    void setViewportSize(int32_t width, int32_t height);
    // The paint box, view pixels.
    int32_t width() const { return paintBox_.width; }
    int32_t height() const { return paintBox_.height; }

    // Where the picture lies in the paint box.
    ImageFit fit() const;
    // View pixels per picture pixel; 1 where nothing is drawn.
    double scaleX() const;
    double scaleY() const;

    // The picture column (row) under a view column (row): trunc(X / scale).
    int32_t imageX(int32_t viewX) const;
    int32_t imageY(int32_t viewY) const;
    // The picture edge nearest to a view column (row): round(X / scale).
    int32_t nearestImageX(int32_t viewX) const;
    int32_t nearestImageY(int32_t viewY) const;
    // The view column (row) of a picture column (row): trunc(X × scale).
    int32_t viewX(int32_t imageX) const;
    int32_t viewY(int32_t imageY) const;
    // The view edge nearest to a picture column (row): round(X × drawn width / picture width), the
    // product in integers, the quotient in floating point.
    int32_t nearestViewX(int32_t imageX) const;
    int32_t nearestViewY(int32_t imageY) const;

private:
    const Bitmap& picture_;
    double zoom_ = 1.0;
    int32_t viewportWidth_ = 0;
    int32_t viewportHeight_ = 0;
    ViewSize paintBox_;
};
