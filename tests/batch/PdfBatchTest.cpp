// feldwerk-batch from-pdf and convert with PDF files: a new form of a page (its picture, the
// geometry from the page's size, the page as its source, nothing else), a page rendered into a
// picture file, and every unusable file or option refused with one German line and nothing written.

#include "batch/BatchRun.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "support/PdfFormFixtures.h"
#include "support/PdfPageWriter.h"
#include "support/PdfReadBack.h"
#include "support/PeerTool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Page 1: the A4 test form; page 2: A4 landscape.
std::filesystem::path twoPagePdf(const TempDir& dir)
{
    // Page 2 is the sheet on its side, so a mixed-up page number or swapped width and height shows
    // in every size checked below. The file name holds a blank, so the path must stay one argument
    // on its way to the program.
    PdfTestPage landscape;
    landscape.widthPoints = 842;
    landscape.heightPoints = 595;
    landscape.boxes = {{10, 10, 20, 20}};
    const std::filesystem::path file = dir.file("zwei seiten.pdf");
    writePdfOfPages(file, {testFormPage(), landscape});
    return file;
}

std::string text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A file of one page with `entries` in its dictionary, drawing `content`; `more` objects from 5 on.
std::string onePage(const std::string& entries, const std::string& content = "0 0 m 100 100 l S",
                    const std::vector<std::string>& more = {}, const std::string& mediaBox = "[0 0 595 842]")
{
    // Objects are referred to by their place in this list, counted from 1: catalogue 1, page tree
    // 2, page 3, content 4. That is why the first of `more` is `5 0 R`. /Length counts the
    // content's bytes alone, 17 for the default line, without the line break before endstream.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox " + mediaBox + " /Contents 4 0 R " + entries + " >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream"};
    objects.insert(objects.end(), more.begin(), more.end());
    return pdfOfObjects(objects);
}

// Each case runs from-pdf and reads the written form back, so the checks see what is in the file
// and not what the program says about it.
TEST(PdfBatch, FromPdfMakesANewFormOfThePageWithItsGeometryAndItsSource)
{
    TempDir dir;
    const std::filesystem::path pdf = twoPagePdf(dir);
    // The expected pixels are points / 72 * dpi, rounded up: 595 points at 300 dpi are 2479.2, so
    // 2480; 842 points at 150 dpi are 1754.2, so 1755. The case without options pins the defaults:
    // page 1, 300 dpi, 24 bits.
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
        // The same name serves every case, so from the second on from-pdf has to replace an
        // existing form. A form left from the case before would fail the size checks.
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
        // The reference points span the whole picture, the second one lying just past the last
        // pixel.
        EXPECT_EQ(form.point1, (Point{0, 0}));
        EXPECT_EQ(form.point2, (Point{c.width, c.height}));
        // The millimetres must come from the page's points, not from the rounded pixels: 595
        // points are 209.903 mm, while 2480 pixels at 300 dpi would make 209.973 mm. The tolerance
        // of 1e-9 tells the two apart.
        const double longMm = 842 * 25.4 / 72, shortMm = 595 * 25.4 / 72;
        EXPECT_NEAR(form.point2LeftMm, c.page == 1 ? shortMm : longMm, 1e-9);
        EXPECT_NEAR(form.point2TopMm, c.page == 1 ? longMm : shortMm, 1e-9);
        EXPECT_EQ(form.point1LeftMm, 0.0);
        EXPECT_EQ(form.point1TopMm, 0.0);
        EXPECT_EQ(form.sourcePdf, (SourcePdf{pdf.string(), c.page}));
        EXPECT_EQ(form.fieldCount(), 0);
        // Without a field there is no record either; the next test shows that taking fields over
        // also makes one empty record.
        EXPECT_EQ(form.recordCount(), 0);
    }

    // info names the source; a path given with "..", the file's own path.
    const std::filesystem::path roundabout = dir.path() / "." / "unter" / ".." / pdf.filename();
    // The directory has to exist before the run, because the system resolves "unter/.." only
    // through a real directory. The form must then name the plain path, without the detour.
    std::filesystem::create_directory(dir.file("unter"));
    ASSERT_EQ(batch({"from-pdf", roundabout.string(), dir.file("b.frm").string()}).exitCode, 0);
    const PeerRun info = batch({"info", dir.file("b.frm").string()});
    EXPECT_NE(text(info.output).find("\"source_pdf\""), std::string::npos) << text(info.output);
    EXPECT_NE(text(info.output).find("\"path\": \"" + pdf.string() + "\""), std::string::npos) << text(info.output);
}

// Splits at line feeds only. Text after the last one is dropped, so an unfinished last line would
// be missing from the count; empty output gives no lines.
std::vector<std::string> linesOf(const std::vector<uint8_t>& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    return lines;
}

// Follows one form all the way: fields read from the PDF, listed on the output, stored in the
// form, filled from a CSV table and printed back onto the page they came from. Each step works on
// the file the earlier ones left in the directory.
TEST(PdfBatch, FromPdfTakesThePagesFieldsOverSoThatTableDataPrintsOntoThePage)
{
    if (!peerAvailable("pdftotext"))
        GTEST_SKIP() << "poppler-utils missing";
    TempDir dir;
    PdfFixture fixture = everyKindOfField();
    // A field beside the page is left out, with its reason.
    fixture.fields.push_back({.name = "Daneben", .x0 = 700, .y0 = 100, .x1 = 800, .y1 = 120});
    // The added field starts at x = 700 points, to the right of a page 595 points wide.
    ASSERT_TRUE(writePdfFixture(dir.file("antrag.pdf"), fixture));
    const auto form = dir.file("antrag.frm");
    const PeerRun run = batch({"from-pdf", dir.file("antrag.pdf").string(), form.string(), "--dpi", "150"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(run.errors.empty()) << run.errors;
    const std::vector<std::string> lines = linesOf(run.output);
    // Eight fields taken and one left out make nine lines. The size is asserted first because
    // fixed indexes are read next.
    ASSERT_EQ(lines.size(), 9u) << text(run.output);
    // The last column is the box in picture pixels, counted from the top left, so it depends on
    // --dpi: at 150 dpi, 208 is about 100 points (100 / 72 * 150 = 208.3) and 625 is 300 points.
    EXPECT_EQ(lines[0], "Feld\tKunde.Name\tTextfeld\t\t208,254,625,296");
    // Only the start of the line is compared; what follows the kind is left open.
    EXPECT_EQ(lines[4].rfind("Feld\tZustimmung\tKontrollkästchen\t", 0), 0u) << lines[4];
    EXPECT_EQ(lines[8], "ausgelassen\tDaneben\tliegt nicht auf dem Bild der Seite");

    // Every field kept, the first empty record made: the form takes a table at once.
    const FormDocument taken = readForm(form);
    // The count is asserted before field(5) is asked for. Fields count from 1 there, so field(5)
    // is the one listed in lines[4].
    ASSERT_EQ(taken.fieldCount(), 8);
    ASSERT_EQ(taken.recordCount(), 1);
    EXPECT_EQ(taken.field(5).name, "Zustimmung");
    EXPECT_EQ(taken.field(5).kind(), FieldKind::CheckBox);
    // The stream is a temporary and closes at the end of the statement, so the table is complete
    // on disk before the program reads it. The header row names the fields, and 1 ticks the check
    // box.
    std::ofstream(dir.file("daten.csv")) << "Kunde.Name;Zustimmung;PLZ\nAnna;1;98765\n";
    // The import writes to a file of its own. The print below starts from the untouched form and
    // takes the table itself through --csv.
    ASSERT_EQ(batch({"import-csv", form.string(), dir.file("daten.csv").string(), dir.file("importiert.frm").string()}).exitCode, 0);

    // Onto the page itself: the name, the cells, and the check box's mark where the box is.
    const auto onto = dir.file("ausgefuellt.pdf");
    const PeerRun printed =
        batch({"print", form.string(), "--pdf", onto.string(), "--csv", dir.file("daten.csv").string(), "--onto-source"});
    ASSERT_EQ(printed.exitCode, 0) << printed.errors;
    const std::vector<PdfWord> words = pdfWords(onto);
    EXPECT_NE(findWord(words, "Anna"), nullptr);
    EXPECT_EQ(findWord(words, "1"), nullptr) << "a check box never prints the digit";
    const PdfWord* mark = findWord(words, "X");
    ASSERT_NE(mark, nullptr);
    const double mm = 25.4 / 72;
    // The centre of the mark is compared, so the width of the letter does not matter. PDF measures
    // y from the bottom and the words from the top, hence 842 - 487 = 355 points, or 125.2 mm;
    // across it is 107 points, or 37.7 mm.
    EXPECT_NEAR((mark->xMin + mark->xMax) / 2, 107 * mm, 1.5);
    EXPECT_NEAR((mark->yMin + mark->yMax) / 2, (842 - 487) * mm, 1.5);

    // --no-fields: the page alone, as before.
    const PeerRun bare = batch({"from-pdf", dir.file("antrag.pdf").string(), dir.file("leer.frm").string(), "--no-fields"});
    ASSERT_EQ(bare.exitCode, 0) << bare.errors;
    EXPECT_TRUE(bare.output.empty());
    EXPECT_EQ(readForm(dir.file("leer.frm")).fieldCount(), 0);
    EXPECT_EQ(readForm(dir.file("leer.frm")).recordCount(), 0);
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
    // The options stand before the two files here, whereas the from-pdf cases put them after. The
    // picture is decoded again to prove size and depth from the file itself.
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
    // A good file to cut down: its first third still begins like a PDF but lacks the end, where a
    // reader looks for the cross-reference table.
    const std::string bytes = pdfOfPages({testFormPage()});
    // Writes a file and returns its path, so a case in the table below can create its input right
    // where it names it. Binary mode keeps the bytes as given.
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
    // All cases share these two output names, and none may create them.
    const std::string frm = dir.file("neu.frm").string();
    const std::string png = dir.file("neu.png").string();
    struct Case {
        std::vector<std::string> args;
        // Empty means that only the refusal is checked, not its wording.
        std::string message;
    };
    // The cases run from unreadable files over page numbers and option values to pages that cannot
    // be drawn. "300dpi" fails for its letters although 300 is within the range. A0 at 600 dpi
    // gives 2384 / 72 * 600 = 19866.7, so 19867 pixels across, and about 1.7 billion bytes at 24
    // bits. x.bmp is never created: the complaint about the options has to come before one about
    // the missing file.
    std::vector<Case> cases = {
        {{"from-pdf", truncated, frm}, cannotOpen(truncated) + "Sie ist beschädigt oder keine PDF-Datei."},
        {{"from-pdf", empty, frm}, cannotOpen(empty) + "Sie ist leer (0 Bytes)."},
        {{"convert", empty, png}, cannotOpen(empty) + "Sie ist leer (0 Bytes)."},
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
        // What poppler would skip or replace without a word.
        {{"convert", write("anmerkungen.pdf", onePage("/Annots 7")), png},
         "Seite 1 der PDF-Datei ist fehlerhaft: ihre Anmerkungen (/Annots) sind keine Liste."},
        {{"convert", write("bild.pdf", onePage("/Resources << /XObject << /Im1 5 0 R >> >>", "q 100 0 0 100 0 0 cm /Im1 Do Q",
                                               {"<< /Type /XObject /Subtype /Image /Width 2000000000 /Height 2000000000 "
                                                "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Length 3 >>\nstream\nabc\nendstream"})),
          png},
         "Seite 1 der PDF-Datei enthält ein Bild von 2000000000 × 2000000000 Bildpunkten, das sich nicht darstellen "
         "lässt; die Seite würde ohne es gezeigt."},
        {{"from-pdf", write("null.pdf", onePage("", "0 0 m 1 1 l S", {}, "[0 0 0 0]")), frm},
         "Seite 1 der PDF-Datei hat keine Größe (ihr /MediaBox ist 0 breit oder 0 hoch)."},
    };
    if (peerAvailable("qpdf")) {
        // Encrypted with a user password, so the file cannot even be opened without one. These
        // cases join the table only where qpdf is there to make the file; the others run
        // regardless.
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
            // A second run compares the whole error text, so an extra line from a library would
            // fail it too. Repeating is possible because a refused run leaves nothing behind.
            EXPECT_EQ(batch(c.args).errors, "feldwerk-batch: " + c.message + "\n");
        }
        EXPECT_FALSE(std::filesystem::exists(frm));
        EXPECT_FALSE(std::filesystem::exists(png));
    }
}

} // namespace
