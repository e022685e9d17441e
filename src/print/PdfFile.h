#pragma once
// Finishing and writing a PDF file that the printer support composed in memory.
//
// Qt's PDF writer gives every page box whole points: an A4 sheet (210 × 297 mm, 595.276 × 841.890
// pt) comes out as 595 × 842 pt, a fifth of a millimetre off. It places the page's content from the
// top-left corner of the box it wrote, so each box is corrected by keeping its top and left edges
// and moving the right and bottom ones: the content stays where it was on the sheet, and the
// sheet gets the paper's exact size. Each box is rewritten with the same number of bytes (padded
// with blanks), so every offset of the file's cross-reference table stays valid.
//
// A file is written only when it is complete (its cross-reference table leads to every object it
// lists), and through a temporary file that replaces the old one only when every byte was written.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

// The sheet's exact size in points (1/72 inch), as the page's orientation shows it.
struct PdfSheet {
    double width = 0;
    double height = 0;
};

// Whether `pdf` is a whole file: "startxref" at its end leads to a cross-reference table, and
// every object that table lists in use starts where it says.
bool pdfIsComplete(std::string_view pdf);

// Sets every page box (MediaBox, CropBox, BleedBox, TrimBox, ArtBox) whose size is the sheet's
// rounded to whole points to the sheet's exact size, in place and with the same number of bytes.
// Returns the number of boxes corrected, or -1 when the file is not complete (then nothing is
// changed). Boxes of another size are left as they are.
int correctPdfPageBoxes(std::span<char> pdf, const PdfSheet& sheet);

enum class PdfFileStatus {
    Ok,
    Incomplete,   // the composed file is not a whole PDF: nothing written
    CannotWrite,  // the file could not be written or could not take the old one's place
};

// Corrects the page boxes of `pdf` and writes it to `file`; the old file stays as it was unless
// everything was written. A FIFO or a device is written into in place.
PdfFileStatus writePdfFile(const std::filesystem::path& file, std::span<char> pdf, const PdfSheet& sheet);
