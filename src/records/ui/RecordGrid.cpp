#include "records/ui/RecordGrid.h"

#include "platform/QtText.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"

#include <QApplication>
#include <QBrush>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>

RecordGridModel::RecordGridModel(RecordBook& book, QObject* parent) : QAbstractTableModel(parent), book_(book)
{
    rows_ = book_.rowCount() - 1;
}

int RecordGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int RecordGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant RecordGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return qs(book_.cell(index.column(), index.row() + 1));
    // The names are a fixed column, coloured as the headers are.
    if (role == Qt::BackgroundRole && index.column() == kNameColumn)
        return QApplication::palette().button();
    // A value too long for its box is marked, and says why.
    if (index.column() == kValueColumn && (role == Qt::BackgroundRole || role == Qt::ToolTipRole) &&
        book_.valueTooLong(index.row() + 1)) {
        if (role == Qt::ToolTipRole)
            return qs(RecordTexts::kTextTooLong);
        return QBrush(kTooLongColour);
    }
    return {};
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return qs(book_.cell(section, 0));
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RecordGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() == kNameColumn)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (book_.cellEditable(index.column(), index.row() + 1))
        f |= Qt::ItemIsEditable;
    return f;
}

void RecordGridModel::refreshValue(int row)
{
    if (row >= 0 && row < rows_)
        emit dataChanged(index(row, kValueColumn), index(row, kValueColumn));
}

void RecordGridModel::refresh()
{
    const int rows = book_.rowCount() - 1;
    if (rows != rows_) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else if (rows_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, 1));
    }
}

QWidget* RecordValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    const int row = index.row();
    connect(editor, &QLineEdit::textEdited, this, [this, row](const QString& text) { emit valueEdited(row, text); });
    editor_ = editor;
    textBefore_ = index.data(Qt::EditRole).toString();
    editedRow_ = row;
    emit editStarted(row);
    return editor;
}

void RecordValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Rewriting the same text would move the cursor while the user types.
    if (line->text() != text)
        line->setText(text);
    // The editor covers its cell: it shows the cell's mark itself.
    QPalette palette;
    if (const QVariant mark = index.data(Qt::BackgroundRole); mark.canConvert<QBrush>())
        palette.setBrush(QPalette::Base, mark.value<QBrush>());
    line->setPalette(palette);
    line->setToolTip(index.data(Qt::ToolTipRole).toString());
}

void RecordValueDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

bool RecordValueDelegate::eventFilter(QObject* object, QEvent* event)
{
    // A message box (or another window) taking the focus does not end the edit: typing goes on in
    // the same editor when the user comes back. The focus-out of a window change may arrive after
    // the box has closed again, so its reason counts, not only whether a box is up.
    if (event->type() == QEvent::FocusOut &&
        (QApplication::activeModalWidget() ||
         static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason))
        return false;
    return QStyledItemDelegate::eventFilter(object, event);
}

RecordGridView::RecordGridView(QWidget* parent) : QTableView(parent), delegate_(new RecordValueDelegate(this))
{
    setItemDelegateForColumn(kValueColumn, delegate_);
}

void RecordGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Escape: the value as it was before the editor opened.
    const bool cancelled = hint == QAbstractItemDelegate::RevertModelCache && editor == delegate_->openEditor();
    const int row = delegate_->rowOfEdit();
    const QString before = delegate_->textBeforeEdit();
    QTableView::closeEditor(editor, hint);
    if (cancelled)
        emit editCancelled(row, before);
}

void RecordGridView::finishEditing()
{
    if (QLineEdit* editor = delegate_->openEditor(); editor && state() == EditingState) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
