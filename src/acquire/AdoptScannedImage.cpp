#include "acquire/AdoptScannedImage.h"

#include "document/FormDocument.h"

bool adoptScannedImage(FormDocument& doc, Bitmap image)
{
    if (!image.hasPixels() || !image.info)
        return false;
    releasePixels(doc.image);
    doc.image = std::move(image);
    doc.retouchSelection = Rect{0, 0, bitmapWidth(doc.image), bitmapHeight(doc.image)};
    return true;
}
