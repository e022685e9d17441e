/*
 * Orders the two reference points' coordinates per axis and derives from them the linear map
 * between image pixels and paper millimetres. PixelMmMap::of is the way to a map: it orders the
 * pairs, asks usable(), and returns nullopt on refusal, so the private constructor can divide
 * without checks.
 */
#include "geometry/ReferenceGeometry.h"

#include "document/FormDocument.h"

#include <algorithm>
#include <cmath>

ReferenceGeometry ReferenceGeometry::of(const FormDocument& doc)
{
    return ReferenceGeometry{doc.point1, doc.point2, doc.point1LeftMm, doc.point1TopMm, doc.point2LeftMm, doc.point2TopMm};
}

// Point 1 at x 500 and 20 mm with point 2 at x 100 and 60 mm gives 100..500 and 20..60, so sx
// becomes 40 / 400 = 0.1.
OrderedGeometry::OrderedGeometry(const ReferenceGeometry& g)
    : xlo(std::min<int64_t>(g.point1.x, g.point2.x))
    , xhi(std::max<int64_t>(g.point1.x, g.point2.x))
    , ylo(std::min<int64_t>(g.point1.y, g.point2.y))
    , yhi(std::max<int64_t>(g.point1.y, g.point2.y))
    , leftMmLo(std::min(g.point1LeftMm, g.point2LeftMm))
    , leftMmHi(std::max(g.point1LeftMm, g.point2LeftMm))
    , topMmLo(std::min(g.point1TopMm, g.point2TopMm))
    , topMmHi(std::max(g.point1TopMm, g.point2TopMm))
{
}

bool OrderedGeometry::usable() const
{
    // Millimetres come from edits and from form files; a file may carry NaN or infinities, which
    // would turn every later division into nonsense instead of a clean refusal.
    for (double v : {leftMmLo, leftMmHi, topMmLo, topMmHi, mmWidth(), mmHeight()})
        if (!std::isfinite(v))
            return false;
    if (pixelWidth() == 0 || pixelHeight() == 0 || mmWidth() == 0.0 || mmHeight() == 0.0)
        return false;
    // A tiny millimetre difference can underflow here to zero or a subnormal number; pixelX and
    // pixelY divide by these scales.
    const double sx = mmWidth() / static_cast<double>(pixelWidth());
    const double sy = mmHeight() / static_cast<double>(pixelHeight());
    return std::isnormal(sx) && std::isnormal(sy);
}

std::optional<PixelMmMap> PixelMmMap::of(const ReferenceGeometry& g)
{
    const OrderedGeometry o(g);
    if (!o.usable())
        return std::nullopt;
    return PixelMmMap(o);
}

PixelMmMap::PixelMmMap(const OrderedGeometry& o)
    : o_(o)
    , sx_(o.mmWidth() / static_cast<double>(o.pixelWidth()))
    , sy_(o.mmHeight() / static_cast<double>(o.pixelHeight()))
{
}
