#include "raster/ImageReadouts.h"

#include "raster/RasterViewTexts.h"

ImageReadouts imageReadouts(const dib& image)
{
    return ImageReadouts{std::to_string(DibBreit(image)) + kPixelsSuffix, std::to_string(DibHoch(image)) + kPixelsSuffix,
                         std::to_string(zweihoch(DibTief(image)))};
}
