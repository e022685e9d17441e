#include "records/ui/RecordsPage.h"

#include "document/FormDocument.h"
#include "platform/PageDevice.h"
#include "platform/QtFont.h"
#include "platform/QtText.h"
#include "records/CsvExchange.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"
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
constexpr int kValueColumnWidth = 500;
constexpr int kRowHeight = 24;
constexpr int kMemoHeight = 64;
} // namespace

RecordsPage::RecordsPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlineRecords), kPageRecords, true, parent),
      doc_(doc),
      dialogs_(dialogs),
      book_(std::make_unique<RecordBook>(doc, dialogs))
{
    measuringDevice = [] {
        auto device = std::make_shared<PageDevice>(PageDevice::kDefaultDpi, PageDevice::kDefaultDpi);
        return std::shared_ptr<DeviceContext>(device, &device->dc());
    };
    zoll2mmX = [] { return kMmPerInch; };
    chooseFile = qtFileChooser(this);
    gridFont_.name = RecordTexts::kGridFontName;
    gridFont_.height = RecordTexts::kGridFontHeight;
    gridFont_.size = 8;

    book_->measuringDevice = [this]() -> std::shared_ptr<DeviceContext> {
        return measuringDevice ? measuringDevice() : nullptr;
    };
    book_->zoll2mmX = [this] { return zoll2mmX ? zoll2mmX() : kMmPerInch; };
    book_->showNotice = [this](const std::string& text) { emit notice(qs(text)); };
    buildControls();
    book_->setMemo2 = [this](const std::string& text) {
        const QString shown = qs(text);
        if (Memo2->toPlainText() != shown)
            Memo2->setPlainText(shown);   // its change reaches valueBoxChanged, which `donotmch` stops
    };
    showBook();
}

RecordsPage::~RecordsPage()
{
    // The grid and its model read the book: they go before it.
    book_->setMemo2 = nullptr;
    book_->showNotice = nullptr;
    delete StringGrid;
}

void RecordsPage::buildControls()
{
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(6, 6, 6, 6);

    auto button = [](const char* caption, const char* name) {
        auto* b = new QPushButton(qs(caption));
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto* commands = new QHBoxLayout;
    OvertakeBtn = button(RecordTexts::kOvertakeCaption, "OvertakeBtn");
    OvertakeBtn->setToolTip(qs(RecordTexts::kOvertakeHint));
    ImportTBtn = button(RecordTexts::kImportCaption, "ImportTBtn");
    ExportTBtn = button(RecordTexts::kExportCaption, "ExportTBtn");
    FontBtn = button(RecordTexts::kFontCaption, "FontBtn");
    commands->addWidget(OvertakeBtn);
    commands->addWidget(ImportTBtn);
    commands->addWidget(ExportTBtn);
    commands->addStretch(1);
    commands->addWidget(FontBtn);
    layout->addLayout(commands);

    auto* records = new QHBoxLayout;
    NewDSatzBtn = button(RecordTexts::kNewRecordCaption, "NewDSatzBtn");
    DelDSatzBtn = button(RecordTexts::kDeleteRecordCaption, "DelDSatzBtn");
    DSatzED = new QSpinBox;
    DSatzED->setObjectName(QStringLiteral("DSatzED"));
    DSatzED->setRange(1, kMaxRecordNumber);
    DSatzED->setValue(1);
    auto* numberLabel = new QLabel(qs(RecordTexts::kRecordNumberLabel));
    numberLabel->setBuddy(DSatzED);
    DanzLabel = new QLabel(qs(RecordTexts::kNoRecordsLabel));
    DanzLabel->setObjectName(QStringLiteral("DanzLabel"));
    records->addWidget(NewDSatzBtn);
    records->addWidget(DelDSatzBtn);
    records->addSpacing(16);
    records->addWidget(numberLabel);
    records->addWidget(DSatzED);
    records->addWidget(DanzLabel);
    records->addStretch(1);
    layout->addLayout(records);

    StringGrid = new RecordGridView;
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    model_ = new RecordGridModel(*book_, StringGrid);
    StringGrid->setModel(model_);
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    StringGrid->setShowGrid(true);
    StringGrid->setWordWrap(false);
    StringGrid->verticalHeader()->hide();
    StringGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The names keep their width; the values take the rest of the page, at least their own width.
    StringGrid->horizontalHeader()->resizeSection(kNameColumn, kNameColumnWidth);
    StringGrid->horizontalHeader()->setMinimumSectionSize(kRowHeight);
    StringGrid->horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
    StringGrid->setMinimumWidth(kNameColumnWidth + kValueColumnWidth / 4);
    StringGrid->setFont(toQFont(gridFont_));
    StringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(StringGrid, 1);

    Memo2 = new QPlainTextEdit;
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setFixedHeight(kMemoHeight);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(Memo2);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* copy = PopupMenu1->addAction(qs(RecordTexts::kCopyFromPrevious));

    connect(OvertakeBtn, &QPushButton::clicked, this, &RecordsPage::takeOverFields);
    connect(ImportTBtn, &QPushButton::clicked, this, &RecordsPage::importRecords);
    connect(ExportTBtn, &QPushButton::clicked, this, &RecordsPage::exportRecords);
    connect(FontBtn, &QPushButton::clicked, this, &RecordsPage::chooseGridFont);
    connect(NewDSatzBtn, &QPushButton::clicked, this, &RecordsPage::appendRecord);
    connect(DelDSatzBtn, &QPushButton::clicked, this, &RecordsPage::deleteRecord);
    connect(DSatzED, &QSpinBox::valueChanged, this, &RecordsPage::DSatzEDValueChanged);
    connect(Memo2, &QPlainTextEdit::textChanged, this, &RecordsPage::valueBoxChanged);
    connect(StringGrid->valueDelegate(), &RecordValueDelegate::valueEdited, this,
            [this](int row, const QString& text) { cellEdited(row + 1, text); });
    connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { currentCellChanged(current.row(), current.column()); });
    connect(StringGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid->viewport()->mapToGlobal(at)); });
    connect(copy, &QAction::triggered, this, &RecordsPage::copyValueFromPreviousRecord);
}

void RecordsPage::finishEditing()
{
    applyEdits();
    StringGrid->finishEditing();
}

void RecordsPage::hideEvent(QHideEvent* event)
{
    applyEdits();
    book_->withdrawNotice();
    PageFrame::hideEvent(event);
}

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
    QPalette palette;
    if (book_->valueTooLong(row))
        palette.setBrush(QPalette::Base, kTooLongColour);
    Memo2->setPalette(palette);
    Memo2->setToolTip(book_->valueTooLong(row) ? qs(RecordTexts::kTextTooLong) : QString());
}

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
        edits.swap(pendingEdits_);
        for (const auto& edit : edits)
            edit();
    }
}

void RecordsPage::showBook()
{
    showing_ = true;
    {
        const QSignalBlocker block(DSatzED);
        DSatzED->setValue(doc_.DSatzED);
    }
    DanzLabel->setText(qs(book_->DanzLabel()));
    model_->refresh();
    const int row = book_->selectedRow() - 1;
    if (row >= 0 && row < model_->rowCount())
        StringGrid->setCurrentIndex(model_->index(row, kValueColumn));
    Memo2->setReadOnly(!book_->cellEditable(kValueColumn, book_->selectedRow()));
    // Nothing to choose without records.
    DSatzED->setEnabled(doc_.AnzData() > 0);
    markValueBox();
    showing_ = false;
}

void RecordsPage::refresh()
{
    finishEditing();
    book_->refresh();
    showBook();
}

void RecordsPage::DSatzEDChange()
{
    finishEditing();
    book_->DSatzEDChange();
    showBook();
}

void RecordsPage::DSatzEDValueChanged(int value)
{
    finishEditing();
    book_->selectRecord(value);
    showBook();
}

void RecordsPage::cellEdited(int32_t row, const QString& text)
{
    queueEdit([this, row, value = ss(text)] {
        book_->StringGridSetEditText(kValueColumn, row, value);
        model_->refresh();
        model_->refreshValue(row - 1);
        markValueBox();
    });
}

void RecordsPage::currentCellChanged(int row, int column)
{
    if (showing_ || row < 0)
        return;
    if (column == kNameColumn) {
        // The names cannot be selected: the value beside the name is.
        StringGrid->setCurrentIndex(model_->index(row, kValueColumn));
        return;
    }
    book_->StringGridSelectCell(kValueColumn, row + 1);
    Memo2->setReadOnly(!book_->cellEditable(kValueColumn, book_->selectedRow()));
    markValueBox();
}

void RecordsPage::valueBoxChanged()
{
    if (book_->donotmch)
        return;   // the book is writing the box itself
    queueEdit([this, text = ss(Memo2->toPlainText())] {
        book_->valueBoxChanged(text);
        model_->refresh();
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

std::string RecordsPage::choosePath(bool save)
{
    const FileRequest request{save ? FileRequest::Kind::Save : FileRequest::Kind::Open,
                              qs(save ? RecordTexts::kExportTitle : RecordTexts::kImportTitle),
                              qs(RecordTexts::kCsvFilter), qs(RecordTexts::kCsvExtension)};
    const FileChoice choice = chooseFile(request);
    return choice.cancelled() ? std::string() : ss(choice.path);
}

void RecordsPage::importRecords()
{
    finishEditing();
    ::importRecords(doc_, *book_, dialogs_, [this] { return choosePath(false); });
    showBook();
}

void RecordsPage::exportRecords()
{
    finishEditing();
    ::exportRecords(doc_, dialogs_, [this] { return choosePath(true); });
}

void RecordsPage::chooseGridFont()
{
    if (dialogs_.chooseFont(gridFont_, RecordTexts::kFontDialogCaption))
        StringGrid->setFont(toQFont(gridFont_));
}

void RecordsPage::copyValueFromPreviousRecord()
{
    finishEditing();
    book_->copyValueFromPreviousRecord();
    showBook();
}
