#pragma once
// How a view shows a whole image: aspect kept, anchored at the view's top-left corner, as wide as
// the view unless that makes it too tall, then as tall as the view.

#include <cstdint>

struct FitSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const FitSize&, const FitSize&) = default;
};

// The drawn size of an imageWidth x imageHeight image in a viewWidth x viewHeight view (integer
// divisions truncate). An image without pixels, or an empty view, draws nothing (0 x 0).
FitSize fitImage(int32_t viewWidth, int32_t viewHeight, int32_t imageWidth, int32_t imageHeight);
