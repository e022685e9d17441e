#include "document/FormDocument.h"
#include "document/DocumentTexts.h"
#include "raster/Pixkern3.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// A document with three overlapping fields named A, B and C (C on top).
FormDocument threeFields()
{
    FormDocument doc;
    const TRect boxes[] = {{0, 0, 100, 100}, {50, 50, 150, 150}, {90, 90, 95, 95}};
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        doc.AddNewField();
        doc.edit(doc.AnzEdit()).rre = boxes[i];
        doc.edit(doc.AnzEdit()).name = names[i];
    }
    return doc;
}

std::string order(const FormDocument& doc)
{
    std::string s;
    for (const TEditRec& e : doc.Edits)
        s += e.name;
    return s;
}

TEST(FormDocument, StartsEmptyWithTheBlankImage)
{
    FormDocument doc;
    EXPECT_EQ(doc.AnzEdit(), 0);
    EXPECT_EQ(doc.AnzData(), 0);
    EXPECT_EQ(doc.EditNr, 0);
    EXPECT_EQ(DibBreit(doc.di), 320);
    EXPECT_EQ(DibHoch(doc.di), 200);
    EXPECT_EQ(DibTief(doc.di), 8);
    // A white page, not a black picture.
    for (const TPoint p : {TPoint{0, 0}, TPoint{319, 199}, TPoint{160, 100}})
        EXPECT_EQ(getpixel(doc.di, p.X, p.Y), 255u);
    EXPECT_EQ(doc.di.pmi->bmiColors[255], (RgbQuad{255, 255, 255, 0}));
    EXPECT_EQ(doc.cuting, (TRect{0, 0, 319, 199}));
    EXPECT_EQ(doc.Point1, TPoint{});
    EXPECT_EQ(doc.Point2, TPoint{});
    EXPECT_DOUBLE_EQ(doc.Ax2Ed, 210.0);
    EXPECT_DOUBLE_EQ(doc.AY2Ed, 297.0);
    EXPECT_FALSE(doc.maybechanged);
}

TEST(FormDocument, HitTestingFindsTheTopmostFieldEdgesIncluded)
{
    const FormDocument doc = threeFields();
    struct Hit {
        int32_t x, y, field;
    } hits[] = {
        {0, 0, 1},      {100, 100, 2},  // an edge belongs to the box; the later box wins the overlap
        {92, 92, 3},    {95, 95, 3},    {96, 96, 2},
        {150, 150, 2},  {151, 150, 0},  {-1, 0, 0},
    };
    for (const Hit& h : hits)
        EXPECT_EQ(doc.GetActiveField(h.x, h.y), h.field) << h.x << "," << h.y;
}

TEST(FormDocument, BringToTopMovesOneFieldAndKeepsTheOthersInOrder)
{
    struct Case {
        int32_t nr;
        const char* after;
    } cases[] = {{1, "BCA"}, {2, "ACB"}, {3, "ABC"}, {0, "ABC"}, {4, "ABC"}};
    for (const Case& c : cases) {
        FormDocument doc = threeFields();
        doc.BringToTop(c.nr);
        EXPECT_EQ(order(doc), c.after) << c.nr;
    }
}

TEST(FormDocument, DeleteFieldClosesTheGapAndIgnoresNumbersOutOfRange)
{
    struct Case {
        int32_t nr;
        const char* after;
    } cases[] = {{1, "BC"}, {2, "AC"}, {3, "AB"}, {0, "ABC"}, {4, "ABC"}, {-1, "ABC"}};
    for (const Case& c : cases) {
        FormDocument doc = threeFields();
        doc.EditNr = 2;
        doc.DeleteField(c.nr);
        EXPECT_EQ(order(doc), c.after) << c.nr;
        EXPECT_EQ(doc.EditNr, 2) << "the caller decides the selection";
    }
    FormDocument empty;
    empty.DeleteField(1);
    EXPECT_EQ(empty.AnzEdit(), 0);
}

TEST(FormDocument, ANewFieldHasTheDefaultFontWhateverTheSelectedFieldUses)
{
    FormDocument doc;
    doc.defaultFont.name = "Courier New";
    doc.defaultFont.size = 12;
    doc.AddNewField();
    doc.edit(1).Schrift.name = "Times New Roman";
    doc.edit(1).Schrift.style = FieldFont::Bold;
    doc.edit(1).multiline = 1;
    doc.EditNr = 1;

    doc.AddNewField();
    const TEditRec& added = doc.edit(2);
    EXPECT_EQ(added.name, "Kein Name");
    EXPECT_EQ(added.Schrift, doc.defaultFont);
    EXPECT_EQ(added.future1, 0);
    EXPECT_EQ(added.future2, 0);
    EXPECT_EQ(added.multiline, 0);
    EXPECT_EQ(added.ausricht, 0);
}

TEST(FormDocument, SelectedFieldOnlyForAValidNumber)
{
    FormDocument doc = threeFields();
    for (int32_t nr : {-1, 0, 4}) {
        doc.EditNr = nr;
        EXPECT_EQ(doc.selectedField(), nullptr) << nr;
    }
    doc.EditNr = 3;
    ASSERT_NE(doc.selectedField(), nullptr);
    EXPECT_EQ(doc.selectedField()->name, "C");
}

TEST(FormDocument, ARecordKeepsItsOwnCopyOfTheFieldLayout)
{
    FormDocument doc = threeFields();
    TDatensatz record;
    for (const TEditRec& e : doc.Edits)
        record.Fields.push_back(valueFromField(e));
    doc.Data.push_back(record);

    doc.edit(1).rre = TRect{1, 2, 3, 4};
    doc.edit(1).Schrift.size = 30;
    EXPECT_EQ(doc.record(1).Fields[0].rre, (TRect{0, 0, 100, 100}));
    EXPECT_EQ(doc.record(1).Fields[0].Schrift.size, 10);
    EXPECT_EQ(doc.record(1).Fields[0].name, "A");
    EXPECT_TRUE(doc.record(1).Fields[0].text.empty());
}

// A field stays the same field through the user's edits, and a new one is another; the identity
// is not part of what the document holds, so it never makes two documents differ.
TEST(FormDocument, AFieldKeepsItsIdentityButTheIdentityIsNoContent)
{
    FormDocument doc = threeFields();
    const FieldIdentity a = doc.edit(1).identity;
    doc.BringToTop(1);
    doc.edit(3).name = "Umbenannt";
    doc.DeleteField(1);
    EXPECT_EQ(doc.edit(2).identity, a);
    doc.AddNewField();
    EXPECT_NE(doc.edit(3).identity, a);
    EXPECT_NE(doc.edit(3).identity, doc.edit(1).identity);
    EXPECT_EQ(valueFromField(doc.edit(2)).field, a);

    FormDocument other = threeFields();
    EXPECT_NE(other.edit(1).identity, threeFields().edit(1).identity);
    EXPECT_TRUE(other.Edits == threeFields().Edits);
    TFieldRec known = valueFromField(other.edit(1));
    TFieldRec unknown = known;
    unknown.field = kNoFieldIdentity;
    EXPECT_TRUE(known == unknown);
}

// Values that do not know their field take the field of their name; the k-th value of a name goes
// with the k-th field of that name that no value of the record holds already.
TEST(FormDocument, ValuesOfUnknownFieldsAreLinkedByName)
{
    FormDocument doc;
    for (const char* name : {"A", "B", "A", "A"}) {
        doc.AddNewField();
        doc.edit(doc.AnzEdit()).name = name;
    }
    auto value = [](const char* name, FieldIdentity field) {
        TFieldRec v;
        v.name = name;
        v.field = field;
        return v;
    };
    const FieldIdentity a1 = doc.edit(1).identity, b = doc.edit(2).identity, a2 = doc.edit(3).identity,
                        a3 = doc.edit(4).identity;
    std::vector<TDatensatz> records = {
        TDatensatz{{value("A", 0), value("C", 0), value("B", 0), value("A", 0)}},
        TDatensatz{{value("A", 0), value("A", a1), value("B", 12345)}},   // a1 held; B's field is gone
        TDatensatz{{value("A", 0), value("A", 0), value("A", 0), value("A", 0)}},
    };
    linkValuesToFieldsByName(records, doc.Edits);
    auto fields = [](const TDatensatz& r) {
        std::vector<FieldIdentity> ids;
        for (const TFieldRec& v : r.Fields)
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
    for (const char* other : {"<Datum>", "<DATUM>", "datum", "<datum> ", ""})
        EXPECT_FALSE(isDateField(other)) << other;
}

class NewCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = threeFields();
        doc.EditNr = 2;
        doc.Data.push_back(TDatensatz{{valueFromField(doc.edit(1))}});
        doc.di = newdib(40, 30, 24, nullptr, 0);
        doc.resetCuting();
        doc.Point1 = {5, 6};
        doc.Point2 = {30, 20};
        doc.Ax1ED = 10;
        doc.AY1ED = 20;
        doc.Ax2Ed = 150;
        doc.AY2Ed = 250;
        doc.VerschX = 1.5;
        doc.VerschY = -2.5;
        doc.maybechanged = true;
        doc.defaultFont.name = "Times New Roman";
    }
    FormDocument doc;
};

TEST_F(NewCommand, EmptiesTheDocumentButKeepsShiftAndDefaultFont)
{
    doc.resetToNew();
    EXPECT_EQ(doc.AnzEdit(), 0);
    EXPECT_EQ(doc.EditNr, 0);
    EXPECT_EQ(doc.AnzData(), 0);
    EXPECT_EQ(DibBreit(doc.di), 320);
    EXPECT_EQ(DibHoch(doc.di), 200);
    EXPECT_EQ(DibTief(doc.di), 8);
    // A white page, not a black picture.
    for (const TPoint p : {TPoint{0, 0}, TPoint{319, 199}, TPoint{160, 100}})
        EXPECT_EQ(getpixel(doc.di, p.X, p.Y), 255u);
    EXPECT_EQ(doc.di.pmi->bmiColors[255], (RgbQuad{255, 255, 255, 0}));
    EXPECT_EQ(doc.cuting, (TRect{0, 0, 319, 199}));
    EXPECT_EQ(doc.Point1, TPoint{});
    EXPECT_EQ(doc.Point2, TPoint{});
    for (double mm : {doc.Ax1ED, doc.AY1ED, doc.Ax2Ed, doc.AY2Ed})
        EXPECT_DOUBLE_EQ(mm, 1.0);
    EXPECT_DOUBLE_EQ(doc.VerschX, 1.5);
    EXPECT_DOUBLE_EQ(doc.VerschY, -2.5);
    EXPECT_EQ(doc.defaultFont.name, "Times New Roman");
    EXPECT_FALSE(doc.maybechanged);
}

TEST(FieldFontSetting, RoundTripsAndRejectsDamagedText)
{
    FieldFont f;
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

    for (const char* bad : {"", "Arial", "Arial|10|-13|0|0|0", "Arial|x|-13|0|0|0|1", "Arial|10|-13|0|99|0|1",
                            "|10|-13|0|0|0|1", "Arial|0|-13|0|0|0|1"}) {
        FieldFont untouched;
        EXPECT_FALSE(FieldFont::fromSetting(bad, untouched)) << bad;
        EXPECT_EQ(untouched, FieldFont{});
    }
}

} // namespace
