#pragma once
// Opening a PDF file through poppler, for every use the program makes of PDF forms: a page as the
// form's picture, the page's own form fields, printing onto the page, filling its fields. A file
// that cannot be used is named with its reason in German, never half-opened.

#include <QString>

#include <memory>
#include <string>

namespace Poppler {
class Document;
}

enum class PdfOpenStatus {
    Ok,
    CannotRead,   // missing, unreadable, a folder
    Empty,        // no byte at all
    NotAPdf,      // no PDF at all, or too damaged for poppler to read
    Encrypted,    // needs a password to open
    NoPages,
};

struct OpenedPdf {
    std::unique_ptr<Poppler::Document> document;  // set exactly when status is Ok
    PdfOpenStatus status = PdfOpenStatus::CannotRead;
};

// Opens `path` with antialiased text and pictures, as pages are rendered for the screen and the form.
OpenedPdf openPdf(const QString& path);

// The German message for a file that did not open ("… kann nicht geöffnet werden: …").
std::string pdfOpenMessage(PdfOpenStatus status, const std::string& path);

// Whether the file starts like a PDF ("%PDF-" within its first kilobyte), to tell PDF files from
// pictures whatever their names end with.
bool looksLikePdf(const QString& path);
