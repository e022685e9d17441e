#pragma once
// The size and colour read-outs shown beside an image ("320 Pixels", "200 Pixels", "256").

#include "raster/dib.h"

#include <string>

struct ImageReadouts {
    std::string breit;  // width, e.g. "320 Pixels"
    std::string hoch;   // height, e.g. "200 Pixels"
    std::string tief;   // number of colours, e.g. "256" or "16777216"
};

ImageReadouts imageReadouts(const dib& image);
