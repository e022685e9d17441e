#include "retouch/PictureChange.h"

#include "document/FormDocument.h"
#include "geometry/ReferenceGeometry.h"
#include "geometry/Trunc.h"
#include "raster/Bitmap.h"
#include "retouch/Resize.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

int32_t roundEdge(long double v) { return round32(static_cast<double>(v)); }

// One axis of keepInside: [lo, hi] within [0, size].
void keepAxisInside(int32_t& lo, int32_t& hi, int32_t size)
{
    if (lo >= 0 && hi <= size)
        return;
    const auto extent = static_cast<int32_t>(std::clamp<int64_t>(int64_t{hi} - lo, 0, size));
    if (hi <= 0) {
        lo = 0;
        hi = extent;
    } else if (lo >= size) {
        hi = size;
        lo = size - extent;
    } else {
        lo = std::max(lo, 0);
        hi = std::min(hi, size);
    }
}

void noteOnce(std::vector<std::string>& names, const std::string& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

} // namespace

PictureChange::PictureChange(Kind kind, int32_t width, int32_t height, int32_t newWidth, int32_t newHeight)
    : kind_(kind), width_(width), height_(height), newWidth_(newWidth), newHeight_(newHeight)
{
}

PictureChange PictureChange::crop(int32_t width, int32_t height, Rect kept)
{
    PictureChange c(Kind::Crop, width, height, kept.right - kept.left, kept.bottom - kept.top);
    c.left_ = kept.left;
    c.top_ = kept.top;
    return c;
}

PictureChange PictureChange::resize(int32_t width, int32_t height, int32_t newWidth, int32_t newHeight)
{
    return PictureChange(Kind::Resize, width, height, newWidth, newHeight);
}

PictureChange PictureChange::flipH(int32_t width, int32_t height)
{
    return PictureChange(Kind::FlipH, width, height, width, height);
}

PictureChange PictureChange::flipV(int32_t width, int32_t height)
{
    return PictureChange(Kind::FlipV, width, height, width, height);
}

PictureChange PictureChange::turnLeft(int32_t width, int32_t height)
{
    return PictureChange(Kind::TurnLeft, width, height, height, width);
}

PictureChange PictureChange::turnRight(int32_t width, int32_t height)
{
    return PictureChange(Kind::TurnRight, width, height, height, width);
}

PictureChange PictureChange::turnHalf(int32_t width, int32_t height)
{
    return PictureChange(Kind::TurnHalf, width, height, width, height);
}

PictureChange PictureChange::freeTurn(int32_t width, int32_t height, int32_t newWidth, int32_t newHeight,
                                      long double angle, int32_t direction)
{
    PictureChange c(Kind::FreeTurn, width, height, newWidth, newHeight);
    // The same angle, sine and cosine as the turn of the pixels.
    if (direction == 1)
        angle = -angle;
    const long double theta = kPi * angle / 180.0L;
    c.sin_ = std::sin(theta);
    c.cos_ = std::cos(theta);
    return c;
}

PictureChange::Place PictureChange::map(long double x, long double y) const
{
    const long double W = width_, H = height_;
    switch (kind_) {
    case Kind::Crop:
        return {x - left_, y - top_};
    case Kind::Resize: {
        // Where the scaling really puts what lay there: its steps are truncated to 1/1024 of a pixel,
        // which a large picture adds up to several pixels, and rows count from the bottom. Only a
        // picture enlarged more than 1024 times has no step; it scales by the sizes.
        const int64_t stepX = resizeStep(width_, newWidth_);
        const int64_t stepY = resizeStep(height_, newHeight_);
        const long double nx = stepX > 0 ? x * 1024 / stepX : (W > 0 ? x * newWidth_ / W : x);
        const long double ny = stepY > 0 ? newHeight_ - (H - y) * 1024 / stepY : (H > 0 ? y * newHeight_ / H : y);
        return {nx, ny};
    }
    case Kind::FlipH:
        return {W - x, y};
    case Kind::FlipV:
        return {x, H - y};
    case Kind::TurnLeft:
        return {y, W - x};
    case Kind::TurnRight:
        return {H - y, x};
    case Kind::TurnHalf:
        return {W - x, H - y};
    case Kind::FreeTurn:
        break;
    }
    // New pixel (i, j) takes old pixel (round(u·c − v·s) + W div 2, round(u·s + v·c) + H div 2)
    // with u = i − new width div 2 and v = j − new height div 2: a turn of pixel indices about
    // those two pixels. A place is half a pixel beyond the index of the pixel it is the centre of.
    const long double dx = x - 0.5L - width_ / 2;
    const long double dy = y - 0.5L - height_ / 2;
    const long double u = cos_ * dx + sin_ * dy;
    const long double v = -sin_ * dx + cos_ * dy;
    return {u + newWidth_ / 2 + 0.5L, v + newHeight_ / 2 + 0.5L};
}

Point PictureChange::movePoint(Point p) const
{
    const Place q = map(p.x, p.y);
    return Point{roundEdge(q.x), roundEdge(q.y)};
}

Rect PictureChange::moveBox(Rect r) const
{
    if (kind_ == Kind::FreeTurn) {
        const Place c = map((static_cast<long double>(r.left) + r.right) / 2,
                            (static_cast<long double>(r.top) + r.bottom) / 2);
        const long double w = static_cast<long double>(r.right) - r.left;
        const long double h = static_cast<long double>(r.bottom) - r.top;
        const int32_t left = roundEdge(c.x - w / 2);
        const int32_t top = roundEdge(c.y - h / 2);
        return normalized(Rect{left, top, roundEdge(left + w), roundEdge(top + h)});
    }
    const Point a = movePoint(Point{r.left, r.top});
    const Point b = movePoint(Point{r.right, r.bottom});
    return normalized(Rect{a.x, a.y, b.x, b.y});
}

PictureChange::Place PictureChange::moveMillimetres(Place mm, long double paperWidth, long double paperHeight) const
{
    switch (kind_) {
    case Kind::FlipH:
        return {paperWidth - mm.x, mm.y};
    case Kind::FlipV:
        return {mm.x, paperHeight - mm.y};
    case Kind::TurnLeft:
        return {mm.y, paperWidth - mm.x};
    case Kind::TurnRight:
        return {paperHeight - mm.y, mm.x};
    case Kind::TurnHalf:
        return {paperWidth - mm.x, paperHeight - mm.y};
    case Kind::Crop:
    case Kind::Resize:
    case Kind::FreeTurn:
        break;
    }
    return mm;
}

Rect keepInside(Rect r, int32_t width, int32_t height)
{
    keepAxisInside(r.left, r.right, std::max(width, 0));
    keepAxisInside(r.top, r.bottom, std::max(height, 0));
    return r;
}

FollowReport followPicture(FormDocument& doc, const PictureChange& change)
{
    FollowReport report;
    const auto follow = [&](Rect& box, const std::string& name) {
        const Rect moved = change.moveBox(box);
        box = keepInside(moved, change.newWidth(), change.newHeight());
        if (!(box == moved))
            noteOnce(report.keptInside, name);
    };
    for (FieldDef& e : doc.fields)
        follow(e.box, e.name);
    for (Record& record : doc.records)
        for (FieldValue& value : record.values)
            follow(value.box, value.name);
    // The paper as wide and high as the picture with its left and top margins on both sides; only a
    // geometry that maps pixels to millimetres can tell them.
    if (const auto map = PixelMmMap::of(ReferenceGeometry::of(doc))) {
        const long double paperWidth = map->mmX(0) + map->mmX(change.oldWidth());
        const long double paperHeight = map->mmY(0) + map->mmY(change.oldHeight());
        const auto turn = [&](double& left, double& top) {
            const PictureChange::Place moved = change.moveMillimetres({left, top}, paperWidth, paperHeight);
            left = static_cast<double>(moved.x);
            top = static_cast<double>(moved.y);
        };
        turn(doc.point1LeftMm, doc.point1TopMm);
        turn(doc.point2LeftMm, doc.point2TopMm);
    }
    doc.point1 = change.movePoint(doc.point1);
    doc.point2 = change.movePoint(doc.point2);
    return report;
}

FollowReport adoptChangedPicture(FormDocument& doc, Bitmap image, const PictureChange& change)
{
    releasePixels(doc.image);
    doc.image = std::move(image);
    return followPicture(doc, change);
}
