#pragma once
// Reading the form fields (AcroForm) of a PDF page, for taking them over as the form's fields and
// for filling them. The file's own entries (/Rect, /DA, /Q, /Ff, /MaxLen, the appearance states)
// are read with qpdf, exactly as the filler later finds the fields by their fully qualified names;
// poppler opens the file first, so that a file that cannot be used is named as everywhere else.
// XFA-only forms (an /XFA entry and no AcroForm field) are refused.

#include "fields/PdfFieldMapping.h"

#include <QString>

#include <string>
#include <vector>

class QPDF;
class QPDFPageObjectHelper;

enum class PdfFormStatus {
    Ok,
    CannotOpen,  // missing, unreadable, broken, encrypted, no pages: `message` says which
    NoSuchPage,
    XfaOnly,
};

struct PdfPageWidgets {
    PdfFormStatus status = PdfFormStatus::CannotOpen;
    std::string message;  // German, when status is not Ok
    PdfPageFrame frame;
    std::vector<PdfWidget> widgets;
};

// The widgets of page `page` (from 1) of the file.
PdfPageWidgets readPdfPageWidgets(const QString& path, int page);

// The same, with the fields proposed for the page's picture at `dpi`.
struct PdfFieldProposal {
    PdfFormStatus status = PdfFormStatus::CannotOpen;
    std::string message;
    std::vector<ProposedField> fields;
};
PdfFieldProposal proposePdfPageFields(const QString& path, int page, double dpi);

// For those who hold the file in qpdf already. Whether the file is an XFA form without AcroForm
// fields; the frame and widgets of one page.
bool isXfaOnlyForm(QPDF& pdf);
PdfPageFrame pdfPageFrame(QPDFPageObjectHelper& page);
std::vector<PdfWidget> pdfPageWidgets(QPDF& pdf, QPDFPageObjectHelper& page);
