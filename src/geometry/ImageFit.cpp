#include "geometry/ImageFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

ImageFit fitImage(int32_t viewWidth, int32_t viewHeight, int32_t imageWidth, int32_t imageHeight)
{
    ImageFit f;
    if (imageWidth <= 0 || imageHeight <= 0)
        return f;
    const int64_t pw = std::max(viewWidth, 0);
    const int64_t ph = std::max(viewHeight, 0);
    int64_t xx = pw;
    int64_t yy = pw * imageHeight / imageWidth;
    if (ph < yy) {
        yy = ph;
        xx = ph * imageWidth / imageHeight;
    }
    // Both now lie within the view.
    f.xx = static_cast<int32_t>(xx);
    f.yy = static_cast<int32_t>(yy);
    f.scaleX = static_cast<double>(f.xx) / imageWidth;
    f.scaleY = static_cast<double>(f.yy) / imageHeight;
    return f;
}

namespace {

int32_t roundedSide(double zoom, int32_t client)
{
    const double v = std::nearbyint(zoom * std::max(client, 0));  // default rounding: halves to even
    constexpr double kMax = 1 << 24;                              // the largest widget Qt allows
    return static_cast<int32_t>(std::clamp(v, 0.0, kMax - 1));
}

}  // namespace

ViewSize zoomedViewSize(double zoom, int32_t clientWidth, int32_t clientHeight)
{
    if (!std::isfinite(zoom) || zoom < 0.0)
        zoom = 1.0;
    return ViewSize{roundedSide(zoom, clientWidth), roundedSide(zoom, clientHeight)};
}
