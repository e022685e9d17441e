#pragma once
// The decisions of the reference-point view: where the image goes, where the marker of the selected
// point sits, which point a click means, and the view scale it leaves behind. The widget only
// forwards events and draws what this says.

#include "ports/Rect.h"
#include "raster/ImageFit.h"

#include <array>
#include <cstdint>
#include <optional>

// Half the side of the marker square.
inline constexpr int32_t kMarkerRadius = 16;

// The marker centred on a point: a dotted square outline as one closed polyline, and two diagonals
// drawn in XOR so they stay visible on any background.
struct MarkerShape {
    std::array<Point, 5> outline;
    std::array<Point, 2> diagonal1;   // top-left to bottom-right
    std::array<Point, 2> diagonal2;   // top-right to bottom-left
};
MarkerShape markerShape(Point centre);

struct PointViewPaint {
    ImageFit fit;                    // draw the whole image into (0, 0)-(fit.drawnWidth, fit.drawnHeight)
    std::optional<Point> marker;    // centre of the marker, view pixels
    Rect fillRight;                 // then fill these two with the work-space colour
    Rect fillBelow;
};

class PointView {
public:
    // View `viewWidth` × `viewHeight`, image W × H, `marked` the selected point (image pixels) or
    // none. The marker sits at (trunc(X × drawnWidth / W), trunc(Y × drawnHeight / H)).
    PointViewPaint paintPlan(int32_t viewWidth, int32_t viewHeight, int32_t imageWidth, int32_t imageHeight,
                                  std::optional<Point> marked);

    // A press at (X, Y) in view pixels: the image point (round(X / kx), round(Y / ky)), halves to
    // even, not limited to the image; none when nothing is drawn.
    std::optional<Point> pressAt(int32_t x, int32_t y, int32_t viewWidth, int32_t viewHeight,
                                             int32_t imageWidth, int32_t imageHeight);

    // View pixels per image pixel from the last paint or press.
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }

private:
    double scaleX_ = 0.0;
    double scaleY_ = 0.0;
};
