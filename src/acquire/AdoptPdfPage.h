#pragma once
// A page of a PDF file as the form's picture: the rendered page becomes the picture, and the
// reference geometry follows from the page's size at once, so that the form's size needs no more
// setting and every field prints where it lies on the page.
//
// The geometry: point 1 at pixel (0, 0), the page's top left corner, at 0/0 mm; point 2 at pixel
// (width, height), the page's bottom right corner (the right and bottom edges of the last pixel
// column and row), at the page's width and height in millimetres. The form's size is then exactly
// the page's size.

#include "document/SourcePdf.h"
#include "raster/Bitmap.h"

class FormDocument;

// The page a picture was rendered from and its size as a viewer shows it.
struct PdfPagePicture {
    Bitmap picture;
    double pageWidthMm = 0.0;
    double pageHeightMm = 0.0;
    SourcePdf source;
};

// Sets both reference points of `doc` from the size of its picture and the page's size (see above).
void setGeometryFromPageSize(FormDocument& doc, double pageWidthMm, double pageHeightMm);

// Makes the rendered page the picture of `doc` (as every new picture comes: fields and records stay),
// sets the geometry from the page's size and remembers the page as the picture's source. A page
// without pixels or without a size changes nothing (false).
bool adoptPdfPage(FormDocument& doc, PdfPagePicture page);

// A new form of the page: what "Neu" makes (keeping the print shift and the default font), with the
// page as its picture. False (and `doc` unchanged) for a page without pixels or without a size.
bool makeFormOfPdfPage(FormDocument& doc, PdfPagePicture page);
