// The source PDF a form file keeps after the picture's rows: read back as written, the bytes before
// it exactly those of a file without it (what older readers read), and whatever else follows the
// rows ignored.
#include "document/FormFile.h"
#include "document/FormFileInfo.h"

#include "FormFileFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace formfixtures;

namespace {

// The form's bytes are taken by value, so callers can append to the same plain form again and
// again.
std::vector<uint8_t> withTrailer(std::vector<uint8_t> bytes, const std::vector<uint8_t>& trailer)
{
    bytes.insert(bytes.end(), trailer.begin(), trailer.end());
    return bytes;
}

// Builds the expected bytes independently of the writer: the mark without its terminating zero,
// version and path length as four bytes each, lowest first, then the path and a four-byte page.
// The length is a separate argument so that a case can state a wrong one. With "/tmp/a.pdf" this
// gives 8 + 4 + 4 + 10 + 4 = 30 bytes.
std::vector<uint8_t> trailer(const char* mark, uint32_t version, const std::string& path, uint32_t statedLength, int32_t page)
{
    std::vector<uint8_t> t(mark, mark + std::strlen(mark));
    for (const uint32_t v : {version, statedLength})
        for (int i = 0; i < 4; ++i)
            t.push_back(static_cast<uint8_t>(v >> (8 * i)));
    t.insert(t.end(), path.begin(), path.end());
    // The cast to unsigned makes the shifts well defined for negative pages: -3 becomes FD FF FF
    // FF.
    for (int i = 0; i < 4; ++i)
        t.push_back(static_cast<uint8_t>(static_cast<uint32_t>(page) >> (8 * i)));
    return t;
}

} // namespace

TEST(SourcePdfFile, TravelsAfterThePictureAndOlderReadersSeeTheSameForm)
{
    FormDocument doc = richDocument();
    // Must be taken before sourcePdf is set, as it is the reference for a file without one.
    const std::vector<uint8_t> plain = formBytes(doc);
    doc.sourcePdf = SourcePdf{"/home/anna/Formulare/Überweisung.pdf", 2};
    const std::vector<uint8_t> bytes = formBytes(doc);
    // Has to stop the test on failure: std::equal below reads plain.size() bytes from the longer
    // vector and would run past the end of a shorter one.
    ASSERT_GT(bytes.size(), plain.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), bytes.begin()));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(plain.size()), bytes.end()),
              trailer("FWSRCPDF", 1, doc.sourcePdf.path, static_cast<uint32_t>(doc.sourcePdf.path.size()), 2));

    FormReadResult read = readFormBytes(bytes, false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.form->sourcePdf, doc.sourcePdf);
    EXPECT_EQ(read.form->fields, doc.fields);
    const auto info = formFileInfo(*read.form, "");
    EXPECT_EQ(info["source_pdf"]["path"], doc.sourcePdf.path);
    EXPECT_EQ(info["source_pdf"]["page"], 2);
    FormDocument adopted;
    // Moves the form out of the result, so the checks on read.form stand before this line.
    adoptForm(adopted, std::move(*read.form));
    EXPECT_EQ(adopted.sourcePdf, doc.sourcePdf);

    // Without one, nothing follows the rows and info says nothing of it.
    FormReadResult none = readFormBytes(plain, false);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none.form->sourcePdf.empty());
    EXPECT_FALSE(formFileInfo(*none.form, "").contains("source_pdf"));
}

TEST(SourcePdfFile, AnythingElseAfterTheRowsIsIgnored)
{
    const std::vector<uint8_t> plain = formBytes(richDocument());
    const std::string path = "/tmp/a.pdf";
    const auto size = static_cast<uint32_t>(path.size());
    // From the second row on, each trailer departs from a well-formed one in a single respect. The
    // first row has 24 bytes, more than the 20 a trailer needs besides its path, so shortness
    // alone doesn't rule it out. The length past the end claims 110 bytes where 14 follow. The
    // path with a zero byte is built with an explicit length, since a plain literal would end at
    // "/tmp/".
    const struct {
        const char* what;
        std::vector<uint8_t> after;
    } cases[] = {
        {"another program's bytes", {'x', 'y', 'z', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"another mark", trailer("FWSRCPDX", 1, path, size, 1)},
        {"a later version", trailer("FWSRCPDF", 2, path, size, 1)},
        {"no page", trailer("FWSRCPDF", 1, path, size, 0)},
        {"a negative page", trailer("FWSRCPDF", 1, path, size, -3)},
        {"a length past the end", trailer("FWSRCPDF", 1, path, size + 100, 1)},
        {"an empty path", trailer("FWSRCPDF", 1, "", 0, 1)},
        {"a path that is not UTF-8", trailer("FWSRCPDF", 1, "/tmp/\xFF.pdf", 10, 1)},
        {"a zero byte in the path", trailer("FWSRCPDF", 1, std::string("/tmp/\0.pdf", 10), 10, 1)},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = withTrailer(plain, c.after);
        FormReadResult read = readFormBytes(bytes, false);
        // The form itself is intact, so a bad trailer must not make the read fail.
        ASSERT_TRUE(read) << c.what;
        EXPECT_TRUE(read.form->sourcePdf.empty()) << c.what;
    }
    // Cut off anywhere inside, it is not there.
    const std::vector<uint8_t> whole = trailer("FWSRCPDF", 1, path, size, 1);
    // Runs from 1 to 29 of the 30 bytes; the full 30 would be a valid trailer. From 26 on the path
    // is complete and just the page is missing or cut short.
    for (std::size_t cut = 1; cut < whole.size(); ++cut) {
        FormReadResult read = readFormBytes(withTrailer(plain, {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)}), false);
        ASSERT_TRUE(read) << cut;
        EXPECT_TRUE(read.form->sourcePdf.empty()) << cut;
    }
}
