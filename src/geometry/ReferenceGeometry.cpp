#include "geometry/ReferenceGeometry.h"

#include "document/FormDocument.h"

#include <algorithm>
#include <cmath>

ReferenceGeometry ReferenceGeometry::of(const FormDocument& doc)
{
    return ReferenceGeometry{doc.Point1, doc.Point2, doc.Ax1ED, doc.AY1ED, doc.Ax2Ed, doc.AY2Ed};
}

OrderedGeometry::OrderedGeometry(const ReferenceGeometry& g)
    : xlo(std::min<int64_t>(g.Point1.X, g.Point2.X))
    , xhi(std::max<int64_t>(g.Point1.X, g.Point2.X))
    , ylo(std::min<int64_t>(g.Point1.Y, g.Point2.Y))
    , yhi(std::max<int64_t>(g.Point1.Y, g.Point2.Y))
    , alo(std::min(g.Ax1ED, g.Ax2Ed))
    , ahi(std::max(g.Ax1ED, g.Ax2Ed))
    , blo(std::min(g.AY1ED, g.AY2Ed))
    , bhi(std::max(g.AY1ED, g.AY2Ed))
{
}

bool OrderedGeometry::usable() const
{
    // Millimetres come from edits and from form files; a file may carry NaN or infinities, which
    // would turn every later division into nonsense instead of a clean refusal.
    for (double v : {alo, ahi, blo, bhi, mmWidth(), mmHeight()})
        if (!std::isfinite(v))
            return false;
    if (pixelWidth() == 0 || pixelHeight() == 0 || mmWidth() == 0.0 || mmHeight() == 0.0)
        return false;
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
