/*
 * Measures the pages of a Poppler document and draws them, either as a thumbnail or into a
 * bottom-up bitmap of 24, 8 or 1 bits per pixel. Page lookup and measuring come first, since the
 * size in millimetres decides the pixel size, and that decides whether a render is refused, how
 * much memory it takes and how many bands it needs. Each band passes from Poppler through a 32-bit
 * image into the bitmap. Failures travel as a status in the result, which a separate function
 * turns into the user's message. Rendering changes hints on the shared document for its duration,
 * so the document is passed as non-const there.
 */
#include "platform/PdfPages.h"

#include "platform/PdfTexts.h"
#include "ports/ProgressSink.h"
#include "raster/ImageLibrary.h"

#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so 612 points become 215.9 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;
// The largest band poppler draws at once (its own picture has 4 bytes per pixel): a page of A4 at
// 300 dpi is one band, larger pages are drawn in several so that poppler's picture and ours never
// both hold a whole large page.
constexpr int64_t kMaxBandBytes = int64_t{64} << 20;

// Callers count pages from 1, Poppler from 0. A null page from Poppler is passed on like a number
// out of range, so callers must test the result.
std::unique_ptr<Poppler::Page> pageOf(const Poppler::Document& document, int page)
{
    if (page < 1 || page > document.numPages())
        return nullptr;
    return document.page(page - 1);
}

std::optional<PdfPageSize> sizeOf(const Poppler::Page& page)
{
    const QSizeF points = page.pageSizeF();   // already swapped for a page turned by a quarter
    // The negated comparisons also catch NaN, which would pass a plain test for <= 0. Later code
    // divides by these sizes, so zero and infinity must stop here too.
    if (!(points.width() > 0.0) || !(points.height() > 0.0) || !std::isfinite(points.width()) ||
        !std::isfinite(points.height()))
        return std::nullopt;
    // The turn is only recorded: width and height already fit the upright page, and swapping them
    // again for 90 or 270 would distort it.
    int rotation = 0;
    switch (page.orientation()) {
    case Poppler::Page::Portrait: rotation = 0; break;
    case Poppler::Page::Landscape: rotation = 90; break;
    case Poppler::Page::UpsideDown: rotation = 180; break;
    case Poppler::Page::Seascape: rotation = 270; break;
    }
    return PdfPageSize{points.width() * kMmPerPoint, points.height() * kMmPerPoint, rotation};
}

// Pixels of a side of `mm` at `dpi`, rounded up as pdftoppm does (a tiny excess from the
// arithmetic is no pixel more).
int64_t pixelsOf(double mm, int dpi)
{
    // 210 mm at 300 dpi gives 2480.3 and so 2481 pixels. 215.9 mm gives 2550, and the subtracted
    // 1e-6 keeps a rounding error just above that from making it 2551.
    const double pixels = std::ceil(mm / 25.4 * dpi - 1e-6);
    // Catches NaN and huge values before the cast to an integer, which would be undefined for
    // them. The substitute 2^40 is far beyond an int32 side, yet small enough that multiplying it
    // by 24 bits still fits into int64_t.
    if (!(pixels < 1e12))
        return int64_t{1} << 40;
    // A very thin page still gets one pixel, so later divisions by the width are defined.
    return std::max<int64_t>(1, static_cast<int64_t>(pixels));
}

uint8_t greyOf(QRgb pixel)
{
    // The weights add up to 256, so the shift by 8 divides by their sum and 128 rounds to nearest.
    // White gives (255 * 256 + 128) >> 8 = 255, which means the result cannot overflow a byte.
    return static_cast<uint8_t>((qRed(pixel) * 77 + qGreen(pixel) * 150 + qBlue(pixel) * 29 + 128) >> 8);
}

// Copies the rows of `band` (its top row is picture row `top`) into `picture`, whose rows are kept
// bottom row first.
void copyBand(const QImage& band, int32_t top, PdfColours colours, Bitmap& picture)
{
    const int32_t height = bitmapHeight(picture);
    // The smaller width counts, so neither the source row nor the picture row is overrun when the
    // two differ.
    const int32_t width = std::min<int32_t>(bitmapWidth(picture), band.width());
    for (int32_t y = 0; y < band.height() && top + y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(band.constScanLine(y));
        // Turns the picture upside down: with 100 rows and a band starting at 40, the band's first
        // row goes to row 59.
        uint8_t* row = picture.row(height - 1 - (top + y));
        switch (colours) {
        case PdfColours::Colour:
            for (int32_t x = 0; x < width; ++x) {
                const QRgb pixel = source[x];
                // Colour rows hold blue, green, red in this byte order.
                row[3 * x] = static_cast<uint8_t>(qBlue(pixel));
                row[3 * x + 1] = static_cast<uint8_t>(qGreen(pixel));
                row[3 * x + 2] = static_cast<uint8_t>(qRed(pixel));
            }
            break;
        case PdfColours::Grey:
            for (int32_t x = 0; x < width; ++x)
                row[x] = greyOf(source[x]);
            break;
        case PdfColours::BlackAndWhite:
            // Entry 0 is black, 1 white: a pixel darker than middle grey is black.
            std::memset(row, 0, static_cast<std::size_t>(picture.stride));
            // The leftmost pixel is the highest bit. Pixel 10 sets 0x80 >> 2 = 0x20 in byte 1.
            // Bits are only ever switched on here, which is why the row has to be cleared first.
            for (int32_t x = 0; x < width; ++x) {
                if (greyOf(source[x]) >= 128)
                    row[x >> 3] = static_cast<uint8_t>(row[x >> 3] | (0x80 >> (x & 7)));
            }
            break;
        }
    }
}

// Sets the document's render hints for `colours` and puts the earlier ones back at the end.
class RenderHintsFor {
public:
    // Keeps a reference, so the document must outlive this object. The earlier hints are read
    // before the body changes them.
    RenderHintsFor(Poppler::Document& document, PdfColours colours) : document_(document), before_(document.renderHints())
    {
        document_.setRenderHint(Poppler::Document::Antialiasing, true);
        document_.setRenderHint(Poppler::Document::TextAntialiasing, true);
        // A hairline a fraction of a pixel wide would fade to light grey and vanish in black and white.
        document_.setRenderHint(Poppler::Document::ThinLineSolid, colours == PdfColours::BlackAndWhite);
    }
    ~RenderHintsFor()
    {
        // Runs on each way out of the render, early returns and exceptions included. Just the
        // three hints set above are put back; a new hint in the constructor must be added here as
        // well.
        for (const auto hint : {Poppler::Document::Antialiasing, Poppler::Document::TextAntialiasing,
                                Poppler::Document::ThinLineSolid})
            document_.setRenderHint(hint, before_.testFlag(hint));
    }
    RenderHintsFor(const RenderHintsFor&) = delete;
    RenderHintsFor& operator=(const RenderHintsFor&) = delete;

private:
    Poppler::Document& document_;
    Poppler::Document::RenderHints before_;
};

} // namespace

std::optional<PdfPageSize> pdfPageSize(const Poppler::Document& document, int page)
{
    const std::unique_ptr<Poppler::Page> p = pageOf(document, page);
    return p ? sizeOf(*p) : std::nullopt;
}

QImage pdfPageThumbnail(const Poppler::Document& document, int page, int longestSide)
{
    const std::unique_ptr<Poppler::Page> p = pageOf(document, page);
    if (!p || longestSide < 1)
        return {};
    const QSizeF points = p->pageSizeF();
    const double longest = std::max(points.width(), points.height());
    if (!(longest > 0.0))
        return {};
    // Scales by the longer side: 842 points shown in 421 pixels need 36 dpi. The same value for
    // both axes keeps the proportions.
    const double dpi = longestSide * 72.0 / longest;
    return p->renderToImage(dpi, dpi);
}

int bitsPerPixel(PdfColours colours)
{
    // Counterpart of pdfColoursOfBits; a new colour depth has to be entered in both.
    switch (colours) {
    case PdfColours::Colour: return 24;
    case PdfColours::Grey: return 8;
    case PdfColours::BlackAndWhite: return 1;
    }
    return 24;
}

std::optional<PdfColours> pdfColoursOfBits(int bits)
{
    switch (bits) {
    case 24: return PdfColours::Colour;
    case 8: return PdfColours::Grey;
    case 1: return PdfColours::BlackAndWhite;
    default: return std::nullopt;
    }
}

PdfPixelSize pdfPixelSize(const PdfPageSize& size, int dpi)
{
    return {pixelsOf(size.widthMm, dpi), pixelsOf(size.heightMm, dpi)};
}

RenderedPdfPage renderPdfPage(Poppler::Document& document, const PdfRenderRequest& request, ProgressSink* progress)
{
    RenderedPdfPage result;
    const std::unique_ptr<Poppler::Page> page = pageOf(document, request.page);
    const std::optional<PdfPageSize> size = page ? sizeOf(*page) : std::nullopt;
    if (!size) {
        result.status = page ? PdfRenderStatus::RenderFailed : PdfRenderStatus::NoSuchPage;
        return result;
    }
    // Stored before the remaining checks, so a refused request still tells the caller how large
    // the page is.
    result.size = *size;
    if (request.dpi < kMinPdfResolution || request.dpi > kMaxPdfResolution) {
        result.status = PdfRenderStatus::BadResolution;
        return result;
    }
    const PdfPixelSize pixels = pdfPixelSize(*size, request.dpi);
    const int bits = bitsPerPixel(request.colours);
    // Rows are padded to whole groups of 4 bytes: 2481 pixels of 24 bits take 7443 bytes and get
    // 7444.
    const int64_t stride = (pixels.width * bits + 31) / 32 * 4;
    // The sides are tested first, and the product of stride and height is formed only when both
    // have passed, so enormous sizes never reach that multiplication.
    if (pixels.width > kMaxImageSide || pixels.height > kMaxImageSide || stride * pixels.height > kMaxImageBytes) {
        result.status = PdfRenderStatus::TooLarge;
        // The sizes are still 64-bit numbers here and are capped, not cut off, because the message
        // for TooLarge shows them.
        result.pixelWidth = static_cast<int32_t>(std::min<int64_t>(pixels.width, INT32_MAX));
        result.pixelHeight = static_cast<int32_t>(std::min<int64_t>(pixels.height, INT32_MAX));
        return result;
    }
    const auto width = static_cast<int32_t>(pixels.width);
    const auto height = static_cast<int32_t>(pixels.height);
    result.pixelWidth = width;
    result.pixelHeight = height;

    // The whole target is allocated before drawing starts, so a lack of memory for it shows up
    // before any time is spent on bands.
    Bitmap picture = makeBitmap(width, height, bits, nullptr, 0);
    if (!picture.hasPixels()) {
        result.status = PdfRenderStatus::OutOfMemory;
        return result;
    }

    // The resolution of each axis that makes the page exactly as wide and high as the picture.
    const double xres = width / (size->widthMm / kMmPerPoint) * 72.0;
    // A page 210 mm wide at 300 dpi is 2481 pixels, so the horizontal resolution becomes about
    // 300.08. Each axis is worked out alone because each is rounded up by a different fraction.
    const double yres = height / (size->heightMm / kMmPerPoint) * 72.0;
    const RenderHintsFor hints(document, request.colours);
    // At 2481 pixels a row takes 9924 bytes and 6762 rows fit, so the 3508 rows of A4 are one
    // band. At 600 dpi, 4961 pixels allow 3381 rows, and 7016 rows make bands of 3381, 3381 and
    // 254. The lower limit of 1 keeps the loop advancing.
    const int32_t bandRows = static_cast<int32_t>(std::clamp<int64_t>(kMaxBandBytes / (int64_t{width} * 4), 1, height));
    ProgressReporter reporter(progress);
    if (bandRows < height)
        reporter.report(1);
    try {
        for (int32_t top = 0; top < height; top += bandRows) {
            const int32_t rows = std::min(bandRows, height - top);
            const QImage drawn = page->renderToImage(xres, yres, 0, top, width, rows);
            // A band smaller than requested would leave part of the bitmap undrawn, so it counts
            // as a failure of the whole page.
            if (drawn.isNull() || drawn.width() < width || drawn.height() < rows) {
                reporter.reset();
                result.status = PdfRenderStatus::RenderFailed;
                return result;
            }
            // copyBand reads each pixel as a 32-bit QRgb; any format other than these two is
            // converted first, or its bytes would be misread.
            const QImage band = drawn.format() == QImage::Format_RGB32 || drawn.format() == QImage::Format_ARGB32
                                    ? drawn
                                    : drawn.convertToFormat(QImage::Format_RGB32);
            copyBand(band, top, request.colours, picture);
            if (rows < height)
                reporter.row(top + rows - 1, height);
        }
    } catch (const std::bad_alloc&) {
        reporter.reset();
        result.status = PdfRenderStatus::OutOfMemory;
        return result;
    }
    reporter.reset();
    // The bitmap is handed over only after the last band, so a half-drawn page never reaches the
    // caller.
    result.picture = std::move(picture);
    result.pixelsPerPointX = xres / 72.0;
    result.pixelsPerPointY = yres / 72.0;
    result.status = PdfRenderStatus::Ok;
    return result;
}

void silencePdfReaderMessages()
{
    // Installs an empty handler for the whole process, not for one document.
    Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
}

std::string pdfRenderMessage(const RenderedPdfPage& result, const PdfRenderRequest& request, int pageCount)
{
    // Has no default, so a compiler can warn when a new status lacks its text; the return after
    // the switch serves values outside the enumeration.
    switch (result.status) {
    case PdfRenderStatus::Ok:
        return {};
    case PdfRenderStatus::NoSuchPage:
        return PdfTexts::pageMissing(request.page, pageCount);
    case PdfRenderStatus::BadResolution:
        return PdfTexts::badResolution(request.dpi);
    case PdfRenderStatus::TooLarge:
        return PdfTexts::pageTooLarge(request.page, request.dpi, result.pixelWidth, result.pixelHeight);
    case PdfRenderStatus::OutOfMemory:
        return PdfTexts::pageOutOfMemory(request.page, request.dpi);
    case PdfRenderStatus::RenderFailed:
        return PdfTexts::pageNotDrawn(request.page);
    }
    return PdfTexts::pageNotDrawn(request.page);
}
