#pragma once
// How a view shows a whole image: aspect kept, anchored at the view's top-left corner, as wide as
// the view unless that makes it too tall, then as tall as the view. The preview on "Scannen", the
// reference-point view, the field canvas and the retouch view all fit their image this way.

#include <cstdint>

struct ImageFit {
    int32_t drawnWidth = 0;        // drawn width in view pixels
    int32_t drawnHeight = 0;        // drawn height
    double scaleX = 0.0;   // view pixels per image pixel: drawnWidth / W
    double scaleY = 0.0;   // drawnHeight / H

    // Nothing is drawn (no image, or a view too small for a single row or column).
    bool empty() const { return drawnWidth <= 0 || drawnHeight <= 0; }
};

// View PW × PH, image W × H: drawnWidth := PW, drawnHeight := PW × H div W; if PH < drawnHeight then drawnHeight := PH and
// drawnWidth := PH × W div H (integer divisions truncate). An image or view without area gives an empty
// fit.
ImageFit fitImage(int32_t viewWidth, int32_t viewHeight, int32_t imageWidth, int32_t imageHeight);
