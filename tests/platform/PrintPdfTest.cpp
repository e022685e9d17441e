// Printing to PDF through the real printer adapter and reading the file back with poppler: every
// value within a quarter millimetre of where geometry, calibration and shift put it, every mark of
// the form image within a tenth.

#include "document/FormDocument.h"
#include "platform/QtPrinter.h"
#include "print/PrintCommand.h"
#include "raster/ImageLibrary.h"
#include "support/PdfReadBack.h"
#include "support/PeerTool.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

constexpr int kDpi = 150;                 // the scan
constexpr int kCornerX = 40, kCornerY = 100;  // the paper's corner on the scan
// One scan pixel is 25.4 / 150 = 0.1693 mm, so 150 pixels from the paper's corner are 25.4 mm on
// the paper.
constexpr double kPixelMm = 25.4 / kDpi;

// A scan of an A4 form with a margin above and left of the paper, two black marks and four fields:
// left, centred, right and multi-line.
struct Form {
    FormDocument doc;
    static constexpr int kMarks[2][2] = {{300, 450}, {900, 1350}};  // from the corner, 8 x 8 pixels

    explicit Form(bool swappedPoints)
    {
        // 1300 x 1864 pixels: A4 at 150 dpi is 1240 x 1754, with 40 and 20 pixels of surround left
        // and right, 100 and 10 above and below. The palette makes pixel value 0 black and 1
        // white.
        doc.image = makeBitmap(kCornerX + 1240 + 20, kCornerY + 1754 + 10, 1, nullptr, 2);
        setPaletteEntry(doc.image, 0, 0, 0, 0);
        setPaletteEntry(doc.image, 1, 255, 255, 255);
        const int32_t w = bitmapWidth(doc.image), h = bitmapHeight(doc.image);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                setPixel(doc.image, x, y, 1);
        // The top row of the first mark is memory row 1864 - 1 - (100 + 450) = 1313; going down
        // the mark, the row number falls.
        for (const auto& m : kMarks)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    setPixel(doc.image, kCornerX + m[0] + x, h - 1 - (kCornerY + m[1] + y), 0);  // memory rows run upwards

        // The two points tie scan pixels to paper millimetres and agree with kPixelMm: 150 and 300
        // pixels from the corner are 25.4 and 50.8 mm, 1050 and 1500 are 177.8 and 254.0. The
        // checks reckon with kPixelMm alone, so a point moved without its millimetres would part
        // the printed places from the expected ones.
        doc.point1 = {kCornerX + 150, kCornerY + 300};
        doc.point2 = {kCornerX + 1050, kCornerY + 1500};
        doc.point1LeftMm = 25.4;
        doc.point1TopMm = 50.8;
        doc.point2LeftMm = 177.8;
        doc.point2TopMm = 254.0;
        // Pixels and millimetres change places together, so the mapping stays the same: both
        // differences between the points turn negative and their quotient is unchanged.
        if (swappedPoints) {
            std::swap(doc.point1, doc.point2);
            std::swap(doc.point1LeftMm, doc.point2LeftMm);
            std::swap(doc.point1TopMm, doc.point2TopMm);
        }
        const struct {
            const char* name;
            Rect box;
            // Alignment 0 is left, 1 centred and 2 right, as the checks on the printed words
            // expect.
            int32_t multiline, alignment;
            const char* value;
        } fields[] = {
            {"FeldLinks", {150, 600, 600, 660}, 0, 0, "Links"},
            {"FeldMitte", {150, 750, 600, 810}, 0, 1, "Mitte"},
            {"FeldRechts", {150, 900, 600, 960}, 0, 2, "Rechts"},
            {"FeldZeilen", {700, 600, 1100, 800}, 1, 0, "Erste Zeile\r\nZweite"},
        };
        Record record;
        for (const auto& f : fields) {
            doc.appendField();
            FieldDef& e = doc.fields.back();
            e.name = f.name;
            // The table counts from the paper's corner, but a field's box is in pixels of the
            // whole scan, surround included.
            e.box = {kCornerX + f.box.left, kCornerY + f.box.top, kCornerX + f.box.right, kCornerY + f.box.bottom};
            e.multiline = f.multiline;
            e.alignment = f.alignment;
            e.font.name = "Arial";
            e.font.size = 12;
            // Made only once the field is complete, because the value is built from it; the text
            // is put in afterwards. Values follow the order of the fields, so values[0] belongs to
            // "FeldLinks".
            record.values.push_back(valueFromField(e));
            record.values.back().text = f.value;
        }
        doc.records.push_back(record);
        doc.selectRecord(1);
    }
};

// Where a paper millimetre of the form lands on the PDF's sheet.
struct Expect {
    Calibration calibration;
    bool landscape = false;
    double shiftX = 0, shiftY = 0;

    double x(double mm) const
    {
        // Calibration belongs to the printer's own axes. On a landscape sheet the horizontal takes
        // the top margin and the Y scale, and y() takes the other pair; margin and scale must
        // change together.
        const double margin = landscape ? calibration.marginTopMm : calibration.marginLeftMm;
        const double mmPerInch = landscape ? calibration.mmPerInchY() : calibration.mmPerInchX();
        // Shift and margin count before scaling: at 25.4 mm per inch, a shift of 1.5 and a margin
        // of 3 put 25.4 mm at 23.9 mm.
        return (mm + shiftX - margin) * 25.4 / mmPerInch;
    }
    double y(double mm) const
    {
        const double margin = landscape ? calibration.marginLeftMm : calibration.marginTopMm;
        const double mmPerInch = landscape ? calibration.mmPerInchX() : calibration.mmPerInchY();
        return (mm + shiftY - margin) * 25.4 / mmPerInch;
    }
};

// Prints with the same calibration, orientation and shifts that `e` reckons with, so print and
// expectation cannot drift apart. With `all`, success means that the number of records printed
// equals the document's record count. The shifts stay set in `doc` afterwards.
bool printToPdf(FormDocument& doc, const std::filesystem::path& pdf, const Expect& e, PrintChoice choice, bool all = false)
{
    QtPrinter printer;
    printer.usePdfFile(QString::fromStdString(pdf.string()));
    printer.setLandscape(e.landscape);
    ScriptedDialogs dialogs;
    CalibrationStore store;
    PrintContext ctx{doc, printer, dialogs, store};
    ctx.calibrationOverride = e.calibration;
    ctx.today = "heute";
    doc.printShiftRightMm = e.shiftX;
    doc.printShiftDownMm = e.shiftY;
    return all ? printAllRecords(ctx, choice) == doc.recordCount() : printRecord(ctx, choice);
}

struct PdfCase {
    const char* what;
    bool swapped;
    Expect expect;
    bool names;
    // Decides both whether the form image is printed at all and whether its marks are looked for.
    bool checkImage;
    // GoogleTest finds this through the argument's type and shows the case's name in its messages
    // instead of the raw bytes.
    friend void PrintTo(const PdfCase& c, std::ostream* os) { *os << c.what; }
};

class PrintPdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(PrintPdf, ValuesAndMarksLandWhereTheyBelong)
{
    if (!peerAvailable("pdftotext") || !peerAvailable("pdftoppm"))
        GTEST_SKIP() << "poppler-utils missing";
    const PdfCase& c = GetParam();
    Form form(c.swapped);
    TempDir dir;
    const auto pdf = dir.file("seite.pdf");
    ASSERT_TRUE(printToPdf(form.doc, pdf, c.expect, {c.checkImage, c.names ? PrintData::FieldNames : PrintData::CurrentRecord}));

    const auto words = pdfWords(pdf);
    const Expect& e = c.expect;
    // Takes pixels from the paper's corner, not from the scan's edge, just as the tables of fields
    // and marks do.
    auto mm = [](int px) { return px * kPixelMm; };
    const double tol = 0.25;
    // A missing word fails the test but yields an empty PdfWord, so the remaining words are still
    // checked and no null pointer is followed.
    auto word = [&](const char* text) {
        const PdfWord* w = findWord(words, text);
        EXPECT_TRUE(w) << text;
        return w ? *w : PdfWord{};
    };
    // The text's line starts at the box's top edge: the top of its font's ascent.
    const PdfWord left = word(c.names ? "FeldLinks" : "Links");
    EXPECT_NEAR(left.xMin, e.x(mm(150)), tol);
    EXPECT_NEAR(left.yMin, e.y(mm(600)), tol);
    const PdfWord centre = word(c.names ? "FeldMitte" : "Mitte");
    // Only the middle is compared, so the width of the word in the font at hand does not matter;
    // for the same reason the right-aligned word is checked by its right edge alone.
    EXPECT_NEAR((centre.xMin + centre.xMax) / 2, (e.x(mm(150)) + e.x(mm(600))) / 2, tol);
    EXPECT_NEAR(centre.yMin, e.y(mm(750)), tol);
    const PdfWord right = word(c.names ? "FeldRechts" : "Rechts");
    EXPECT_NEAR(right.xMax, e.x(mm(600)), tol);
    EXPECT_NEAR(right.yMin, e.y(mm(900)), tol);
    if (!c.names) {
        const PdfWord first = word("Erste");
        const PdfWord second = word("Zweite");
        EXPECT_NEAR(first.xMin, e.x(mm(700)), tol);
        EXPECT_NEAR(first.yMin, e.y(mm(600)), tol);
        EXPECT_NEAR(second.xMin, e.x(mm(700)), tol);
        // The next line, a line of a 12-point font further down.
        EXPECT_NEAR(second.yMin - first.yMin, 12 * 1.15 * 25.4 / 72, 0.6);
    }

    if (c.checkImage) {
        for (const auto& m : Form::kMarks) {
            const double x0 = e.x(mm(m[0])), y0 = e.y(mm(m[1]));
            const double x1 = e.x(mm(m[0] + 8)), y1 = e.y(mm(m[1] + 8));
            MmBox found;
            // 3 mm around the mark leave room to find it somewhat out of place, yet take in
            // nothing else: the nearest field box begins 142 pixels (24 mm) below the first mark.
            const GrayPage part = pdfGrayPart(pdf, 1, 600, x0 - 3, y0 - 3, x1 + 3, y1 + 3);
            ASSERT_GT(part.width, 0);
            ASSERT_TRUE(darkBox(part, found)) << m[0];
            EXPECT_NEAR(found.left, x0, 0.1);
            EXPECT_NEAR(found.top, y0, 0.1);
            EXPECT_NEAR(found.right, x1, 0.1);
            EXPECT_NEAR(found.bottom, y1, 0.1);
        }
    }
}

// All four values differ, so that margins or scales taken from the wrong axis move the words.
const Calibration kMeasured{3, 4, 101, 99};

// The case descriptions contain spaces, which GoogleTest does not allow in test names, hence
// testCaseName. The swapped points are held against the same expectation as the plain case.
INSTANTIATE_TEST_SUITE_P(
    Pdf, PrintPdf,
    ::testing::Values(PdfCase{"plain", false, Expect{}, false, true},
                      PdfCase{"points entered the other way round", true, Expect{}, false, false},
                      PdfCase{"calibrated and shifted", false, Expect{kMeasured, false, 1.5, -2.0}, false, true},
                      PdfCase{"landscape", false, Expect{kMeasured, true, 0, 0}, false, false},
                      PdfCase{"field names", false, Expect{}, true, false}),
    [](const auto& info) { return testCaseName(info.param.what); });

TEST(PrintPdfFile, AllRecordsOnePageEachTheImageStoredOnce)
{
    if (!peerAvailable("pdfimages") || !peerAvailable("pdftotext"))
        GTEST_SKIP() << "poppler-utils missing";
    Form form(false);
    // Records 2 and 3 are copies of the first with another text in "FeldLinks", so one distinct
    // word tells on which page each record was printed.
    for (int i = 2; i <= 3; ++i) {
        form.doc.records.push_back(form.doc.records[0]);
        form.doc.records.back().values[0].text = "Satz" + std::to_string(i);
    }
    TempDir dir;
    const auto pdf = dir.file("alle.pdf");
    ASSERT_TRUE(printToPdf(form.doc, pdf, Expect{}, {true, PrintData::CurrentRecord}, true));
    const auto words = pdfWords(pdf);
    EXPECT_TRUE(findWord(words, "Links", 1));
    EXPECT_TRUE(findWord(words, "Satz2", 2));
    EXPECT_TRUE(findWord(words, "Satz3", 3));
    // Three pages are printed with the image, yet the file may hold it only once.
    EXPECT_EQ(pdfImageCount(pdf), 1);
    // The record selected before is selected again.
    EXPECT_EQ(form.doc.currentRecordNumber(), 1);
    // The texts are text in the field's font (Arial's metric twin), embedded.
    const PeerRun fonts = runPeer({"pdffonts", pdf.string()});
    const std::string list(fonts.output.begin(), fonts.output.end());
    EXPECT_NE(list.find("LiberationSans"), std::string::npos) << list;
}

// The page size pdfinfo reports, in points; zero when it cannot read the file.
QSizeF pdfPageSize(const std::filesystem::path& pdf)
{
    const PeerRun info = runPeer({"pdfinfo", pdf.string()});
    const std::string text(info.output.begin(), info.output.end());
    std::smatch m;
    // Anything pdfinfo writes to its error output counts as failure too, even if it still reports
    // a size.
    if (info.exitCode != 0 || !info.errors.empty() ||
        !std::regex_search(text, m, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")))
        return {};
    return {std::stod(m.str(1)), std::stod(m.str(2))};
}

std::string fileText(const std::filesystem::path& p)
{
    // Read as binary, since the text is patched and written back and each byte has to keep its
    // place.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PaperCase {
    const char* what;
    QPageSize::PageSizeId paper;
    bool landscape;
    double widthMm, heightMm;  // as the page lies
};

class PdfPaper : public ::testing::TestWithParam<PaperCase> {};

// Qt's PDF writer rounds a page to whole points (A4: 595 x 842); the file gets the paper's exact
// size, and every value stays where it was on the sheet.
TEST_P(PdfPaper, PageHasThePapersExactSizeAndTheValuesStayPut)
{
    if (!peerAvailable("pdfinfo") || !peerAvailable("pdftotext") || !peerAvailable("pdftoppm"))
        GTEST_SKIP() << "poppler-utils missing";
    const PaperCase& c = GetParam();
    Form form(false);
    TempDir dir;
    const auto pdf = dir.file("seite.pdf");
    {
        // The printer and all that goes with it are gone at the end of this block, before the file
        // is read.
        QtPrinter printer;
        printer.usePdfFile(QString::fromStdString(pdf.string()));
        printer.setPaper(c.paper);
        printer.setLandscape(c.landscape);
        ScriptedDialogs dialogs;
        CalibrationStore store;
        PrintContext ctx{form.doc, printer, dialogs, store};
        ASSERT_TRUE(printRecord(ctx, PrintChoice{true, PrintData::CurrentRecord}));
    }
    const QSizeF size = pdfPageSize(pdf);
    // For A4 this asks for 595.276 points; a page rounded to 595 misses the tolerance of 0.01.
    EXPECT_NEAR(size.width(), c.widthMm * 72 / 25.4, 0.01);
    EXPECT_NEAR(size.height(), c.heightMm * 72 / 25.4, 0.01);
    // Low resolution is enough here: the picture is not looked at, only that the file is drawn
    // without any complaint.
    const PeerRun raster = runPeer({"pdftoppm", "-r", "10", pdf.string()});
    EXPECT_EQ(raster.exitCode, 0);
    EXPECT_TRUE(raster.errors.empty()) << raster.errors;

    // The same file with the whole-point box Qt wrote, whose top edge the content is placed from:
    // every word at the same place on the sheet.
    std::string rounded = fileText(pdf);
    std::smatch m;
    const std::regex mediaBox(R"(/MediaBox \[([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) *\])");
    ASSERT_TRUE(std::regex_search(rounded, m, mediaBox));
    const std::string exact = m.str();
    // Takes the right and top edges of the exact box and rounds them to whole points, with the
    // lower left corner at 0 0: 595.276 becomes 595.
    std::string qtBox = "/MediaBox [0 0 " + std::to_string(std::lround(std::stod(m.str(3)))) + " " +
                        std::to_string(std::lround(std::stod(m.str(4)))) + "]";
    ASSERT_LE(qtBox.size(), exact.size());
    // Padded with spaces before the closing bracket to the length of the exact box. A PDF finds
    // its objects by byte offsets, which would all be wrong after a replacement of another length.
    qtBox.insert(qtBox.size() - 1, exact.size() - qtBox.size(), ' ');
    for (std::size_t at = rounded.find(exact); at != std::string::npos; at = rounded.find(exact, at))
        rounded.replace(at, exact.size(), qtBox);
    const auto roundedPdf = dir.file("ganz.pdf");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // pdfinfo opens it.
    std::ofstream(roundedPdf, std::ios::binary) << rounded;
    // Shows that the rounded box really is in force; otherwise the comparison below would hold the
    // file against itself.
    EXPECT_NEAR(pdfPageSize(roundedPdf).width(), std::lround(size.width()), 1e-9);
    const auto words = pdfWords(pdf);
    const auto before = pdfWords(roundedPdf);
    ASSERT_FALSE(words.empty());
    // The words are paired by index below, so both lists must be equally long.
    ASSERT_EQ(words.size(), before.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words[i].text);
        // Rounding moves the top edge of an A4 page by 0.11 points, about 0.039 mm, so content
        // placed from the wrong edge would show at this tolerance.
        EXPECT_NEAR(words[i].xMin, before[i].xMin, 0.001);
        EXPECT_NEAR(words[i].yMin, before[i].yMin, 0.001);
    }
}

// A5 is 419.53 points wide and rounds up where A4 rounds down; Letter is 612 x 792 points, whole
// already.
INSTANTIATE_TEST_SUITE_P(Papers, PdfPaper,
                         ::testing::Values(PaperCase{"A4", QPageSize::A4, false, 210, 297},
                                           PaperCase{"A4 landscape", QPageSize::A4, true, 297, 210},
                                           PaperCase{"A5", QPageSize::A5, false, 148, 210},
                                           PaperCase{"A5 landscape", QPageSize::A5, true, 210, 148},
                                           PaperCase{"Letter", QPageSize::Letter, false, 215.9, 279.4}),
                         [](const auto& info) { return testCaseName(info.param.what); });

TEST(PrintPdfFile, WithoutPrinterTheResolutionIsThePageDevices)
{
    // With a printer installed, the resolution would depend on the machine running the test.
    if (QtPrinter::anyPrinterInstalled())
        GTEST_SKIP() << "a printer is installed";
    EXPECT_EQ(currentPrinterResolution(), 600);
}

} // namespace
