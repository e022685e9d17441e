/*
 * Runs the field detection on the picture, lets the user choose among the proposals in a table and
 * appends the chosen ones to the document. offerDetectedFields() leads the way: detect, build the
 * list, connect its signals to the page's display, run it modally, clear the marks, append. The
 * row number ties the sides together: row i belongs to fields_[i] and to proposals[i], so rows
 * must be neither sorted nor removed. Check states and edited names live only in the table items
 * until keptFields() reads them.
 */
#include "fields/ui/DetectedFieldsDialog.h"

#include "document/FormDocument.h"
#include "fields/FieldDetection.h"
#include "fields/FieldDetectionTexts.h"
#include "platform/QtText.h"
#include "ports/Dialogs.h"
#include "ports/TextRecognition.h"
#include "ui/BusyCursor.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

namespace {

// ColumnCount is not a column but the number of them; it sizes the table and has to stay last.
enum Column { NameColumn, SizeColumn, NoteColumn, ColumnCount };

// The room the list takes at the window's right edge.
constexpr int kListWidth = 480;
constexpr int kListHeight = 380;
// The name column is at least this wide, so that a name typed in stays readable.
constexpr int kNameColumnWidth = 170;

// Without Qt::ItemIsEditable the double click that edits a name does nothing in the size and note
// columns.
QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

void say(Dialogs& dialogs, UiText message, MsgIcon icon)
{
    dialogs.messageBox(message, FieldDetectionTexts::kCaption, icon, MsgButtons::Ok);
}

// Places the list at the right edge of `parent`'s window, below its top, within the screen.
void placeBeside(QDialog& dialog, QWidget* parent)
{
    if (!parent)
        return;
    const QWidget* window = parent->window();
    const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
    // QRect::right() is left + width - 1: for a window 1200 wide at x = 100 and a list 480 wide, x
    // becomes 1299 - 480 - 16 = 803.
    QPoint at(frame.right() - dialog.width() - 16, frame.top() + 60);
    if (const QScreen* screen = window->screen()) {
        const QRect free = screen->availableGeometry();
        // The inner std::max keeps the upper bound from falling below the lower one, which
        // std::clamp forbids. A list wider than the screen then starts at the screen's left edge;
        // the height is treated alike.
        at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() - dialog.width())));
        at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() - dialog.height())));
    }
    dialog.move(at);
}

} // namespace

DetectedFieldsDialog::DetectedFieldsDialog(std::vector<ProposedField> fields, bool namesRead, QWidget* parent)
    : QDialog(parent), fields_(std::move(fields))
{
    setObjectName(QStringLiteral("DetectedFieldsDialog"));
    setWindowTitle(qs(FieldDetectionTexts::kDialogTitle));
    auto* intro = new QLabel(qs(FieldDetectionTexts::kDialogIntro));
    intro->setWordWrap(true);
    auto* numbered = new QLabel(qs(FieldDetectionTexts::kNamesNumbered));
    numbered->setObjectName(QStringLiteral("NamesNumberedNote"));
    numbered->setWordWrap(true);
    numbered->setVisible(!namesRead);

    table = new QTableWidget(static_cast<int>(fields_.size()), ColumnCount);
    table->setObjectName(QStringLiteral("DetectedFieldsTable"));
    table->setHorizontalHeaderLabels({qs(FieldDetectionTexts::kColumnName), qs(FieldDetectionTexts::kColumnSize),
                                      qs(FieldDetectionTexts::kColumnNote)});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < table->rowCount(); ++row) {
        const ProposedField& f = fields_[static_cast<std::size_t>(row)];
        auto* name = new QTableWidgetItem(qs(f.field.name));
        // The check box sits in the name item itself, so one item carries both the choice and the
        // name.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
        name->setCheckState(Qt::Checked);
        table->setItem(row, NameColumn, name);
        table->setItem(row, SizeColumn,
                       readOnlyItem(qs(text(FieldDetectionTexts::kSizeInPoints, {std::to_string(f.field.font.size)}))));
        table->setItem(row, NoteColumn, readOnlyItem(qs(f.note)));
    }
    table->resizeColumnsToContents();
    table->setColumnWidth(NameColumn, std::max(table->columnWidth(NameColumn), kNameColumnWidth));
    // Connected after the rows are filled, so filling them emits nothing. itemChanged fires for a
    // toggled check box as well as for an edited name.
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != NameColumn)
            return;
        // Room for the check box beside the name.
        const int needed = table->fontMetrics().horizontalAdvance(item->text()) + 48;
        // The column only grows; a shortened name leaves it as wide as it was.
        table->setColumnWidth(NameColumn, std::max(table->columnWidth(NameColumn), needed));
        emit marksChanged();
    });
    // Also fires when the current cell moves within a row. Row -1 means no current cell: the marks
    // are sent out, but there is no proposal to pick.
    connect(table, &QTableWidget::currentCellChanged, this, [this](int row) {
        emit marksChanged();
        if (row >= 0)
            emit proposalPicked(row);
    });

    allButton = new QPushButton(qs(FieldDetectionTexts::kAll));
    noneButton = new QPushButton(qs(FieldDetectionTexts::kNone));
    // Push buttons in a dialog are auto-default, so one that has the focus would take Return for
    // itself. With that off, Return stays with OK, the default button.
    allButton->setAutoDefault(false);
    noneButton->setAutoDefault(false);
    connect(allButton, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(noneButton, &QPushButton::clicked, this, [this] { checkAll(false); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setText(qs(FieldDetectionTexts::kOk));
    cancelButton = buttons->button(QDialogButtonBox::Cancel);
    cancelButton->setText(qs(FieldDetectionTexts::kCancel));
    cancelButton->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* choice = new QHBoxLayout;
    choice->addWidget(allButton);
    choice->addWidget(noneButton);
    choice->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(numbered);
    layout->addWidget(table, 1);
    layout->addLayout(choice);
    layout->addWidget(buttons);
    resize(kListWidth, kListHeight);
    okButton->setDefault(true);
    okButton->setFocus();
}

// Each item whose state really changes fires itemChanged, so the marks are sent out once per
// changed row, not once at the end.
void DetectedFieldsDialog::checkAll(bool checked)
{
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, NameColumn)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<ProposedField> DetectedFieldsDialog::keptFields() const
{
    std::vector<ProposedField> kept;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* name = table->item(row, NameColumn);
        if (name->checkState() != Qt::Checked)
            continue;
        // Works on a copy: fields_ keeps the names as proposed, which a cleared name falls back
        // to.
        ProposedField field = fields_[static_cast<std::size_t>(row)];
        const QString edited = name->text().trimmed();
        // A name of blanks only counts as cleared, since trimmed() leaves nothing of it; "  Ort "
        // becomes "Ort".
        if (!edited.isEmpty())
            field.field.name = ss(edited);
        kept.push_back(std::move(field));
    }
    return kept;
}

// Gives one mark per row, the unchecked ones included, read afresh from the table at each call.
// With no current row, currentRow() is -1 and no mark counts as picked.
std::vector<ProposalMark> DetectedFieldsDialog::marks() const
{
    std::vector<ProposalMark> marks;
    for (int row = 0; row < table->rowCount(); ++row)
        marks.push_back(ProposalMark{fields_[static_cast<std::size_t>(row)].field.box,
                                     table->item(row, NameColumn)->checkState() == Qt::Checked,
                                     row == table->currentRow()});
    return marks;
}

int offerDetectedFields(QWidget* parent, FormDocument& doc, FormHistory* history, Dialogs& dialogs,
                        const FieldDetectionTools& tools, const ProposalDisplay& display)
{
    if (!doc.image.hasPixels()) {
        say(dialogs, FieldDetectionTexts::kNoPicture, MsgIcon::Information);
        return 0;
    }
    std::vector<ProposedField> proposals;
    bool namesRead = false;
    try {
        // The block ends the life of `busy` before a message box or the list opens; on
        // std::bad_alloc it is destroyed before the handler runs.
        BusyCursor busy;
        // Without a reader the pointer test stops before available() is called, and namesRead is
        // false.
        namesRead = tools.recognition && tools.recognition->available();
        proposals = detectFields(doc, tools.recognition, tools.progress, tools.finder);
    } catch (const std::bad_alloc&) {
        say(dialogs, FieldDetectionTexts::kOutOfMemory, MsgIcon::Error);
        return 0;
    }
    if (proposals.empty()) {
        say(dialogs, FieldDetectionTexts::kNothingFound, MsgIcon::Information);
        return 0;
    }

    // The list gets a copy, because `proposals` is still read by row number in the proposalPicked
    // connection below.
    DetectedFieldsDialog list(proposals, namesRead, parent);
    const auto showMarks = [&](std::vector<ProposalMark> marks) {
        if (display.showMarks)
            display.showMarks(std::move(marks));
    };
    QObject::connect(&list, &DetectedFieldsDialog::marksChanged, &list, [&] { showMarks(list.marks()); });
    QObject::connect(&list, &DetectedFieldsDialog::proposalPicked, &list, [&](int row) {
        if (display.reveal && row >= 0 && row < static_cast<int>(proposals.size()))
            display.reveal(proposals[static_cast<std::size_t>(row)].field.box);
    });
    // The signals report changes only, so the starting state, with each proposal checked, is sent
    // once by hand.
    showMarks(list.marks());
    placeBeside(list, parent);
    const bool accepted = list.exec() == QDialog::Accepted;
    // Cleared before the answer is looked at, so that no frames stay on the canvas after either OK
    // or Cancel.
    showMarks({});
    if (!accepted)
        return 0;
    const std::vector<ProposedField> kept = list.keptFields();
    if (kept.empty())
        return 0;
    try {
        return appendDetectedFields(doc, kept, history);
    } catch (const std::bad_alloc&) {
        say(dialogs, FieldDetectionTexts::kOutOfMemory, MsgIcon::Error);
        return 0;
    }
}
