/*
 * Lists fields in a read-only table and reports a right click on a row. showRows() fills the
 * table, keeps the callback and blocks in exec(); meanwhile eventFilter() turns a mouse press into
 * a row number, and ObjListMouseDown() runs the callback and closes the dialog.
 */
#include "fields/ui/ObjListFUnit.h"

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

TObjListForm::TObjListForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ObjListF"));
    setWindowTitle(qs(FieldTexts::kObjectListCaption));
    auto* hint = new QLabel(qs(FieldTexts::kObjectListHint));
    ObjList = new QTableWidget(0, 2);
    ObjList->setObjectName(QStringLiteral("ObjList"));
    ObjList->setHorizontalHeaderLabels({qs(FieldTexts::kColumnName), qs(FieldTexts::kColumnPosSize)});
    ObjList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ObjList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ObjList->setSelectionMode(QAbstractItemView::SingleSelection);
    ObjList->verticalHeader()->setVisible(false);
    ObjList->horizontalHeader()->setStretchLastSection(true);
    ObjList->setColumnWidth(0, 200);
    // A table's mouse presses arrive at its viewport, so a filter on the table itself would miss
    // them.
    ObjList->viewport()->installEventFilter(this);
    QDialogButtonBox* buttons = dialogButtons(this, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(ObjList, 1);
    layout->addWidget(buttons);
    resize(460, 360);
}

void TObjListForm::showRows(const std::vector<ObjectListRow>& rows, const std::function<void(int32_t)>& onRowMenu)
{
    onRowMenu_ = onRowMenu;
    ObjList->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ObjectListRow& row = rows[static_cast<std::size_t>(r)];
        ObjList->setItem(r, 0, new QTableWidgetItem(qs(row.name)));
        ObjList->setItem(r, 1, new QTableWidgetItem(qs(row.posSize)));
    }
    exec();
    // Dropped once the modal loop ends, so that nothing the caller captured is kept beyond this
    // call.
    onRowMenu_ = nullptr;
}

bool TObjListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ObjList->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        // rowAt() answers -1 below the last row, which is passed on as 0; real rows count from 1,
        // so the top row becomes 1.
        const int row = ObjList->rowAt(me->position().toPoint().y());
        ObjListMouseDown(me->button(), row >= 0 ? row + 1 : 0);
        // A right press ends here and leaves the selection alone; other buttons go on to the
        // table.
        if (me->button() == Qt::RightButton)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TObjListForm::ObjListMouseDown(Qt::MouseButton button, int32_t r)
{
    if (button != Qt::RightButton || r < 1 || !onRowMenu_)
        return;
    // The callback runs first, while the dialog is still open; accept() then lets exec() in
    // showRows() return.
    onRowMenu_(r);
    accept();
}
