#include "geometry/PointView.h"

#include <algorithm>
#include <cmath>

namespace {

// Points from a form file may lie anywhere in the 32-bit range; keep view positions (and the marker
// around them) representable.
constexpr double kViewLimit = 1 << 30;

int32_t toView(double v) { return static_cast<int32_t>(std::clamp(v, -kViewLimit, kViewLimit)); }

int32_t toImage(double v)
{
    constexpr double lo = static_cast<double>(INT32_MIN);
    constexpr double hi = static_cast<double>(INT32_MAX);
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}

}  // namespace

MarkerShape markerShape(TPoint c)
{
    const int32_t r = kMarkerRadius;
    const TPoint tl{c.X - r, c.Y - r}, tr{c.X + r, c.Y - r}, br{c.X + r, c.Y + r}, bl{c.X - r, c.Y + r};
    return MarkerShape{{tl, tr, br, bl, tl}, {tl, br}, {tr, bl}};
}

PointViewPaint PointView::paintPlan(int32_t viewWidth, int32_t viewHeight, int32_t imageWidth,
                                         int32_t imageHeight, std::optional<TPoint> marked)
{
    PointViewPaint p;
    p.fit = fitImage(viewWidth, viewHeight, imageWidth, imageHeight);
    cutsx_ = p.fit.scaleX;
    cutsy_ = p.fit.scaleY;
    if (marked && imageWidth > 0 && imageHeight > 0) {
        // The product in integers, the quotient in floating point, cut toward zero.
        const double cx = std::trunc(static_cast<double>(int64_t{marked->X} * p.fit.xx) / imageWidth);
        const double cy = std::trunc(static_cast<double>(int64_t{marked->Y} * p.fit.yy) / imageHeight);
        p.marker = TPoint{toView(cx), toView(cy)};
    }
    p.fillRight = TRect{p.fit.xx, 0, viewWidth, viewHeight};
    p.fillBelow = TRect{0, p.fit.yy, p.fit.xx, viewHeight};
    return p;
}

std::optional<TPoint> PointView::pressAt(int32_t x, int32_t y, int32_t viewWidth, int32_t viewHeight,
                                                    int32_t imageWidth, int32_t imageHeight)
{
    const ImageFit fit = fitImage(viewWidth, viewHeight, imageWidth, imageHeight);
    cutsx_ = fit.scaleX;
    cutsy_ = fit.scaleY;
    if (fit.empty())
        return std::nullopt;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return TPoint{toImage(std::nearbyint(x / fit.scaleX)), toImage(std::nearbyint(y / fit.scaleY))};
}
