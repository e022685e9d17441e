// The record book as the user meets it on "Daten eingeben": taking the fields over, moving between
// records, appending and deleting, typing into the grid and the value box, the too-long warning.

#include "document/ChangeTracker.h"
#include "document/FormFile.h"
#include "fields/FieldCommands.h"
#include "history/FormHistory.h"
#include "geometry/ReferenceGeometry.h"
#include "raster/FieldText.h"
#include "raster/ImageLibrary.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"
#include "support/RecordingDeviceContext.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using Values = std::vector<std::string>;

// A document with `fields` fields named F1, F2, … and a page of 1000 × 1000 pixels whose reference
// points make one image pixel one printer pixel at 600 dpi.
FormDocument documentWithFields(int fields)
{
    FormDocument doc;
    doc.image = makeBitmap(1000, 1000, 1, nullptr, 0);
    doc.point1 = {0, 0};
    doc.point2 = {600, 600};
    doc.point1LeftMm = 0.0;
    doc.point1TopMm = 0.0;
    doc.point2LeftMm = kMmPerInch;
    doc.point2TopMm = kMmPerInch;
    for (int i = 1; i <= fields; ++i) {
        doc.appendField();
        doc.field(i).name = "F" + std::to_string(i);
        doc.field(i).box = Rect{100, 50 * i, 180, 50 * i + 40};
    }
    return doc;
}

// The book wired as the page wires it: the value box calls back into the book when it is written.
struct Book {
    explicit Book(FormDocument& d, std::deque<MsgResult> answers = {}) : doc(d), dialogs(std::move(answers)), book(doc, dialogs)
    {
        book.setValueBoxText = [this](const std::string& text) {
            memo = text;
            book.valueBoxChanged(text);
        };
        book.measuringDevice = [this]() -> std::shared_ptr<DeviceContext> { return device; };
        book.showNotice = [this](const std::string& text) { notices.push_back(text); };
    }
    void type(const std::string& text)   // a keystroke in the value box
    {
        memo = text;
        book.valueBoxChanged(text);
    }
    Values values(int32_t record) const
    {
        Values v;
        for (const FieldValue& f : doc.record(record).values)
            v.push_back(f.text);
        return v;
    }
    std::vector<std::string> shownTexts() const { return dialogs.shownTexts(); }

    FormDocument& doc;
    ScriptedDialogs dialogs;
    RecordBook book;
    std::string memo;
    std::vector<std::string> notices;   // the status line's lines
    std::shared_ptr<RecordingDeviceContext> device;
};

void fill(FormDocument& doc, const std::vector<Values>& records)
{
    doc.records.clear();
    for (const Values& values : records) {
        Record r = recordFromFields(doc.fields);
        for (std::size_t i = 0; i < values.size() && i < r.values.size(); ++i)
            r.values[i].text = values[i];
        doc.records.push_back(r);
    }
}

TEST(RecordBook, TakeOverWithoutRecordsMakesOneRecordWithoutAsking)
{
    FormDocument doc = documentWithFields(3);
    doc.field(2).font.name = "Courier New";
    Book b(doc);
    EXPECT_EQ(b.book.rowCount(), 2);
    EXPECT_EQ(b.book.recordCountLabel(), "keine Datensätze");

    b.book.takeOverFields();
    EXPECT_TRUE(b.dialogs.shown.empty());
    ASSERT_EQ(doc.recordCount(), 1);
    EXPECT_EQ(doc.record(1).values[1], valueFromField(doc.field(2)));
    EXPECT_EQ(b.book.rowCount(), 4);
    EXPECT_EQ(b.book.cell(0, 0), "Feldname");
    EXPECT_EQ(b.book.cell(1, 0), "Wert");
    EXPECT_EQ(b.book.cell(0, 3), "F3");
    EXPECT_EQ(b.book.recordCountLabel(), "1 Datensatz");
    EXPECT_EQ(doc.currentRecordNumber(), 1);
}

// The three answers to "keep the records?": values with their fields, everything anew, nothing.
TEST(RecordBook, TakeOverKeepsValuesReplacesThemOrLeavesEverything)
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
        doc.selectRecord(2);
        // The fields change: renamed, fewer or more.
        while (doc.fieldCount() > c.newFields)
            doc.removeField(doc.fieldCount());
        while (doc.fieldCount() < c.newFields)
            doc.appendField();
        doc.field(1).name = "Umbenannt";
        Book b(doc, {c.answer});

        b.book.takeOverFields();
        ASSERT_EQ(b.dialogs.shown.size(), 1u);
        EXPECT_EQ(b.dialogs.shown[0].text, RecordTexts::kKeepRecordsQuestion);
        EXPECT_EQ(b.dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
        // Each button says what it does: "Nein" would read as "keep the records as they are".
        EXPECT_EQ(b.dialogs.shown[0].buttonTexts.yes, RecordTexts::kKeepRecordsButton);
        EXPECT_EQ(b.dialogs.shown[0].buttonTexts.no, RecordTexts::kDiscardRecordsButton);
        EXPECT_EQ(b.dialogs.shown[0].buttonTexts.cancel, RecordTexts::kCancelButton);
        ASSERT_EQ(doc.recordCount(), static_cast<int32_t>(c.records.size()));
        for (std::size_t r = 0; r < c.records.size(); ++r)
            EXPECT_EQ(b.values(static_cast<int32_t>(r + 1)), c.records[r]);
        if (c.answer != MsgResult::Cancel) {
            EXPECT_EQ(doc.record(doc.recordCount()).values[0].name, "Umbenannt");
            EXPECT_EQ(doc.currentRecordNumber(), 1);
            EXPECT_EQ(b.book.cell(1, 1), c.records[0][0]);
        } else {
            EXPECT_EQ(doc.record(1).values[0].name, "F1");
            EXPECT_EQ(doc.currentRecordNumber(), 2);
        }
    }
}

// What the user does to the fields between two take-overs: every value stays with its field,
// whatever became of the field's place and name; a new field starts empty, a deleted one's value goes.
TEST(RecordBook, TakeOverKeepsEveryValueWithItsField)
{
    struct Case {
        const char* what;
        std::function<void(FormDocument&)> edit;
        Values names;    // of the fields afterwards
        std::vector<Values> records;
    };
    const Case cases[] = {
        {"brought to the front", [](FormDocument& d) { d.bringToTop(1); },
         {"F2", "F3", "F4", "F1"}, {{"a2", "a3", "a4", "a1"}, {"b2", "b3", "b4", "b1"}}},
        {"renamed", [](FormDocument& d) { d.field(2).name = "Betrag"; },
         {"F1", "Betrag", "F3", "F4"}, {{"a1", "a2", "a3", "a4"}, {"b1", "b2", "b3", "b4"}}},
        {"renamed to another field's name", [](FormDocument& d) {
             d.field(1).name = "F2";
             d.field(2).name = "F1";
         },
         {"F2", "F1", "F3", "F4"}, {{"a1", "a2", "a3", "a4"}, {"b1", "b2", "b3", "b4"}}},
        {"deleted", [](FormDocument& d) { d.removeField(2); },
         {"F1", "F3", "F4"}, {{"a1", "a3", "a4"}, {"b1", "b3", "b4"}}},
        {"added", [](FormDocument& d) { d.appendField(); },
         {"F1", "F2", "F3", "F4", "Kein Name"}, {{"a1", "a2", "a3", "a4", ""}, {"b1", "b2", "b3", "b4", ""}}},
        {"deleted, and a new field given its name", [](FormDocument& d) {
             d.removeField(3);
             d.appendField();
             d.field(d.fieldCount()).name = "F3";
         },
         {"F1", "F2", "F4", "F3"}, {{"a1", "a2", "a4", ""}, {"b1", "b2", "b4", ""}}},
        {"duplicated", [](FormDocument& d) {
             d.selectField(2);
             duplicateSelectedField(d, "F2");
         },
         {"F1", "F2", "F3", "F4", "Kein Name"}, {{"a1", "a2", "a3", "a4", ""}, {"b1", "b2", "b3", "b4", ""}}},
        {"deleted and taken back", [](FormDocument& d) {
             FormHistory history;
             history.begin(d, "", FormPage::Fields);
             d.removeField(1);
             history.commit(d);
             history.undo(d);
         },
         {"F1", "F2", "F3", "F4"}, {{"a1", "a2", "a3", "a4"}, {"b1", "b2", "b3", "b4"}}},
        {"all at once", [](FormDocument& d) {
             d.bringToTop(1);            // F2 F3 F4 F1
             d.field(4).name = "Name";    // F1
             d.removeField(2);           // F3
             d.appendField();
             d.bringToTop(1);            // F4 Name new F2
         },
         {"F4", "Name", "Kein Name", "F2"}, {{"a4", "a1", "", "a2"}, {"b4", "b1", "", "b2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormDocument doc = documentWithFields(4);
        fill(doc, {{"a1", "a2", "a3", "a4"}, {"b1", "b2", "b3", "b4"}});
        c.edit(doc);
        Book b(doc, {MsgResult::Yes});
        b.book.takeOverFields();
        ASSERT_EQ(doc.recordCount(), 2);
        for (int32_t r = 1; r <= 2; ++r) {
            EXPECT_EQ(b.values(r), c.records[static_cast<std::size_t>(r - 1)]);
            Values names;
            for (const FieldValue& f : doc.record(r).values)
                names.push_back(f.name);
            EXPECT_EQ(names, c.names);
        }
        // A second take-over changes nothing more.
        const std::vector<Record> once = doc.records;
        b.book.takeOverFields();
        EXPECT_TRUE(doc.records == once);
    }
}

// Records whose values do not know their field (from a file, or made elsewhere) find it by name;
// a name that stands more than once pairs in order.
TEST(RecordBook, TakeOverMatchesValuesOfUnknownFieldsByName)
{
    FormDocument doc = documentWithFields(0);
    for (const char* name : {"Ort", "Name", "Ort", "Datum"}) {
        doc.appendField();
        doc.field(doc.fieldCount()).name = name;
    }
    Record record;
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"Name", "Meier"}, {"Ort", "Bonn"}, {"Alt", "weg"}, {"Ort", "Köln"}}) {
        FieldValue v;
        v.name = name;
        v.text = text;
        record.values.push_back(v);
    }
    doc.records = {record, record};
    Book b(doc, {MsgResult::Yes});
    b.book.takeOverFields();
    EXPECT_EQ(b.values(1), (Values{"Bonn", "Meier", "Köln", ""}));
    EXPECT_EQ(b.values(2), (Values{"Bonn", "Meier", "Köln", ""}));
}

// A form read from its file: the fields are new to the program, the values find them by name, and
// from then on a value follows its field through a rename. Reading, the take-over and writing do
// not make the form look changed.
TEST(RecordBook, AFormFromItsFileKeepsValuesWithRenamedFields)
{
    FormDocument doc = documentWithFields(3);
    fill(doc, {{"a1", "a2", "a3"}, {"b1", "b2", "b3"}});
    FormReadResult read = readFormBytes(formBytes(doc), false);
    ASSERT_TRUE(read);
    FormDocument opened;
    adoptForm(opened, std::move(*read.form));
    EXPECT_TRUE(opened.fields == doc.fields);
    EXPECT_TRUE(opened.records == doc.records);
    EXPECT_NE(opened.field(1).identity, doc.field(1).identity);
    ChangeTracker tracker;
    tracker.remember(opened);

    Book b(opened, {MsgResult::Yes});
    b.book.takeOverFields();
    EXPECT_FALSE(tracker.hasChanges(opened));

    opened.field(1).name = "Name";
    opened.bringToTop(1);
    b.book.takeOverFields();
    EXPECT_EQ(b.values(1), (Values{"a2", "a3", "a1"}));
    EXPECT_EQ(b.values(2), (Values{"b2", "b3", "b1"}));
    EXPECT_TRUE(tracker.hasChanges(opened));
    FormReadResult again = readFormBytes(formBytes(opened), false);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.form->records == opened.records);
}

TEST(RecordBook, TakeOverWithoutFieldsRefuses)
{
    FormDocument doc;
    Book b(doc);
    b.memo = "alt";
    b.book.takeOverFields();
    ASSERT_EQ(b.dialogs.shown.size(), 1u);
    EXPECT_EQ(b.dialogs.shown[0].text, "Es sind noch keine Formularfelder definiert!");
    EXPECT_EQ(b.dialogs.shown[0].caption, "Fehler");
    EXPECT_EQ(doc.recordCount(), 0);
    EXPECT_EQ(b.memo, "");   // the value box is refreshed all the same
}

TEST(RecordBook, RecordNumberShowsItsRecordAndSnapsBackToTheCount)
{
    FormDocument doc = documentWithFields(2);
    fill(doc, {{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}});
    Book b(doc);
    b.book.selectCell(1, 2);
    b.book.selectRecord(3);
    EXPECT_EQ(b.book.cell(1, 1), "c1");
    EXPECT_EQ(b.memo, "c2");   // the box follows the record, so it never carries another record's value
    b.book.selectRecord(7);
    EXPECT_EQ(doc.currentRecordNumber(), 3);
    b.book.selectRecord(0);
    EXPECT_EQ(doc.currentRecordNumber(), 1);
    EXPECT_EQ(b.memo, "a2");
}

TEST(RecordBook, NewRecordCopiesTheLayoutOfRecordOneAndIsSelected)
{
    FormDocument doc = documentWithFields(2);
    Book b(doc);
    b.book.appendRecord();
    ASSERT_EQ(b.shownTexts(), Values{"Sie müssen zunächst Formularfelder anlegen!"});
    EXPECT_EQ(b.dialogs.shown[0].caption, "");   // the application's title

    fill(doc, {{"a1", "a2"}});
    doc.record(1).values[1].font.size = 14;
    doc.field(2).font.size = 8;   // changed after the take-over: not for the records
    b.book.appendRecord();
    ASSERT_EQ(doc.recordCount(), 2);
    EXPECT_EQ(doc.currentRecordNumber(), 2);
    EXPECT_EQ(doc.record(2).values[1].font.size, 14);
    EXPECT_EQ(b.values(2), (Values{"", ""}));
    EXPECT_EQ(b.book.recordCountLabel(), "2 Datensätze");
}

// Deleting asks first; "Nein" keeps the record.
TEST(RecordBook, DeletingAsksFirstThenShowsTheNextRecordOrTheNewLastAndKeepsTheLastOne)
{
    FormDocument doc = documentWithFields(1);
    fill(doc, {{"a"}, {"b"}, {"c"}});
    Book b(doc, {MsgResult::No, MsgResult::Yes, MsgResult::Yes});
    doc.selectRecord(2);
    b.book.deleteRecord();
    ASSERT_EQ(b.dialogs.shown.size(), 1u);
    EXPECT_EQ(b.dialogs.shown[0].text, "Soll der Datensatz 2 mit allen seinen Werten gelöscht werden?");
    EXPECT_EQ(b.dialogs.shown[0].caption, "Datensatz löschen");
    EXPECT_EQ(b.dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(doc.recordCount(), 3);
    EXPECT_EQ(b.book.cell(1, 1), "b");

    b.book.deleteRecord();
    EXPECT_EQ(doc.recordCount(), 2);
    EXPECT_EQ(doc.currentRecordNumber(), 2);
    EXPECT_EQ(b.book.cell(1, 1), "c");
    b.book.deleteRecord();   // the last of several: the new last one is shown
    EXPECT_EQ(doc.currentRecordNumber(), 1);
    EXPECT_EQ(b.book.cell(1, 1), "a");
    EXPECT_EQ(b.book.recordCountLabel(), "1 Datensatz");
    EXPECT_EQ(b.dialogs.shown.size(), 3u);
    b.book.deleteRecord();
    EXPECT_EQ(doc.recordCount(), 1);
    EXPECT_EQ(b.shownTexts().back(), "Der letzte Datensatz kann nicht gelöscht werden.");
    EXPECT_EQ(b.dialogs.shown.size(), 4u);   // nothing asked about the last one

    FormDocument empty = documentWithFields(1);
    Book e(empty);
    e.book.deleteRecord();
    EXPECT_EQ(e.shownTexts(), Values{"Es ist kein gültiger Datensatz ausgewählt!"});
}

// Every keystroke, in a cell or in the value box, is in the record at once; selecting another cell
// changes no record.
TEST(RecordBook, TypingIsStoredAtOnceAndMirrored)
{
    FormDocument doc = documentWithFields(3);
    doc.field(2).multiline = 1;
    fill(doc, {{"a1", "a2", "a3"}, {"b1", "b2", "b3"}});
    doc.selectRecord(2);
    Book b(doc);
    b.book.selectCell(1, 1);
    EXPECT_EQ(b.memo, "b1");
    b.book.setCellText(1, 1, "b1x");
    EXPECT_EQ(b.values(2)[0], "b1x");
    EXPECT_EQ(b.memo, "b1x");

    b.book.selectCell(1, 2);
    EXPECT_EQ(b.memo, "b2");
    b.type("Zeile 1\nZeile 2");
    EXPECT_EQ(b.values(2), (Values{"b1x", "Zeile 1\nZeile 2", "b3"}));
    EXPECT_EQ(b.book.cell(1, 2), "Zeile 1\nZeile 2");
    EXPECT_EQ(b.memo, "Zeile 1\nZeile 2");
    b.book.selectCell(1, 3);
    EXPECT_EQ(b.values(1), (Values{"a1", "a2", "a3"}));
    EXPECT_EQ(b.values(2), (Values{"b1x", "Zeile 1\nZeile 2", "b3"}));
    EXPECT_TRUE(b.dialogs.shown.empty());

    // Without records nothing can be typed into one.
    FormDocument none = documentWithFields(1);
    Book n(none);
    EXPECT_FALSE(n.book.cellEditable(1, 1));
    n.type("x");
    EXPECT_EQ(none.recordCount(), 0);
    EXPECT_TRUE(n.dialogs.shown.empty());
}

TEST(RecordBook, CopyFromThePreviousRecordTakesTheSelectedRowOnly)
{
    FormDocument doc = documentWithFields(2);
    fill(doc, {{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}, {"d1", "d2"}});
    Book b(doc);
    b.book.selectCell(1, 2);
    b.book.copyValueFromPreviousRecord();   // on record 1: nothing
    EXPECT_EQ(b.values(1), (Values{"a1", "a2"}));
    b.book.selectRecord(4);
    b.book.copyValueFromPreviousRecord();
    EXPECT_EQ(b.values(4), (Values{"d1", "c2"}));
    EXPECT_EQ(b.book.cell(1, 2), "c2");
    EXPECT_EQ(b.memo, "c2");
}

// Every command of the page is one step of the form's history, and the keystrokes into one cell in
// a row are one; undone, the records and the record shown are as before.
TEST(RecordBook, EveryCommandAndEveryCellEditIsOneStep)
{
    struct Case {
        const char* what;
        std::function<void(Book&)> run;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"typing into one cell", [](Book& b) {
             b.book.selectCell(1, 2);
             b.type("b");
             b.type("be");
             b.type("bei");
         }, "Eintrag ändern"},
        {"typing into the grid's cell", [](Book& b) { b.book.setCellText(1, 1, "neu"); }, "Eintrag ändern"},
        {"new record", [](Book& b) { b.book.appendRecord(); }, "Neuer Datensatz"},
        {"deleted record", [](Book& b) { b.book.deleteRecord(); }, "Datensatz löschen"},
        {"value of the record before", [](Book& b) {
             b.book.selectCell(1, 2);
             b.book.copyValueFromPreviousRecord();
         }, "Eintrag vom letzten Datensatz übernehmen"},
        {"fields taken over, values kept", [](Book& b) {
             b.doc.field(1).name = "Neu";
             b.book.takeOverFields();
         }, "Felder übernehmen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormDocument doc = documentWithFields(2);
        fill(doc, {{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}});
        doc.selectRecord(2);
        FormHistory history;
        Book b(doc);
        b.book.history = &history;
        const std::vector<Record> before = doc.records;
        c.run(b);
        ASSERT_NE(doc.records, before);
        const std::vector<Record> after = doc.records;
        const int32_t shownAfter = doc.currentRecordNumber();
        EXPECT_EQ(history.undoLabel(), c.label);
        ASSERT_TRUE(history.undo(doc));
        EXPECT_FALSE(history.canUndo()) << "one step";
        EXPECT_EQ(doc.records, before);
        EXPECT_EQ(doc.currentRecordNumber(), 2);
        ASSERT_TRUE(history.redo(doc));
        EXPECT_EQ(doc.records, after);
        EXPECT_EQ(doc.currentRecordNumber(), shownAfter);
    }
}

// Another cell or record chosen between two edits of one cell: two steps.
TEST(RecordBook, ChoosingAnotherCellEndsTheStepOfTheLast)
{
    FormDocument doc = documentWithFields(2);
    fill(doc, {{"a1", "a2"}, {"b1", "b2"}});
    FormHistory history;
    Book b(doc);
    b.book.history = &history;
    b.book.selectCell(1, 1);
    b.type("a1x");
    b.book.selectCell(1, 2);
    b.book.selectCell(1, 1);
    b.type("a1xy");
    b.book.selectRecord(2);
    b.book.selectRecord(1);
    b.type("a1xyz");
    history.undo(doc);
    EXPECT_EQ(b.values(1)[0], "a1xy");
    history.undo(doc);
    EXPECT_EQ(b.values(1)[0], "a1x");
    history.undo(doc);
    EXPECT_EQ(b.values(1)[0], "a1");
    EXPECT_FALSE(history.canUndo());
}

TEST(RecordBook, InvalidRecordOneRefusesValues)
{
    FormDocument doc = documentWithFields(1);
    fill(doc, {{"a"}});
    doc.record(1).values.clear();
    Book b(doc);
    b.book.setCellText(1, 1, "x");
    EXPECT_EQ(b.shownTexts(), Values{"Ungültiger Datensatz."});
}

// The width of the value on the printer against the width of the field's box there: equal is too
// long already; a multi-line value is too long when its lines are too many; the value is stored in
// every case. The
// warning is a line for the status line, given once as a value outgrows its box, never a box.
TEST(RecordBook, TooLongWarnsOnceFromEqualWidthOnAndStoresTheValue)
{
    FormDocument doc = documentWithFields(2);
    doc.field(1).font.name = "Courier New";
    doc.field(1).font.size = 12;
    doc.field(2).multiline = 1;
    fill(doc, {{"", ""}, {"", ""}});
    Book b(doc);
    b.device = std::make_shared<RecordingDeviceContext>(DeviceTechnology::RasterPrinter, 24);
    // The box is 80 printer pixels wide; the recording device measures 8 pixels per character.
    b.book.setCellText(1, 1, std::string(9, 'x'));
    EXPECT_TRUE(b.notices.empty());
    EXPECT_FALSE(b.book.valueTooLong(1));
    // Measured in the field's font at the printer's height: 12 points at 600 dpi.
    const auto fonts = b.device->callsOf(DcOp::SelectFont);
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(static_cast<int32_t>(fonts.back().value), -100);
    EXPECT_EQ(fonts.back().text, "Courier New");
    b.book.setCellText(1, 1, std::string(10, 'x'));
    EXPECT_EQ(b.notices, Values{"Der eingegebene Text ist zu lang und passt nicht mehr in das Textfeld!"});
    EXPECT_TRUE(b.book.valueTooLong(1));
    EXPECT_EQ(b.values(1)[0], std::string(10, 'x'));
    // Typing on: no further warning; shortened to fit: the warning is taken back.
    b.book.setCellText(1, 1, std::string(11, 'x'));
    b.book.setCellText(1, 1, std::string(12, 'x'));
    EXPECT_EQ(b.notices.size(), 1u);
    b.book.setCellText(1, 1, std::string(9, 'x'));
    EXPECT_EQ(b.notices, (Values{RecordTexts::kTextTooLong, ""}));
    EXPECT_FALSE(b.book.valueTooLong(1));
    b.book.setCellText(1, 1, std::string(10, 'x'));
    EXPECT_EQ(b.notices.size(), 3u);

    // A multi-line value is too long once its lines need more than the box's height: the box holds
    // two lines of ten characters.
    b.book.setCellText(1, 2, std::string(20, 'x'));
    EXPECT_FALSE(b.book.valueTooLong(2));
    b.book.setCellText(1, 2, std::string(500, 'x'));
    EXPECT_TRUE(b.book.valueTooLong(2));
    EXPECT_EQ(b.values(1)[1], std::string(500, 'x'));
    b.book.setCellText(1, 2, "");

    // Another record and back: the mark is there again, the warning is not repeated.
    b.book.selectRecord(2);
    EXPECT_EQ(b.notices.back(), "");
    EXPECT_FALSE(b.book.valueTooLong(1));
    b.book.selectRecord(1);
    EXPECT_TRUE(b.book.valueTooLong(1));
    b.book.setCellText(1, 1, std::string(13, 'x'));
    EXPECT_EQ(b.notices.size(), 4u);

    // The calibrated inch widens the box: 80 × 25.39995 / 20 printer pixels hold the ten characters.
    const PrinterScale wideInch{20.0, 20.0};
    b.book.printerScale = &wideInch;
    b.book.setCellText(1, 1, std::string(10, 'x'));
    EXPECT_FALSE(b.book.valueTooLong(1));

    // No printer to measure on: no warning, the value stored.
    b.device.reset();
    b.book.printerScale = nullptr;
    b.book.setCellText(1, 1, std::string(40, 'y'));
    EXPECT_FALSE(b.book.valueTooLong(1));
    EXPECT_EQ(b.values(1)[0], std::string(40, 'y'));
    EXPECT_TRUE(b.dialogs.shown.empty());
}

// Reference points that give no map leave nothing to measure with: no check, and no box either
// while the user types. Points the geometry check only warns about (for printing) measure without
// a question.
TEST(RecordBook, TheGeometryNeverAsksWhileTyping)
{
    FormDocument doc = documentWithFields(1);
    doc.point2 = doc.point1;
    fill(doc, {{""}});
    Book b(doc);
    b.device = std::make_shared<RecordingDeviceContext>(DeviceTechnology::RasterPrinter, 24);
    b.book.setCellText(1, 1, std::string(50, 'x'));
    EXPECT_TRUE(b.device->callsOf(DcOp::SelectFont).empty());
    EXPECT_FALSE(b.book.valueTooLong(1));
    EXPECT_EQ(b.values(1)[0], std::string(50, 'x'));

    doc.point2 = {600, 300};   // the axes' scales differ by half
    b.book.remeasure();
    EXPECT_TRUE(b.book.valueTooLong(1));
    b.book.setCellText(1, 1, std::string(60, 'x'));
    EXPECT_EQ(b.values(1)[0], std::string(60, 'x'));
    EXPECT_TRUE(b.dialogs.shown.empty());
    EXPECT_TRUE(b.notices.empty());   // it was too long already
}

} // namespace
