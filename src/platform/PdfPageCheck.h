#pragma once
// What is wrong with a PDF page that poppler would draw wrongly without a word, or not find at
// all: a page whose list of annotations (/Annots) is no list (poppler then skips the page), a page
// without a size (a zero /MediaBox, which poppler replaces by a letter sheet), and a picture of
// the page so large that no reader can hold it (poppler leaves it out). Read with qpdf.

#include <QString>

#include <string>

enum class PdfPageDefect {
    None,
    AnnotsNotAList,
    NoSize,
    ImpossibleImage,
};

struct PdfPageCheck {
    PdfPageDefect defect = PdfPageDefect::None;
    int64_t imageWidth = 0;   // for ImpossibleImage: the picture's size as the file states it
    int64_t imageHeight = 0;
};

// The first defect of page `page` (from 1); None also when qpdf cannot read the file or has no such
// page (poppler's own reading says what is wrong then).
PdfPageCheck checkPdfPage(const QString& path, int page);

// The German message: "Seite 1 der PDF-Datei …".
std::string pdfPageDefectMessage(const PdfPageCheck& check, int page);
