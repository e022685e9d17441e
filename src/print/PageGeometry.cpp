#include "print/PageGeometry.h"

#include "geometry/Trunc.h"

#include <cmath>

double horizontalZoom(const OrderedGeometry& o, double deviceMmPerInchX, int32_t dotsPerInchX)
{
    return o.mmWidth() / deviceMmPerInchX * dotsPerInchX / static_cast<double>(o.pixelWidth());
}

std::optional<PageGeometry> PageGeometry::of(const ReferenceGeometry& g, const PageSetup& s)
{
    const OrderedGeometry o(g);
    if (!o.usable() || s.dotsPerInchX <= 0 || s.dotsPerInchY <= 0)
        return std::nullopt;
    PageGeometry p;
    // In landscape the paper's width direction runs along the device's y axis.
    p.deviceMmPerInchX = s.landscape ? s.mmPerInchY : s.mmPerInchX;
    p.deviceMmPerInchY = s.landscape ? s.mmPerInchX : s.mmPerInchY;
    p.deviceMarginXMm = s.landscape ? s.marginTopMm : s.marginLeftMm;
    p.deviceMarginYMm = s.landscape ? s.marginLeftMm : s.marginTopMm;
    if (!std::isnormal(p.deviceMmPerInchX) || !std::isnormal(p.deviceMmPerInchY))
        return std::nullopt;

    const double bx1 = o.leftMmLo, bx2 = o.leftMmHi, by1 = o.topMmLo, by2 = o.topMmHi;
    const double px1 = static_cast<double>(o.xlo), px2 = static_cast<double>(o.xhi);
    const double py1 = static_cast<double>(o.ylo), py2 = static_cast<double>(o.yhi);
    p.zoomx = horizontalZoom(o, p.deviceMmPerInchX, s.dotsPerInchX);
    p.zoomy = (by2 - by1) / p.deviceMmPerInchY * s.dotsPerInchY / (py2 - py1);
    const double ox = px1 - (px2 - px1) * bx1 / (bx2 - bx1);
    const double oy = py1 - (py2 - py1) * by1 / (by2 - by1);
    p.paperCornerDeviceX = trunc32(ox * p.zoomx);
    p.paperCornerDeviceY = trunc32(oy * p.zoomy);
    p.paperCornerImageX = trunc32(ox);
    p.paperCornerImageY = trunc32(oy);
    p.shiftXPixels = trunc32((s.printShiftRightMm - p.deviceMarginXMm) / p.deviceMmPerInchX * s.dotsPerInchX);
    p.shiftYPixels = trunc32((s.printShiftDownMm - p.deviceMarginYMm) / p.deviceMmPerInchY * s.dotsPerInchY);
    return p;
}

namespace {
// a + b − c in 64 bits, saturated: boxes of a damaged file may lie anywhere.
int32_t shifted(int64_t a, int64_t b, int64_t c) { return saturate32(static_cast<double>(a + b - c)); }
} // namespace

Rect PageGeometry::fieldRect(const Rect& r) const
{
    return Rect{shifted(trunc32(r.left * zoomx), shiftXPixels, paperCornerDeviceX),
                  trunc32(r.top * zoomy + shiftYPixels - paperCornerDeviceY),
                  shifted(trunc32(r.right * zoomx), shiftXPixels, paperCornerDeviceX),
                  shifted(trunc32(r.bottom * zoomy), shiftYPixels, paperCornerDeviceY)};
}

PageGeometry::ImagePlacement PageGeometry::imagePlacement(int32_t imageWidth, int32_t imageHeight) const
{
    // The source starts at the image pixel that holds the paper's corner. That pixel's left and
    // top edges lie up to one image pixel before the corner, so the destination starts where the
    // field boxes put those edges: image and values line up to the device pixel.
    const int64_t left = trunc32(paperCornerImageX * zoomx);
    const int64_t top = trunc32(paperCornerImageY * zoomy);
    ImagePlacement pl;
    const int32_t x = saturate32(static_cast<double>(left + shiftXPixels - paperCornerDeviceX));
    const int32_t y = saturate32(static_cast<double>(top + shiftYPixels - paperCornerDeviceY));
    const int32_t width = saturate32(static_cast<double>(int64_t{trunc32(zoomx * imageWidth)} - left));
    const int32_t height = saturate32(static_cast<double>(int64_t{trunc32(zoomy * imageHeight)} - top));
    pl.destination = {x, y, saturate32(static_cast<double>(int64_t{x} + width)),
                      saturate32(static_cast<double>(int64_t{y} + height))};
    pl.source = {paperCornerImageX, paperCornerImageY, imageWidth, imageHeight};
    return pl;
}
