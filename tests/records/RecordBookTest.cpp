// The record book as the user meets it on "Daten eingeben": taking the fields over, moving between
// records, appending and deleting, typing into the grid and the value box, the too-long warning.

#include "geometry/ReferenceGeometry.h"
#include "raster/FieldText.h"
#include "raster/Pixkern3.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"
#include "support/RecordingDeviceContext.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

using Values = std::vector<std::string>;

// A document with `fields` fields named F1, F2, … and a page of 1000 × 1000 pixels whose reference
// points make one image pixel one printer pixel at 600 dpi.
FormDocument documentWithFields(int fields)
{
    FormDocument doc;
    doc.di = newdib(1000, 1000, 1, nullptr, 0);
    doc.Point1 = {0, 0};
    doc.Point2 = {600, 600};
    doc.Ax1ED = 0.0;
    doc.AY1ED = 0.0;
    doc.Ax2Ed = kMmPerInch;
    doc.AY2Ed = kMmPerInch;
    for (int i = 1; i <= fields; ++i) {
        doc.AddNewField();
        doc.edit(i).name = "F" + std::to_string(i);
        doc.edit(i).rre = TRect{100, 10 * i, 180, 10 * i + 8};
    }
    return doc;
}

// The book wired as the page wires it: the value box calls back into the book when it is written.
struct Book {
    explicit Book(FormDocument& d, std::deque<MsgResult> answers = {}) : doc(d), dialogs(std::move(answers)), book(doc, dialogs)
    {
        book.setMemo2 = [this](const std::string& text) {
            memo = text;
            book.Memo2Change(text);
        };
        book.measuringDevice = [this]() -> std::shared_ptr<DeviceContext> { return device; };
    }
    void type(const std::string& text)   // a keystroke in the value box
    {
        memo = text;
        book.Memo2Change(text);
    }
    Values values(int32_t record) const
    {
        Values v;
        for (const TFieldRec& f : doc.record(record).Fields)
            v.push_back(f.text);
        return v;
    }
    std::vector<std::string> shownTexts() const { return dialogs.shownTexts(); }

    FormDocument& doc;
    ScriptedDialogs dialogs;
    RecordBook book;
    std::string memo;
    std::shared_ptr<RecordingDeviceContext> device;
};

void fill(FormDocument& doc, const std::vector<Values>& records)
{
    doc.Data.clear();
    for (const Values& values : records) {
        TDatensatz r = recordFromFields(doc.Edits);
        for (std::size_t i = 0; i < values.size() && i < r.Fields.size(); ++i)
            r.Fields[i].text = values[i];
        doc.Data.push_back(r);
    }
}

TEST(RecordBook, TakeOverWithoutRecordsMakesOneRecordWithoutAsking)
{
    FormDocument doc = documentWithFields(3);
    doc.edit(2).Schrift.name = "Courier New";
    Book b(doc);
    EXPECT_EQ(b.book.rowCount(), 2);
    EXPECT_EQ(b.book.DanzLabel(), "von 0 Datensätzen");

    b.book.OvertakeBtnClick();
    EXPECT_TRUE(b.dialogs.shown.empty());
    ASSERT_EQ(doc.AnzData(), 1);
    EXPECT_EQ(doc.record(1).Fields[1], valueFromField(doc.edit(2)));
    EXPECT_EQ(b.book.rowCount(), 4);
    EXPECT_EQ(b.book.cell(0, 0), "Feldname");
    EXPECT_EQ(b.book.cell(1, 0), "Wert");
    EXPECT_EQ(b.book.cell(0, 3), "F3");
    EXPECT_EQ(b.book.DanzLabel(), "1 Datensätze");
    EXPECT_EQ(doc.DSatzED, 1);
}

// The three answers to "keep the records?": values by position, everything anew, nothing.
TEST(RecordBook, TakeOverKeepsValuesByPositionReplacesThemOrLeavesEverything)
{
    struct Case {
        MsgResult answer;
        int newFields;
        std::vector<Values> records;
    } cases[] = {
        {MsgResult::Yes, 2, {{"a1", "a2"}, {"b1", "b2"}}},         // third value dropped
        {MsgResult::Yes, 4, {{"a1", "a2", "a3", ""}, {"b1", "b2", "b3", ""}}},
        {MsgResult::No, 4, {{"", "", "", ""}}},
        {MsgResult::Cancel, 2, {{"a1", "a2", "a3"}, {"b1", "b2", "b3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.newFields);
        FormDocument doc = documentWithFields(3);
        fill(doc, {{"a1", "a2", "a3"}, {"b1", "b2", "b3"}});
        doc.DSatzED = 2;
        // The fields change: renamed, fewer or more.
        while (doc.AnzEdit() > c.newFields)
            doc.DeleteField(doc.AnzEdit());
        while (doc.AnzEdit() < c.newFields)
            doc.AddNewField();
        doc.edit(1).name = "Umbenannt";
        Book b(doc, {c.answer});

        b.book.OvertakeBtnClick();
        ASSERT_EQ(b.dialogs.shown.size(), 1u);
        EXPECT_EQ(b.dialogs.shown[0].text, RecordTexts::kKeepRecordsQuestion);
        EXPECT_EQ(b.dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
        ASSERT_EQ(doc.AnzData(), static_cast<int32_t>(c.records.size()));
        for (std::size_t r = 0; r < c.records.size(); ++r)
            EXPECT_EQ(b.values(static_cast<int32_t>(r + 1)), c.records[r]);
        if (c.answer != MsgResult::Cancel) {
            EXPECT_EQ(doc.record(doc.AnzData()).Fields[0].name, "Umbenannt");
            EXPECT_EQ(doc.DSatzED, 1);
            EXPECT_EQ(b.book.cell(1, 1), c.records[0][0]);
        } else {
            EXPECT_EQ(doc.record(1).Fields[0].name, "F1");
            EXPECT_EQ(doc.DSatzED, 2);
        }
    }
}

TEST(RecordBook, TakeOverWithoutFieldsRefuses)
{
    FormDocument doc;
    Book b(doc);
    b.memo = "alt";
    b.book.OvertakeBtnClick();
    ASSERT_EQ(b.dialogs.shown.size(), 1u);
    EXPECT_EQ(b.dialogs.shown[0].text, "Es sind noch keine Formularfelder definiert!");
    EXPECT_EQ(b.dialogs.shown[0].caption, "Fehler");
    EXPECT_EQ(doc.AnzData(), 0);
    EXPECT_EQ(b.memo, "");   // the value box is refreshed all the same
}

TEST(RecordBook, RecordNumberShowsItsRecordAndSnapsBackToTheCount)
{
    FormDocument doc = documentWithFields(2);
    fill(doc, {{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}});
    Book b(doc);
    b.book.StringGridSelectCell(1, 2);
    b.book.selectRecord(3);
    EXPECT_EQ(b.book.cell(1, 1), "c1");
    EXPECT_EQ(b.memo, "c2");   // the box follows the record, so it never carries another record's value
    b.book.selectRecord(7);
    EXPECT_EQ(doc.DSatzED, 3);
    b.book.selectRecord(0);
    EXPECT_EQ(doc.DSatzED, 1);
    EXPECT_EQ(b.memo, "a2");
}

TEST(RecordBook, NewRecordCopiesTheLayoutOfRecordOneAndIsSelected)
{
    FormDocument doc = documentWithFields(2);
    Book b(doc);
    b.book.NewDSatzBtnClick();
    ASSERT_EQ(b.shownTexts(), Values{"Sie müssen zunächst Formularfelder anlegen!"});
    EXPECT_EQ(b.dialogs.shown[0].caption, "");   // the application's title

    fill(doc, {{"a1", "a2"}});
    doc.record(1).Fields[1].Schrift.size = 14;
    doc.edit(2).Schrift.size = 8;   // changed after the take-over: not for the records
    b.book.NewDSatzBtnClick();
    ASSERT_EQ(doc.AnzData(), 2);
    EXPECT_EQ(doc.DSatzED, 2);
    EXPECT_EQ(doc.record(2).Fields[1].Schrift.size, 14);
    EXPECT_EQ(b.values(2), (Values{"", ""}));
    EXPECT_EQ(b.book.DanzLabel(), "2 Datensätze");
}

TEST(RecordBook, DeletingShowsTheNextRecordOrTheNewLastAndKeepsTheLastOne)
{
    FormDocument doc = documentWithFields(1);
    fill(doc, {{"a"}, {"b"}, {"c"}});
    Book b(doc);
    doc.DSatzED = 2;
    b.book.DelDSatzBtnClick();
    EXPECT_EQ(doc.AnzData(), 2);
    EXPECT_EQ(doc.DSatzED, 2);
    EXPECT_EQ(b.book.cell(1, 1), "c");
    b.book.DelDSatzBtnClick();   // the last of several: the new last one is shown
    EXPECT_EQ(doc.DSatzED, 1);
    EXPECT_EQ(b.book.cell(1, 1), "a");
    EXPECT_EQ(b.book.DanzLabel(), "1 Datensätze");
    b.book.DelDSatzBtnClick();
    EXPECT_EQ(doc.AnzData(), 1);
    EXPECT_EQ(b.shownTexts(), Values{"Der letzte Datensatz kann nicht gelöscht werden."});

    FormDocument empty = documentWithFields(1);
    Book e(empty);
    e.book.DelDSatzBtnClick();
    EXPECT_EQ(e.shownTexts(), Values{"Es ist kein gültiger Datensatz ausgewählt!"});
}

// Every keystroke, in a cell or in the value box, is in the record at once; selecting another cell
// changes no record.
TEST(RecordBook, TypingIsStoredAtOnceAndMirrored)
{
    FormDocument doc = documentWithFields(3);
    doc.edit(2).multiline = 1;
    fill(doc, {{"a1", "a2", "a3"}, {"b1", "b2", "b3"}});
    doc.DSatzED = 2;
    Book b(doc);
    b.book.StringGridSelectCell(1, 1);
    EXPECT_EQ(b.memo, "b1");
    b.book.StringGridSetEditText(1, 1, "b1x");
    EXPECT_EQ(b.values(2)[0], "b1x");
    EXPECT_EQ(b.memo, "b1x");

    b.book.StringGridSelectCell(1, 2);
    EXPECT_EQ(b.memo, "b2");
    b.type("Zeile 1\nZeile 2");
    EXPECT_EQ(b.values(2), (Values{"b1x", "Zeile 1\nZeile 2", "b3"}));
    EXPECT_EQ(b.book.cell(1, 2), "Zeile 1\nZeile 2");
    EXPECT_EQ(b.memo, "Zeile 1\nZeile 2");
    b.book.StringGridSelectCell(1, 3);
    EXPECT_EQ(b.values(1), (Values{"a1", "a2", "a3"}));
    EXPECT_EQ(b.values(2), (Values{"b1x", "Zeile 1\nZeile 2", "b3"}));
    EXPECT_TRUE(b.dialogs.shown.empty());

    // Without records nothing can be typed into one.
    FormDocument none = documentWithFields(1);
    Book n(none);
    EXPECT_FALSE(n.book.cellEditable(1, 1));
    n.type("x");
    EXPECT_EQ(none.AnzData(), 0);
    EXPECT_TRUE(n.dialogs.shown.empty());
}

TEST(RecordBook, CopyFromThePreviousRecordTakesTheSelectedRowOnly)
{
    FormDocument doc = documentWithFields(2);
    fill(doc, {{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}, {"d1", "d2"}});
    Book b(doc);
    b.book.StringGridSelectCell(1, 2);
    b.book.EintragvomletztenDatensatzbernehmen1Click();   // on record 1: nothing
    EXPECT_EQ(b.values(1), (Values{"a1", "a2"}));
    b.book.selectRecord(4);
    b.book.EintragvomletztenDatensatzbernehmen1Click();
    EXPECT_EQ(b.values(4), (Values{"d1", "c2"}));
    EXPECT_EQ(b.book.cell(1, 2), "c2");
    EXPECT_EQ(b.memo, "c2");
}

TEST(RecordBook, InvalidRecordOneRefusesValues)
{
    FormDocument doc = documentWithFields(1);
    fill(doc, {{"a"}});
    doc.record(1).Fields.clear();
    Book b(doc);
    b.book.StringGridSetEditText(1, 1, "x");
    EXPECT_EQ(b.shownTexts(), Values{"Ungültiger Datensatz."});
}

// The width of the value on the printer against the width of the field's box there: equal is too
// long already; multi-line fields are never too long; the value is stored in every case.
TEST(RecordBook, TooLongWarnsFromEqualWidthOnAndStoresTheValue)
{
    FormDocument doc = documentWithFields(2);
    doc.edit(1).Schrift.name = "Courier New";
    doc.edit(1).Schrift.size = 12;
    doc.edit(2).multiline = 1;
    fill(doc, {{"", ""}});
    Book b(doc);
    b.device = std::make_shared<RecordingDeviceContext>(DeviceTechnology::RasterPrinter, 24);
    // The box is 80 printer pixels wide; the recording device measures 8 pixels per character.
    b.book.StringGridSetEditText(1, 1, std::string(9, 'x'));
    EXPECT_TRUE(b.dialogs.shown.empty());
    // Measured in the field's font at the printer's height: 12 points at 600 dpi.
    const auto fonts = b.device->callsOf(DcOp::SelectFont);
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(static_cast<int32_t>(fonts.back().value), -100);
    EXPECT_EQ(fonts.back().text, "Courier New");
    b.book.StringGridSetEditText(1, 1, std::string(10, 'x'));
    ASSERT_EQ(b.dialogs.shown.size(), 1u);
    EXPECT_EQ(b.dialogs.shown[0].text, "Der eingegebene Text ist zu lang und paßt nicht mehr in das Textfeld!");
    EXPECT_EQ(b.dialogs.shown[0].caption, "Hinweis");
    EXPECT_EQ(b.dialogs.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(b.values(1)[0], std::string(10, 'x'));

    b.book.StringGridSetEditText(1, 2, std::string(500, 'x'));
    EXPECT_EQ(b.dialogs.shown.size(), 1u);
    EXPECT_EQ(b.values(1)[1], std::string(500, 'x'));

    // The calibrated inch widens the box: 80 × 25.39995 / 20 printer pixels hold the ten characters.
    b.book.zoll2mmX = [] { return 20.0; };
    b.book.StringGridSetEditText(1, 1, std::string(10, 'x'));
    EXPECT_EQ(b.dialogs.shown.size(), 1u);

    // No printer to measure on: no warning, the value stored.
    b.device.reset();
    b.book.zoll2mmX = [] { return kMmPerInch; };
    b.book.StringGridSetEditText(1, 1, std::string(40, 'y'));
    EXPECT_EQ(b.dialogs.shown.size(), 1u);
    EXPECT_EQ(b.values(1)[0], std::string(40, 'y'));
}

TEST(RecordBook, UnusableGeometrySkipsTheCheckAfterItsMessageAndStoresTheValue)
{
    FormDocument doc = documentWithFields(1);
    doc.Point2 = doc.Point1;
    fill(doc, {{""}});
    Book b(doc);
    b.device = std::make_shared<RecordingDeviceContext>(DeviceTechnology::RasterPrinter, 24);
    b.book.StringGridSetEditText(1, 1, std::string(50, 'x'));
    ASSERT_EQ(b.dialogs.shown.size(), 1u);
    EXPECT_NE(b.dialogs.shown[0].text, RecordTexts::kTextTooLong);
    EXPECT_TRUE(b.device->callsOf(DcOp::SelectFont).empty());
    EXPECT_EQ(b.values(1)[0], std::string(50, 'x'));
}

} // namespace
