#pragma once
// The grid of the records page: a table model over the record book (one row per field of the shown
// record, so the number of records costs nothing), an editor that hands every keystroke on at once,
// and the view that can end an open edit when the record changes.

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <QColor>

class RecordBook;

// The background of a value too long for its box.
inline const QColor kTooLongColour{255, 200, 200};

class RecordGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RecordGridModel(RecordBook& book, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The book changed: rows anew when their number changed, otherwise the cells' texts.
    void refresh();
    // The value in `row` (0-based) changed; an editor open on it takes over its mark.
    void refreshValue(int row);

private:
    RecordBook& book_;
    int rows_ = 0;
};

// Edits a value in a line editor; every change of its text is reported at once.
class RecordValueDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The value was stored with every keystroke; nothing is left to write.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    QLineEdit* openEditor() const { return editor_; }
    // The text the open editor's value had when it opened, and its row (0-based).
    QString textBeforeEdit() const { return textBefore_; }
    int rowOfEdit() const { return editedRow_; }

protected:
    // A message box or another window taking the focus from the editor in the middle of an edit
    // does not end it: the editor stays open, and the user goes on typing in it afterwards.
    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    // An editor opened on grid row `row` (0-based).
    void editStarted(int row) const;
    // The text of the value in grid row `row` (0-based) became `text`.
    void valueEdited(int row, const QString& text) const;

private:
    mutable QPointer<QLineEdit> editor_;
    mutable QString textBefore_;
    mutable int editedRow_ = -1;
};

class RecordGridView : public QTableView {
    Q_OBJECT
public:
    explicit RecordGridView(QWidget* parent = nullptr);

    RecordValueDelegate* valueDelegate() const { return delegate_; }
    // Ends an open edit.
    void finishEditing();
    bool editing() const { return state() == EditingState; }

signals:
    // The editor of grid row `row` (0-based) was left with Escape: its value is to be `textBefore`
    // again, as before the edit.
    void editCancelled(int row, const QString& textBefore);

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    RecordValueDelegate* delegate_;
};
