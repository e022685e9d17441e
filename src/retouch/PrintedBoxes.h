#pragma once
// The places to write in that a form's printed lines make: closed boxes, rows of comb cells and
// write-on lines. Found from the picture's own pixels (the printed strokes, not the text), on
// pictures of 1, 4, 8 and 24 bits; the picture should be straight (see ScanGeometry.h).

#include "ports/ProgressSink.h"
#include "ports/Rect.h"
#include "raster/Bitmap.h"

#include <cstdint>
#include <vector>

enum class PrintedBoxKind {
    Box,          // a rectangle closed by four printed lines
    CombRow,      // a row of equal cells side by side, one character each
    WriteOnLine,  // a line with nothing printed above it: the writing goes on the line
};

struct PrintedBox {
    PrintedBoxKind kind = PrintedBoxKind::Box;
    // The writing area in picture pixels: inside the printed lines of a box or a comb row; above a
    // write-on line, from the line up to the height of a written line (or less when something
    // printed comes first).
    Rect area;
    int32_t cells = 0;   // a comb row's number of cells; 0 otherwise
};

// Every box, comb row and write-on line of `picture`, whose resolution is `pixelsPerMm` pixels per
// millimetre, from the top down and left to right. Boxes smaller than a written character, boxes
// that hold other boxes (a frame around a section, a table's outline) and filled areas are not
// places to write in and are left out.
std::vector<PrintedBox> findPrintedBoxes(const Bitmap& picture, double pixelsPerMm, ProgressSink* progress = nullptr);
