#include "print/PageGeometry.h"

#include "geometry/Trunc.h"

#include <cmath>

double horizontalZoom(const OrderedGeometry& o, double z2mX, int32_t logx)
{
    return o.mmWidth() / z2mX * logx / static_cast<double>(o.pixelWidth());
}

std::optional<PageGeometry> PageGeometry::of(const ReferenceGeometry& g, const PageSetup& s)
{
    const OrderedGeometry o(g);
    if (!o.usable() || s.logx <= 0 || s.logy <= 0)
        return std::nullopt;
    PageGeometry p;
    // In landscape the paper's width direction runs along the device's y axis.
    p.z2mX = s.landscape ? s.zoll2mmY : s.zoll2mmX;
    p.z2mY = s.landscape ? s.zoll2mmX : s.zoll2mmY;
    p.LinksX = s.landscape ? s.ObenEd : s.LinksEd;
    p.ObenY = s.landscape ? s.LinksEd : s.ObenEd;
    if (!std::isnormal(p.z2mX) || !std::isnormal(p.z2mY))
        return std::nullopt;

    const double bx1 = o.alo, bx2 = o.ahi, by1 = o.blo, by2 = o.bhi;
    const double px1 = static_cast<double>(o.xlo), px2 = static_cast<double>(o.xhi);
    const double py1 = static_cast<double>(o.ylo), py2 = static_cast<double>(o.yhi);
    p.zoomx = horizontalZoom(o, p.z2mX, s.logx);
    p.zoomy = (by2 - by1) / p.z2mY * s.logy / (py2 - py1);
    const double ox = px1 - (px2 - px1) * bx1 / (bx2 - bx1);
    const double oy = py1 - (py2 - py1) * by1 / (by2 - by1);
    p.offx = trunc32(ox * p.zoomx);
    p.offy = trunc32(oy * p.zoomy);
    p.offx2 = trunc32(ox);
    p.offy2 = trunc32(oy);
    p.Vx = trunc32((s.VerschX - p.LinksX) / p.z2mX * s.logx);
    p.Vy = trunc32((s.VerschY - p.ObenY) / p.z2mY * s.logy);
    return p;
}

namespace {
// a + b − c in 64 bits, saturated: boxes of a damaged file may lie anywhere.
int32_t shifted(int64_t a, int64_t b, int64_t c) { return saturate32(static_cast<double>(a + b - c)); }
} // namespace

DcRect PageGeometry::fieldRect(const TRect& r) const
{
    return DcRect{shifted(trunc32(r.Left * zoomx), Vx, offx),
                  trunc32(r.Top * zoomy + Vy - offy),
                  shifted(trunc32(r.Right * zoomx), Vx, offx),
                  shifted(trunc32(r.Bottom * zoomy), Vy, offy)};
}

PageGeometry::ImagePlacement PageGeometry::imagePlacement(int32_t imageWidth, int32_t imageHeight) const
{
    // The source starts at the image pixel that holds the paper's corner. That pixel's left and
    // top edges lie up to one image pixel before the corner, so the destination starts where the
    // field boxes put those edges: image and values line up to the device pixel.
    const int64_t left = trunc32(offx2 * zoomx);
    const int64_t top = trunc32(offy2 * zoomy);
    ImagePlacement pl;
    pl.x = saturate32(static_cast<double>(left + Vx - offx));
    pl.y = saturate32(static_cast<double>(top + Vy - offy));
    pl.w = saturate32(static_cast<double>(int64_t{trunc32(zoomx * imageWidth)} - left));
    pl.h = saturate32(static_cast<double>(int64_t{trunc32(zoomy * imageHeight)} - top));
    pl.sx = offx2;
    pl.sw = saturate32(static_cast<double>(int64_t{imageWidth} - offx2));
    pl.sh = saturate32(static_cast<double>(int64_t{imageHeight} - offy2));
    // From the bottom of the picture: height − top − source height, which is 0.
    pl.sy = saturate32(static_cast<double>(int64_t{imageHeight} - offy2 - pl.sh));
    return pl;
}
