/*
 * Builds a complete PDF as one string. pdfOfPages first collects the object bodies, with contentOf
 * turning each page's boxes, lines and texts into drawing operators, then appends the numbered
 * objects while noting where each starts. Those offsets make up the cross-reference table at the
 * end, so text added before or between objects must go in before the next offset is taken.
 * writePdfOfPages stores the same bytes on disk.
 */
#include "support/PdfPageWriter.h"

#include <cstdio>
#include <fstream>

namespace {
// Fixed notation, because PDF numbers have no exponent form.
std::string number(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

// Boxes come first, then lines, then texts, so later kinds paint over earlier ones.
std::string contentOf(const PdfTestPage& page)
{
    const auto x = [](double mm) { return number(mm * kTestPointsPerMm); };
    // PDF counts y upwards from the bottom edge, so millimetres from the top are subtracted from
    // the height. On an 842 point page, 40 mm gives 842 - 113.3858 = 728.6142.
    const auto y = [&](double mm) { return number(page.heightPoints - mm * kTestPointsPerMm); };
    std::string content;
    for (const PdfTestBox& b : page.boxes) {
        content += number(b.red / 255.0) + " " + number(b.green / 255.0) + " " + number(b.blue / 255.0) + " rg ";
        // "re" takes the lower left corner, hence top plus height.
        content += x(b.leftMm) + " " + y(b.topMm + b.heightMm) + " " + x(b.widthMm) + " " + x(b.heightMm) + " re f\n";
    }
    for (const PdfTestLine& l : page.lines) {
        content += "0 0 0 RG " + x(l.widthMm) + " w " + x(l.x1Mm) + " " + y(l.y1Mm) + " m " + x(l.x2Mm) + " " +
                   y(l.y2Mm) + " l S\n";
    }
    for (const PdfTestText& t : page.texts) {
        // The text goes between the parentheses unescaped, so parentheses and backslashes in it
        // would be read as PDF syntax.
        content += "0 0 0 rg BT /F1 " + number(t.sizePoints) + " Tf " + x(t.leftMm) + " " + y(t.baselineMm) + " Td (" +
                   t.text + ") Tj ET\n";
    }
    return content;
}
} // namespace

std::string pdfOfPages(const std::vector<PdfTestPage>& pages)
{
    // Objects: 1 catalogue, 2 page tree, 3 font, then per page its page and its contents.
    std::vector<std::string> objects;
    std::string kids;
    // Page i is object 4 + 2i and its contents 5 + 2i; two pages give "4 0 R 6 0 R ". The loop
    // below must push its objects in this same order.
    for (std::size_t i = 0; i < pages.size(); ++i)
        kids += std::to_string(4 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PdfTestPage& page = pages[i];
        std::string dictionary = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(page.widthPoints) + " " +
                                 number(page.heightPoints) + "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                                 std::to_string(5 + 2 * i) + " 0 R";
        if (page.rotate != 0)
            dictionary += " /Rotate " + std::to_string(page.rotate);
        objects.push_back(dictionary + " >>");
        const std::string content = contentOf(page);
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream");
    }

    // The four bytes above 127 mark the file as binary for programs that guess.
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(file.size());
        file += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = file.size();
    // Object 0 heads the list of free entries, which is why the counts are one more than the
    // objects.
    file += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        // An entry has to be exactly 20 bytes, which the space before the line break completes.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";
    return file;
}

void writePdfOfPages(const std::filesystem::path& file, const std::vector<PdfTestPage>& pages)
{
    // Binary mode, since translated line breaks would shift the offsets.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << pdfOfPages(pages);
}

PdfTestPage testFormPage()
{
    PdfTestPage page;
    page.boxes = {{20, 30, 50, 10, 0, 0, 0}, {120, 200, 30, 20, 255, 0, 0}};
    page.lines = {{20, 150, 190, 150, 0.05}};
    page.texts = {{20, 100, 14, "Feldwerk Testformular"}};
    return page;
}
