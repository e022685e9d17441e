#include "records/RecordBook.h"

#include "geometry/FormSizeCheck.h"
#include "geometry/ReferenceGeometry.h"
#include "geometry/Trunc.h"
#include "print/PageGeometry.h"
#include "raster/FieldText.h"
#include "records/RecordTexts.h"

#include <algorithm>
#include <unordered_map>

TDatensatz recordFromFields(const std::vector<TEditRec>& edits)
{
    TDatensatz record;
    record.Fields.reserve(edits.size());
    for (const TEditRec& e : edits)
        record.Fields.push_back(valueFromField(e));
    return record;
}

TDatensatz emptyRecordLike(const TDatensatz& model)
{
    TDatensatz record = model;
    for (TFieldRec& f : record.Fields)
        f.text.clear();
    return record;
}

void rebuildRecordsFromFields(std::vector<TDatensatz>& records, const std::vector<TEditRec>& edits)
{
    linkValuesToFieldsByName(records, edits);
    std::unordered_map<FieldIdentity, std::size_t> valueOfField;
    for (TDatensatz& record : records) {
        valueOfField.clear();
        for (std::size_t i = 0; i < record.Fields.size(); ++i)
            if (record.Fields[i].field != kNoFieldIdentity)
                valueOfField.emplace(record.Fields[i].field, i);
        TDatensatz rebuilt = recordFromFields(edits);
        for (TFieldRec& value : rebuilt.Fields)
            if (const auto old = valueOfField.find(value.field); old != valueOfField.end())
                value.text = std::move(record.Fields[old->second].text);
        record = std::move(rebuilt);
    }
}

RecordBook::RecordBook(FormDocument& doc, Dialogs& dialogs) : doc_(doc), dialogs_(dialogs) {}

int32_t RecordBook::rowCount() const
{
    return doc_.AnzData() < 1 ? 2 : doc_.record(1).anzfields() + 1;
}

std::string RecordBook::cell(int32_t col, int32_t row) const
{
    if (row == 0)
        return col == kNameColumn ? RecordTexts::kNameColumn : RecordTexts::kValueColumn;
    if (row < 1 || doc_.AnzData() < 1)
        return {};
    if (col == kNameColumn) {
        const TDatensatz& first = doc_.record(1);
        return row <= first.anzfields() ? first.Fields[static_cast<std::size_t>(row - 1)].name : std::string();
    }
    const int32_t n = doc_.DSatzED;
    if (col != kValueColumn || n < 1 || n > doc_.AnzData())
        return {};
    const TDatensatz& shown = doc_.record(n);
    return row <= shown.anzfields() ? shown.Fields[static_cast<std::size_t>(row - 1)].text : std::string();
}

bool RecordBook::cellEditable(int32_t col, int32_t row) const
{
    const int32_t n = doc_.DSatzED;
    return col == kValueColumn && row >= 1 && row < rowCount() && n >= 1 && n <= doc_.AnzData() &&
           row <= doc_.record(n).anzfields();
}

std::string RecordBook::DanzLabel() const { return RecordTexts::recordCountLabel(doc_.AnzData()); }

void RecordBook::showMemo(const std::string& text)
{
    donotmch = true;
    if (setMemo2)
        setMemo2(text);
    donotmch = false;
}

void RecordBook::mirrorSelectedCell() { showMemo(cell(kValueColumn, row_)); }

void RecordBook::clampRow() { row_ = std::clamp(row_, 1, std::max(1, rowCount() - 1)); }

void RecordBook::takeOverFields()
{
    if (doc_.AnzEdit() < 1) {
        dialogs_.messageBox(RecordTexts::kNoFieldsDefined, RecordTexts::kErrorCaption, MsgIcon::Error,
                            MsgButtons::Ok);
    } else {
        MsgResult answer = MsgResult::No;
        if (doc_.AnzData() > 0)
            answer = dialogs_.messageBox(RecordTexts::kKeepRecordsQuestion, RecordTexts::kOvertakeQuestionCaption,
                                         MsgIcon::Information, MsgButtons::YesNoCancel);
        if (answer == MsgResult::No) {
            doc_.FreeDatas();
            doc_.Data.push_back(recordFromFields(doc_.Edits));
            doc_.DSatzED = 1;
        } else if (answer == MsgResult::Yes) {
            rebuildRecordsFromFields(doc_.Data, doc_.Edits);
            doc_.DSatzED = 1;
        }
        clampRow();
        remeasure();
        setNotice(false);
    }
    mirrorSelectedCell();
}

void RecordBook::DSatzEDChange()
{
    doc_.DSatzED = std::clamp(doc_.DSatzED, 1, std::max(1, doc_.AnzData()));
    clampRow();
    remeasure();
    setNotice(false);
    // The value box mirrors the cell of the record now shown, so that typing into it can never
    // carry another record's value into this one.
    mirrorSelectedCell();
}

void RecordBook::selectRecord(int32_t nr)
{
    doc_.DSatzED = nr;
    DSatzEDChange();
}

void RecordBook::appendRecord()
{
    if (doc_.AnzData() < 1) {
        dialogs_.messageBox(RecordTexts::kCreateFieldsFirst, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    doc_.Data.push_back(emptyRecordLike(doc_.record(1)));
    selectRecord(doc_.AnzData());
}

void RecordBook::deleteRecord()
{
    const int32_t n = doc_.DSatzED;
    if (n < 1 || n > doc_.AnzData()) {
        dialogs_.messageBox(RecordTexts::kNoValidRecord, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (doc_.AnzData() < 2) {
        dialogs_.messageBox(RecordTexts::kLastRecordStays, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (dialogs_.messageBox(RecordTexts::deleteRecordQuestion(n), RecordTexts::kDeleteRecordTitle, MsgIcon::Question,
                            MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // The question ran the event loop: the record asked about is the one that goes.
    if (n > doc_.AnzData() || doc_.AnzData() < 2)
        return;
    doc_.Data.erase(doc_.Data.begin() + (n - 1));
    // The former next record takes the number; after the last one the new last is shown.
    DSatzEDChange();
}

std::optional<RecordBook::Measuring> RecordBook::measuring() const
{
    // Without reference points that give a map there is no printed width to compare with. The
    // geometry's warnings are for printing; a value is measured all the same, without a question.
    const ReferenceGeometry geometry = ReferenceGeometry::of(doc_);
    if (examineFormSize(geometry, DibBreit(doc_.di), DibHoch(doc_.di)).pointsEqual)
        return std::nullopt;
    std::shared_ptr<DeviceContext> dc = measuringDevice ? measuringDevice() : nullptr;
    if (!dc)
        return std::nullopt;
    const int32_t logx = dc->logPixelsX();
    const int32_t logy = dc->logPixelsY();
    if (logx <= 0 || logy <= 0)
        return std::nullopt;
    return Measuring{std::move(dc), horizontalZoom(OrderedGeometry(geometry), zoll2mmX(), logx), logy};
}

bool RecordBook::tooLong(const Measuring& m, const TFieldRec& field, const std::string& text)
{
    if (field.multiline != 0 || text.empty())
        return false;
    const int64_t fieldWidth =
        int64_t{trunc32(field.rre.Right * m.zoomx)} - int64_t{trunc32(field.rre.Left * m.zoomx)};
    const int32_t textWidth = fieldTextWidth(*m.dc, field.Schrift, printFontHeight(field.Schrift.size, m.logy), text);
    return textWidth >= fieldWidth;
}

void RecordBook::measureShownRecord() const
{
    if (measured_)
        return;
    measured_ = true;
    tooLong_.clear();
    const int32_t n = doc_.DSatzED;
    if (n < 1 || n > doc_.AnzData())
        return;
    const TDatensatz& record = doc_.record(n);
    tooLong_.assign(record.Fields.size(), false);
    // A record without a single-line value needs no measuring device.
    const bool anyToMeasure = std::any_of(record.Fields.begin(), record.Fields.end(),
                                          [](const TFieldRec& f) { return f.multiline == 0 && !f.text.empty(); });
    if (!anyToMeasure)
        return;
    const std::optional<Measuring> m = measuring();
    if (!m)
        return;
    for (std::size_t i = 0; i < record.Fields.size(); ++i)
        tooLong_[i] = tooLong(*m, record.Fields[i], record.Fields[i].text);
}

bool RecordBook::valueTooLong(int32_t row) const
{
    measureShownRecord();
    return row >= 1 && static_cast<std::size_t>(row) <= tooLong_.size() && tooLong_[static_cast<std::size_t>(row - 1)];
}

void RecordBook::setNotice(bool warn)
{
    if (warn == noticeShown_)
        return;
    noticeShown_ = warn;
    if (showNotice)
        showNotice(warn ? RecordTexts::kTextTooLong : std::string());
}

void RecordBook::StringGridSetEditText(int32_t col, int32_t row, const std::string& text)
{
    const int32_t n = doc_.DSatzED;
    if (n < 1 || n > doc_.AnzData())
        return;
    if (doc_.record(1).anzfields() < 1) {
        dialogs_.messageBox(RecordTexts::kInvalidRecord, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    if (col == kValueColumn && row >= 1 && row <= doc_.record(n).anzfields()) {
        const auto i = static_cast<std::size_t>(row - 1);
        TFieldRec& value = doc_.record(n).Fields[i];
        const bool wasTooLong = valueTooLong(row);
        value.text = text;
        const std::optional<Measuring> m = value.multiline == 0 ? measuring() : std::nullopt;
        const bool nowTooLong = m && tooLong(*m, value, text);
        if (i < tooLong_.size())
            tooLong_[i] = nowTooLong;
        // Warned once as the value outgrows its box; the mark stays while it does.
        if (nowTooLong != wasTooLong)
            setNotice(nowTooLong);
    }
    if (!donotchmem)
        showMemo(cell(col, row));
}

void RecordBook::StringGridSelectCell(int32_t col, int32_t row)
{
    (void)col;
    row_ = row;
    clampRow();
    mirrorSelectedCell();
}

void RecordBook::valueBoxChanged(const std::string& text)
{
    if (donotmch)
        return;
    donotchmem = true;
    StringGridSetEditText(kValueColumn, row_, text);
    donotchmem = false;
}

void RecordBook::copyValueFromPreviousRecord()
{
    const int32_t n = doc_.DSatzED;
    if (n <= 1 || n > doc_.AnzData())
        return;
    const TDatensatz& previous = doc_.record(n - 1);
    TDatensatz& current = doc_.record(n);
    if (row_ < 1 || row_ > previous.anzfields() || row_ > current.anzfields())
        return;
    const std::size_t i = static_cast<std::size_t>(row_ - 1);
    current.Fields[i].text = previous.Fields[i].text;
    remeasure();
    // The value box shows the cell it mirrors, so a keystroke in it cannot undo the copy.
    mirrorSelectedCell();
}

void RecordBook::refresh() { DSatzEDChange(); }
