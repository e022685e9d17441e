#pragma once
// The pages of an opened PDF file as the program uses them for a form: each page's size on paper as
// a viewer shows it (after the page's own turn, /Rotate), a small picture of it for choosing, and
// the page rendered into the form's picture at a chosen resolution and colour depth.
//
// A rendered page covers the page's crop box, upright as viewers show it. Its size is the page's
// size at the chosen resolution rounded up to whole pixels, as pdftoppm makes it, and the page is
// drawn to fill it exactly: each axis at the resolution that makes the page as many pixels as the
// picture has (a fraction of a per mille above the chosen one). Pixel 0 starts at the page's left
// (top) edge and the picture's width (height) ends at its right (bottom) edge, so the page's corners
// are the picture's corners and a millimetre on the page is the same fraction of the picture.

#include "raster/Bitmap.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>

namespace Poppler {
class Document;
}
class ProgressSink;

// A page's size as shown: width and height in millimetres (width and height of the page in its
// file swapped for a page turned by a quarter), and its own turn, 0, 90, 180 or 270 degrees clockwise.
struct PdfPageSize {
    double widthMm = 0.0;
    double heightMm = 0.0;
    int rotation = 0;
};

// Page `page` (from 1) of `document`; nothing for a page it does not have.
std::optional<PdfPageSize> pdfPageSize(const Poppler::Document& document, int page);

// Page `page` as a picture whose longer side is `longestSide` pixels, for a page chooser; a null
// image when the page cannot be drawn.
QImage pdfPageThumbnail(const Poppler::Document& document, int page, int longestSide);

// The colours of a rendered page.
enum class PdfColours {
    Colour,         // 24 bits
    Grey,           // 8 bits, a grey ramp
    BlackAndWhite,  // 1 bit; thin lines are kept at least one pixel wide and solid
};
int bitsPerPixel(PdfColours colours);
// The colours of `bits` (1, 8 or 24) bits per pixel; nothing for any other number.
std::optional<PdfColours> pdfColoursOfBits(int bits);

// The resolutions offered for rendering a page, and the one chosen unless the user says otherwise.
inline constexpr int kPdfResolutions[] = {150, 200, 300, 600};
inline constexpr int kDefaultPdfResolution = 300;
// The resolutions accepted at all (the batch tool takes any in between).
inline constexpr int kMinPdfResolution = 10;
inline constexpr int kMaxPdfResolution = 2400;

struct PdfRenderRequest {
    int page = 1;   // from 1
    int dpi = kDefaultPdfResolution;
    PdfColours colours = PdfColours::Colour;
};

enum class PdfRenderStatus {
    Ok,
    NoSuchPage,
    BadResolution,  // outside kMinPdfResolution … kMaxPdfResolution
    TooLarge,       // beyond the largest picture the program makes
    OutOfMemory,
    RenderFailed,   // poppler drew nothing
};

struct RenderedPdfPage {
    PdfRenderStatus status = PdfRenderStatus::RenderFailed;
    Bitmap picture;        // has pixels exactly when status is Ok
    PdfPageSize size;      // the page's size (set whenever the page exists)
    int32_t pixelWidth = 0;   // the picture's size (set whenever the page exists)
    int32_t pixelHeight = 0;
    double pixelsPerPointX = 0.0;   // the picture's pixels per PDF point of the upright page (set with Ok)
    double pixelsPerPointY = 0.0;
};

// The picture of a page at `dpi`: its width and height in pixels.
struct PdfPixelSize {
    int64_t width = 0;
    int64_t height = 0;
};
PdfPixelSize pdfPixelSize(const PdfPageSize& size, int dpi);

// Renders a page as `request` says. Large pages are drawn in bands, each reported to `progress`
// (cleared at the end); a page beyond the program's largest picture (kMaxImageSide, kMaxImageBytes)
// is refused before anything is drawn. The document's render hints are as they were afterwards.
RenderedPdfPage renderPdfPage(Poppler::Document& document, const PdfRenderRequest& request, ProgressSink* progress);

// Poppler's own complaints about damaged files (in English, on stderr) are not shown: the program
// says in German what it could not do. Once per run is enough.
void silencePdfReaderMessages();

// The German message for a page that could not be rendered; empty for Ok.
std::string pdfRenderMessage(const RenderedPdfPage& result, const PdfRenderRequest& request, int pageCount);
