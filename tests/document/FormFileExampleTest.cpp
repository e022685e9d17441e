// The example form in examples/ opens and is what a newcomer expects to find in it.

#include "document/FormFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {

TEST(FormFileExample, RemittanceSlipOpensWithFieldsRecordsAndGeometry)
{
    const std::filesystem::path file = std::filesystem::path(FELDWERK_SOURCE_DIR) / "examples" / "Ueberweisung.frm";
    FormReadResult read = OpenFORM(file, false, nullptr);
    ASSERT_TRUE(read) << file;
    FormDocument doc;
    adoptForm(doc, std::move(*read.form));

    EXPECT_EQ(DibBreit(doc.di), 1240);   // 210 × 105 mm at 150 dpi
    EXPECT_EQ(DibHoch(doc.di), 620);
    EXPECT_EQ(doc.AnzEdit(), 12);
    ASSERT_EQ(doc.AnzData(), 3);
    std::set<std::string> faces;
    bool multiline = false;
    for (const TEditRec& e : doc.Edits) {
        faces.insert(e.Schrift.name);
        multiline = multiline || e.multiline != 0;
        EXPECT_TRUE(e.rre.Left < e.rre.Right && e.rre.Top < e.rre.Bottom && e.rre.Right <= 1240 &&
                    e.rre.Bottom <= 620)
            << e.name;
    }
    EXPECT_EQ(faces, (std::set<std::string>{"Arial", "Courier New", "Times New Roman"}));
    EXPECT_TRUE(multiline);
    for (const TDatensatz& record : doc.Data)
        EXPECT_EQ(record.anzfields(), 12);
    EXPECT_EQ(doc.record(3).Fields[6].text, "Özdemir Bäckerei GbR, Düsseldorf");

    // The reference points sit where their millimetres say, at 150 dpi.
    EXPECT_NEAR(doc.Ax1ED, doc.Point1.X * 25.4 / 150, 1e-9);
    EXPECT_NEAR(doc.AY1ED, doc.Point1.Y * 25.4 / 150, 1e-9);
    EXPECT_NEAR(doc.Ax2Ed, doc.Point2.X * 25.4 / 150, 1e-9);
    EXPECT_NEAR(doc.AY2Ed, doc.Point2.Y * 25.4 / 150, 1e-9);
    EXPECT_GT(doc.Point2.X - doc.Point1.X, 500);
    EXPECT_GT(doc.Point2.Y - doc.Point1.Y, 300);

    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(formBytes(doc), stored);
}

} // namespace
