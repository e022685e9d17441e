#include "records/RecordBook.h"

#include "geometry/FormSizeCheck.h"
#include "geometry/ReferenceGeometry.h"
#include "geometry/Trunc.h"
#include "print/PageGeometry.h"
#include "raster/FieldText.h"
#include "records/RecordTexts.h"

#include <algorithm>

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
    TDatensatz record;
    record.Fields.reserve(model.Fields.size());
    for (const TFieldRec& f : model.Fields)
        record.Fields.push_back(
            TFieldRec{f.rre, f.Schrift, std::string(), f.name, f.future2, f.future1, f.multiline, f.ausricht});
    return record;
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

void RecordBook::OvertakeBtnClick()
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
            // Values travel by position, whatever the names: surplus old values are dropped,
            // surplus new fields start empty.
            for (TDatensatz& record : doc_.Data) {
                TDatensatz rebuilt = recordFromFields(doc_.Edits);
                const std::size_t kept = std::min(rebuilt.Fields.size(), record.Fields.size());
                for (std::size_t i = 0; i < kept; ++i)
                    rebuilt.Fields[i].text = std::move(record.Fields[i].text);
                record = std::move(rebuilt);
            }
            doc_.DSatzED = 1;
        }
        clampRow();
    }
    mirrorSelectedCell();
}

void RecordBook::DSatzEDChange()
{
    doc_.DSatzED = std::clamp(doc_.DSatzED, 1, std::max(1, doc_.AnzData()));
    clampRow();
    // The value box mirrors the cell of the record now shown, so that typing into it can never
    // carry another record's value into this one.
    mirrorSelectedCell();
}

void RecordBook::selectRecord(int32_t nr)
{
    doc_.DSatzED = nr;
    DSatzEDChange();
}

void RecordBook::NewDSatzBtnClick()
{
    if (doc_.AnzData() < 1) {
        dialogs_.messageBox(RecordTexts::kCreateFieldsFirst, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    doc_.Data.push_back(emptyRecordLike(doc_.record(1)));
    selectRecord(doc_.AnzData());
}

void RecordBook::DelDSatzBtnClick()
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
    doc_.Data.erase(doc_.Data.begin() + (n - 1));
    // The former next record takes the number; after the last one the new last is shown.
    DSatzEDChange();
}

void RecordBook::warnIfTooLong(int32_t n, int32_t row, const std::string& text)
{
    const TFieldRec& field = doc_.record(n).Fields[static_cast<std::size_t>(row - 1)];
    if (field.multiline != 0 || !IsFormSizeOk(doc_, true, dialogs_))
        return;
    const std::shared_ptr<DeviceContext> dc = measuringDevice ? measuringDevice() : nullptr;
    if (!dc)
        return;
    const int32_t logx = dc->logPixelsX();
    const int32_t logy = dc->logPixelsY();
    if (logx <= 0 || logy <= 0)
        return;
    const double zoomx = horizontalZoom(OrderedGeometry(ReferenceGeometry::of(doc_)), zoll2mmX(), logx);
    const int64_t fieldWidth =
        int64_t{trunc32(field.rre.Right * zoomx)} - int64_t{trunc32(field.rre.Left * zoomx)};
    const int32_t textWidth = fieldTextWidth(*dc, field.Schrift, printFontHeight(field.Schrift.size, logy), text);
    if (textWidth >= fieldWidth)
        dialogs_.messageBox(RecordTexts::kTextTooLong, RecordTexts::kNoticeCaption, MsgIcon::Information,
                            MsgButtons::Ok);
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
    const bool valueCell = col == kValueColumn && row >= 1 && row <= doc_.record(n).anzfields();
    if (valueCell)
        warnIfTooLong(n, row, text);
    // The message boxes run the event loop: the value goes only where it still belongs.
    if (valueCell && n == doc_.DSatzED && n <= doc_.AnzData() && row <= doc_.record(n).anzfields())
        doc_.record(n).Fields[static_cast<std::size_t>(row - 1)].text = text;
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

void RecordBook::Memo2Change(const std::string& text)
{
    if (donotmch)
        return;
    donotchmem = true;
    StringGridSetEditText(kValueColumn, row_, text);
    donotchmem = false;
}

void RecordBook::EintragvomletztenDatensatzbernehmen1Click()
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
    // The value box shows the cell it mirrors, so a keystroke in it cannot undo the copy.
    mirrorSelectedCell();
}

void RecordBook::refresh() { DSatzEDChange(); }
