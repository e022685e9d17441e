/*
 * Computes the size and scales at which a whole image fits a view, trying the full width first and
 * the full height second.
 */
#include "raster/ImageFit.h"

#include <algorithm>

ImageFit fitImage(int32_t viewWidth, int32_t viewHeight, int32_t imageWidth, int32_t imageHeight)
{
    ImageFit f;
    if (imageWidth <= 0 || imageHeight <= 0)
        return f;
    const int64_t pw = std::max(viewWidth, 0);
    const int64_t ph = std::max(viewHeight, 0);
    int64_t drawnWidth = pw;
    // The products are 64-bit and cannot overflow. View 300 x 100, image 400 x 200: 150 rows
    // exceed 100, so the width becomes 200.
    int64_t drawnHeight = pw * imageHeight / imageWidth;
    if (ph < drawnHeight) {
        drawnHeight = ph;
        drawnWidth = ph * imageWidth / imageHeight;
    }
    // Both now lie within the view.
    f.drawnWidth = static_cast<int32_t>(drawnWidth);
    f.drawnHeight = static_cast<int32_t>(drawnHeight);
    // Taken from the truncated sizes, so the two scales can differ slightly.
    f.scaleX = static_cast<double>(f.drawnWidth) / imageWidth;
    f.scaleY = static_cast<double>(f.drawnHeight) / imageHeight;
    return f;
}
