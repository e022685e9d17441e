#pragma once
// The size of a zoomed view; the fit of the image itself is raster/ImageFit.h.

#include "raster/ImageFit.h"

#include <cstdint>

struct ViewSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};

// The size of a zoomed view inside its scroll box: zoom × the box's client size, each rounded to the
// nearest integer with halves to the even neighbour.
ViewSize zoomedViewSize(double zoom, int32_t clientWidth, int32_t clientHeight);
