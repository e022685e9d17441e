#pragma once
// Reading a PDF back with poppler's tools: where each word stands, the page as a grey raster, the
// images stored in the file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct PdfWord {
    int page = 0;        // 1-based
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // millimetres from the sheet's top-left corner
    std::string text;
};

// Every word of the file (pdftotext -bbox); empty when the tool fails.
std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf);
// The first word with this text, or null.
const PdfWord* findWord(const std::vector<PdfWord>& words, const std::string& text, int page = 1);

struct GrayPage {
    int width = 0, height = 0, dpi = 0;
    int originX = 0, originY = 0;  // where the raster starts on the page, in its pixels
    std::vector<uint8_t> pixels;  // row by row, 0 black
    uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
// The part (x0, y0)–(x1, y1) in millimetres of a page rasterised (pdftoppm -gray); empty when the
// tool fails.
GrayPage pdfGrayPart(const std::filesystem::path& pdf, int page, int dpi, double x0, double y0, double x1, double y1);

// The dark pixels' bounding box in millimetres on the page; false when there are none.
struct MmBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};
bool darkBox(const GrayPage& part, MmBox& out);

// How many images the file stores, however often pages show them (pdfimages -list), -1 when the
// tool fails.
int pdfImageCount(const std::filesystem::path& pdf);
