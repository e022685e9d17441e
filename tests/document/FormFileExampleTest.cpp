// The example form in examples/ opens and is what a newcomer expects to find in it.

#include "document/FormFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {

// Opens the shipped example form and checks image size, fields, fonts, records and reference
// points against fixed expectations. The file is read with readFormFile and moved into a document
// by adoptForm; at the end that document is written again and compared with the stored bytes.
TEST(FormFileExample, RemittanceSlipOpensWithFieldsRecordsAndGeometry)
{
    const std::filesystem::path file = std::filesystem::path(FELDWERK_SOURCE_DIR) / "examples" / "Ueberweisung.frm";
    FormReadResult read = readFormFile(file, false, nullptr);
    // Stops here on failure, because the form is dereferenced next.
    ASSERT_TRUE(read) << file;
    FormDocument doc;
    adoptForm(doc, std::move(*read.form));

    EXPECT_EQ(bitmapWidth(doc.image), 1240);   // 210 × 105 mm at 150 dpi
    EXPECT_EQ(bitmapHeight(doc.image), 620);
    EXPECT_EQ(doc.fieldCount(), 12);
    ASSERT_EQ(doc.recordCount(), 3);
    std::set<std::string> faces;
    bool multiline = false;
    for (const FieldDef& e : doc.fields) {
        faces.insert(e.font.name);
        multiline = multiline || e.multiline != 0;
        EXPECT_TRUE(e.box.left < e.box.right && e.box.top < e.box.bottom && e.box.right <= 1240 &&
                    e.box.bottom <= 620)
            << e.name;
    }
    EXPECT_EQ(faces, (std::set<std::string>{"Arial", "Courier New", "Times New Roman"}));
    EXPECT_TRUE(multiline);
    for (const Record& record : doc.records)
        EXPECT_EQ(record.valueCount(), 12);
    // Records count from 1 but values from 0: this is the seventh value of the last record.
    EXPECT_EQ(doc.record(3).values[6].text, "Özdemir Bäckerei GbR, Düsseldorf");

    // The reference points sit where their millimetres say, at 150 dpi.
    EXPECT_NEAR(doc.point1LeftMm, doc.point1.x * 25.4 / 150, 1e-9);
    EXPECT_NEAR(doc.point1TopMm, doc.point1.y * 25.4 / 150, 1e-9);
    EXPECT_NEAR(doc.point2LeftMm, doc.point2.x * 25.4 / 150, 1e-9);
    EXPECT_NEAR(doc.point2TopMm, doc.point2.y * 25.4 / 150, 1e-9);
    EXPECT_GT(doc.point2.x - doc.point1.x, 500);
    EXPECT_GT(doc.point2.y - doc.point1.y, 300);

    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Byte equality means the example must be stored exactly as the current writer puts it out; a
    // change of the written format shows up here.
    EXPECT_EQ(formBytes(doc), stored);
}

} // namespace
