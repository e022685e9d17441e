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

MarkerShape markerShape(Point c)
{
    const int32_t r = kMarkerRadius;
    const Point tl{c.x - r, c.y - r}, tr{c.x + r, c.y - r}, br{c.x + r, c.y + r}, bl{c.x - r, c.y + r};
    return MarkerShape{{tl, tr, br, bl, tl}, {tl, br}, {tr, bl}};
}

PointViewPaint PointView::paintPlan(int32_t viewWidth, int32_t viewHeight, int32_t imageWidth,
                                         int32_t imageHeight, std::optional<Point> marked)
{
    PointViewPaint p;
    p.fit = fitImage(viewWidth, viewHeight, imageWidth, imageHeight);
    scaleX_ = p.fit.scaleX;
    scaleY_ = p.fit.scaleY;
    if (marked && imageWidth > 0 && imageHeight > 0) {
        // The product in integers, the quotient in floating point, cut toward zero.
        const double cx = std::trunc(static_cast<double>(int64_t{marked->x} * p.fit.drawnWidth) / imageWidth);
        const double cy = std::trunc(static_cast<double>(int64_t{marked->y} * p.fit.drawnHeight) / imageHeight);
        p.marker = Point{toView(cx), toView(cy)};
    }
    p.fillRight = Rect{p.fit.drawnWidth, 0, viewWidth, viewHeight};
    p.fillBelow = Rect{0, p.fit.drawnHeight, p.fit.drawnWidth, viewHeight};
    return p;
}

std::optional<Point> PointView::pressAt(int32_t x, int32_t y, int32_t viewWidth, int32_t viewHeight,
                                                    int32_t imageWidth, int32_t imageHeight)
{
    const ImageFit fit = fitImage(viewWidth, viewHeight, imageWidth, imageHeight);
    scaleX_ = fit.scaleX;
    scaleY_ = fit.scaleY;
    if (fit.empty())
        return std::nullopt;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return Point{toImage(std::nearbyint(x / fit.scaleX)), toImage(std::nearbyint(y / fit.scaleY))};
}
