#include "raster/ImageReadouts.h"

#include "raster/RasterViewTexts.h"

ImageReadouts imageReadouts(const Bitmap& image)
{
    return ImageReadouts{std::to_string(bitmapWidth(image)) + kPixelsSuffix, std::to_string(bitmapHeight(image)) + kPixelsSuffix,
                         std::to_string(powerOfTwo(bitmapBitsPerPixel(image)))};
}
