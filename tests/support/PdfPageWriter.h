#pragma once
// PDF files for tests, written byte by byte: pages of any size (in points) with filled boxes, lines
// and text at known millimetres from the page's top left corner, optionally turned by /Rotate. The
// text uses Helvetica, one of the fonts every PDF reader has, so nothing is embedded.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr double kTestPointsPerMm = 72.0 / 25.4;

struct PdfTestBox {
    double leftMm = 0, topMm = 0, widthMm = 0, heightMm = 0;
    uint8_t red = 0, green = 0, blue = 0;
};
struct PdfTestLine {
    double x1Mm = 0, y1Mm = 0, x2Mm = 0, y2Mm = 0;
    double widthMm = 0.1;
};
struct PdfTestText {
    double leftMm = 0, baselineMm = 0;
    double sizePoints = 12;
    std::string text;   // ASCII
};
struct PdfTestPage {
    double widthPoints = 595;    // the page in its file, before /Rotate
    double heightPoints = 842;
    int rotate = 0;              // /Rotate, 0 for none
    std::vector<PdfTestBox> boxes;
    std::vector<PdfTestLine> lines;
    std::vector<PdfTestText> texts;

    double widthMm() const { return widthPoints / kTestPointsPerMm; }
    double heightMm() const { return heightPoints / kTestPointsPerMm; }
};

// The bytes of a PDF file of these pages.
std::string pdfOfPages(const std::vector<PdfTestPage>& pages);
void writePdfOfPages(const std::filesystem::path& file, const std::vector<PdfTestPage>& pages);

// A form page of A4 (595 × 842 points): a black box at 20/30 mm of 50 × 10 mm, a red box at
// 120/200 mm of 30 × 20 mm, a hairline of 0.05 mm across at 150 mm from 20 to 190 mm, and a line of
// text at 20/100 mm.
PdfTestPage testFormPage();
