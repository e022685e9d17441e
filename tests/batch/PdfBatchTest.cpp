// feldwerk-batch from-pdf and convert with PDF files: a new form of a page (its picture, the
// geometry from the page's size, the page as its source, nothing else), a page rendered into a
// picture file, and every unusable file or option refused with one German line and nothing written.

#include "batch/BatchRun.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "support/PdfPageWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Page 1: the A4 test form; page 2: A4 landscape.
std::filesystem::path twoPagePdf(const TempDir& dir)
{
    PdfTestPage landscape;
    landscape.widthPoints = 842;
    landscape.heightPoints = 595;
    landscape.boxes = {{10, 10, 20, 20}};
    const std::filesystem::path file = dir.file("zwei seiten.pdf");
    writePdfOfPages(file, {testFormPage(), landscape});
    return file;
}

std::string text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(PdfBatch, FromPdfMakesANewFormOfThePageWithItsGeometryAndItsSource)
{
    TempDir dir;
    const std::filesystem::path pdf = twoPagePdf(dir);
    const struct {
        std::vector<std::string> options;
        int page, width, height, bits;
    } cases[] = {
        {{}, 1, 2480, 3509, 24},
        {{"--page", "2", "--dpi", "150", "--depth", "8"}, 2, 1755, 1240, 8},
        {{"--depth", "1", "--dpi", "200"}, 1, 1653, 2339, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const std::filesystem::path out = dir.file("formular.frm");
        std::vector<std::string> args{"from-pdf", pdf.string(), out.string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const PeerRun run = batch(args);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(run.errors.empty()) << run.errors;

        const FormDocument form = readForm(out);
        EXPECT_EQ(bitmapWidth(form.image), c.width);
        EXPECT_EQ(bitmapHeight(form.image), c.height);
        EXPECT_EQ(bitmapBitsPerPixel(form.image), c.bits);
        EXPECT_EQ(form.point1, (Point{0, 0}));
        EXPECT_EQ(form.point2, (Point{c.width, c.height}));
        const double longMm = 842 * 25.4 / 72, shortMm = 595 * 25.4 / 72;
        EXPECT_NEAR(form.point2LeftMm, c.page == 1 ? shortMm : longMm, 1e-9);
        EXPECT_NEAR(form.point2TopMm, c.page == 1 ? longMm : shortMm, 1e-9);
        EXPECT_EQ(form.point1LeftMm, 0.0);
        EXPECT_EQ(form.point1TopMm, 0.0);
        EXPECT_EQ(form.sourcePdf, (SourcePdf{pdf.string(), c.page}));
        EXPECT_EQ(form.fieldCount(), 0);
        EXPECT_EQ(form.recordCount(), 0);
    }

    // info names the source; a path given with "..", the file's own path.
    const std::filesystem::path roundabout = dir.path() / "." / "unter" / ".." / pdf.filename();
    std::filesystem::create_directory(dir.file("unter"));
    ASSERT_EQ(batch({"from-pdf", roundabout.string(), dir.file("b.frm").string()}).exitCode, 0);
    const PeerRun info = batch({"info", dir.file("b.frm").string()});
    EXPECT_NE(text(info.output).find("\"source_pdf\""), std::string::npos) << text(info.output);
    EXPECT_NE(text(info.output).find("\"path\": \"" + pdf.string() + "\""), std::string::npos) << text(info.output);
}

TEST(PdfBatch, ConvertRendersPageOneAt300DpiUnlessToldOtherwise)
{
    TempDir dir;
    const std::filesystem::path pdf = twoPagePdf(dir);
    const struct {
        std::vector<std::string> options;
        const char* out;
        int width, height, bits;
    } cases[] = {
        {{}, "seite.png", 2480, 3509, 24},
        {{"--page", "2", "--dpi", "150", "--depth", "1"}, "seite.bmp", 1755, 1240, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        std::vector<std::string> args{"convert"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(pdf.string());
        args.push_back(dir.file(c.out).string());
        const PeerRun run = batch(args);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const DecodeResult read = readImageFile(dir.file(c.out).string(), nullptr);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(bitmapWidth(read.image), c.width);
        EXPECT_EQ(bitmapHeight(read.image), c.height);
        EXPECT_EQ(bitmapBitsPerPixel(read.image), c.bits);
    }
}

TEST(PdfBatch, AnUnusableFileOrPageIsRefusedWithItsReasonAndNothingIsWritten)
{
    TempDir dir;
    const std::filesystem::path pdf = twoPagePdf(dir);
    const std::string bytes = pdfOfPages({testFormPage()});
    const auto write = [&](const std::string& name, const std::string& contents) {
        std::ofstream(dir.file(name), std::ios::binary) << contents;
        return dir.file(name).string();
    };
    const std::string truncated = write("abgeschnitten.pdf", bytes.substr(0, bytes.size() / 3));
    const std::string empty = write("leer.pdf", "");
    const std::string textFile = write("text.pdf", "Dies ist keine PDF-Datei.\n");
    PdfTestPage a0;
    a0.widthPoints = 2384;
    a0.heightPoints = 3370;
    writePdfOfPages(dir.file("a0.pdf"), {a0});
    const std::string missing = dir.file("fehlt.pdf").string();

    const auto cannotOpen = [](const std::string& path) {
        return "Die PDF-Datei \"" + path + "\" kann nicht geöffnet werden: ";
    };
    const std::string frm = dir.file("neu.frm").string();
    const std::string png = dir.file("neu.png").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"from-pdf", truncated, frm}, cannotOpen(truncated) + "Sie ist beschädigt oder keine PDF-Datei."},
        {{"from-pdf", empty, frm}, cannotOpen(empty) + "Sie ist beschädigt oder keine PDF-Datei."},
        {{"convert", textFile, png}, ""},   // not a PDF by its contents: refused as a picture
        {{"from-pdf", textFile, frm}, cannotOpen(textFile) + "Sie ist beschädigt oder keine PDF-Datei."},
        {{"from-pdf", missing, frm}, cannotOpen(missing) + "Sie fehlt oder ist nicht lesbar."},
        {{"from-pdf", pdf.string(), frm, "--page", "3"}, "Die PDF-Datei hat keine Seite 3 (sie hat 2 Seiten)."},
        {{"convert", "--page", "3", pdf.string(), png}, "Die PDF-Datei hat keine Seite 3 (sie hat 2 Seiten)."},
        {{"from-pdf", pdf.string(), frm, "--page", "0"}, "from-pdf: ungültige Seitennummer 0 (ab 1)"},
        {{"from-pdf", pdf.string(), frm, "--dpi", "300dpi"}, "from-pdf: ungültige Auflösung 300dpi (10 bis 2400 dpi)"},
        {{"from-pdf", pdf.string(), frm, "--depth", "4"}, "from-pdf: ungültige Farbtiefe 4 (1, 8 oder 24)"},
        {{"from-pdf", pdf.string(), frm, "--dpi"}, "from-pdf: --dpi braucht eine Auflösung"},
        {{"from-pdf", pdf.string()}, "from-pdf: PDF-Datei und Formulardatei angeben"},
        {{"from-pdf", dir.file("a0.pdf").string(), frm, "--dpi", "600"},
         "Seite 1 ist bei 600 dpi zu groß für ein Bild (19867 × 28084 Bildpunkte). Wählen Sie eine kleinere "
         "Auflösung oder weniger Farben."},
        {{"convert", "--dpi", "150", dir.file("x.bmp").string(), png}, "convert: --page, --dpi und --depth gelten nur für PDF-Dateien"},
    };
    if (peerAvailable("qpdf")) {
        const std::string locked = dir.file("verschlossen.pdf").string();
        ASSERT_EQ(runPeer({"qpdf", "--encrypt", "user", "owner", "256", "--", pdf.string(), locked}).exitCode, 0);
        cases.push_back({{"from-pdf", locked, frm},
                         cannotOpen(locked) + "Sie ist verschlüsselt und lässt sich nur mit einem Kennwort öffnen."});
        cases.push_back({{"convert", locked, png},
                         cannotOpen(locked) + "Sie ist verschlüsselt und lässt sich nur mit einem Kennwort öffnen."});
    }
    for (const Case& c : cases) {
        expectBatchFailure(c.args);
        if (!c.message.empty()) {
            EXPECT_EQ(batch(c.args).errors, "feldwerk-batch: " + c.message + "\n");
        }
        EXPECT_FALSE(std::filesystem::exists(frm));
        EXPECT_FALSE(std::filesystem::exists(png));
    }
}

} // namespace
