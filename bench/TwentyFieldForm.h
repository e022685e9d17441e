#pragma once
// The form of the printing benchmarks: an A4 page at 300 dpi in one bit per pixel (white), its
// reference points at 20/40 mm and 190/260 mm, and 20 fields in two columns of ten, 300 pixels
// apart, every fifth one multi-line. Records are added by each benchmark.

#include "document/FormDocument.h"
#include "raster/ImageLibrary.h"

#include <algorithm>
#include <string>

inline FormDocument twentyFieldForm(int32_t fieldWidth, int32_t fieldHeight)
{
    FormDocument doc;
    doc.image = makeBitmap(2480, 3508, 1, nullptr, 2);
    setPaletteEntry(doc.image, 1, 255, 255, 255);
    for (int32_t r = 0; r < bitmapHeight(doc.image); ++r)
        std::fill_n(doc.image.row(r), doc.image.stride, uint8_t{0xFF});
    doc.point1 = {236, 472};
    doc.point2 = {2244, 3071};
    doc.point1LeftMm = 20;
    doc.point1TopMm = 40;
    doc.point2LeftMm = 190;
    doc.point2TopMm = 260;
    for (int i = 0; i < 20; ++i) {
        doc.appendField();
        FieldDef& e = doc.field(doc.fieldCount());
        e.name = "Feld " + std::to_string(i + 1);
        const int32_t left = 200 + (i % 2) * 1100, top = 400 + (i / 2) * 300;
        e.box = {left, top, left + fieldWidth, top + fieldHeight};
        e.multiline = i % 5 == 4;
    }
    return doc;
}
