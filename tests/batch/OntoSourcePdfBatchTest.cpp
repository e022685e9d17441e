// feldwerk-batch print --onto-source: the values laid over the PDF page the form came from, one copy
// of the page per record, the page's content shared, the values where a print with the picture puts
// them; refusals as one line.
#include "BatchRun.h"

#include "document/FormDocument.h"
#include "support/PdfFormFixtures.h"
#include "support/PdfReadBack.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>

namespace {

const std::string kExample = FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm";

PeerRun print(std::vector<std::string> args)
{
    args.insert(args.begin(), {FELDWERK_BATCH, "print"});
    return runPeer(args);
}

int pages(const std::vector<PdfWord>& words)
{
    int n = 0;
    for (const PdfWord& w : words)
        n = std::max(n, w.page);
    return n;
}

// The example printed with its picture is the "source PDF"; a copy of the example that says it
// came from that page.
struct SourceForm {
    TempDir dir;
    std::filesystem::path source = dir.file("vorlage.pdf");
    std::filesystem::path form = dir.file("aus-pdf.frm");

    explicit SourceForm(int rotation = 0)
    {
        const PeerRun made = print({kExample, "--pdf", source.string(), "--names", "--with-image"});
        EXPECT_EQ(made.exitCode, 0) << made.errors;
        if (rotation != 0) {
            const auto turned = dir.file("gedreht.pdf");
            EXPECT_EQ(runPeer({"qpdf", "--rotate=+" + std::to_string(rotation) + ":1", source.string(), turned.string()}).exitCode, 0);
            source = turned;
        }
        FormDocument doc = readForm(kExample);
        doc.sourcePdf = SourcePdf{source.string(), 1};
        EXPECT_EQ(writeFormFile(doc, form, nullptr), FormFileStatus::Ok);
    }
};

bool toolsMissing() { return !peerAvailable("pdftotext") || !peerAvailable("pdfimages") || !peerAvailable("qpdf"); }

} // namespace

TEST(BatchPrintOntoSource, EveryRecordOnACopyOfTheSourcePageWhereThePictureWouldBe)
{
    if (toolsMissing())
        GTEST_SKIP() << "poppler-utils or qpdf missing";
    SourceForm f;
    const auto onto = f.dir.file("auf-vorlage.pdf");
    const PeerRun run = print({f.form.string(), "--pdf", onto.string(), "--all", "--onto-source"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto words = pdfWords(onto);
    EXPECT_EQ(pages(words), 3);
    // The source page's own words (the field names printed into it) are on every page, and the
    // picture is stored once however many pages show it.
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(findWord(words, "Verwendungszweck", page)) << page;
    EXPECT_EQ(pdfImageCount(onto), 1);
    EXPECT_LT(std::filesystem::file_size(onto), std::filesystem::file_size(f.source) + 60000);

    // Each value where the ordinary print with the picture puts it.
    const auto plain = f.dir.file("mit-bild.pdf");
    ASSERT_EQ(print({kExample, "--pdf", plain.string(), "--all", "--with-image"}).exitCode, 0);
    const auto expected = pdfWords(plain);
    for (const char* word : {"Stadtwerke", "Hausverwaltung", "Finanzamt", "COBADEFFXXX", "1.045,00"}) {
        const PdfWord* want = findWord(expected, word, [&] {
            for (const PdfWord& w : expected)
                if (w.text == word)
                    return w.page;
            return 1;
        }());
        ASSERT_TRUE(want) << word;
        const PdfWord* got = findWord(words, word, want->page);
        ASSERT_TRUE(got) << word;
        EXPECT_NEAR(got->xMin, want->xMin, 0.2) << word;
        EXPECT_NEAR(got->yMin, want->yMin, 0.2) << word;
        // Each page has its own record's values and no other's.
        for (int page = 1; page <= 3; ++page)
            EXPECT_EQ(findWord(words, word, page) != nullptr, page == want->page) << word << " on page " << page;
    }
}

// A page turned by /Rotate shows the values upright where the turned page shows its corner.
TEST(BatchPrintOntoSource, ARotatedSourcePageGetsItsValuesUpright)
{
    if (toolsMissing())
        GTEST_SKIP() << "poppler-utils or qpdf missing";
    SourceForm f(90);
    const auto onto = f.dir.file("auf-vorlage.pdf");
    const PeerRun run = print({f.form.string(), "--pdf", onto.string(), "--onto-source"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto words = pdfWords(onto);
    const PdfWord* value = findWord(words, "Stadtwerke");
    ASSERT_TRUE(value);
    // Upright: a word is wider than it is high; and it lies as far from the shown page's top-left
    // corner as on the unturned form.
    EXPECT_GT(value->xMax - value->xMin, value->yMax - value->yMin);
    const auto plain = f.dir.file("mit-bild.pdf");
    ASSERT_EQ(print({kExample, "--pdf", plain.string(), "--with-image"}).exitCode, 0);
    const auto plainWords = pdfWords(plain);
    const PdfWord* want = findWord(plainWords, "Stadtwerke");
    ASSERT_TRUE(want);
    EXPECT_NEAR(value->xMin, want->xMin, 0.2);
    EXPECT_NEAR(value->yMin, want->yMin, 0.2);
}

TEST(BatchPrintOntoSource, RefusalsAreOneLine)
{
    SourceForm f;
    const auto out = f.dir.file("aus.pdf");
    // The example came from no PDF; options that do not go with it; a source that is gone.
    expectBatchFailure({"print", kExample, "--pdf", out.string(), "--onto-source"});
    expectBatchFailure({"print", f.form.string(), "--pdf", out.string(), "--onto-source", "--with-image"});
    expectBatchFailure({"print", f.form.string(), "--pdf", out.string(), "--onto-source", "--paper", "A5"});
    expectBatchFailure({"print", f.form.string(), "--printer", "Laser", "--onto-source"});
    // A source page of no size is named as such, not as a damaged file.
    std::ofstream(f.source, std::ios::binary) << pdfOfObjects(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 0 0] >>"});
    const std::vector<std::string> args = {"print", f.form.string(), "--pdf", out.string(), "--onto-source"};
    expectBatchFailure(args);
    const std::string said = print({f.form.string(), "--pdf", out.string(), "--onto-source"}).errors;
    EXPECT_NE(said.find("Ihre Seite 1 hat keine Größe"), std::string::npos) << said;
    EXPECT_EQ(said.find("beschädigt"), std::string::npos) << said;
    std::filesystem::remove(f.source);
    expectBatchFailure(args);
    EXPECT_FALSE(std::filesystem::exists(out));
}
