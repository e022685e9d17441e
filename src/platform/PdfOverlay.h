#pragma once
// Printing onto the PDF a form came from: each page the printout composed (the values alone, on a
// sheet of the source page's size) is laid, as a form XObject, over a copy of the source page, so
// that the result is the original vector page with the values on it — sharp, searchable, and about
// the size of the source plus the text, however many records it holds (the copies share the
// page's contents and resources). Fields and other annotations of the source page are flattened
// into its copies first, as they print.

#include <optional>
#include <string>
#include <string_view>

// A page as viewers show it: its size in points after its /Rotate, and that rotation. (Not the
// field mapping's PdfPageFrame, which is the page's crop box.)
struct PdfShownPage {
    double widthPoints = 0;
    double heightPoints = 0;
    int rotation = 0;  // 0, 90, 180 or 270
};

enum class PdfOverlayStatus {
    Ok,
    SourceUnreadable,  // missing, not a PDF, encrypted, damaged
    NoSuchPage,
    NoSize,            // the page is 0 points wide or high
    ValuesUnreadable,  // the composed pages are not a PDF (should not happen)
};

// Page `page` (from 1) of `sourcePath` as shown; nothing when it cannot be used, `why` says why.
std::optional<PdfShownPage> pdfShownPage(const std::string& sourcePath, int page, PdfOverlayStatus& why);

// Lays every page of `values` over a copy of page `page` of `sourcePath`, in order, into `out`.
PdfOverlayStatus overlayOntoSourcePage(const std::string& sourcePath, int page, std::string_view values, std::string& out);

// The German reason for a status that is not Ok.
std::string pdfOverlayMessage(PdfOverlayStatus status, const std::string& sourcePath, int page);
