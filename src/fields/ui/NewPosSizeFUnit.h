#pragma once
// The dialog "Größe und Position ändern...": left, top, width and height of a field in image pixels.

#include "fields/FieldDialogs.h"

#include <QDialog>

class QSpinBox;

class TNewPosSizeForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewPosSizeForm(QWidget* parent = nullptr);
    // Shows the dialog with `values`, each between 0 and its maximum; on OK `values` holds the
    // entries and the answer is true.
    bool edit(PosSize& values, int32_t maxWidth, int32_t maxHeight);

    QSpinBox* LeftEd = nullptr;
    QSpinBox* TopEd = nullptr;
    QSpinBox* WidthEd = nullptr;
    QSpinBox* HeightEd = nullptr;
};
