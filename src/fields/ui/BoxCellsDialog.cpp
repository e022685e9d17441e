/*
 * Asks for a cell count with one spin box in a modal dialog. The constructor builds the widgets
 * once; edit() loads the number, runs the dialog and writes back only on OK, so one dialog object
 * can be shown again and again.
 */
#include "fields/ui/BoxCellsDialog.h"

#include "ports/FieldFitting.h"
#include "fields/FieldTexts.h"
#include "fields/ui/DialogButtons.h"
#include "platform/QtText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

BoxCellsDialog::BoxCellsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BoxCellsDialog"));
    setWindowTitle(qs(FieldTexts::kBoxCellsCaption));
    cellsEdit = new QSpinBox;
    cellsEdit->setObjectName(QStringLiteral("CellsEdit"));
    cellsEdit->setAlignment(Qt::AlignRight);
    cellsEdit->setRange(0, kMaxBoxCells);
    auto* label = new QLabel(qs(FieldTexts::kBoxCellsLabel));
    label->setBuddy(cellsEdit);
    QDialogButtonBox* buttons = dialogButtons(this, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(cellsEdit);
    layout->addWidget(buttons);
    setMinimumWidth(280);
}

bool BoxCellsDialog::edit(int32_t& cells)
{
    // The clamp fits the start value to the spin box's range: -3 shows as 0, and a number above
    // kMaxBoxCells shows as that maximum.
    cellsEdit->setValue(std::clamp(cells, 0, kMaxBoxCells));
    cellsEdit->selectAll();
    cellsEdit->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // A number typed but not yet taken by the spin box (no Return in it) counts as well.
    cellsEdit->interpretText();
    cells = cellsEdit->value();
    return true;
}
