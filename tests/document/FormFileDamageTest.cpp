// Damaged and foreign files: the reader fails cleanly and the open document stays exactly as it was.

#include "FormFileFixtures.h"
#include "document/FormFileCommands.h"
#include "document/FormFileTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace formfixtures;

namespace {

// Hands the reader cut-off, altered and absent form files and checks that each is refused while
// the open document keeps its contents. The fixture builds a document with unsaved work and keeps
// its bytes in `before`. Most tests spoil the bytes of a good form and pass them to
// expectRejected, which stores them in a temporary file, opens that through openFormCommand and
// compares the document with the saved state. Reader statuses are also checked directly through
// readFormBytes.
void writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// An open document with work in it; opening a bad file must not change any of it.
class DamagedFormFile : public ::testing::Test {
protected:
    DamagedFormFile()
    {
        doc.image = patternImage(17, 9, 4);
        doc.appendField();
        doc.field(1).name = "Offen";
        doc.selectField(1);
        doc.retouchSelection = {1, 2, 3, 4};
        doc.fieldsChangedSinceTakeOver = true;
        doc.records.push_back(Record{{valueFromField(doc.field(1))}});
        // Must come last: these bytes are the yardstick for every later comparison, so they have
        // to include the field and the record set up above.
        before = formBytes(doc);
    }

    // Opens `bytes` through the command as a user would and checks that it failed with the
    // message and touched nothing.
    void expectRejected(std::span<const uint8_t> bytes, const std::string& what)
    {
        const auto path = dir.file("kaputt.frm");
        writeFile(path, bytes);
        ScriptedDialogs dialogs;
        EXPECT_FALSE(openFormCommand(doc, path, false, dialogs, nullptr)) << what;
        // The lines below index shown[0], so a wrong count has to stop here. The assertion leaves
        // only this helper; the calling test goes on.
        ASSERT_EQ(dialogs.shown.size(), 1u) << what;
        // The reason comes from reading the same bytes directly, so command and reader must agree
        // on the status.
        EXPECT_EQ(dialogs.shown[0].text, "Formular konnte nicht geöffnet werden.\n\"" + path.string() + "\": " +
                                             FormFileTexts::reason(readFormBytes(bytes, false).status));
        EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Error);
        EXPECT_EQ(dialogs.shown[0].caption, "");
        EXPECT_EQ(formBytes(doc), before) << what;
        // Selection, retouch rectangle and change flag are compared one by one because the form
        // bytes do not carry them.
        EXPECT_EQ(doc.selectedFieldNumber(), 1);
        EXPECT_EQ(doc.retouchSelection, (Rect{1, 2, 3, 4}));
        EXPECT_TRUE(doc.fieldsChangedSinceTakeOver);
    }

    TempDir dir;
    FormDocument doc;
    std::vector<uint8_t> before;
};

TEST_F(DamagedFormFile, TruncatedAtEveryLength)
{
    // One bit per pixel and 9 x 3 pixels keep the file short, since the loop reads it once for
    // each length.
    const std::vector<uint8_t> good = formBytes(richDocument(1, 9, 3));
    // Length 0 is included: an empty file, or one cut inside the signature, counts as Damaged and
    // not as NotAForm.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const FormReadResult result = readFormBytes(std::span(good).first(length), false);
        ASSERT_FALSE(result) << length;
        EXPECT_EQ(result.status, FormFileStatus::Damaged) << length;
    }
    expectRejected(std::span(good).first(good.size() / 2), "halbe Datei");
    expectRejected(std::span(good).first(good.size() - 1), "ein Byte zu kurz");
    // The uncut bytes do open, so the failures above come from the cut alone.
    EXPECT_TRUE(readFormBytes(good, false));
}

TEST_F(DamagedFormFile, WrongSignature)
{
    std::vector<uint8_t> bytes = formBytes(richDocument());
    // The last of the four signature bytes, 0x0F in a good file.
    bytes[3] = 0x0E;
    EXPECT_EQ(readFormBytes(bytes, false).status, FormFileStatus::NotAForm);
    expectRejected(bytes, "Signatur");
}

TEST_F(DamagedFormFile, MissingFileAndFolder)
{
    ScriptedDialogs dialogs;
    EXPECT_FALSE(openFormCommand(doc, dir.file("gibtesnicht.frm"), false, dialogs, nullptr));
    EXPECT_FALSE(openFormCommand(doc, dir.path(), false, dialogs, nullptr));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Formular konnte nicht geöffnet werden.\n\"" + dir.file("gibtesnicht.frm").string() +
                                         "\": Die Datei ist nicht vorhanden oder kann nicht gelesen werden.");
    EXPECT_EQ(readFormFile(dir.path(), false, nullptr).status, FormFileStatus::NotAFile);
    EXPECT_EQ(formBytes(doc), before);
}

// One number of an otherwise good file replaced by a value that cannot be right.
TEST_F(DamagedFormFile, AbsurdCountsAndSizes)
{
    FormDocument plain;
    // 5 pixels of 8 bits are padded to 8 bytes, so three rows take 24. Width 9 would need 3 x 12 =
    // 36 bytes and height 4 would need 4 x 8 = 32, both more than the file holds.
    plain.image = patternImage(5, 3, 8);
    const std::vector<uint8_t> good = formBytes(plain);
    struct Case {
        const char* what;
        std::size_t offset;
        int32_t value;
    } cases[] = {
        {"negative field count", kFieldCountAt, -1},
        {"huge field count", kFieldCountAt, 0x7FFFFFFF},
        {"more fields than bytes", kFieldCountAt, 30},
        {"negative record count", kRecordCountAt, -5},
        {"huge record count", kRecordCountAt, 0x10000000},
        {"more records than bytes", kRecordCountAt, 300},
        {"information size negative", kInfoSizeAt, -1},
        {"information size too small", kInfoSizeAt, 39},
        {"information size huge", kInfoSizeAt, 0x7FFFFFFF},
        {"colour count negative", kColorCountAt, -2},
        {"colour count above 256", kColorCountAt, 257},
        {"colour count larger than the block", kColorCountAt, 0x40000001},
        {"width 0", kHeaderAt + 4, 0},
        {"width negative", kHeaderAt + 4, -5},
        {"width above the limit", kHeaderAt + 4, 70000},
        {"width larger than the rows", kHeaderAt + 4, 9},
        {"height 0", kHeaderAt + 8, 0},
        {"height negative (top-down)", kHeaderAt + 8, -3},
        {"height larger than the rows", kHeaderAt + 8, 4},
        {"image of 64000 x 64000", kHeaderAt + 4, 64000},
        {"2 bits per pixel", kHeaderAt + 12, 1 | (2 << 16)},
        {"32 bits per pixel", kHeaderAt + 12, 1 | (32 << 16)},
        {"compressed rows", kHeaderAt + 16, 1},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        putI32(bytes, c.offset, c.value);
        // 64000 x 64000 is 4,096,000,000 bytes, beyond a signed 32-bit number, so this case needs
        // both sides changed.
        if (std::string(c.what) == "image of 64000 x 64000")
            putI32(bytes, kHeaderAt + 8, 64000);
        EXPECT_FALSE(readFormBytes(bytes, false)) << c.what;
        expectRejected(bytes, c.what);
    }
}

TEST_F(DamagedFormFile, TextWithoutItsZeroByte)
{
    // A field whose name runs to the end of the file.
    std::vector<uint8_t> bytes = before;
    putI32(bytes, kFieldCountAt, 1);
    // Cuts the file right behind the field count; the name then consists of 200 letters, and the
    // search for its zero byte has to stop at the end of the data.
    bytes.resize(kFieldCountAt + 4);
    bytes.insert(bytes.end(), 200, 'x');
    EXPECT_EQ(readFormBytes(bytes, false).status, FormFileStatus::Damaged);
    expectRejected(bytes, "Name ohne Ende");
}

} // namespace
