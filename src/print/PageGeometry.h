#pragma once
// Where a form lands on a page: the one geometry of the printout, the print preview and the
// records page's too-long check. Image pixels become millimetres through the two reference points
// (each axis sorted on its own), millimetres become inches through the calibrated millimetres per
// inch, inches become device pixels through the device's resolution; the calibration's margins are
// subtracted and the user's print shift added. The device origin is the top-left corner of the
// printable area.

#include "ports/Rect.h"
#include "geometry/ReferenceGeometry.h"
#include "ports/DeviceContext.h"

#include <cstdint>
#include <optional>

// What a page is printed with besides the form itself.
struct PageSetup {
    double mmPerInchX = kMmPerInch;  // calibrated millimetres per inch, paper width direction
    double mmPerInchY = kMmPerInch;  // the same for the height direction
    double marginLeftMm = 0.0;          // calibration margins, mm
    double marginTopMm = 0.0;
    bool landscape = false;        // turns the calibration's axes
    int32_t dotsPerInchX = 600;            // device resolution, dots per inch
    int32_t dotsPerInchY = 600;
    double printShiftRightMm = 0.0;          // the user's shift of the printout, mm (to the right)
    double printShiftDownMm = 0.0;          // (downwards)
};

// The quantities of one page, named as the printout names them.
struct PageGeometry {
    double deviceMmPerInchX = kMmPerInch, deviceMmPerInchY = kMmPerInch;  // millimetres per inch on the device's axes
    double deviceMarginXMm = 0.0, deviceMarginYMm = 0.0;             // margins on the device's axes
    double zoomx = 0.0, zoomy = 0.0;              // device pixels per image pixel
    int32_t paperCornerImageX = 0, paperCornerImageY = 0;                 // image pixel of the paper's 0 mm corner (truncated)
    int32_t paperCornerDeviceX = 0, paperCornerDeviceY = 0;                   // the same in device pixels
    int32_t shiftXPixels = 0, shiftYPixels = 0;                       // total shift in device pixels

    // Nothing for a geometry the map cannot use (the caller asks checkReferenceGeometry first) or a device
    // without resolution.
    static std::optional<PageGeometry> of(const ReferenceGeometry& g, const PageSetup& setup);

    // A field box (image pixels) as a device rectangle. The top edge adds the shift before it is
    // truncated, the other three after, as the printout always did.
    Rect fieldRect(const Rect& box) const;

    // Where the form image goes, for drawBitmap: the part of the picture from the paper's corner to
    // its right and bottom edges, at the device scale, each image pixel where the field boxes put
    // it (the paper's corner at (shiftXPixels, shiftYPixels)).
    struct ImagePlacement {
        Rect destination;  // device pixels
        Rect source;       // picture pixels
    };
    ImagePlacement imagePlacement(int32_t imageWidth, int32_t imageHeight) const;
};

// Device pixels per image pixel horizontally: (bx2 − bx1) / deviceMmPerInchX × dotsPerInchX / (px2 − px1). The
// too-long check uses it with the calibrated width direction whatever the orientation.
double horizontalZoom(const OrderedGeometry& o, double deviceMmPerInchX, int32_t dotsPerInchX);
