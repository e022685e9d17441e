/*
 * Works out in 64-bit integers the drawn size of an image inside a view.
 */
#include "raster/FitRule.h"

#include <algorithm>

ImageFit fitImage(int32_t viewWidth, int32_t viewHeight, int32_t imageWidth, int32_t imageHeight)
{
    ImageFit f;
    if (imageWidth <= 0 || imageHeight <= 0)
        return f;
    const int64_t pw = std::max(viewWidth, 0);
    const int64_t ph = std::max(viewHeight, 0);
    int64_t xx = pw;
    int64_t yy = pw * imageHeight / imageWidth;
    if (ph < yy) {
        yy = ph;
        xx = ph * imageWidth / imageHeight;
    }
    // Both now lie within the view.
    f.xx = static_cast<int32_t>(xx);
    f.yy = static_cast<int32_t>(yy);
    // Taken from the truncated size, so the scales can differ slightly: 300 x 200 in a 100 x 100
    // view gives yy 66, scaleY 0.33 against scaleX 0.3333.
    f.scaleX = static_cast<double>(f.xx) / imageWidth;
    f.scaleY = static_cast<double>(f.yy) / imageHeight;
    return f;
}
