#pragma once
// The window "Liste der Objekte": every field with its name and its place and size; a right click
// on a field's row opens that field's pop-up menu and closes the list.

#include "fields/FieldDialogs.h"

#include <QDialog>

#include <functional>
#include <vector>

class QTableWidget;

class FieldListDialog : public QDialog {
    Q_OBJECT
public:
    explicit FieldListDialog(QWidget* parent = nullptr);
    // Fills the list and shows it modally.
    void showRows(const std::vector<ObjectListRow>& rows, const std::function<void(int32_t)>& onRowMenu);

    QTableWidget* fieldTable = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press in the grid; r the field row (1-based) under the pointer, 0 for none.
    void rowPressed(Qt::MouseButton button, int32_t r);

    std::function<void(int32_t)> onRowMenu_;
};
