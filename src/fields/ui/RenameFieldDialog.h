#pragma once
// The dialog "Umbenennen...": one edit line for the field's new name.

#include <QDialog>

#include <string>

class QLineEdit;

class RenameFieldDialog : public QDialog {
    Q_OBJECT
public:
    explicit RenameFieldDialog(QWidget* parent = nullptr);
    // Shows the dialog with `name`; on OK `name` is the text entered and the answer is true.
    bool edit(std::string& name);

    QLineEdit* nameEdit = nullptr;
};
