/*
 * Turns a rendered PDF page into the form's picture and derives the reference points from the
 * page's size. Both entry points check the page before they touch the document.
 */
#include "acquire/AdoptPdfPage.h"

#include "acquire/AdoptScannedImage.h"
#include "document/FormDocument.h"

#include <cmath>

namespace {
bool usablePage(const PdfPagePicture& page)
{
    // Infinity would pass the comparisons with zero, hence the separate finite checks.
    return page.picture.hasPixels() && page.picture.info && std::isfinite(page.pageWidthMm) &&
           std::isfinite(page.pageHeightMm) && page.pageWidthMm > 0.0 && page.pageHeightMm > 0.0 && !page.source.empty();
}
} // namespace

void setGeometryFromPageSize(FormDocument& doc, double pageWidthMm, double pageHeightMm)
{
    doc.point1 = Point{0, 0};
    doc.point2 = Point{bitmapWidth(doc.image), bitmapHeight(doc.image)};
    doc.point1LeftMm = 0.0;
    doc.point1TopMm = 0.0;
    doc.point2LeftMm = pageWidthMm;
    doc.point2TopMm = pageHeightMm;
}

bool adoptPdfPage(FormDocument& doc, PdfPagePicture page)
{
    if (!usablePage(page))
        return false;
    if (!adoptScannedImage(doc, std::move(page.picture)))
        return false;
    // Needs the new picture in place, since it reads the pixel size from `doc.image`. The source
    // follows last because `adoptScannedImage` empties it.
    setGeometryFromPageSize(doc, page.pageWidthMm, page.pageHeightMm);
    doc.sourcePdf = std::move(page.source);
    return true;
}

bool makeFormOfPdfPage(FormDocument& doc, PdfPagePicture page)
{
    // Checked before the reset, which could not be undone.
    if (!usablePage(page))
        return false;
    doc.resetToNew();
    return adoptPdfPage(doc, std::move(page));
}
