/*
 * Shows rows of text in a read-only table and turns a right click on one into a callback.
 * showRows() holds the callback only while the modal dialog runs. The event filter sees a press
 * before the table does, works out the row and hands it to rowPressed(), which calls back and
 * closes the dialog.
 */
#include "fields/ui/FieldListDialog.h"

#include "fields/FieldTexts.h"
#include "fields/ui/DialogButtons.h"
#include "platform/QtText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

FieldListDialog::FieldListDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ObjListF"));
    setWindowTitle(qs(FieldTexts::kObjectListCaption));
    auto* hint = new QLabel(qs(FieldTexts::kObjectListHint));
    fieldTable = new QTableWidget(0, 3);
    fieldTable->setObjectName(QStringLiteral("ObjList"));
    fieldTable->setHorizontalHeaderLabels(
        {qs(FieldTexts::kColumnName), qs(FieldTexts::kColumnPosSize), qs(FieldTexts::kColumnFitting)});
    fieldTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fieldTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    fieldTable->setSelectionMode(QAbstractItemView::SingleSelection);
    fieldTable->verticalHeader()->setVisible(false);
    fieldTable->horizontalHeader()->setStretchLastSection(true);
    fieldTable->setColumnWidth(0, 200);
    fieldTable->setColumnWidth(1, 160);
    // Mouse presses in a table arrive at its viewport, not at the table itself, so the filter has
    // to sit there.
    fieldTable->viewport()->installEventFilter(this);
    QDialogButtonBox* buttons = dialogButtons(this, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(fieldTable, 1);
    layout->addWidget(buttons);
    resize(640, 360);
}

void FieldListDialog::showRows(const std::vector<ObjectListRow>& rows, const std::function<void(int32_t)>& onRowMenu)
{
    onRowMenu_ = onRowMenu;
    // Drops surplus rows of an earlier showing; setItem() then replaces and deletes the items left
    // in the others.
    fieldTable->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ObjectListRow& row = rows[static_cast<std::size_t>(r)];
        fieldTable->setItem(r, 0, new QTableWidgetItem(qs(row.name)));
        fieldTable->setItem(r, 1, new QTableWidgetItem(qs(row.posSize)));
        fieldTable->setItem(r, 2, new QTableWidgetItem(qs(row.fitting)));
    }
    exec();
    onRowMenu_ = nullptr;
}

bool FieldListDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fieldTable->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        const int row = fieldTable->rowAt(me->position().toPoint().y());
        // rowAt() counts from 0 and answers -1 below the last row: the third row gives 2 + 1 = 3,
        // empty space gives 0.
        rowPressed(me->button(), row >= 0 ? row + 1 : 0);
        // The table never sees a right press; other buttons go on to it and select the row as
        // usual.
        if (me->button() == Qt::RightButton)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FieldListDialog::rowPressed(Qt::MouseButton button, int32_t r)
{
    if (button != Qt::RightButton || r < 1 || !onRowMenu_)
        return;
    // The callback runs while the list is still open; accept() then ends exec() in showRows().
    onRowMenu_(r);
    accept();
}
