/*
 * Builds the three read-out strings from a bitmap's header values, the colour count coming from
 * its bits per pixel.
 */
#include "raster/ImageReadouts.h"

#include "raster/RasterViewTexts.h"

ImageReadouts imageReadouts(const Bitmap& image)
{
    return ImageReadouts{text(kPixelCount, {std::to_string(bitmapWidth(image))}),
                         text(kPixelCount, {std::to_string(bitmapHeight(image))}),
                         std::to_string(powerOfTwo(bitmapBitsPerPixel(image)))};
}
