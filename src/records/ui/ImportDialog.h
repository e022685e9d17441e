#pragma once
// The dialog of "Importieren...": what the import recognised in the chosen file (separator,
// encoding, sheet, whether the first row is a header), a preview of the first records as they
// will arrive in the fields, which column goes into which field, and which rows to import. Each can
// be changed; Return takes what is shown. What cannot be imported unambiguously is named in red,
// and OK waits until the user has settled it.

#include "records/CsvExchange.h"

#include <QDialog>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // The number of records the preview shows.
    static constexpr int kPreviewRows = 20;

    explicit ImportDialog(const ImportQuestion& question, QWidget* parent = nullptr);

    // How the user wants the file read (what was recognised, where nothing was changed).
    CsvImportChoice choice() const;

    QLabel* fileLabel = nullptr;
    QLabel* formatLabel = nullptr;
    QComboBox* separatorBox = nullptr;
    QComboBox* encodingBox = nullptr;
    QComboBox* sheetBox = nullptr;
    QComboBox* headerBox = nullptr;
    QTableWidget* previewTable = nullptr;
    QTableWidget* mappingTable = nullptr;   // a row per column of the file: its name and its field
    QLineEdit* rowsEdit = nullptr;
    QLabel* rowsError = nullptr;
    QLabel* problemLabel = nullptr;
    QDialogButtonBox* buttons = nullptr;
    QPushButton* okButton = nullptr;

    // The chooser of the field of a column (0-based) of the file.
    QComboBox* fieldBoxOfColumn(int column) const;

private:
    void buildControls(const ImportQuestion& question);
    // Reads the table again with the chosen encoding, separator or sheet.
    void reread();
    // Shows the table as it was read: the recognised separator and encoding, the column rows.
    void showTable();
    // Maps the columns anew and shows the mapping, the preview and whether OK can be pressed.
    void remap();
    void showPreview();
    void rowsEdited();
    void separatorChosen();
    void encodingChosen();
    void sheetChosen();
    void headerChosen();
    void fieldChosen(int column);
    void updateOk();

    const ImportSource* source_ = nullptr;
    std::vector<std::string> fieldNames_;
    CsvImportChoice choice_;
    std::optional<TableText> table_;
    std::string readFailure_;
    ColumnMapping mapping_;
    std::map<int32_t, int32_t> fieldOfAssignedColumn_;   // what the user set in the mapping
    bool rowsValid_ = true;
};

// An asker for importRecords that opens the dialog over `parent`.
ImportChoiceAsker importDialogAsker(QWidget* parent);
