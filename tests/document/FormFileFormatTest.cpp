// The bytes of the form file: layout, texts, images of every depth, and what comes back.

#include "FormFileFixtures.h"
#include "document/FormFile.h"
#include "support/RecordingProgress.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace formfixtures;

namespace {

// Pins down the bytes that formBytes writes and what readFormBytes makes of them. Some tests look
// at fixed offsets or compare with a block built by hand from le32 and append, low byte first;
// others send a whole document through readBack and compare it, or its bytes when written again,
// with the source. The offsets from the fixtures hold only while a document has no fields and
// records; with a field or a record, its data starts at byte 72 or behind it and moves all that
// follows.
std::vector<uint8_t> le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& more) { out.insert(out.end(), more.begin(), more.end()); }
// Adds the closing zero byte that ends each text in the file; the overload for byte vectors adds
// nothing.
void append(std::vector<uint8_t>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

FormDocument readBack(const std::vector<uint8_t>& bytes, bool oldEncoding = false)
{
    FormReadResult result = readFormBytes(bytes, oldEncoding);
    // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded
    // here and an untouched new document is returned.
    EXPECT_TRUE(result) << static_cast<int>(result.status);
    FormDocument doc;
    if (result)
        adoptForm(doc, std::move(*result.form));
    return doc;
}

TEST(FormFileFormat, EmptyDocumentHasTheDocumentedLayout)
{
    const FormDocument doc;
    const std::vector<uint8_t> bytes = formBytes(doc);
    // In order: signature, two points, six doubles, field count, record count, information size,
    // colour count, information block (40 + 256 x 4 = 1064) and 200 rows of 320 bytes, 65148 bytes
    // in all.
    ASSERT_EQ(bytes.size(), 4u + 16 + 48 + 4 + 4 + 4 + 4 + 1064 + 200 * 320);

    const uint8_t signature[] = {0xFF, 0xE1, 0xF5, 0x0F};
    EXPECT_EQ(0, std::memcmp(bytes.data(), signature, 4));
    double mm[6];
    // The doubles start at 4 + 16 = 20, which is no multiple of 8, so they are copied out instead
    // of being read through a pointer.
    std::memcpy(mm, bytes.data() + 20, sizeof mm);
    EXPECT_EQ(mm[0], 0.0);
    EXPECT_EQ(mm[2], 210.0);
    EXPECT_EQ(mm[3], 297.0);
    EXPECT_EQ(getI32(bytes, kFieldCountAt), 0);
    EXPECT_EQ(getI32(bytes, kRecordCountAt), 0);
    EXPECT_EQ(getI32(bytes, kInfoSizeAt), 1064);
    EXPECT_EQ(getI32(bytes, kColorCountAt), 256);
    EXPECT_EQ(getI32(bytes, kHeaderAt), 40);         // biSize
    EXPECT_EQ(getI32(bytes, kHeaderAt + 4), 320);    // biWidth
    EXPECT_EQ(getI32(bytes, kHeaderAt + 8), 200);    // biHeight
    EXPECT_EQ(bytes[kHeaderAt + 14], 8);             // biBitCount
    // Colour entry 200 of the grey table: blue, green, red, 0.
    const std::size_t entry = kHeaderAt + 40 + 4 * 200;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + entry, bytes.begin() + entry + 4),
              (std::vector<uint8_t>{200, 200, 200, 0}));
}

TEST(FormFileFormat, FieldBlockOfANewBoldArialField)
{
    FormDocument doc;
    doc.image = makeBitmap(1, 1, 24, nullptr, 0);
    doc.defaultFont.style = FieldFont::Bold;
    doc.appendField();
    doc.field(1).box = {5, 6, 70, 80};
    const std::vector<uint8_t> bytes = formBytes(doc);

    std::vector<uint8_t> expected;
    append(expected, std::string("Kein Name"));
    for (int32_t v : {5, 6, 70, 80})
        append(expected, le32(static_cast<uint32_t>(v)));
    append(expected, le32(0));                          // colour
    // 10 x 96 / 72 = 13.3, stored as -13.
    append(expected, le32(static_cast<uint32_t>(-13))); // height of 10 points
    append(expected, std::string("Arial"));
    expected.push_back(0);                              // pitch
    append(expected, le32(10));                         // size
    expected.push_back(1);                              // bold
    for (int i = 0; i < 4; ++i)
        append(expected, le32(0));
    // 10 for the name, 16 for the box, 4 colour, 4 height, 6 for the font name, 1 pitch, 4 size, 1
    // style and 16 for the last four numbers.
    ASSERT_EQ(expected.size(), 62u);
    ASSERT_GE(bytes.size(), 72 + expected.size());
    EXPECT_EQ(getI32(bytes, kFieldCountAt), 1);
    // Field blocks follow the field count directly, so the first one begins where a document
    // without fields has its record count.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 72, bytes.begin() + 72 + 62), expected);
}

TEST(FormFileFormat, Reserved1IsStoredBeforeReserved2)
{
    FormDocument doc;
    doc.appendField();
    // With both texts empty each shrinks to its zero byte, which puts fittingBits at 72 + 32 =
    // 104.
    doc.field(1).name = "";
    doc.field(1).font.name = "";
    doc.field(1).fittingBits = 11;
    doc.field(1).reserved2 = 22;
    const std::vector<uint8_t> bytes = formBytes(doc);
    // Block: name 1, box 16, colour 4, height 4, font name 1, pitch 1, size 4, style 1, then fittingBits.
    const std::size_t fittingBitsAt = 72 + 1 + 16 + 4 + 4 + 1 + 1 + 4 + 1;
    EXPECT_EQ(getI32(bytes, fittingBitsAt), 11);
    EXPECT_EQ(getI32(bytes, fittingBitsAt + 4), 22);
}

TEST(FormFileFormat, ImageInformationSizeFollowsTheDepth)
{
    // The information size is 40 bytes of header plus 4 for each colour: 40 + 4 x 16 = 104 at 4
    // bits, and only the header at 24 bits.
    struct Case {
        int bits;
        int32_t infoSize, colorCount;
    } cases[] = {{1, 48, 2}, {4, 104, 16}, {8, 1064, 256}, {24, 40, 0}};
    for (const Case& c : cases) {
        FormDocument doc;
        doc.image = patternImage(3, 2, c.bits);
        const std::vector<uint8_t> bytes = formBytes(doc);
        EXPECT_EQ(getI32(bytes, kInfoSizeAt), c.infoSize) << c.bits;
        EXPECT_EQ(getI32(bytes, kColorCountAt), c.colorCount) << c.bits;
        EXPECT_EQ(bytes.size(), kHeaderAt + static_cast<std::size_t>(c.infoSize) + 2u * doc.image.stride) << c.bits;
        // The rows come last, row 0 first, padding included.
        EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 2 * doc.image.stride, bytes.end()), rowsOf(doc.image)) << c.bits;
    }
}

TEST(FormFileFormat, EveryDepthComesBackByteForByte)
{
    for (int bits : {1, 4, 8, 24}) {
        // The widths give different padding. At 1 bit, width 1 fills one byte of a four-byte row,
        // 13 fills two, and 32 fills all four.
        for (int32_t width : {1, 13, 32}) {
            const FormDocument doc = richDocument(bits, width, 7);
            const std::vector<uint8_t> bytes = formBytes(doc);
            const FormDocument back = readBack(bytes);
            EXPECT_EQ(formBytes(back), bytes) << bits << " bits, width " << width;
            EXPECT_EQ(back.fields, doc.fields);
            EXPECT_EQ(back.records, doc.records);
            EXPECT_EQ(rowsOf(back.image), rowsOf(doc.image));
            EXPECT_EQ(back.image.logicalPalette.entries, doc.image.logicalPalette.entries);
            EXPECT_EQ(back.image.hasPalette, bits <= 8);
        }
    }
}

TEST(FormFileFormat, ReadingReplacesEveryPartAndSelectsNothing)
{
    const FormDocument source = richDocument(24, 40, 30);
    FormDocument doc;
    // Gives the target a field, a selection and a set change flag, so that anything adoptForm
    // failed to replace would show.
    doc.appendField();
    doc.selectField(1);
    doc.fieldsChangedSinceTakeOver = true;
    FormReadResult result = readFormBytes(formBytes(source), false);
    ASSERT_TRUE(result);
    adoptForm(doc, std::move(*result.form));
    EXPECT_EQ(doc.point1, source.point1);
    EXPECT_EQ(doc.point2, source.point2);
    EXPECT_EQ(doc.point1LeftMm, 10.5);
    EXPECT_EQ(doc.point1TopMm, 20.25);
    EXPECT_EQ(doc.point2LeftMm, 200.125);
    EXPECT_EQ(doc.point2TopMm, 287.0);
    EXPECT_EQ(doc.printShiftRightMm, -1.5);
    EXPECT_EQ(doc.printShiftDownMm, 0.75);
    EXPECT_EQ(doc.selectedFieldNumber(), 0);
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
    // The retouch rectangle comes back as the whole new image, 40 x 30.
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, 40, 30}));
    ASSERT_EQ(doc.recordCount(), 3);
    EXPECT_EQ(doc.record(1).valueCount(), 3);
    EXPECT_EQ(doc.record(2).valueCount(), 1);
    EXPECT_EQ(doc.record(3).valueCount(), 0);
    EXPECT_EQ(doc.record(2).values[0].text, "");
    EXPECT_EQ(doc.record(1).values[2].text, "Zeile eins\r\nZeile zwei");
}

TEST(FormFileFormat, ValueNeverTypedInIsALoneZeroByte)
{
    FormDocument doc;
    doc.image = makeBitmap(1, 1, 24, nullptr, 0);
    Record record;
    FieldValue value;
    // Empty name and font name bring the value block down to the 48 bytes counted below, so the
    // text lies at 72 + 4 + 4 + 48 = 128.
    value.name = "";
    value.font.name = "";
    record.values.push_back(value);
    doc.records.push_back(record);
    const std::vector<uint8_t> bytes = formBytes(doc);
    // Record count, value count, a value block of 48 bytes, then the text: a single zero byte.
    const std::size_t textAt = 72 + 4 + 4 + 48;
    EXPECT_EQ(getI32(bytes, 72), 1);
    EXPECT_EQ(getI32(bytes, 76), 1);
    EXPECT_EQ(bytes[textAt], 0);
    EXPECT_EQ(getI32(bytes, textAt + 1), 40);   // the image information follows at once
}

TEST(FormFileFormat, UmlautsInUtf8AndInTheOldEncoding)
{
    FormDocument doc;
    doc.appendField();
    doc.field(1).name = "Größe";
    const std::vector<uint8_t> bytes = formBytes(doc);
    // The name takes 8 bytes with its zero. The literal is split before "e" because the hex escape
    // would otherwise swallow that letter, and the length 8 keeps the zero at the end.
    EXPECT_EQ(std::string(bytes.begin() + 72, bytes.begin() + 80), std::string("Gr\xC3\xB6\xC3\x9F" "e\0", 8));

    EXPECT_EQ(readBack(bytes).field(1).name, "Größe");
    // Read as an old file, the two bytes of each umlaut show as two characters of the code page.
    EXPECT_EQ(readBack(bytes, true).field(1).name, "GrÃ¶ÃŸe");

    // An old file holds one byte per umlaut: right in the old encoding, replacement marks in UTF-8.
    std::vector<uint8_t> old(bytes.begin(), bytes.begin() + 72);
    append(old, std::string("Gr\xF6\xDF" "e"));
    // Byte 80 is the first one behind the old name and its zero; append has already written a new
    // zero.
    old.insert(old.end(), bytes.begin() + 80, bytes.end());
    EXPECT_EQ(readBack(old, true).field(1).name, "Größe");
    // Neither single byte is valid UTF-8 here, so each turns into one replacement mark, while the
    // "e" behind them is kept.
    EXPECT_EQ(readBack(old, false).field(1).name, "Gr\uFFFD\uFFFDe");
}

TEST(FormFileFormat, ZeroCharactersCannotBreakTheLayout)
{
    FormDocument doc = richDocument();
    doc.record(1).values[0].text = std::string("ab\0cd", 5);
    FormDocument back = readBack(formBytes(doc));
    // A zero inside the text would end it early and shift everything behind it. It is dropped in
    // writing, and the next value still reads correctly.
    EXPECT_EQ(back.record(1).values[0].text, "abcd");
    EXPECT_EQ(back.record(1).values[1].text, "1.234,56 €");
}

TEST(FormFileFormat, PointSizeDecidesTheFontHeight)
{
    FormDocument doc = richDocument();
    doc.field(1).font.size = 12;
    doc.field(1).font.height = -99;
    // The stored -99 is ignored and the height worked out from the size: 12 x 96 / 72 = 16,
    // negative.
    EXPECT_EQ(readBack(formBytes(doc)).field(1).font.height, -16);
}

TEST(FormFileFormat, StoredHeaderDetailsSurvive)
{
    FormDocument doc = richDocument(24);
    doc.image.info->bmiHeader.biXPelsPerMeter = 5906;
    doc.image.info->bmiHeader.biYPelsPerMeter = 5906;
    const std::vector<uint8_t> bytes = formBytes(doc);
    const FormDocument back = readBack(bytes);
    EXPECT_EQ(back.image.info->bmiHeader.biXPelsPerMeter, 5906);
    EXPECT_EQ(formBytes(back), bytes);
}

// Progress as the writer and the reader report it, for pictures of several heights.
TEST(FormFileFormat, ProgressThroughTheRows)
{
    // The values run from 0 at the first row to 100 at the last, followed by a final 0. With three
    // rows the middle one is at 50.
    struct Case {
        int32_t height;
        std::vector<int> expected;   // empty: checked by its shape only
    } cases[] = {
        {1, {0, 0}},          // one row: no division, the bar stays empty
        {2, {0, 100, 0}},
        {3, {0, 50, 100, 0}},
        {1000, {}},
    };
    for (const Case& c : cases) {
        FormDocument doc;
        doc.image = patternImage(4, c.height, 8);
        RecordingProgress writing;
        const std::vector<uint8_t> bytes = formBytes(doc, &writing);
        RecordingProgress reading;
        ASSERT_TRUE(readFormBytes(bytes, false, &reading));
        // Reader and writer must report the same sequence for the same picture.
        EXPECT_EQ(reading.values, writing.values) << c.height;
        if (!c.expected.empty()) {
            EXPECT_EQ(writing.values, c.expected) << c.height;
        } else {
            // A thousand rows give only 101 different percentages, so repeated values must not be
            // reported again; the closing 0 makes 102.
            ASSERT_EQ(writing.values.size(), 102u);   // 0, 1 ... 100, 0: each value once
            for (int i = 0; i <= 100; ++i)
                EXPECT_EQ(writing.values[static_cast<std::size_t>(i)], i);
            EXPECT_EQ(writing.values.back(), 0);
        }
    }
}

} // namespace
