/*
 * Builds small PDF files in memory and uses them to check three steps of PDF output: recognising a
 * whole file, correcting its page boxes in place, and putting the result on disk. The builders
 * record real byte offsets, so the cross-reference table is right until a test damages it on
 * purpose. Corrections must keep the length of the text, because those offsets are not written
 * anew. The write tests then compare the disk with the same string they passed in, which by then
 * holds the corrected boxes.
 */
#include "print/PdfFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A PDF laid out as Qt's writer lays it out: numbered objects, a cross-reference table of 20-byte
// entries, the trailer and startxref.
std::string pdfOf(const std::vector<std::string>& objects)
{
    std::string pdf = "%PDF-1.4\n%\xe2\xe3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so the offset points at the first digit of "N 0
        // obj". Objects are numbered from 1: objects[0] becomes object 1.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // The count is one more than the objects because entry 0, the head of the free list, is part
    // of the table.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        // 20 bytes of entry plus the terminating null: 10 digits, a space, 5 digits, a space, the
        // letter, a space and the newline. A smaller buffer would cut the entry and shift all that
        // follow.
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<<\n/Size " + std::to_string(objects.size() + 1) + "\n/Root 1 0 R\n>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

std::string pageWith(const std::string& boxes) { return "<<\n/Type /Page\n/Parent 2 0 R\n" + boxes + "\n>>"; }

std::string twoPages(const std::string& boxes)
{
    // The order fixes the object numbers that the references rely on: 1 catalog, 2 page tree, 3
    // and 4 the pages, 5 a stream whose content looks like a box.
    return pdfOf({"<<\n/Type /Catalog\n/Pages 2 0 R\n>>", "<<\n/Type /Pages\n/Kids [3 0 R 4 0 R]\n/Count 2\n>>",
                  pageWith(boxes), pageWith(boxes),
                  "<<\n/Length 20\n>>\nstream\n/MediaBox [0 0 595 842]\nendstream"});
}

// The four numbers of the first box named `key` in the text from `from` on.
std::vector<double> box(const std::string& pdf, const std::string& key, std::size_t from = 0)
{
    const std::size_t at = pdf.find(key, from);
    // The bracket is searched for separately, so "/TrimBox[0" is read as well as "/MediaBox [0". A
    // missing key stays npos and ends in the empty result, which is why callers check the size
    // before indexing.
    const std::size_t open = at == std::string::npos ? at : pdf.find('[', at);
    std::vector<double> v(4);
    if (open == std::string::npos ||
        std::sscanf(pdf.c_str() + open + 1, "%lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]) != 4)
        return {};
    return v;
}

// Sizes in points, 72 to the inch: A4 is about 595.2756 by 841.8898, so whole-point boxes are off
// by a fraction.
const PdfSheet kA4{210 * 72 / 25.4, 297 * 72 / 25.4};
const PdfSheet kA5Landscape{210 * 72 / 25.4, 148 * 72 / 25.4};

TEST(PdfPageBoxes, WholePointsBecomeThePapersSizeKeepingTheTopLeftCorner)
{
    const struct {
        const char* what;
        std::string boxes;
        PdfSheet sheet;
        // Counts boxes over both pages: one box on each gives 2, three on each give 6. PDF heights
        // run upwards, so keeping the top edge at 842 raises the lower edge to 842 - 841.8898 =
        // 0.1102. The new numbers must fit into the old text, which "0 0 595 842" is too short
        // for.
        int corrected;
        std::vector<double> media;  // expected MediaBox afterwards
    } cases[] = {
        {"A4 as Qt writes it", "/MediaBox [0 0 595.000000 842.000000]", kA4, 2,
         {0, 842 - kA4.height, kA4.width, 842}},
        {"A5 landscape", "/MediaBox [0 0 595.000000 420.000000]", kA5Landscape, 2,
         {0, 420 - kA5Landscape.height, kA5Landscape.width, 420}},
        {"every box", "/MediaBox [0 0 595.000000 842.000000]\n/CropBox [0 0 595.000000 842.000000]\n"
                      "/TrimBox[0 0 595.000000 842.000000]", kA4, 6, {0, 842 - kA4.height, kA4.width, 842}},
        {"no room for the exact numbers", "/MediaBox [0 0 595 842]", kA4, 0, {0, 0, 595, 842}},
        {"another paper stays", "/MediaBox [0 0 612.000000 792.000000]", kA4, 0, {0, 0, 612, 792}},
        {"an exact box stays", "/MediaBox [0 0 595.2756 841.8898]", kA4, 0, {0, 0, 595.2756, 841.8898}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string pdf = twoPages(c.boxes);
        const std::size_t size = pdf.size();
        EXPECT_EQ(correctPdfPageBoxes(pdf, c.sheet), c.corrected);
        // Same length, every offset still right.
        EXPECT_EQ(pdf.size(), size);
        EXPECT_TRUE(pdfIsComplete(pdf));
        const std::vector<double> media = box(pdf, "/MediaBox");
        ASSERT_EQ(media.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(media[i], c.media[i], 0.001) << i;
        // Both pages, every box of them.
        const std::vector<double> second = box(pdf, "/MediaBox", pdf.find("4 0 obj"));
        EXPECT_EQ(second, media);
        if (c.boxes.find("/TrimBox") != std::string::npos) {
            EXPECT_EQ(box(pdf, "/TrimBox"), media);
        }
        // The same bytes inside a stream are content, not a box.
        EXPECT_NE(pdf.find("stream\n/MediaBox [0 0 595 842]\nendstream"), std::string::npos);
    }
}

TEST(PdfPageBoxes, AFileThatIsNotWholeIsLeftAlone)
{
    const std::string whole = twoPages("/MediaBox [0 0 595.000000 842.000000]");
    ASSERT_TRUE(pdfIsComplete(whole));
    std::string movedObject = whole;
    // The extra byte shifts object 3 and everything after it, the table included, while the
    // recorded offsets stay as they were.
    movedObject.insert(movedObject.find("3 0 obj"), "\n");
    std::string badEntry = whole;
    // Index 7 of " 00000 n" is the letter n. The first match is the entry of object 1, since entry
    // 0 ends in f.
    badEntry[badEntry.find(" 00000 n") + 7] = 'x';
    // The last 7 bytes are "\n%%EOF\n", so the second case ends right after the digits of the
    // startxref offset.
    const struct {
        const char* what;
        std::string pdf;
    } cases[] = {
        {"cut off in the middle", whole.substr(0, whole.size() / 2)},
        {"cut off before %%EOF", whole.substr(0, whole.size() - 7)},
        {"an object not where the table says", movedObject},
        {"a damaged table entry", badEntry},
        {"startxref pointing past the end", whole.substr(0, whole.rfind("startxref")) + "startxref\n999999\n%%EOF\n"},
        {"empty", ""},
        {"not a PDF", "startxref\n0\n%%EOF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string pdf = c.pdf;
        EXPECT_FALSE(pdfIsComplete(pdf));
        // -1 means the file was refused; 0 would mean a whole file with nothing to correct.
        EXPECT_EQ(correctPdfPageBoxes(pdf, kA4), -1);
        EXPECT_EQ(pdf, c.pdf);
    }
}

TEST(PdfFileWrite, OnlyAWholeFileReplacesTheOldOne)
{
    TempDir dir;
    const auto file = dir.file("fertig.pdf");
    std::ofstream(file) << "die alte Datei";
    auto read = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    std::string cut = twoPages("/MediaBox [0 0 595.000000 842.000000]");
    cut.resize(cut.size() / 2);
    EXPECT_EQ(writePdfFile(file, cut, kA4), PdfFileStatus::Incomplete);
    EXPECT_EQ(read(), "die alte Datei");

    // A folder in the way: nothing can take its place.
    std::string whole = twoPages("/MediaBox [0 0 595.000000 842.000000]");
    std::filesystem::create_directory(dir.file("ordner.pdf"));
    EXPECT_EQ(writePdfFile(dir.file("ordner.pdf"), whole, kA4), PdfFileStatus::CannotWrite);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("ordner.pdf")));

    EXPECT_EQ(writePdfFile(file, whole, kA4), PdfFileStatus::Ok);
    // writePdfFile corrects the boxes in the string it is given, so whole now equals the file. The
    // width check below shows that the correction took place: 595.2756 instead of 595.
    EXPECT_EQ(read(), whole);
    EXPECT_NEAR(box(read(), "/MediaBox")[2], kA4.width, 0.001);
    // Nothing else left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// A FIFO (here: reached through a link) is written into; it stays a FIFO and the link stays a link.
TEST(PdfFileWrite, AFifoIsWrittenIntoInPlace)
{
    TempDir dir;
    const auto fifo = dir.file("rohr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(fifo, dir.file("link.pdf"));
    // Opening a FIFO for reading blocks until a writer opens it, and the other way round, so the
    // reader needs its own thread. With a deferred launch it would start only at get(), and the
    // write before that would wait forever.
    auto reader = std::async(std::launch::async, [&] {
        std::ifstream in(fifo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    });
    std::string pdf = twoPages("/MediaBox [0 0 595.000000 842.000000]");
    EXPECT_EQ(writePdfFile(dir.file("link.pdf"), pdf, kA4), PdfFileStatus::Ok);
    // The reader finishes only when the writing end is closed, so get() also waits for that.
    EXPECT_EQ(reader.get(), pdf);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    // is_symlink looks at the link itself; a file renamed over it would fail here.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.pdf")));
}

} // namespace
