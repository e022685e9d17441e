#pragma once
// How a view shows a whole image: aspect kept, anchored at the view's top-left corner, as wide as
// the view unless that makes it too tall, then as tall as the view. The preview on "Scannen", the
// reference-point view, the field canvas and the retouch view all fit their image this way.

#include <cstdint>

struct ImageFit {
    int32_t xx = 0;        // drawn width in view pixels
    int32_t yy = 0;        // drawn height
    double scaleX = 0.0;   // view pixels per image pixel: xx / W
    double scaleY = 0.0;   // yy / H

    // Nothing is drawn (no image, or a view too small for a single row or column).
    bool empty() const { return xx <= 0 || yy <= 0; }
};

// View PW × PH, image W × H: xx := PW, yy := PW × H div W; if PH < yy then yy := PH and
// xx := PH × W div H (integer divisions truncate). An image or view without area gives an empty
// fit.
ImageFit fitImage(int32_t viewWidth, int32_t viewHeight, int32_t imageWidth, int32_t imageHeight);
