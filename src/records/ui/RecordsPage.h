#pragma once
// The "Daten eingeben" tab page: the record book (records/RecordBook) shown as a two-column grid
// with the value box below it, the record number with the record count, and the buttons that take
// the fields over, append and delete records, import and export CSV files and choose the grid's
// display font. The page only forwards events to the book and shows what it holds.

#include "geometry/ReferenceGeometry.h"
#include "platform/widgets/FileDialogs.h"
#include "ports/FieldFont.h"
#include "records/CsvExchange.h"
#include "ui/PageFrame.h"

#include <cstdint>
#include <functional>
#include <vector>
#include <memory>
#include <string>

class DeviceContext;
class Dialogs;
class FormDocument;
class FormHistory;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class RecordBook;
class RecordGridModel;
class RecordGridView;

class RecordsPage : public PageFrame {
    Q_OBJECT
public:
    RecordsPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent = nullptr);
    ~RecordsPage() override;

    // After the document changed as a whole (new form, form file read): show it.
    void refresh();
    // Shows the record `FormDocument::currentRecordNumber` names (printing all records sets the number and
    // calls this). A value being typed is kept first.
    void showCurrentRecord();

    // The fields taken over into the records without a question, every value kept (before printing).
    void takeOverFieldsKeepingValues();

    // The device the too-long check measures on; by default a page device of 600 dots per inch,
    // as when no printer is installed. Null skips the check.
    std::function<std::shared_ptr<DeviceContext>()> measuringDevice;
    // The calibrated printer inch the window keeps (the too-long check's scale).
    void setPrinterScale(const PrinterScale* scale);
    // The form's undo history, which records every change of the records.
    void setHistory(FormHistory* history);
    // What is being typed goes into the record now and the cell editor closes (before an undo).
    void finishTyping() { finishEditing(); }
    // The open and save dialogs of import and export; tests replace it.
    FileChooser chooseFile;
    // How a chosen file is to be imported: by default the import dialog asks the user.
    ImportChoiceAsker askImportChoice;

    RecordBook& book() { return *book_; }

signals:
    // A line for the main window's status line (the too-long warning); empty takes it back.
    void notice(const QString& text);

public:
    QPushButton* takeOverButton = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* gridFontButton = nullptr;
    QPushButton* newRecordButton = nullptr;
    QPushButton* deleteRecordButton = nullptr;
    QSpinBox* recordNumberBox = nullptr;
    QLabel* recordCountLabel = nullptr;
    RecordGridView* recordGrid = nullptr;
    QPlainTextEdit* valueBox = nullptr;
    QMenu* gridMenu = nullptr;

protected:
    // Leaving the page (another tab) applies what was just typed and takes the page's warning out
    // of the status line.
    void hideEvent(QHideEvent* event) override;
    // Coming back: the values are measured anew (the geometry or the printer may have changed).
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // Ends a cell edit that is open; what was typed is in the record already.
    void finishEditing();
    // Shows the book: grid, record number, count, selected cell, whether the value box takes input.
    void showBook();
    // The value box shows the mark of the value it holds, as its cell does.
    void markValueBox();
    void cellEdited(int32_t row, const QString& text);
    void cellEditCancelled(int32_t row, const QString& textBefore);
    // Edits typed into the cell editor or the value box reach the record book right after the
    // keystroke, not inside it: the book may still show a message box (a damaged record), and a
    // modal box opened inside a text widget's key handling can leave that widget working on a
    // layout that changed under it. Every handler of the page applies what is pending first, so
    // nothing typed goes to another record.
    void queueEdit(std::function<void()> edit);
    void applyEdits();
    void currentCellChanged(int row, int column);
    void valueBoxChanged();
    void recordNumberChanged(int value);
    void takeOverFields();
    void appendRecord();
    void deleteRecord();
    void importRecords();
    void exportRecords();
    void chooseGridFont();
    void copyValueFromPreviousRecord();
    // The file dialog of import and export; `filterIndex` gets the filter chosen (1-based).
    std::string choosePath(bool save, int* filterIndex = nullptr);

    FormDocument& doc_;
    Dialogs& dialogs_;
    std::unique_ptr<RecordBook> book_;
    RecordGridModel* model_ = nullptr;
    FieldFont gridFont_;
    bool showing_ = false;   // the page itself is moving the grid's selection
    std::vector<std::function<void()>> pendingEdits_;
};
