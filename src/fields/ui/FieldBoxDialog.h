#pragma once
// The dialog "Größe und Position ändern...": left, top, width and height of a field in image pixels.

#include "fields/FieldDialogs.h"

#include <QDialog>

class QSpinBox;

class FieldBoxDialog : public QDialog {
    Q_OBJECT
public:
    explicit FieldBoxDialog(QWidget* parent = nullptr);
    // Shows the dialog with `values`, each between 0 and its maximum; on OK `values` holds the
    // entries and the answer is true.
    bool edit(PosSize& values, int32_t maxWidth, int32_t maxHeight);

    QSpinBox* leftEdit = nullptr;
    QSpinBox* topEdit = nullptr;
    QSpinBox* widthEdit = nullptr;
    QSpinBox* heightEdit = nullptr;
};
