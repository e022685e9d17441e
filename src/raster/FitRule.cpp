#include "raster/FitRule.h"

FitSize fitImage(int32_t viewWidth, int32_t viewHeight, int32_t imageWidth, int32_t imageHeight)
{
    if (imageWidth <= 0 || imageHeight <= 0 || viewWidth <= 0 || viewHeight <= 0)
        return {};
    const int64_t heightAtFullWidth = int64_t{viewWidth} * imageHeight / imageWidth;
    if (heightAtFullWidth > viewHeight)
        return {static_cast<int32_t>(int64_t{viewHeight} * imageWidth / imageHeight), viewHeight};
    return {viewWidth, static_cast<int32_t>(heightAtFullWidth)};
}
