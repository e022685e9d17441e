/*
 * Tests the document model in memory, without a form file. Fields are addressed by numbers from 1,
 * and their order in the list is also their stacking order, which hit testing, moving to the top
 * and removing all depend on. Records hold copies of the field layout, tied to their fields by an
 * identity that comparisons leave out. Most tests start from the same three overlapping fields and
 * read the result from the order of the names. The last ones cover resetting a used document and
 * storing a font as text.
 */
#include "document/FormDocument.h"
#include "document/DocumentTexts.h"
#include "raster/ImageLibrary.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// A document with three overlapping fields named A, B and C (C on top).
FormDocument threeFields()
{
    FormDocument doc;
    const Rect boxes[] = {{0, 0, 100, 100}, {50, 50, 150, 150}, {90, 90, 95, 95}};
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        doc.appendField();
        // appendField() adds at the end, so the number fieldCount() is that of the field just
        // made.
        doc.field(doc.fieldCount()).box = boxes[i];
        doc.field(doc.fieldCount()).name = names[i];
    }
    return doc;
}

// The names from the bottom field to the top one, so "BCA" means that A lies on top.
std::string order(const FormDocument& doc)
{
    std::string s;
    for (const FieldDef& e : doc.fields)
        s += e.name;
    return s;
}

// No fields, no records, nothing selected, the blank white 320 × 200 page, both points at (0, 0).
void expectEmptyWithTheBlankImage(const FormDocument& doc)
{
    // Leaves out the millimetres of the points, because a new document and one that was reset
    // differ in them.
    EXPECT_EQ(doc.fieldCount(), 0);
    EXPECT_EQ(doc.recordCount(), 0);
    EXPECT_EQ(doc.selectedFieldNumber(), 0);
    EXPECT_EQ(bitmapWidth(doc.image), 320);
    EXPECT_EQ(bitmapHeight(doc.image), 200);
    EXPECT_EQ(bitmapBitsPerPixel(doc.image), 8);
    // A white page, not a black picture.
    for (const Point p : {Point{0, 0}, Point{319, 199}, Point{160, 100}})
        EXPECT_EQ(getPixel(doc.image, p.x, p.y), 255u);
    // The pixels above are only indexes into the colour table; index 255 shows as white only if
    // this entry is white too.
    EXPECT_EQ(doc.image.info->bmiColors[255], (RgbQuad{255, 255, 255, 0}));
    // Right and bottom belong to the selection, so the whole page of 320 × 200 ends at 319 and
    // 199.
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, 319, 199}));
    EXPECT_EQ(doc.point1, Point{});
    EXPECT_EQ(doc.point2, Point{});
}

TEST(FormDocument, StartsEmptyWithTheBlankImage)
{
    FormDocument doc;
    expectEmptyWithTheBlankImage(doc);
    // 210 × 297 mm, the size of an A4 sheet.
    EXPECT_DOUBLE_EQ(doc.point2LeftMm, 210.0);
    EXPECT_DOUBLE_EQ(doc.point2TopMm, 297.0);
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
}

TEST(FormDocument, HitTestingFindsTheTopmostFieldEdgesIncluded)
{
    const FormDocument doc = threeFields();
    // (92, 92) lies in all three boxes and goes to C, the last one. (96, 96) is just outside C,
    // which ends at 95, but still in A and B, so B gets it. (151, 150) is one past the right edge
    // of B and hits nothing, which gives 0.
    struct Hit {
        int32_t x, y, field;
    } hits[] = {
        {0, 0, 1},      {100, 100, 2},  // an edge belongs to the box; the later box wins the overlap
        {92, 92, 3},    {95, 95, 3},    {96, 96, 2},
        {150, 150, 2},  {151, 150, 0},  {-1, 0, 0},
    };
    for (const Hit& h : hits)
        EXPECT_EQ(doc.fieldNumberAt(h.x, h.y), h.field) << h.x << "," << h.y;
}

TEST(FormDocument, BringToTopMovesOneFieldAndKeepsTheOthersInOrder)
{
    // The numbers 0 and 4 belong to no field and must leave the order alone.
    struct Case {
        int32_t nr;
        const char* after;
    } cases[] = {{1, "BCA"}, {2, "ACB"}, {3, "ABC"}, {0, "ABC"}, {4, "ABC"}};
    for (const Case& c : cases) {
        FormDocument doc = threeFields();
        doc.bringToTop(c.nr);
        EXPECT_EQ(order(doc), c.after) << c.nr;
    }
}

TEST(FormDocument, RemoveFieldClosesTheGapAndIgnoresNumbersOutOfRange)
{
    struct Case {
        int32_t nr;
        const char* after;
    } cases[] = {{1, "BC"}, {2, "AC"}, {3, "AB"}, {0, "ABC"}, {4, "ABC"}, {-1, "ABC"}};
    for (const Case& c : cases) {
        FormDocument doc = threeFields();
        doc.selectField(2);
        doc.removeField(c.nr);
        EXPECT_EQ(order(doc), c.after) << c.nr;
        // The selection is a number and not tied to a field: once A is removed, 2 means C where it
        // meant B before. Callers have to select anew if that matters.
        EXPECT_EQ(doc.selectedFieldNumber(), 2) << "the caller decides the selection";
    }
    FormDocument empty;
    empty.removeField(1);
    EXPECT_EQ(empty.fieldCount(), 0);
}

TEST(FormDocument, ANewFieldHasTheDefaultFontWhateverTheSelectedFieldUses)
{
    FormDocument doc;
    // Differs from the font set on field 1 below, so a new field that copied the selected one
    // would be noticed.
    doc.defaultFont.name = "Courier New";
    doc.defaultFont.size = 12;
    doc.appendField();
    doc.field(1).font.name = "Times New Roman";
    doc.field(1).font.style = FieldFont::Bold;
    doc.field(1).multiline = 1;
    doc.selectField(1);

    doc.appendField();
    const FieldDef& added = doc.field(2);
    EXPECT_EQ(added.name, "Kein Name");
    EXPECT_EQ(added.font, doc.defaultFont);
    EXPECT_EQ(added.fittingBits, 0);
    EXPECT_EQ(added.reserved2, 0);
    EXPECT_EQ(added.multiline, 0);
    EXPECT_EQ(added.alignment, 0);
}

TEST(FormDocument, SelectedFieldOnlyForAValidNumber)
{
    FormDocument doc = threeFields();
    // selectField() takes any number without complaint; selectedField() is what answers nullptr
    // for one without a field. 4 is the first number past the end.
    for (int32_t nr : {-1, 0, 4}) {
        doc.selectField(nr);
        EXPECT_EQ(doc.selectedField(), nullptr) << nr;
    }
    doc.selectField(3);
    ASSERT_NE(doc.selectedField(), nullptr);
    EXPECT_EQ(doc.selectedField()->name, "C");
}

TEST(FormDocument, ARecordKeepsItsOwnCopyOfTheFieldLayout)
{
    FormDocument doc = threeFields();
    Record record;
    for (const FieldDef& e : doc.fields)
        record.values.push_back(valueFromField(e));
    doc.records.push_back(record);

    // Changed only after the record was stored, so the checks below would see the new box and size
    // if the value merely referred to the field.
    doc.field(1).box = Rect{1, 2, 3, 4};
    doc.field(1).font.size = 30;
    EXPECT_EQ(doc.record(1).values[0].box, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(doc.record(1).values[0].font.size, 10);
    EXPECT_EQ(doc.record(1).values[0].name, "A");
    EXPECT_TRUE(doc.record(1).values[0].text.empty());
}

// A field stays the same field through the user's edits, and a new one is another; the identity
// is not part of what the document holds, so it never makes two documents differ.
TEST(FormDocument, AFieldKeepsItsIdentityButTheIdentityIsNoContent)
{
    FormDocument doc = threeFields();
    const FieldIdentity a = doc.field(1).identity;
    // The order goes from ABC to BCA, so A is now field 3 and gets renamed there. Removing field
    // 1, which is B, leaves C and A, and A is found at number 2.
    doc.bringToTop(1);
    doc.field(3).name = "Umbenannt";
    doc.removeField(1);
    EXPECT_EQ(doc.field(2).identity, a);
    doc.appendField();
    EXPECT_NE(doc.field(3).identity, a);
    EXPECT_NE(doc.field(3).identity, doc.field(1).identity);
    EXPECT_EQ(valueFromField(doc.field(2)).field, a);

    FormDocument other = threeFields();
    // Two documents built in the same way have different identities, and yet the next line must
    // find their fields equal.
    EXPECT_NE(other.field(1).identity, threeFields().field(1).identity);
    EXPECT_TRUE(other.fields == threeFields().fields);
    FieldValue known = valueFromField(other.field(1));
    FieldValue unknown = known;
    // Only the identity is taken away; the values still have to compare equal.
    unknown.field = kNoFieldIdentity;
    EXPECT_TRUE(known == unknown);
}

// Values that do not know their field take the field of their name; the k-th value of a name goes
// with the k-th field of that name that no value of the record holds already.
TEST(FormDocument, ValuesOfUnknownFieldsAreLinkedByName)
{
    FormDocument doc;
    for (const char* name : {"A", "B", "A", "A"}) {
        doc.appendField();
        doc.field(doc.fieldCount()).name = name;
    }
    auto value = [](const char* name, FieldIdentity field) {
        FieldValue v;
        v.name = name;
        v.field = field;
        return v;
    };
    const FieldIdentity a1 = doc.field(1).identity, b = doc.field(2).identity, a2 = doc.field(3).identity,
                        a3 = doc.field(4).identity;
    // The fields are A, B, A, A. In the first record the two As take a1 and a2, and C finds no
    // field and stays 0. In the second, a1 is already held by the later value, so the first A gets
    // a2; 12345 is an identity, if one of no field here, and is left as it is. In the third, three
    // As use up the fields and the fourth stays 0.
    std::vector<Record> records = {
        Record{{value("A", 0), value("C", 0), value("B", 0), value("A", 0)}},
        Record{{value("A", 0), value("A", a1), value("B", 12345)}},   // a1 held; B's field is gone
        Record{{value("A", 0), value("A", 0), value("A", 0), value("A", 0)}},
    };
    // Works on the records in place; the identities are read back from them below.
    linkValuesToFieldsByName(records, doc.fields);
    auto fields = [](const Record& r) {
        std::vector<FieldIdentity> ids;
        for (const FieldValue& v : r.values)
            ids.push_back(v.field);
        return ids;
    };
    EXPECT_EQ(fields(records[0]), (std::vector<FieldIdentity>{a1, 0, b, a2}));
    EXPECT_EQ(fields(records[1]), (std::vector<FieldIdentity>{a2, a1, 12345}));
    EXPECT_EQ(fields(records[2]), (std::vector<FieldIdentity>{a1, a2, a3, 0}));
}

TEST(FormDocument, DateFieldNameIsExactAndCaseSensitive)
{
    EXPECT_TRUE(isDateField("<datum>"));
    // Other capitals, missing brackets or a trailing space are enough to make it an ordinary
    // field.
    for (const char* other : {"<Datum>", "<DATUM>", "datum", "<datum> ", ""})
        EXPECT_FALSE(isDateField(other)) << other;
}

// Fills the document with settings that differ from those of a new one, so that anything the reset
// leaves behind shows up in the test.
class NewCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = threeFields();
        doc.selectField(2);
        doc.records.push_back(Record{{valueFromField(doc.field(1))}});
        // Differs from the blank page in width, height and colour depth, so each of those checks
        // can fail by itself.
        doc.image = makeBitmap(40, 30, 24, nullptr, 0);
        doc.resetRetouchSelection();
        doc.point1 = {5, 6};
        doc.point2 = {30, 20};
        doc.point1LeftMm = 10;
        doc.point1TopMm = 20;
        doc.point2LeftMm = 150;
        doc.point2TopMm = 250;
        doc.printShiftRightMm = 1.5;
        doc.printShiftDownMm = -2.5;
        doc.fieldsChangedSinceTakeOver = true;
        doc.defaultFont.name = "Times New Roman";
    }
    FormDocument doc;
};

TEST_F(NewCommand, EmptiesTheDocumentButKeepsShiftAndDefaultFont)
{
    doc.resetToNew();
    expectEmptyWithTheBlankImage(doc);
    // After a reset the millimetres are all 1.0, unlike in a newly constructed document, where the
    // second point is at 210 and 297.
    for (double mm : {doc.point1LeftMm, doc.point1TopMm, doc.point2LeftMm, doc.point2TopMm})
        EXPECT_DOUBLE_EQ(mm, 1.0);
    EXPECT_DOUBLE_EQ(doc.printShiftRightMm, 1.5);
    EXPECT_DOUBLE_EQ(doc.printShiftDownMm, -2.5);
    EXPECT_EQ(doc.defaultFont.name, "Times New Roman");
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
}

TEST(FieldFontSetting, RoundTripsAndRejectsDamagedText)
{
    FieldFont f;
    // Holds the separator and a backslash, so the text form has to escape both or the name would
    // fall apart when read back.
    f.name = "Odd|Name\\X";
    f.size = 14;
    f.height = -19;
    f.color = 0x00FF8040;
    f.style = FieldFont::Bold | FieldFont::Underline;
    f.pitch = FieldFont::FixedPitch;
    f.charset = 0;
    FieldFont back;
    ASSERT_TRUE(FieldFont::fromSetting(f.toSetting(), back));
    EXPECT_EQ(back, f);

    // Seven parts are needed: "Arial" has one and the next text six. The others have seven but
    // fail on a part: a size that is no number, 99 in the fifth place, an empty name, a size of 0.
    for (const char* bad : {"", "Arial", "Arial|10|-13|0|0|0", "Arial|x|-13|0|0|0|1", "Arial|10|-13|0|99|0|1",
                            "|10|-13|0|0|0|1", "Arial|0|-13|0|0|0|1"}) {
        FieldFont untouched;
        EXPECT_FALSE(FieldFont::fromSetting(bad, untouched)) << bad;
        // A refused text must not leave the font half filled, so a caller can go on with the one
        // it passed in.
        EXPECT_EQ(untouched, FieldFont{});
    }
}

} // namespace
