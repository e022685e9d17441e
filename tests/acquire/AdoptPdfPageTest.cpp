// A PDF page as the form's picture: the geometry follows from the page's size, so the form's size
// is the page's and the map takes every pixel to its place on the page; the page is remembered as
// the picture's source until another picture comes.

#include "acquire/AdoptPdfPage.h"
#include "acquire/AdoptScannedImage.h"
#include "document/FormDocument.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/FormSizeCoupling.h"
#include "geometry/ReferenceGeometry.h"
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A page as rendered: A4 (595 × 842 points) at 300 dpi is 2480 × 3509 pixels, the last column and
// row partly beyond the page.
PdfPagePicture a4At300(int page = 1)
{
    return {makeBitmap(2480, 3509, 8, nullptr, 0), 595 * 25.4 / 72, 842 * 25.4 / 72, SourcePdf{"/formulare/antrag.pdf", page}};
}

FormDocument formWithAField()
{
    FormDocument doc;
    doc.appendField();
    doc.field(1).box = Rect{100, 200, 400, 260};
    doc.records.resize(1);
    doc.point1 = Point{7, 9};
    doc.point2 = Point{300, 180};
    doc.point2LeftMm = 50;
    return doc;
}

TEST(AdoptPdfPage, TheCornersOfThePageAreTheReferencePointsAndTheFormHasThePagesSize)
{
    FormDocument doc = formWithAField();
    const PdfPagePicture page = a4At300();
    const double widthMm = page.pageWidthMm, heightMm = page.pageHeightMm;
    ASSERT_TRUE(adoptPdfPage(doc, a4At300(2)));

    EXPECT_EQ(doc.point1, (Point{0, 0}));
    EXPECT_EQ(doc.point2, (Point{2480, 3509}));
    EXPECT_EQ(doc.point1LeftMm, 0.0);
    EXPECT_EQ(doc.point1TopMm, 0.0);
    EXPECT_EQ(doc.point2LeftMm, widthMm);
    EXPECT_EQ(doc.point2TopMm, heightMm);
    EXPECT_EQ(doc.sourcePdf, (SourcePdf{"/formulare/antrag.pdf", 2}));

    // "Größe festlegen" shows the page's size and the check has nothing to say.
    const ReferenceGeometry g = ReferenceGeometry::of(doc);
    const std::optional<PictureSizeMm> size = pictureSizeMm(g, 2480, 3509);
    ASSERT_TRUE(size);
    EXPECT_NEAR(size->width, widthMm, 1e-9);
    EXPECT_NEAR(size->height, heightMm, 1e-9);
    EXPECT_TRUE(checkReferenceGeometry(doc));

    // Every pixel lies within a pixel of where it is on the page (x · 25.4 / 300 mm): the page's
    // corners exactly, a mark in the middle to a fraction of a pixel.
    const std::optional<PixelMmMap> map = PixelMmMap::of(g);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->mmX(0), 0.0);
    EXPECT_EQ(map->mmY(0), 0.0);
    EXPECT_NEAR(map->mmX(2480), widthMm, 1e-9);
    EXPECT_NEAR(map->mmY(3509), heightMm, 1e-9);
    const double pixelMm = 25.4 / 300;
    for (const double mm : {20.0, 105.0, 200.0})
        EXPECT_NEAR(map->pixelX(mm), mm / pixelMm, 1.0) << mm;
    for (const double mm : {30.0, 150.0, 290.0})
        EXPECT_NEAR(map->pixelY(mm), mm / pixelMm, 1.0) << mm;

    // The rest of the form stays, as with every new picture.
    EXPECT_EQ(doc.fieldCount(), 1);
    EXPECT_EQ(doc.field(1).box, (Rect{100, 200, 400, 260}));
    EXPECT_EQ(doc.recordCount(), 1);
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, 2480, 3509}));
}

TEST(AdoptPdfPage, APageWithoutPixelsSizeOrSourceChangesNothing)
{
    struct Case {
        const char* what;
        PdfPagePicture (*make)();
    };
    const Case cases[] = {
        {"no pixels", [] { PdfPagePicture p = a4At300(); p.picture = Bitmap{}; return p; }},
        {"no width", [] { PdfPagePicture p = a4At300(); p.pageWidthMm = 0; return p; }},
        {"no height", [] { PdfPagePicture p = a4At300(); p.pageHeightMm = std::nan(""); return p; }},
        {"no source", [] { PdfPagePicture p = a4At300(); p.source = {}; return p; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormDocument doc = formWithAField();
        doc.sourcePdf = {"/alt.pdf", 1};
        EXPECT_FALSE(adoptPdfPage(doc, c.make()));
        EXPECT_EQ(bitmapWidth(doc.image), 320);
        EXPECT_EQ(doc.point2, (Point{300, 180}));
        EXPECT_EQ(doc.point2LeftMm, 50.0);
        EXPECT_EQ(doc.sourcePdf, (SourcePdf{"/alt.pdf", 1}));
    }
}

TEST(AdoptPdfPage, AnotherPictureOrANewFormNoLongerComesFromThePage)
{
    FormDocument doc;
    ASSERT_TRUE(adoptPdfPage(doc, a4At300()));
    ASSERT_FALSE(doc.sourcePdf.empty());
    ASSERT_TRUE(adoptScannedImage(doc, makeBitmap(100, 100, 24, nullptr, 0)));
    EXPECT_TRUE(doc.sourcePdf.empty());

    ASSERT_TRUE(adoptPdfPage(doc, a4At300()));
    doc.resetToNew();
    EXPECT_TRUE(doc.sourcePdf.empty());
}

} // namespace
