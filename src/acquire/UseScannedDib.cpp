/*
 * Replaces the document's image with a scanned one, checking it before the old image is released.
 */
#include "acquire/UseScannedDib.h"

#include "document/FormDocument.h"

bool adoptScannedImage(FormDocument& doc, dib di2)
{
    if (!di2.hasPixels() || !di2.pmi)
        return false;
    deldibsave(doc.di);
    doc.di = std::move(di2);
    // Measured on doc.di, because di2 has been moved from.
    doc.cuting = TRect{0, 0, DibBreit(doc.di), DibHoch(doc.di)};
    return true;
}
