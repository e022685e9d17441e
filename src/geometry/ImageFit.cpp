/*
 * Computes the size of a zoomed view, each side on its own, within what a widget can have.
 */
#include "geometry/ImageFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int32_t roundedSide(double zoom, int32_t client)
{
    // A negative client side counts as 0. Halves: 0.5 x 5 gives 2, 1.5 x 5 gives 8.
    const double v = std::nearbyint(zoom * std::max(client, 0));  // default rounding: halves to even
    constexpr double kMax = 1 << 24;                              // the largest widget Qt allows
    return static_cast<int32_t>(std::clamp(v, 0.0, kMax - 1));
}

}  // namespace

ViewSize zoomedViewSize(double zoom, int32_t clientWidth, int32_t clientHeight)
{
    // An unusable zoom means unzoomed; 0 is accepted and gives an empty view.
    if (!std::isfinite(zoom) || zoom < 0.0)
        zoom = 1.0;
    return ViewSize{roundedSide(zoom, clientWidth), roundedSide(zoom, clientHeight)};
}
