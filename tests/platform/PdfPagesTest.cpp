// Rendering PDF pages into the form's picture: sizes at every resolution as pdftoppm makes them,
// marks at their millimetres, pages turned by /Rotate shown upright, the three colour depths, and
// pages too large refused before anything is drawn.

#include "platform/PdfDocument.h"
#include "platform/PdfPages.h"
#include "raster/ImageLibrary.h"
#include "support/PdfPageWriter.h"
#include "support/PeerTool.h"
#include "support/TempDir.h"

#include <poppler-qt6.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

// A form page with a tall narrow box besides, which crosses the bands a large page is drawn in, and
// a box in the bottom right corner of the page.
PdfTestPage pageWithTallBox()
{
    PdfTestPage page = testFormPage();
    page.boxes.push_back({195, 40, 10, 220, 0, 0, 0});
    page.boxes.push_back({page.widthMm() - 5, page.heightMm() - 5, 5, 5, 0, 0, 0});
    return page;
}

std::unique_ptr<Poppler::Document> openTestPdf(const TempDir& dir, const std::vector<PdfTestPage>& pages,
                                               const std::string& name = "seiten.pdf")
{
    writePdfOfPages(dir.file(name), pages);
    OpenedPdf opened = openPdf(QString::fromStdString(dir.file(name).string()));
    EXPECT_EQ(opened.status, PdfOpenStatus::Ok);
    return std::move(opened.document);
}

// Brightness of a pixel, rows counted from the top of the picture.
int brightness(const Bitmap& picture, int32_t x, int32_t y)
{
    const uint32_t value = getPixel(picture, x, bitmapHeight(picture) - 1 - y);
    switch (bitmapBitsPerPixel(picture)) {
    case 24: return static_cast<int>(((value & 0xFF) + (value >> 8 & 0xFF) + (value >> 16 & 0xFF)) / 3);
    case 8: return picture.logicalPalette.entries[value].red;
    default: return value == 0 ? 0 : 255;
    }
}

struct PixelBox {
    int32_t left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
};

// The dark pixels (brightness below 100) within the part (x0, y0)–(x1, y1) of the picture, in pixels.
PixelBox darkPixels(const Bitmap& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    PixelBox box;
    for (int32_t y = std::max(0, y0); y < std::min(y1, bitmapHeight(picture)); ++y)
        for (int32_t x = std::max(0, x0); x < std::min(x1, bitmapWidth(picture)); ++x)
            if (brightness(picture, x, y) < 100) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// A box drawn from `left`/`top` to `right`/`bottom` mm lies on the pixels of the same fraction of
// the picture as of the page (the page fills the picture exactly): from left · width / page width to
// right · width / page width (the last one inside); each edge to within one pixel. That is within a
// pixel of left · dpi / 25.4 as well.
void expectBoxAt(const RenderedPdfPage& rendered, int dpi, double leftMm, double topMm, double rightMm, double bottomMm)
{
    const Bitmap& picture = rendered.picture;
    const double sx = bitmapWidth(picture) / rendered.size.widthMm, sy = bitmapHeight(picture) / rendered.size.heightMm;
    EXPECT_NEAR(sx, dpi / 25.4, 1.0 / rendered.size.widthMm);
    EXPECT_NEAR(sy, dpi / 25.4, 1.0 / rendered.size.heightMm);
    const PixelBox box = darkPixels(picture, static_cast<int32_t>(leftMm * sx) - 8, static_cast<int32_t>(topMm * sy) - 8,
                                    static_cast<int32_t>(rightMm * sx) + 8, static_cast<int32_t>(bottomMm * sy) + 8);
    EXPECT_NEAR(box.left, leftMm * sx, 1.0);
    EXPECT_NEAR(box.right + 1, rightMm * sx, 1.0);
    EXPECT_NEAR(box.top, topMm * sy, 1.0);
    EXPECT_NEAR(box.bottom + 1, bottomMm * sy, 1.0);
}

// The size pdftoppm gives the page at `dpi` (from its PPM header); 0 × 0 without the tool.
std::pair<int, int> pdftoppmSize(const std::filesystem::path& pdf, int dpi)
{
    const PeerRun run = runPeer({"pdftoppm", "-r", std::to_string(dpi), "-f", "1", "-l", "1", "-gray", pdf.string()});
    if (run.exitCode != 0)
        return {0, 0};
    const std::string header(run.output.begin(), run.output.begin() + std::min<std::size_t>(run.output.size(), 32));
    int width = 0, height = 0;
    std::sscanf(header.c_str(), "P5 %d %d", &width, &height);
    return {width, height};
}

} // namespace

TEST(PdfPages, APageHasThePixelsOfItsSizeAtEveryResolutionAsPdftoppmGivesThem)
{
    TempDir dir;
    auto document = openTestPdf(dir, {testFormPage()});
    ASSERT_TRUE(document);
    // 595 × 842 points: each side at dpi / 72 pixels per point, rounded up.
    const struct {
        int dpi, width, height;
    } cases[] = {{150, 1240, 1755}, {200, 1653, 2339}, {300, 2480, 3509}, {600, 4959, 7017}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        const RenderedPdfPage rendered = renderPdfPage(*document, {1, c.dpi, PdfColours::BlackAndWhite}, nullptr);
        ASSERT_EQ(rendered.status, PdfRenderStatus::Ok);
        EXPECT_EQ(bitmapWidth(rendered.picture), c.width);
        EXPECT_EQ(bitmapHeight(rendered.picture), c.height);
        if (peerAvailable("pdftoppm") && c.dpi <= 300) {
            EXPECT_EQ(pdftoppmSize(dir.file("seiten.pdf"), c.dpi), std::make_pair(c.width, c.height));
        }
    }
}

TEST(PdfPages, MarksLandAtTheirMillimetresWhetherThePageIsDrawnInOneBandOrSeveral)
{
    TempDir dir;
    auto document = openTestPdf(dir, {pageWithTallBox()});
    ASSERT_TRUE(document);
    for (const int dpi : {150, 300, 600}) {
        SCOPED_TRACE(dpi);
        const PdfColours colours = dpi == 600 ? PdfColours::Grey : PdfColours::Colour;
        const RenderedPdfPage rendered = renderPdfPage(*document, {1, dpi, colours}, nullptr);
        ASSERT_EQ(rendered.status, PdfRenderStatus::Ok);
        const Bitmap& picture = rendered.picture;
        expectBoxAt(rendered, dpi, 20, 30, 70, 40);
        expectBoxAt(rendered, dpi, 195, 40, 205, 260);
        // The tall box is whole: no row between its edges is missing where two bands meet.
        const auto column = static_cast<int32_t>(200 * dpi / 25.4);
        for (auto y = static_cast<int32_t>(41 * dpi / 25.4); y < static_cast<int32_t>(259 * dpi / 25.4); ++y)
            ASSERT_LT(brightness(picture, column, y), 50) << "row " << y;
        // The page fills the picture: its corner box covers the last column and row whole.
        const int32_t w = bitmapWidth(picture), h = bitmapHeight(picture);
        for (const int32_t back : {1, 2, 5})
            EXPECT_LT(std::max(brightness(picture, w - 1, h - back), brightness(picture, w - back, h - 1)), 30) << back;
        // Paper beside it is white.
        EXPECT_EQ(brightness(picture, static_cast<int32_t>(100 * dpi / 25.4), static_cast<int32_t>(60 * dpi / 25.4)), 255);
    }
}

TEST(PdfPages, TheRenderedPageIsWhatPdftoppmShows)
{
    if (!peerAvailable("pdftoppm"))
        GTEST_SKIP() << "pdftoppm fehlt";
    TempDir dir;
    auto document = openTestPdf(dir, {pageWithTallBox()});
    ASSERT_TRUE(document);
    const RenderedPdfPage rendered = renderPdfPage(*document, {1, 150, PdfColours::Grey}, nullptr);
    ASSERT_EQ(rendered.status, PdfRenderStatus::Ok);
    // pdftoppm asked, as we draw it, to fill the picture's pixels with the page.
    const PeerRun run = runPeer({"pdftoppm", "-scale-to-x", "1240", "-scale-to-y", "1755", "-gray",
                                 dir.file("seiten.pdf").string()});
    ASSERT_EQ(run.exitCode, 0);
    const std::size_t pixels = static_cast<std::size_t>(1240) * 1755;
    ASSERT_GE(run.output.size(), pixels);
    const uint8_t* peer = run.output.data() + (run.output.size() - pixels);
    int differing = 0;
    for (int32_t y = 0; y < 1755; ++y)
        for (int32_t x = 0; x < 1240; ++x)
            differing += std::abs(brightness(rendered.picture, x, y) - peer[static_cast<std::size_t>(y) * 1240 + x]) > 8;
    EXPECT_LT(differing, 50);
}

TEST(PdfPages, EachColourDepthKeepsWhatItCan)
{
    TempDir dir;
    auto document = openTestPdf(dir, {testFormPage()});
    ASSERT_TRUE(document);
    constexpr int kDpi = 150;
    const auto px = [](double mm) { return static_cast<int32_t>(mm * kDpi / 25.4); };

    const RenderedPdfPage colour = renderPdfPage(*document, {1, kDpi, PdfColours::Colour}, nullptr);
    ASSERT_EQ(bitmapBitsPerPixel(colour.picture), 24);
    EXPECT_EQ(getPixel(colour.picture, px(135), bitmapHeight(colour.picture) - 1 - px(210)), 0x0000FFu);  // red

    const RenderedPdfPage grey = renderPdfPage(*document, {1, kDpi, PdfColours::Grey}, nullptr);
    ASSERT_EQ(bitmapBitsPerPixel(grey.picture), 8);
    EXPECT_EQ(brightness(grey.picture, px(135), px(210)), 77);   // red as grey (0.30 of full brightness)
    EXPECT_EQ(brightness(grey.picture, px(45), px(35)), 0);
    EXPECT_EQ(brightness(grey.picture, px(100), px(60)), 255);

    // Black and white: the hairline of 0.05 mm (a third of a pixel) is kept, one pixel wide and black,
    // all along.
    const RenderedPdfPage blackAndWhite = renderPdfPage(*document, {1, kDpi, PdfColours::BlackAndWhite}, nullptr);
    ASSERT_EQ(bitmapBitsPerPixel(blackAndWhite.picture), 1);
    EXPECT_EQ(blackAndWhite.picture.logicalPalette.entries[0], (PaletteEntry{0, 0, 0, 0}));
    EXPECT_EQ(blackAndWhite.picture.logicalPalette.entries[1], (PaletteEntry{255, 255, 255, 0}));
    for (double xMm = 25; xMm < 185; xMm += 10) {
        const PixelBox line = darkPixels(blackAndWhite.picture, px(xMm), px(150) - 3, px(xMm) + 1, px(150) + 4);
        EXPECT_NEAR(line.top, 150 * kDpi / 25.4, 1.0) << xMm << " mm";
    }
    expectBoxAt(blackAndWhite, kDpi, 20, 30, 70, 40);
    // The render hints of the document are as they were.
    EXPECT_FALSE(document->renderHints().testFlag(Poppler::Document::ThinLineSolid));
    EXPECT_TRUE(document->renderHints().testFlag(Poppler::Document::Antialiasing));
}

TEST(PdfPages, APageTurnedByItsRotateEntryIsShownUprightAsAViewerShowsIt)
{
    TempDir dir;
    const PdfTestPage upright = testFormPage();
    const double w = upright.widthMm(), h = upright.heightMm();
    // The black box (20…70 × 30…40 mm) where it appears on the turned page.
    const struct {
        int rotate;
        double left, top, right, bottom;
    } cases[] = {
        {90, h - 40, 20, h - 30, 70},
        {180, w - 70, h - 40, w - 20, h - 30},
        {270, 30, w - 70, 40, w - 20},
    };
    constexpr int kDpi = 150;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotate);
        PdfTestPage page = upright;
        page.rotate = c.rotate;
        auto document = openTestPdf(dir, {page}, "gedreht" + std::to_string(c.rotate) + ".pdf");
        ASSERT_TRUE(document);
        const std::optional<PdfPageSize> size = pdfPageSize(*document, 1);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->rotation, c.rotate);
        const bool quarter = c.rotate != 180;
        EXPECT_NEAR(size->widthMm, quarter ? h : w, 1e-6);
        EXPECT_NEAR(size->heightMm, quarter ? w : h, 1e-6);
        const RenderedPdfPage rendered = renderPdfPage(*document, {1, kDpi, PdfColours::Grey}, nullptr);
        ASSERT_EQ(rendered.status, PdfRenderStatus::Ok);
        EXPECT_EQ(bitmapWidth(rendered.picture), quarter ? 1755 : 1240);
        EXPECT_EQ(bitmapHeight(rendered.picture), quarter ? 1240 : 1755);
        expectBoxAt(rendered, kDpi, c.left, c.top, c.right, c.bottom);
    }
}

TEST(PdfPages, APageTurnedByQpdfIsShownAsViewersShowIt)
{
    if (!peerAvailable("qpdf"))
        GTEST_SKIP() << "qpdf fehlt";
    TempDir dir;
    writePdfOfPages(dir.file("gerade.pdf"), {testFormPage()});
    const PeerRun turned =
        runPeer({"qpdf", "--rotate=+90:1", dir.file("gerade.pdf").string(), dir.file("gedreht.pdf").string()});
    ASSERT_EQ(turned.exitCode, 0) << turned.errors;
    OpenedPdf opened = openPdf(QString::fromStdString(dir.file("gedreht.pdf").string()));
    ASSERT_TRUE(opened.document);
    const RenderedPdfPage rendered = renderPdfPage(*opened.document, {1, 150, PdfColours::Colour}, nullptr);
    ASSERT_EQ(rendered.status, PdfRenderStatus::Ok);
    EXPECT_EQ(rendered.size.rotation, 90);
    EXPECT_EQ(bitmapWidth(rendered.picture), 1755);
    EXPECT_EQ(bitmapHeight(rendered.picture), 1240);
    const double h = testFormPage().heightMm();
    expectBoxAt(rendered, 150, h - 40, 20, h - 30, 70);
}

TEST(PdfPages, PagesOfDifferentSizesEachKeepTheirOwn)
{
    TempDir dir;
    PdfTestPage landscape;
    landscape.widthPoints = 842;
    landscape.heightPoints = 595;
    landscape.boxes = {{10, 10, 20, 20}};
    PdfTestPage small;
    small.widthPoints = 300;
    small.heightPoints = 200;
    auto document = openTestPdf(dir, {testFormPage(), landscape, small});
    ASSERT_TRUE(document);
    const std::optional<PdfPageSize> first = pdfPageSize(*document, 1);
    const std::optional<PdfPageSize> second = pdfPageSize(*document, 2);
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->widthMm, 595 * 25.4 / 72, 1e-6);
    EXPECT_NEAR(second->widthMm, 842 * 25.4 / 72, 1e-6);
    EXPECT_NEAR(second->heightMm, 595 * 25.4 / 72, 1e-6);
    EXPECT_EQ(second->rotation, 0);
    EXPECT_FALSE(pdfPageSize(*document, 4));
    EXPECT_FALSE(pdfPageSize(*document, 0));

    const RenderedPdfPage rendered = renderPdfPage(*document, {2, 150, PdfColours::Colour}, nullptr);
    ASSERT_EQ(rendered.status, PdfRenderStatus::Ok);
    EXPECT_EQ(bitmapWidth(rendered.picture), 1755);
    EXPECT_EQ(bitmapHeight(rendered.picture), 1240);
    expectBoxAt(rendered, 150, 10, 10, 30, 30);

    // Small pictures for the page chooser: the longer side as asked, the page's proportions kept.
    for (const int page : {1, 2, 3}) {
        const QImage thumbnail = pdfPageThumbnail(*document, page, 160);
        EXPECT_EQ(std::max(thumbnail.width(), thumbnail.height()), 160) << page;
    }
    EXPECT_EQ(pdfPageThumbnail(*document, 2, 160).height(), 113);
    EXPECT_TRUE(pdfPageThumbnail(*document, 4, 160).isNull());

    const PdfRenderRequest beyond{4, 300, PdfColours::Colour};
    const RenderedPdfPage missing = renderPdfPage(*document, beyond, nullptr);
    EXPECT_EQ(missing.status, PdfRenderStatus::NoSuchPage);
    EXPECT_FALSE(missing.picture.hasPixels());
    EXPECT_EQ(pdfRenderMessage(missing, beyond, 3), "Die PDF-Datei hat keine Seite 4 (sie hat 3 Seiten).");
}

TEST(PdfPages, APageBeyondTheLargestPictureIsRefusedWithoutDrawingIt)
{
    TempDir dir;
    PdfTestPage a0;
    a0.widthPoints = 2384;
    a0.heightPoints = 3370;
    auto document = openTestPdf(dir, {a0});
    ASSERT_TRUE(document);
    const PdfRenderRequest request{1, 600, PdfColours::Colour};
    const RenderedPdfPage refused = renderPdfPage(*document, request, nullptr);
    EXPECT_EQ(refused.status, PdfRenderStatus::TooLarge);
    EXPECT_FALSE(refused.picture.hasPixels());
    EXPECT_EQ(pdfRenderMessage(refused, request, 1),
              "Seite 1 ist bei 600 dpi zu groß für ein Bild (19867 × 28084 Bildpunkte). Wählen Sie eine kleinere "
              "Auflösung oder weniger Farben.");
    // Grey at 600 dpi stays within the largest picture (about 530 MB): only its size is checked here.
    EXPECT_LE(pdfPixelSize(refused.size, 600).width * pdfPixelSize(refused.size, 600).height, kMaxImageBytes);

    const PdfRenderRequest blurred{1, 5, PdfColours::Colour};
    const RenderedPdfPage tooCoarse = renderPdfPage(*document, blurred, nullptr);
    EXPECT_EQ(tooCoarse.status, PdfRenderStatus::BadResolution);
    EXPECT_EQ(pdfRenderMessage(tooCoarse, blurred, 1), "Eine Auflösung von 5 dpi ist nicht möglich (10 bis 2400 dpi).");
}
