#pragma once
// The size and colour read-outs shown beside an image ("320 Pixels", "200 Pixels", "256").

#include "raster/Bitmap.h"

#include <string>

struct ImageReadouts {
    std::string width;  // width, e.g. "320 Pixels"
    std::string height;   // height, e.g. "200 Pixels"
    std::string colourCount;   // number of colours, e.g. "256" or "16777216"
};

ImageReadouts imageReadouts(const Bitmap& image);
