#pragma once
// The two reference points and the map between image pixels and paper millimetres.
//
// Each reference point is known twice: as a pixel position on the image and as its distance in
// millimetres from the left and the top edge of the paper. Each axis is mapped on its own, and each
// of the four pairs (x, y, left mm, top mm) is ordered on its own: which point is called 1 and which 2
// does not matter, the larger pixel coordinate always goes with the larger millimetre value.

#include "ports/Rect.h"

#include <cstdint>
#include <optional>

class FormDocument;

// Millimetres per inch used with the printer calibration (not 25.4).
inline constexpr double kMmPerInch = 25.39995;

// Millimetres of paper covered by one printer inch, from the measured side of the 100 mm
// calibration square (`mmPerInchX` from its width, `mmPerInchY` from its height).
inline double mmPerPrinterInch(double measuredMm) { return measuredMm * kMmPerInch / 100.0; }

// The current printer's calibrated millimetres per inch, across and down. The window keeps the one
// value; the field canvas, the too-long check and printing read it (printing also sets it).
struct PrinterScale {
    double mmPerInchX = kMmPerInch;
    double mmPerInchY = kMmPerInch;
};

// The reference geometry as the document holds it.
struct ReferenceGeometry {
    Point point1;
    Point point2;
    double point1LeftMm = 0.0;   // point 1 from the left paper edge, mm
    double point1TopMm = 0.0;   // point 1 from the top paper edge, mm
    double point2LeftMm = 0.0;   // point 2 from the left paper edge, mm
    double point2TopMm = 0.0;   // point 2 from the top paper edge, mm

    static ReferenceGeometry of(const FormDocument& doc);
};

// Each pair ordered on its own. Pixel differences are taken in 64 bits, so points anywhere in the
// 32-bit range never overflow.
struct OrderedGeometry {
    int64_t xlo = 0, xhi = 0, ylo = 0, yhi = 0;
    double leftMmLo = 0.0, leftMmHi = 0.0, topMmLo = 0.0, topMmHi = 0.0;

    explicit OrderedGeometry(const ReferenceGeometry& g);

    int64_t pixelWidth() const { return xhi - xlo; }
    int64_t pixelHeight() const { return yhi - ylo; }
    double mmWidth() const { return leftMmHi - leftMmLo; }
    double mmHeight() const { return topMmHi - topMmLo; }

    // None of the four differences is zero and every number is finite, so the map below exists.
    bool usable() const;
};

// The per-axis linear map. Only exists for a usable geometry.
class PixelMmMap {
public:
    static std::optional<PixelMmMap> of(const ReferenceGeometry& g);

    double sx() const { return sx_; }   // millimetres per image pixel, horizontally
    double sy() const { return sy_; }   // the same vertically

    double mmX(double x) const { return o_.leftMmLo + (x - static_cast<double>(o_.xlo)) * sx_; }
    double mmY(double y) const { return o_.topMmLo + (y - static_cast<double>(o_.ylo)) * sy_; }
    double pixelX(double mm) const { return static_cast<double>(o_.xlo) + (mm - o_.leftMmLo) / sx_; }
    double pixelY(double mm) const { return static_cast<double>(o_.ylo) + (mm - o_.topMmLo) / sy_; }

    // Where the left and the top paper edge lie on the image (printing puts the paper origin there).
    double paperOriginX() const { return pixelX(0.0); }
    double paperOriginY() const { return pixelY(0.0); }

    // Image pixels per calibrated printer inch.
    double pixelsPerInchX(double mmPerInchX) const
    {
        return static_cast<double>(o_.pixelWidth()) / (o_.mmWidth() / mmPerInchX);
    }
    double pixelsPerInchY(double mmPerInchY) const
    {
        return static_cast<double>(o_.pixelHeight()) / (o_.mmHeight() / mmPerInchY);
    }

    const OrderedGeometry& ordered() const { return o_; }

private:
    explicit PixelMmMap(const OrderedGeometry& o);
    OrderedGeometry o_;
    double sx_;
    double sy_;
};
