/*
 * Keeps the records of a form in step with its fields and serves them to a table of names and
 * values, with a text box that mirrors the selected value. Changes to the records are made while a
 * RecordedStep for the history is open; afterwards the selected row is clamped, the measuring and
 * the notice are brought up to date and the box is written again. Two flags keep the table and the
 * box from answering each other's updates. Whether a value fits its printed box is measured on
 * demand and remembered for the record shown.
 */
#include "records/RecordBook.h"

#include "geometry/FormSizeCheck.h"
#include "geometry/ReferenceGeometry.h"
#include "geometry/Trunc.h"
#include "history/HistoryTexts.h"
#include "print/PageGeometry.h"
#include "raster/FieldText.h"
#include "records/RecordTexts.h"

#include <algorithm>
#include <unordered_map>

// Makes one value per field, in the order of the fields, so a row of the table stands for the
// field at that place.
Record recordFromFields(const std::vector<FieldDef>& edits)
{
    Record record;
    record.values.reserve(edits.size());
    for (const FieldDef& e : edits)
        record.values.push_back(valueFromField(e));
    return record;
}

// Copies the whole model and then clears the texts, so everything else a value carries is kept.
Record emptyRecordLike(const Record& model)
{
    Record record = model;
    for (FieldValue& f : record.values)
        f.text.clear();
    return record;
}

// Gives each record one value per current field and carries the old texts over by field identity.
// With the fields A and C, a record holding A and B keeps the text of A, gets C as
// recordFromFields makes it and loses B.
void rebuildRecordsFromFields(std::vector<Record>& records, const std::vector<FieldDef>& edits)
{
    // Has to come first, because the matching below goes by identity alone and passes over values
    // that have none.
    linkValuesToFieldsByName(records, edits);
    std::unordered_map<FieldIdentity, std::size_t> valueOfField;
    for (Record& record : records) {
        valueOfField.clear();
        // emplace leaves an existing entry alone, so of two values with the same identity the
        // first one gives its text.
        for (std::size_t i = 0; i < record.values.size(); ++i)
            if (record.values[i].field != kNoFieldIdentity)
                valueOfField.emplace(record.values[i].field, i);
        Record rebuilt = recordFromFields(edits);
        for (FieldValue& value : rebuilt.values)
            if (const auto old = valueOfField.find(value.field); old != valueOfField.end())
                value.text = std::move(record.values[old->second].text);
        record = std::move(rebuilt);
    }
}

RecordBook::RecordBook(FormDocument& doc, Dialogs& dialogs) : doc_(doc), dialogs_(dialogs) {}

int32_t RecordBook::rowCount() const
{
    // Without records there is the header and one empty row. Otherwise the first record sets the
    // count: three values give four rows.
    return doc_.recordCount() < 1 ? 2 : doc_.record(1).valueCount() + 1;
}

std::string RecordBook::cell(int32_t col, int32_t row) const
{
    if (row == 0)
        return col == kNameColumn ? RecordTexts::kNameColumn : RecordTexts::kValueColumn;
    if (row < 1 || doc_.recordCount() < 1)
        return {};
    // Names come from the first record and texts from the current one. The records can differ in
    // length, so each is checked against its own count.
    if (col == kNameColumn) {
        const Record& first = doc_.record(1);
        return row <= first.valueCount() ? first.values[static_cast<std::size_t>(row - 1)].name : std::string();
    }
    const int32_t n = doc_.currentRecordNumber();
    if (col != kValueColumn || n < 1 || n > doc_.recordCount())
        return {};
    const Record& shown = doc_.record(n);
    return row <= shown.valueCount() ? shown.values[static_cast<std::size_t>(row - 1)].text : std::string();
}

bool RecordBook::cellEditable(int32_t col, int32_t row) const
{
    const int32_t n = doc_.currentRecordNumber();
    return col == kValueColumn && row >= 1 && row < rowCount() && n >= 1 && n <= doc_.recordCount() &&
           row <= doc_.record(n).valueCount();
}

std::string RecordBook::recordCountLabel() const { return RecordTexts::recordCountLabel(doc_.recordCount()); }

void RecordBook::showInValueBox(const std::string& text)
{
    // Setting the text can make the box report a change. valueBoxChanged returns while this flag
    // is up, so text written by the program is not stored as if it had been typed.
    writingValueBox = true;
    if (setValueBoxText)
        setValueBoxText(text);
    writingValueBox = false;
}

void RecordBook::mirrorSelectedCell() { showInValueBox(cell(kValueColumn, row_)); }

// The inner maximum keeps the upper bound from falling below 1, which std::clamp requires. The row
// can therefore be 1 even when the record has no values.
void RecordBook::clampRow() { row_ = std::clamp(row_, 1, std::max(1, rowCount() - 1)); }

void RecordBook::takeOverFields()
{
    if (doc_.fieldCount() < 1) {
        dialogs_.messageBox(RecordTexts::kNoFieldsDefined, RecordTexts::kErrorCaption, MsgIcon::Error,
                            MsgButtons::Ok);
    } else {
        // Each answer says what it does: "Nein" of a plain question reads as "keep them as they are".
        MsgResult answer = MsgResult::No;
        // With no records there is nothing to lose, so the question is skipped and the answer
        // stays No, which creates the first record.
        if (doc_.recordCount() > 0)
            answer = dialogs_.messageBoxWithButtons(
                RecordTexts::kKeepRecordsQuestion, RecordTexts::kTakeOverQuestionCaption,
                MsgIcon::Question, MsgButtons::YesNoCancel,
                ButtonTexts{RecordTexts::kKeepRecordsButton, RecordTexts::kDiscardRecordsButton,
                            RecordTexts::kCancelButton, {}});
        RecordedStep step(history, doc_, HistoryTexts::kTakeOverFields, FormPage::Records);
        // No replaces all records with a single fresh one, and Yes rebuilds them with their texts.
        // After Cancel neither branch runs and the records stay as they are.
        if (answer == MsgResult::No) {
            doc_.clearRecords();
            doc_.records.push_back(recordFromFields(doc_.fields));
            doc_.selectRecord(1);
            doc_.fieldsChangedSinceTakeOver = false;
        } else if (answer == MsgResult::Yes) {
            rebuildRecordsFromFields(doc_.records, doc_.fields);
            doc_.selectRecord(1);
            doc_.fieldsChangedSinceTakeOver = false;
        }
        clampRow();
        remeasure();
        setNotice(false);
    }
    mirrorSelectedCell();
}

// Does what the answer Yes does in takeOverFields, but without a question or message; if fields or
// records are lacking, nothing happens.
void RecordBook::takeOverFieldsKeepingValues()
{
    if (doc_.fieldCount() < 1 || doc_.recordCount() < 1)
        return;
    {
        RecordedStep step(history, doc_, HistoryTexts::kTakeOverFields, FormPage::Records);
        rebuildRecordsFromFields(doc_.records, doc_.fields);
        doc_.fieldsChangedSinceTakeOver = false;
    }
    clampRow();
    remeasure();
    setNotice(false);
    mirrorSelectedCell();
}

void RecordBook::showCurrentRecord()
{
    // A number outside the records is pulled back: 7 of 5 becomes 5, and without records the
    // number is 1.
    doc_.selectRecord(std::clamp(doc_.currentRecordNumber(), 1, std::max(1, doc_.recordCount())));
    clampRow();
    remeasure();
    setNotice(false);
    // The value box mirrors the cell of the record now shown, so that typing into it can never
    // carry another record's value into this one.
    mirrorSelectedCell();
}

void RecordBook::selectRecord(int32_t nr)
{
    // Edits to the same row before and after a change of record must not run together into one
    // step.
    if (nr != doc_.currentRecordNumber() && history)
        history->endMerging();
    doc_.selectRecord(nr);
    showCurrentRecord();
}

void RecordBook::appendRecord()
{
    if (doc_.recordCount() < 1) {
        dialogs_.messageBox(RecordTexts::kCreateFieldsFirst, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    RecordedStep step(history, doc_, HistoryTexts::kNewRecord, FormPage::Records);
    // The copy is complete before push_back runs, so it does not matter that growing the vector
    // can invalidate the reference to the first record.
    doc_.records.push_back(emptyRecordLike(doc_.record(1)));
    selectRecord(doc_.recordCount());
}

void RecordBook::deleteRecord()
{
    const int32_t n = doc_.currentRecordNumber();
    if (n < 1 || n > doc_.recordCount()) {
        dialogs_.messageBox(RecordTexts::kNoValidRecord, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (doc_.recordCount() < 2) {
        dialogs_.messageBox(RecordTexts::kLastRecordStays, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (dialogs_.messageBox(RecordTexts::deleteRecordQuestion(n), RecordTexts::kDeleteRecordTitle, MsgIcon::Question,
                            MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // The question ran the event loop: the record asked about is the one that goes.
    if (n > doc_.recordCount() || doc_.recordCount() < 2)
        return;
    RecordedStep step(history, doc_, HistoryTexts::kDeleteRecord, FormPage::Records);
    // Records are numbered from 1, the vector from 0. If record 3 of 3 goes while it is the
    // current one, showCurrentRecord clamps the number to 2.
    doc_.records.erase(doc_.records.begin() + (n - 1));
    // The former next record takes the number; after the last one the new last is shown.
    showCurrentRecord();
}

// Gathers what measuring needs: device, page and resolution. An empty result means that nothing
// can be measured, and the callers then treat no value as too long.
std::optional<RecordBook::Measuring> RecordBook::measuring() const
{
    // Without reference points that give a map there is no printed box to compare with. The
    // geometry's warnings are for printing; a value is measured all the same, without a question.
    const ReferenceGeometry geometry = ReferenceGeometry::of(doc_);
    if (examineFormSize(geometry, bitmapWidth(doc_.image), bitmapHeight(doc_.image)).pointsEqual)
        return std::nullopt;
    std::shared_ptr<DeviceContext> dc = measuringDevice ? measuringDevice() : nullptr;
    if (!dc)
        return std::nullopt;
    PageSetup setup;
    setup.dotsPerInchX = dc->dotsPerInchX();
    setup.dotsPerInchY = dc->dotsPerInchY();
    if (setup.dotsPerInchX <= 0 || setup.dotsPerInchY <= 0)
        return std::nullopt;
    // A given printer scale replaces the defaults of the setup, so the boxes are measured at the
    // size set for that printer.
    if (printerScale) {
        setup.mmPerInchX = printerScale->mmPerInchX;
        setup.mmPerInchY = printerScale->mmPerInchY;
    }
    // The boxes as the printout places them (margins and shifts move them, not their size).
    const auto page = PageGeometry::of(geometry, setup);
    if (!page)
        return std::nullopt;
    return Measuring{std::move(dc), *page, setup.dotsPerInchY};
}

bool RecordBook::tooLong(const Measuring& m, const FieldValue& field, const std::string& typed)
{
    // Measured as it prints: a check box prints its mark, whatever the value's length.
    const std::string text = printedText(field.kind(), typed);
    if (text.empty())
        return false;
    return !fitFieldText(*m.dc, field.font, printFontHeight(field.font.size, m.dotsPerInchY), text,
                         m.page.fieldRect(field.box), field.textLayout())
                .fits;
}

void RecordBook::measureShownRecord() const
{
    if (measured_)
        return;
    // Set before the early returns, so that a record that could not be measured is not tried again
    // for each cell that asks.
    measured_ = true;
    tooLong_.clear();
    const int32_t n = doc_.currentRecordNumber();
    if (n < 1 || n > doc_.recordCount())
        return;
    const Record& record = doc_.record(n);
    tooLong_.assign(record.values.size(), false);
    // A record without a value needs no measuring device.
    const bool anyToMeasure = std::any_of(record.values.begin(), record.values.end(),
                                          [](const FieldValue& f) { return !f.text.empty(); });
    if (!anyToMeasure)
        return;
    const std::optional<Measuring> m = measuring();
    if (!m)
        return;
    for (std::size_t i = 0; i < record.values.size(); ++i)
        tooLong_[i] = tooLong(*m, record.values[i], record.values[i].text);
}

// Both ends of the range are included and are cut to the existing records: 0 to 99 with five
// records checks 1 to 5. The device and page are fetched once for the whole range, and the
// remembered marks of the shown record are not used.
std::vector<RecordBook::TooLongValue> RecordBook::tooLongValues(int32_t first, int32_t last) const
{
    std::vector<TooLongValue> found;
    first = std::max(first, 1);
    last = std::min(last, doc_.recordCount());
    if (first > last)
        return found;
    const std::optional<Measuring> m = measuring();
    if (!m)
        return found;
    for (int32_t r = first; r <= last; ++r)
        for (const FieldValue& value : doc_.record(r).values)
            if (tooLong(*m, value, value.text))
                found.push_back({r, value.name});
    return found;
}

bool RecordBook::valueTooLong(int32_t row) const
{
    measureShownRecord();
    // The row is tested first, because a negative one would turn into a huge index when cast.
    return row >= 1 && static_cast<std::size_t>(row) <= tooLong_.size() && tooLong_[static_cast<std::size_t>(row - 1)];
}

void RecordBook::setNotice(bool warn)
{
    // The callback hears of changes only, so repeated calls with the same state do nothing.
    if (warn == noticeShown_)
        return;
    noticeShown_ = warn;
    if (showNotice)
        showNotice(warn ? RecordTexts::kTextTooLong : std::string());
}

void RecordBook::setCellText(int32_t col, int32_t row, const std::string& text)
{
    const int32_t n = doc_.currentRecordNumber();
    if (n < 1 || n > doc_.recordCount())
        return;
    if (doc_.record(1).valueCount() < 1) {
        dialogs_.messageBox(RecordTexts::kInvalidRecord, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (col == kValueColumn && row >= 1 && row <= doc_.record(n).valueCount()) {
        const auto i = static_cast<std::size_t>(row - 1);
        FieldValue& value = doc_.record(n).values[i];
        // Must be asked before the text changes, since this may be the moment the record is first
        // measured, and it would then see the new text.
        const bool wasTooLong = valueTooLong(row);
        {
            // The keystrokes into one cell in a row are one step.
            RecordedStep step(history, doc_, HistoryTexts::kEditValue, FormPage::Records, PictureEdit::None,
                              "value " + std::to_string(n) + " " + std::to_string(row));
            value.text = text;
        }
        // Just the edited value is measured again; the marks of the other rows stay valid.
        const std::optional<Measuring> m = measuring();
        const bool nowTooLong = m && tooLong(*m, value, text);
        if (i < tooLong_.size())
            tooLong_[i] = nowTooLong;
        // Warned once as the value outgrows its box; the mark stays while it does.
        if (nowTooLong != wasTooLong)
            setNotice(nowTooLong);
    }
    // While the text comes from the box itself it is not written back, which would disturb the
    // typing.
    if (!storingValueBox)
        showInValueBox(cell(col, row));
}

void RecordBook::startCellEdit()
{
    if (history)
        history->endMerging();
}

// Restores the earlier text through setCellText, so the marks, the notice and the value box
// follow. Merging ends only after that, which lets the restoring edit join the step it takes back.
void RecordBook::cancelCellEdit(int32_t row, const std::string& textBefore)
{
    const int32_t n = doc_.currentRecordNumber();
    if (n < 1 || n > doc_.recordCount() || row < 1 || row > doc_.record(n).valueCount())
        return;
    // Given back as one more keystroke of the same edit, which then cancels out.
    if (doc_.record(n).values[static_cast<std::size_t>(row - 1)].text != textBefore)
        setCellText(kValueColumn, row, textBefore);
    if (history)
        history->endMerging();
}

void RecordBook::selectCell(int32_t col, int32_t row)
{
    (void)col;
    // Typing into the cell chosen again later is a step of its own.
    if (row != row_ && history)
        history->endMerging();
    row_ = row;
    clampRow();
    mirrorSelectedCell();
}

void RecordBook::valueBoxChanged(const std::string& text)
{
    if (writingValueBox)
        return;
    // Tells setCellText that the box is the source of the text.
    storingValueBox = true;
    setCellText(kValueColumn, row_, text);
    storingValueBox = false;
}

void RecordBook::copyValueFromPreviousRecord()
{
    const int32_t n = doc_.currentRecordNumber();
    // The first record has no predecessor to copy from.
    if (n <= 1 || n > doc_.recordCount())
        return;
    const Record& previous = doc_.record(n - 1);
    Record& current = doc_.record(n);
    // Values are matched by row, not by name, so the row has to exist in both records.
    if (row_ < 1 || row_ > previous.valueCount() || row_ > current.valueCount())
        return;
    const std::size_t i = static_cast<std::size_t>(row_ - 1);
    {
        RecordedStep step(history, doc_, HistoryTexts::kValueFromLastRecord, FormPage::Records);
        current.values[i].text = previous.values[i].text;
    }
    remeasure();
    // The value box shows the cell it mirrors, so a keystroke in it cannot undo the copy.
    mirrorSelectedCell();
}

void RecordBook::refresh() { showCurrentRecord(); }
