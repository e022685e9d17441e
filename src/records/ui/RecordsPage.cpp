/*
 * Joins the records grid, the value box below it and the command buttons to one record book, and
 * shows what the book answers. Typed text is queued as small functions that reach the book when
 * the event loop runs, or sooner when finishEditing is called. Commands that change records keep
 * one order: finish the edits, let the book act, then call showBook to read the state back. Grid
 * and model count rows from 0; the book counts them from 1, its row 0 being the headers. Two flags
 * stop echoes: showing_ while the page sets the selection, writingValueBox while the book writes
 * the box.
 */
#include "records/ui/RecordsPage.h"

#include "document/FormDocument.h"
#include "history/HistoryTexts.h"
#include "platform/PageDevice.h"
#include "platform/SpreadsheetImport.h"
#include "platform/QtFont.h"
#include "platform/QtText.h"
#include "records/CsvExchange.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"
#include "records/ui/ImportDialog.h"
#include "records/ui/RecordGrid.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kMaxRecordNumber = 99999;
constexpr int kNameColumnWidth = 200;
// The value column stretches, so this enters just the grid's minimum width, by a quarter.
constexpr int kValueColumnWidth = 500;
// Also the least width to which a grid column can be dragged.
constexpr int kRowHeight = 24;
constexpr int kValueBoxHeight = 64;
} // namespace

RecordsPage::RecordsPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlineRecords), kPageRecords, true, parent),
      doc_(doc),
      dialogs_(dialogs),
      book_(std::make_unique<RecordBook>(doc, dialogs))
{
    // The returned pointer addresses the device context but shares ownership of the whole
    // PageDevice, which therefore lives as long as the context is held.
    measuringDevice = [] {
        auto device = std::make_shared<PageDevice>(PageDevice::kDefaultDpi, PageDevice::kDefaultDpi);
        return std::shared_ptr<DeviceContext>(device, &device->dc());
    };
    chooseFile = qtFileChooser(this);
    askImportChoice = importDialogAsker(this);
    gridFont_.name = RecordTexts::kGridFontName;
    gridFont_.height = RecordTexts::kGridFontHeight;
    gridFont_.size = 8;

    // Looks up the page's member at each call, so a measuringDevice replaced later takes effect;
    // an emptied one yields null.
    book_->measuringDevice = [this]() -> std::shared_ptr<DeviceContext> {
        return measuringDevice ? measuringDevice() : nullptr;
    };
    book_->showNotice = [this](const std::string& text) { emit notice(qs(text)); };
    // Needs book_ and gridFont_, which are read while the grid is built; valueBox exists only
    // afterwards.
    buildControls();
    book_->setValueBoxText = [this](const std::string& text) {
        const QString shown = qs(text);
        // setPlainText would reset the cursor and the undo steps, so text that came from the box
        // itself is not written back.
        if (valueBox->toPlainText() != shown)
            valueBox->setPlainText(shown);   // its change reaches valueBoxChanged, which `writingValueBox` stops
    };
    showBook();
}

RecordsPage::~RecordsPage()
{
    // The grid and its model read the book: they go before it.
    book_->setValueBoxText = nullptr;
    book_->showNotice = nullptr;
    // Members are destroyed before QWidget deletes its children, so book_ would be gone while the
    // grid still stood. The model is a child of the grid and goes with it.
    delete recordGrid;
}

// Connects the controls last, so the starting values set here reach none of the handlers.
void RecordsPage::buildControls()
{
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(6, 6, 6, 6);

    auto button = [](UiText caption, const char* name) {
        auto* b = new QPushButton(qs(caption));
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto* commands = new QHBoxLayout;
    takeOverButton = button(RecordTexts::kTakeOverCaption, "OvertakeBtn");
    takeOverButton->setToolTip(qs(RecordTexts::kTakeOverHint));
    importButton = button(RecordTexts::kImportCaption, "ImportTBtn");
    exportButton = button(RecordTexts::kExportCaption, "ExportTBtn");
    gridFontButton = button(RecordTexts::kFontCaption, "FontBtn");
    commands->addWidget(takeOverButton);
    commands->addWidget(importButton);
    commands->addWidget(exportButton);
    commands->addStretch(1);
    commands->addWidget(gridFontButton);
    layout->addLayout(commands);

    auto* records = new QHBoxLayout;
    newRecordButton = button(RecordTexts::kNewRecordCaption, "NewDSatzBtn");
    deleteRecordButton = button(RecordTexts::kDeleteRecordCaption, "DelDSatzBtn");
    recordNumberBox = new QSpinBox;
    recordNumberBox->setObjectName(QStringLiteral("DSatzED"));
    // The spin box clamps to this range: setValue(0) would show 1.
    recordNumberBox->setRange(1, kMaxRecordNumber);
    recordNumberBox->setValue(1);
    auto* numberLabel = new QLabel(qs(RecordTexts::kRecordNumberLabel));
    numberLabel->setBuddy(recordNumberBox);
    recordCountLabel = new QLabel(qs(RecordTexts::kNoRecordsLabel));
    recordCountLabel->setObjectName(QStringLiteral("DanzLabel"));
    records->addWidget(newRecordButton);
    records->addWidget(deleteRecordButton);
    records->addSpacing(16);
    records->addWidget(numberLabel);
    records->addWidget(recordNumberBox);
    records->addWidget(recordCountLabel);
    records->addStretch(1);
    layout->addLayout(records);

    recordGrid = new RecordGridView;
    recordGrid->setObjectName(QStringLiteral("StringGrid"));
    model_ = new RecordGridModel(*book_, recordGrid);
    recordGrid->setModel(model_);
    recordGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    recordGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    recordGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    recordGrid->setShowGrid(true);
    recordGrid->setWordWrap(false);
    recordGrid->verticalHeader()->hide();
    recordGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The names keep their width; the values take the rest of the page, at least their own width.
    recordGrid->horizontalHeader()->resizeSection(kNameColumn, kNameColumnWidth);
    recordGrid->horizontalHeader()->setMinimumSectionSize(kRowHeight);
    recordGrid->horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
    // 200 + 500 / 4 = 325 pixels: the full name column and some room for the values.
    recordGrid->setMinimumWidth(kNameColumnWidth + kValueColumnWidth / 4);
    recordGrid->setFont(toQFont(gridFont_));
    recordGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(recordGrid, 1);

    valueBox = new QPlainTextEdit;
    valueBox->setObjectName(QStringLiteral("Memo2"));
    valueBox->setFixedHeight(kValueBoxHeight);
    valueBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(valueBox);

    gridMenu = new QMenu(this);
    gridMenu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* copy = gridMenu->addAction(qs(RecordTexts::kCopyFromPrevious));

    connect(takeOverButton, &QPushButton::clicked, this, &RecordsPage::takeOverFields);
    connect(importButton, &QPushButton::clicked, this, &RecordsPage::importRecords);
    connect(exportButton, &QPushButton::clicked, this, &RecordsPage::exportRecords);
    connect(gridFontButton, &QPushButton::clicked, this, &RecordsPage::chooseGridFont);
    connect(newRecordButton, &QPushButton::clicked, this, &RecordsPage::appendRecord);
    connect(deleteRecordButton, &QPushButton::clicked, this, &RecordsPage::deleteRecord);
    connect(recordNumberBox, &QSpinBox::valueChanged, this, &RecordsPage::recordNumberChanged);
    connect(valueBox, &QPlainTextEdit::textChanged, this, &RecordsPage::valueBoxChanged);
    // Runs at once, not through the queue, so the book hears of the edit before its first
    // keystroke is applied.
    connect(recordGrid->valueDelegate(), &RecordValueDelegate::editStarted, this, [this] { book_->startCellEdit(); });
    // Grid row 0 is book row 1, hence the added one here and for a cancelled edit;
    // currentCellChanged adds it itself.
    connect(recordGrid->valueDelegate(), &RecordValueDelegate::valueEdited, this,
            [this](int row, const QString& text) { cellEdited(row + 1, text); });
    connect(recordGrid, &RecordGridView::editCancelled, this,
            [this](int row, const QString& before) { cellEditCancelled(row + 1, before); });
    // setModel creates the selection model, so this has to follow it and would have to be repeated
    // for another model.
    connect(recordGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { currentCellChanged(current.row(), current.column()); });
    connect(recordGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { gridMenu->popup(recordGrid->viewport()->mapToGlobal(at)); });
    connect(copy, &QAction::triggered, this, &RecordsPage::copyValueFromPreviousRecord);
}

// Closing the editor stores nothing, as the delegate's setModelData is empty; typed text gets to
// the book through applyEdits.
void RecordsPage::finishEditing()
{
    applyEdits();
    recordGrid->finishEditing();
}

void RecordsPage::hideEvent(QHideEvent* event)
{
    // Delivers the queued text but leaves an open editor open.
    applyEdits();
    book_->withdrawNotice();
    PageFrame::hideEvent(event);
}

// Makes up for the marks skipped while hidden: Qt already reports the page as visible during this
// event, so markValueBox goes through.
void RecordsPage::showEvent(QShowEvent* event)
{
    book_->remeasure();
    model_->refresh();
    markValueBox();
    PageFrame::showEvent(event);
}

void RecordsPage::markValueBox()
{
    // Measuring costs a device; a hidden page (printing every record shows each) waits until shown.
    if (!isVisible())
        return;
    const int row = book_->selectedRow();
    // Starting from a default palette makes an earlier mark vanish once the value fits again.
    QPalette palette;
    if (book_->valueTooLong(row))
        palette.setBrush(QPalette::Base, kTooLongColour);
    valueBox->setPalette(palette);
    valueBox->setToolTip(book_->valueTooLong(row) ? qs(RecordTexts::kTextTooLong) : QString());
}

// Only an edit that finds the queue empty posts a call of applyEdits: three keystrokes before the
// event loop runs give three entries and one call. If a command empties the queue sooner, the
// posted call finds nothing to do.
void RecordsPage::queueEdit(std::function<void()> edit)
{
    pendingEdits_.push_back(std::move(edit));
    if (pendingEdits_.size() == 1)
        QMetaObject::invokeMethod(this, &RecordsPage::applyEdits, Qt::QueuedConnection);
}

void RecordsPage::applyEdits()
{
    while (!pendingEdits_.empty()) {
        std::vector<std::function<void()>> edits;
        // Swapping lets pendingEdits_ grow while the edits run; what one of them queues is taken
        // by the next turn of the loop instead of disturbing the iteration.
        edits.swap(pendingEdits_);
        for (const auto& edit : edits)
            edit();
    }
}

void RecordsPage::showBook()
{
    showing_ = true;
    {
        // Without the blocker, setValue would call recordNumberChanged, which selects the record
        // and calls showBook again.
        const QSignalBlocker block(recordNumberBox);
        recordNumberBox->setValue(doc_.currentRecordNumber());
    }
    recordCountLabel->setText(qs(book_->recordCountLabel()));
    // Has to precede the selection: a changed row count resets the model, which drops the current
    // cell, and the check below needs the new count.
    model_->refresh();
    // Book row 1 becomes grid row 0; a selected row of 0 gives -1 and leaves the grid's current
    // cell alone.
    const int row = book_->selectedRow() - 1;
    if (row >= 0 && row < model_->rowCount())
        recordGrid->setCurrentIndex(model_->index(row, kValueColumn));
    valueBox->setReadOnly(!book_->cellEditable(kValueColumn, book_->selectedRow()));
    // Nothing to choose without records.
    recordNumberBox->setEnabled(doc_.recordCount() > 0);
    markValueBox();
    showing_ = false;
}

void RecordsPage::refresh()
{
    finishEditing();
    book_->refresh();
    showBook();
}

void RecordsPage::showCurrentRecord()
{
    finishEditing();
    book_->showCurrentRecord();
    showBook();
}

// A queued edit carries its row but not its record, so it must run before the current record
// changes. Afterwards showBook puts the document's number into the box, whatever selectRecord made
// of `value`.
void RecordsPage::recordNumberChanged(int value)
{
    finishEditing();
    book_->selectRecord(value);
    showBook();
}

void RecordsPage::cellEdited(int32_t row, const QString& text)
{
    // The text is copied now, since the editor may have changed or closed by the time the edit
    // runs.
    queueEdit([this, row, value = ss(text)] {
        book_->setCellText(kValueColumn, row, value);
        model_->refresh();
        // refresh reports a range of cells, for which Qt leaves an open editor as it is; a change
        // of exactly one cell makes it call setEditorData, which updates the editor's mark.
        model_->refreshValue(row - 1);
        markValueBox();
    });
}

void RecordsPage::cellEditCancelled(int32_t row, const QString& textBefore)
{
    // What was typed reaches the record first, so that giving it back cancels every keystroke.
    applyEdits();
    // If grid row 2 held "A" and was typed on to "ABC", this gets row 3 and "A" after the queued
    // texts were stored.
    book_->cancelCellEdit(row, ss(textBefore));
    model_->refresh();
    model_->refreshValue(row - 1);
    markValueBox();
}

void RecordsPage::currentCellChanged(int row, int column)
{
    // The row is -1 when there is no current cell.
    if (showing_ || row < 0)
        return;
    if (column == kNameColumn) {
        // The names cannot be selected: the value beside the name is.
        recordGrid->setCurrentIndex(model_->index(row, kValueColumn));
        // setCurrentIndex has already called this method again with the value column, and that
        // call did the selecting.
        return;
    }
    book_->selectCell(kValueColumn, row + 1);
    valueBox->setReadOnly(!book_->cellEditable(kValueColumn, book_->selectedRow()));
    markValueBox();
}

void RecordsPage::valueBoxChanged()
{
    if (book_->writingValueBox)
        return;   // the book is writing the box itself
    queueEdit([this, text = ss(valueBox->toPlainText())] {
        book_->valueBoxChanged(text);
        model_->refresh();
        // The row is asked for when the edit runs; an editor open on that cell takes over the new
        // text.
        model_->refreshValue(book_->selectedRow() - 1);
        markValueBox();
    });
}

void RecordsPage::takeOverFields()
{
    finishEditing();
    book_->takeOverFields();
    showBook();
}

void RecordsPage::takeOverFieldsKeepingValues()
{
    finishEditing();
    book_->takeOverFieldsKeepingValues();
    showBook();
}

void RecordsPage::appendRecord()
{
    finishEditing();
    book_->appendRecord();
    showBook();
}

void RecordsPage::deleteRecord()
{
    finishEditing();
    book_->deleteRecord();
    showBook();
}

// Returns an empty string when the user cancels. `filterIndex` may be null; otherwise it is filled
// even then.
std::string RecordsPage::choosePath(bool save, int* filterIndex)
{
    const FileRequest request{save ? FileRequest::Kind::Save : FileRequest::Kind::Open,
                              qs(save ? RecordTexts::kExportTitle : RecordTexts::kImportTitle),
                              qs(save ? RecordTexts::kExportFilter : RecordTexts::kImportFilter),
                              qs(RecordTexts::kCsvExtension)};
    const FileChoice choice = chooseFile(request);
    if (filterIndex)
        *filterIndex = choice.filterIndex;
    return choice.cancelled() ? std::string() : ss(choice.path);
}

void RecordsPage::setHistory(FormHistory* history) { book_->history = history; }

// Typed text is stored before the recorded step begins. The inner block ends the step before the
// last showBook, which runs even if the import did not call its own.
void RecordsPage::importRecords()
{
    finishEditing();
    {
        RecordedStep step(book_->history, doc_, HistoryTexts::kImportCsv, FormPage::Records);
        ::importRecords(doc_, *book_, dialogs_, [this] { return choosePath(false); }, &readSpreadsheetForImport,
                        [this] { showBook(); }, askImportChoice);
    }
    showBook();
}

void RecordsPage::exportRecords()
{
    finishEditing();
    // choosePath fills this and the second function reads it, so the path has to be asked for
    // before the form.
    int filter = 0;
    ::exportRecords(
        doc_, dialogs_, [this, &filter] { return choosePath(true, &filter); },
        [&filter] { return filter == RecordTexts::kExportFilterSheet ? CsvExportForm::Sheet : CsvExportForm::Program; });
}

void RecordsPage::chooseGridFont()
{
    // The dialog gets gridFont_ itself to work on; the value box keeps its font.
    if (dialogs_.chooseFont(gridFont_, RecordTexts::kFontDialogCaption))
        recordGrid->setFont(toQFont(gridFont_));
}

void RecordsPage::copyValueFromPreviousRecord()
{
    finishEditing();
    book_->copyValueFromPreviousRecord();
    showBook();
}

// Marks are not redrawn here; showEvent has the book measure again.
void RecordsPage::setPrinterScale(const PrinterScale* scale) { book_->printerScale = scale; }
