#pragma once
// The dialog "Kästchen": how many equal cells, one character each, the field is divided into.

#include <QDialog>

#include <cstdint>

class QSpinBox;

class BoxCellsDialog : public QDialog {
    Q_OBJECT
public:
    explicit BoxCellsDialog(QWidget* parent = nullptr);
    // Shows the dialog with `cells`; on OK `cells` is the number entered (0 to kMaxBoxCells) and the
    // answer is true.
    bool edit(int32_t& cells);

    QSpinBox* cellsEdit = nullptr;
};
