#pragma once
// The record book of the "Daten eingeben" tab: the data records of the document shown one at a
// time in a two-column grid (field name | value), a multi-line value box (`valueBox`) that mirrors the
// selected cell, the record number, and the commands that take the field structure over, append,
// delete and fill records.
//
// The grid is not a store of its own: row r shows the name of record 1's field r and the value of
// field r of the selected record (`FormDocument::currentRecordNumber`), so it always shows the record whose
// number the document holds, whatever the number of records. Every change typed into a cell or
// into the value box is stored into the record at once.
//
// Rows are numbered as the user sees them: row 0 is the header, rows 1 and up are the fields.

#include "document/FormDocument.h"
#include "geometry/ReferenceGeometry.h"
#include "history/FormHistory.h"
#include "print/PageGeometry.h"
#include "ports/Dialogs.h"
#include "ports/DeviceContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A record with the layout of the field definitions and no values: the take-over's new record.
Record recordFromFields(const std::vector<FieldDef>& edits);
// A record with the layout of `model` and no values: what a new record copies from record 1.
Record emptyRecordLike(const Record& model);
// Every record anew with the layout of the field definitions, each value kept with its field:
// matched by the field's identity, or by name where the value's field is not known (see
// linkValuesToFieldsByName). A field that had no value in a record gets an empty one; the value of
// a field that is gone goes with it.
void rebuildRecordsFromFields(std::vector<Record>& records, const std::vector<FieldDef>& edits);

// The columns of the grid.
inline constexpr int32_t kNameColumn = 0;
inline constexpr int32_t kValueColumn = 1;

class RecordBook {
public:
    RecordBook(FormDocument& doc, Dialogs& dialogs);

    // The device the too-long check measures on: the current printer, or a page device of its
    // resolution; null skips the check (the value is stored all the same).
    std::function<std::shared_ptr<DeviceContext>()> measuringDevice;
    // The calibrated printer inch; null: the plain inch.
    const PrinterScale* printerScale = nullptr;
    // The form's undo history: every command and every cell edit (the keystrokes into one cell
    // in a row) is a step; null records nothing.
    FormHistory* history = nullptr;
    // Writes the whole text of the value box. The box's change handler calls valueBoxChanged, which
    // `writingValueBox` keeps from copying the program's own writing back into the record.
    std::function<void(const std::string&)> setValueBoxText;
    // A line for the status line, never a message box: the too-long warning when a typed value
    // grows too long for its box (once, not again with every further keystroke), an empty text
    // when the warning no longer applies (the value fits again, another record is shown).
    std::function<void(const std::string&)> showNotice;

    // --- the grid as it is shown ---
    int32_t rowCount() const;                       // the header row included
    std::string cell(int32_t col, int32_t row) const;
    // Only values of fields the selected record has can be typed.
    bool cellEditable(int32_t col, int32_t row) const;
    int32_t selectedRow() const { return row_; }
    // The text beside the record number, e.g. "3 Datensätze".
    std::string recordCountLabel() const;
    // The value in `row` of the shown record does not fit its box on the printer, measured as it
    // is printed (too wide for one line, too many lines or characters for the box or its cells, even
    // at the smallest size of a shrinking field; false when it cannot be measured: no device, or
    // reference points that give no map). Measured when first asked after the record or the fields
    // changed; the grid marks such a value.
    bool valueTooLong(int32_t row) const;
    // The values of records `first` … `last` (1-based) that do not fit their boxes on the printer,
    // by record number and field name, in order (none when they cannot be measured).
    struct TooLongValue {
        int32_t record = 0;
        std::string field;
    };
    std::vector<TooLongValue> tooLongValues(int32_t first, int32_t last) const;
    // Measures anew when next asked (the geometry, the printer or its calibration may have changed).
    void remeasure() { measured_ = false; }
    // Takes the too-long warning out of the status line (the page is left).
    void withdrawNotice() { setNotice(false); }

    // --- the commands ---
    // "Formularfelder übernehmen... ": rebuilds the records from the field definitions, each value
    // staying with its field when the user wants to keep them (rebuildRecordsFromFields).
    void takeOverFields();
    // The same without a question, every value staying with its field and the current record kept
    // (before printing); nothing without fields or records.
    void takeOverFieldsKeepingValues();
    // Shows the record `doc.currentRecordNumber` names, after bringing the number into the records' range.
    void showCurrentRecord();
    // Selects record `nr` and shows it.
    void selectRecord(int32_t nr);
    // "&Neuer Datensatz": appends an empty record with record 1's layout and selects it.
    void appendRecord();
    // "Datensatz &löschen": removes the selected record once the user agrees; the last one stays.
    void deleteRecord();
    // The text of cell (col, row) was changed to `text` in the grid: the value is stored exactly as
    // typed, measured against its box (see showNotice) and mirrored into the value box.
    void setCellText(int32_t col, int32_t row, const std::string& text);
    // A cell editor opened: what is typed into it until it closes is a step of its own.
    void startCellEdit();
    // The cell editor of `row` was left with Escape: its value goes back to `textBefore`, the text it
    // had when the editor opened, and the typing leaves no step behind.
    void cancelCellEdit(int32_t row, const std::string& textBefore);
    // A cell was selected: the value box shows its text.
    void selectCell(int32_t col, int32_t row);
    // The value box's text changed: it goes into the selected cell and its record.
    void valueBoxChanged(const std::string& text);
    // "Eintrag vom letzten Datensatz übernehmen": the selected row's value of the record before.
    void copyValueFromPreviousRecord();
    // After the document changed as a whole (new form, form file read): show it.
    void refresh();

    // Set while the program writes the value box, so that its change is not stored.
    bool writingValueBox = false;
    // Set while the value box's text goes into the grid, so that the box is not rewritten.
    bool storingValueBox = false;

private:
    // What measuring a value on the printer needs; absent when it cannot be done.
    struct Measuring {
        std::shared_ptr<DeviceContext> dc;
        PageGeometry page;
        int32_t dotsPerInchY = 0;
    };
    std::optional<Measuring> measuring() const;
    static bool tooLong(const Measuring& m, const FieldValue& field, const std::string& text);
    void measureShownRecord() const;
    void setNotice(bool warn);

    void showInValueBox(const std::string& text);
    void mirrorSelectedCell();
    void clampRow();

    FormDocument& doc_;
    Dialogs& dialogs_;
    int32_t row_ = 1;
    // Which values of the shown record are too long, by row - 1; valid while `measured_`.
    mutable std::vector<bool> tooLong_;
    mutable bool measured_ = false;
    bool noticeShown_ = false;
};
