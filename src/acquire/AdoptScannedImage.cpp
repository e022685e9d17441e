#include "acquire/AdoptScannedImage.h"

#include "document/FormDocument.h"

bool adoptScannedImage(FormDocument& doc, Bitmap image)
{
    if (!image.hasPixels() || !image.info)
        return false;
    releasePixels(doc.image);
    doc.image = std::move(image);
    doc.retouchSelection = Rect{0, 0, bitmapWidth(doc.image), bitmapHeight(doc.image)};
    // The new picture no longer shows a PDF page (a PDF page sets its source again afterwards).
    doc.sourcePdf = {};
    return true;
}
