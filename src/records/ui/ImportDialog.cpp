/*
 * Lets the user settle how a table is imported, and shows the effect at once. A new separator,
 * encoding or sheet goes through reread, which fetches the table again, rebuilds the mapping rows
 * in showTable and fills them in remap. A new header choice or field needs only remap, and edited
 * row ranges only a new preview. The handlers work on the shared choice_, table_ and mapping_, and
 * their paths end in updateOk, which decides whether the dialog can be accepted. choice() then
 * adds the user's column assignments to the result.
 */
#include "records/ui/ImportDialog.h"

#include "platform/QtText.h"
#include "records/RecordTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct SeparatorName {
    char separator;
    UiText name;
};
// The order here is only that of the chooser: the character is stored as the data of its entry,
// and showTable looks it up by that.
constexpr std::array<SeparatorName, 4> kSeparatorNames = {{
    {',', RecordTexts::kSeparatorComma},
    {';', RecordTexts::kSeparatorSemicolon},
    {'\t', RecordTexts::kSeparatorTab},
    {'|', RecordTexts::kSeparatorBar},
}};

struct EncodingName {
    TableEncoding encoding;
    UiText name;
};
constexpr std::array<EncodingName, 4> kEncodingNames = {{
    {TableEncoding::Utf8, RecordTexts::kEncodingUtf8},
    {TableEncoding::Utf16LittleEndian, RecordTexts::kEncodingUtf16LittleEndian},
    {TableEncoding::Utf16BigEndian, RecordTexts::kEncodingUtf16BigEndian},
    {TableEncoding::Windows1252, RecordTexts::kEncodingWindows1252},
}};

// The header choices in the order of their chooser; the first shows what was recognised.
constexpr std::array<HeaderChoice, 3> kHeaderChoices = {HeaderChoice::Auto, HeaderChoice::Yes, HeaderChoice::No};

UiText formatName(TableFormat format)
{
    switch (format) {
    case TableFormat::ProgramExport:
        return RecordTexts::kFormatProgramExport;
    case TableFormat::SemicolonLines:
        return RecordTexts::kFormatSemicolonLines;
    case TableFormat::Spreadsheet:
        break;
    }
    return RecordTexts::kFormatSpreadsheet;
}

// Made without a parent, so the caller must add it to a layout of the dialog, which then owns it.
// It stays hidden and takes no room until showWarning gets a text.
QLabel* warningLabel()
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    label->setPalette(palette);
    label->hide();
    return label;
}

void showWarning(QLabel* label, const std::string& text)
{
    label->setText(qs(text));
    label->setVisible(!text.empty());
}

} // namespace

ImportDialog::ImportDialog(const ImportQuestion& question, QWidget* parent)
    : QDialog(parent), source_(question.source), fieldNames_(question.fieldNames), choice_(question.choice),
      table_(question.table)
{
    setWindowTitle(qs(RecordTexts::kImportTitle));
    // The order matters: showTable and remap use the widgets made here, and remap fills the
    // mapping rows that showTable creates. The table was already read by the asker, so nothing is
    // read again.
    buildControls(question);
    showTable();
    remap();
    okButton->setFocus();
    resize(780, 680);
}

void ImportDialog::buildControls(const ImportQuestion& question)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    fileLabel = new QLabel(source_ ? qs(source_->file().filename().string()) : QString());
    if (source_)
        fileLabel->setToolTip(qs(source_->file().string()));
    form->addRow(qs(RecordTexts::kImportFileLabel), fileLabel);
    formatLabel = new QLabel;
    form->addRow(qs(RecordTexts::kImportFormatLabel), formatLabel);

    // Cells of a spreadsheet file are not split or decoded by these choices, so both choosers are
    // disabled for it. Without a source the dialog is set up as for a text file.
    const bool spreadsheet = source_ && source_->isSpreadsheet();
    separatorBox = new QComboBox;
    for (const SeparatorName& s : kSeparatorNames)
        separatorBox->addItem(qs(s.name), QVariant(static_cast<int>(s.separator)));
    separatorBox->setEnabled(!spreadsheet);
    form->addRow(qs(RecordTexts::kImportSeparatorLabel), separatorBox);
    encodingBox = new QComboBox;
    for (const EncodingName& e : kEncodingNames)
        encodingBox->addItem(qs(e.name), QVariant(static_cast<int>(e.encoding)));
    encodingBox->setEnabled(!spreadsheet);
    form->addRow(qs(RecordTexts::kImportEncodingLabel), encodingBox);
    // Given its parent at once, because for a text file no layout takes it over and nothing else
    // would delete it.
    sheetBox = new QComboBox(this);   // hidden and outside the layout for text files
    if (spreadsheet) {
        for (const std::string& name : source_->sheetNames())
            sheetBox->addItem(qs(name));
        // A sheet name that is not found leaves the first sheet selected, which the box chose when
        // its first entry was added.
        const auto chosen = std::find(source_->sheetNames().begin(), source_->sheetNames().end(), question.choice.sheet);
        if (chosen != source_->sheetNames().end())
            sheetBox->setCurrentIndex(static_cast<int>(chosen - source_->sheetNames().begin()));
        form->addRow(qs(RecordTexts::kImportSheetLabel), sheetBox);
    } else {
        sheetBox->hide();
    }
    headerBox = new QComboBox;
    // The entries must stand in the order of kHeaderChoices, since the index is translated through
    // that array both here and in headerChosen. The text of the first is provisional; remap
    // replaces it.
    headerBox->addItem(qs(RecordTexts::kHeaderRecognisedYes));
    headerBox->addItem(qs(RecordTexts::kHeaderYes));
    headerBox->addItem(qs(RecordTexts::kHeaderNo));
    headerBox->setCurrentIndex(static_cast<int>(
        std::find(kHeaderChoices.begin(), kHeaderChoices.end(), question.choice.header) - kHeaderChoices.begin()));
    form->addRow(qs(RecordTexts::kImportHeaderLabel), headerBox);

    layout->addWidget(new QLabel(qs(RecordTexts::importPreviewTitle(kPreviewRows))));
    previewTable = new QTableWidget;
    previewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewTable->setWordWrap(false);
    layout->addWidget(previewTable, 3);

    layout->addWidget(new QLabel(qs(RecordTexts::kImportMappingTitle)));
    mappingTable = new QTableWidget(0, 2);
    mappingTable->setHorizontalHeaderLabels(
        {qs(RecordTexts::kImportMappingColumn), qs(RecordTexts::kImportMappingField)});
    mappingTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mappingTable->verticalHeader()->hide();
    mappingTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mappingTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(mappingTable, 2);

    auto* rowsForm = new QFormLayout;
    rowsEdit = new QLineEdit;
    rowsEdit->setPlaceholderText(qs(RecordTexts::kImportRowsPlaceholder));
    rowsForm->addRow(qs(RecordTexts::kImportRowsLabel), rowsEdit);
    layout->addLayout(rowsForm);
    rowsError = warningLabel();
    layout->addWidget(rowsError);

    problemLabel = warningLabel();
    layout->addWidget(problemLabel);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(qs(RecordTexts::kImportCancel));
    layout->addWidget(buttons);

    // Connected only after the boxes are filled and set: adding a first entry already changes the
    // current index, and would otherwise start a reread of a half-built dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(separatorBox, &QComboBox::currentIndexChanged, this, &ImportDialog::separatorChosen);
    connect(encodingBox, &QComboBox::currentIndexChanged, this, &ImportDialog::encodingChosen);
    connect(sheetBox, &QComboBox::currentIndexChanged, this, &ImportDialog::sheetChosen);
    connect(headerBox, &QComboBox::currentIndexChanged, this, &ImportDialog::headerChosen);
    connect(rowsEdit, &QLineEdit::textChanged, this, &ImportDialog::rowsEdited);
}

// The row must have been made by showTable; a cell without a box gives null.
QComboBox* ImportDialog::fieldBoxOfColumn(int column) const
{
    return qobject_cast<QComboBox*>(mappingTable->cellWidget(column, 1));
}

CsvImportChoice ImportDialog::choice() const
{
    // The assignments are added to a copy, so that choice_ does not take them in and a second call
    // does not add them twice.
    CsvImportChoice choice = choice_;
    for (const auto& [column, field] : fieldOfAssignedColumn_)
        choice.columnFields.push_back({column, field});
    return choice;
}

// Fetches the table anew with the present choices. Without a source, or when reading fails, table_
// is left empty; remap then shows the failure text and OK is disabled.
void ImportDialog::reread()
{
    readFailure_.clear();
    fieldOfAssignedColumn_.clear();   // the columns may be others now
    table_.reset();
    if (source_)
        table_ = source_->table(choice_, readFailure_);
    showTable();
    remap();
}

void ImportDialog::showTable()
{
    // Without a table there are no columns, and the mapping table is emptied below.
    const int columns = table_ ? static_cast<int>(table_->columnCount) : 0;
    if (table_) {
        // The choosers are set to what was recognised. Unblocked, their signals would reach
        // separatorChosen and encodingChosen, which would turn the recognised value into a forced
        // one and read the table again.
        const QSignalBlocker blockSeparator(separatorBox);
        const QSignalBlocker blockEncoding(encodingBox);
        // A separator outside the list gives -1, and the chooser stays as it was.
        const int separator = separatorBox->findData(QVariant(static_cast<int>(table_->dialect.separator)));
        if (separator >= 0)
            separatorBox->setCurrentIndex(separator);
        const int encoding = encodingBox->findData(QVariant(static_cast<int>(table_->encoding)));
        if (encoding >= 0)
            encodingBox->setCurrentIndex(encoding);
        formatLabel->setText(source_ && source_->isSpreadsheet() ? qs(RecordTexts::kFormatSpreadsheetFile)
                                                                 : qs(formatName(table_->dialect.format)));
    }
    // "Not imported" takes entry 0, so a field stands one entry after its index: field 2 is entry
    // 3. remap and fieldChosen convert between the two.
    QStringList fieldChoices{qs(RecordTexts::kColumnNotImported)};
    for (const std::string& name : fieldNames_)
        fieldChoices.append(qs(name));
    mappingTable->setRowCount(columns);
    for (int c = 0; c < columns; ++c) {
        // An empty item for now; remap writes the column's title into it and needs it to exist.
        mappingTable->setItem(c, 0, new QTableWidgetItem);
        auto* box = new QComboBox;
        box->addItems(fieldChoices);
        // Connected after addItems, which moves the index from -1 to 0 and would otherwise count
        // as a choice by the user. The box replaces and deletes one left in this cell from the
        // last table, so its old connection goes too.
        connect(box, &QComboBox::currentIndexChanged, this, [this, c] { fieldChosen(c); });
        mappingTable->setCellWidget(c, 1, box);
    }
}

void ImportDialog::remap()
{
    if (!table_) {
        // The mapping of an earlier table must not stay, as showPreview and updateOk look at it.
        mapping_ = {};
        showPreview();
        showWarning(problemLabel, readFailure_);
        updateOk();
        return;
    }
    // The user's assignments are laid over the recognition on every call, so they outlast a change
    // of the header choice; only reread drops them.
    std::vector<ColumnOverride> overrides;
    for (const auto& [column, field] : fieldOfAssignedColumn_)
        overrides.push_back({column, field});
    mapping_ = mapTableColumns(*table_, fieldNames_, choice_.header, overrides);
    // The first header entry tells what recognition would decide, even while the user has set yes
    // or no. Only then is a second mapping needed.
    const ColumnMapping recognised = choice_.header == HeaderChoice::Auto
                                         ? mapping_
                                         : mapTableColumns(*table_, fieldNames_, HeaderChoice::Auto, overrides);
    headerBox->setItemText(0, qs(recognised.problem == MappingProblem::FirstRowNamesNoField ? RecordTexts::kHeaderRecognisedUnclear
                                 : recognised.header                                      ? RecordTexts::kHeaderRecognisedYes
                                                                                          : RecordTexts::kHeaderRecognisedNo));

    const TableRow firstRow = table_->rows.empty() ? TableRow{} : table_->rows.front();
    for (int c = 0; c < mappingTable->rowCount(); ++c) {
        const auto column = static_cast<std::size_t>(c);
        // columnCount is that of the widest row, so the first row may be shorter: with 3 cells in
        // it and 5 columns, columns 4 and 5 get no name.
        const std::string header = mapping_.header && column < firstRow.size() ? firstRow[column] : std::string();
        mappingTable->item(c, 0)->setText(qs(RecordTexts::tableColumn(c + 1, header)));
        QComboBox* box = fieldBoxOfColumn(c);
        // Without the block, setting the box would call fieldChosen, which would record the
        // recognised field as the user's own and call remap again from inside this loop.
        const QSignalBlocker block(box);
        // -1 gives entry 0, no field.
        box->setCurrentIndex(column < mapping_.fieldOfColumn.size() ? mapping_.fieldOfColumn[column] + 1 : 0);
    }
    showPreview();
    showWarning(problemLabel,
                mapping_.ambiguous() ? columnMappingSummary(mapping_, firstRow, fieldNames_).back() : std::string());
    updateOk();
}

void ImportDialog::showPreview()
{
    // clear removes the header labels along with the cells, so both headers are set again on every
    // call.
    previewTable->clear();
    previewTable->setColumnCount(static_cast<int>(fieldNames_.size()));
    QStringList names;
    for (const std::string& name : fieldNames_)
        names.append(qs(name));
    previewTable->setHorizontalHeaderLabels(names);
    std::vector<std::size_t> shown;   // among the records of the table, 0-based
    const std::size_t firstRecordRow = mapping_.header ? 1 : 0;
    if (table_) {
        // Compared before subtracting, since the sizes are unsigned: an empty table with a header
        // expected would otherwise wrap to a huge count.
        const std::size_t recordRows = table_->rows.size() > firstRecordRow ? table_->rows.size() - firstRecordRow : 0;
        if (choice_.rows.empty()) {
            for (std::size_t r = 0; r < recordRows && r < static_cast<std::size_t>(kPreviewRows); ++r)
                shown.push_back(r);
        } else {
            // The ranges count records, not lines of the table. With a header, "2-3,9" gives the
            // indices 1, 2 and 8, which stand in table rows 2, 3 and 9 and are labelled 2, 3 and
            // 9.
            shown = selectRows(choice_.rows, recordRows).rows;
            shown.resize(std::min(shown.size(), static_cast<std::size_t>(kPreviewRows)));
        }
    }
    previewTable->setRowCount(static_cast<int>(shown.size()));
    QStringList numbers;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        numbers.append(QString::number(shown[i] + 1));
        // The row is passed as a copy, so table_ keeps its cells for later previews and mappings,
        // whatever the call does with it.
        const std::vector<std::string> values =
            fieldValuesOfRow(TableRow(table_->rows[firstRecordRow + shown[i]]), mapping_, fieldNames_.size());
        for (std::size_t f = 0; f < values.size(); ++f)
            previewTable->setItem(static_cast<int>(i), static_cast<int>(f), new QTableWidgetItem(qs(values[f])));
    }
    previewTable->setVerticalHeaderLabels(numbers);
}

void ImportDialog::rowsEdited()
{
    const QString text = rowsEdit->text().trimmed();
    std::string error;
    if (text.isEmpty()) {
        // No ranges stand for the whole table, as showPreview takes them.
        choice_.rows.clear();
    } else {
        RowRangeParse parsed = parseRowRanges(ss(text));
        error = rowRangeMessage(parsed);
        // On an error the last good ranges stay, so the preview does not jump while someone types:
        // at "2-5," it still shows "2-5". rowsValid_ keeps OK disabled meanwhile, so the stale
        // ranges cannot be accepted.
        if (error.empty())
            choice_.rows = std::move(parsed.ranges);
    }
    rowsValid_ = error.empty();
    showWarning(rowsError, error);
    showPreview();
    updateOk();
}

void ImportDialog::separatorChosen()
{
    // From here on the separator is forced, also when the encoding or the sheet is changed later.
    choice_.read.separator = static_cast<char>(separatorBox->currentData().toInt());
    choice_.read.format.reset();   // the separator decides the form
    reread();
}

void ImportDialog::encodingChosen()
{
    choice_.read.encoding = static_cast<TableEncoding>(encodingBox->currentData().toInt());
    reread();
}

void ImportDialog::sheetChosen()
{
    choice_.sheet = ss(sheetBox->currentText());
    reread();
}

void ImportDialog::headerChosen()
{
    // The index is -1 when nothing is selected, which counts as Auto. The cells stay the same, so
    // the table is not read again and the user's assignments are kept.
    choice_.header = kHeaderChoices[static_cast<std::size_t>(std::max(0, headerBox->currentIndex()))];
    remap();
}

void ImportDialog::fieldChosen(int column)
{
    const int index = fieldBoxOfColumn(column)->currentIndex();   // 0: no field
    // "No field" is stored too, not erased: as an override it keeps the column out, while a column
    // without an entry is left to the recognition.
    fieldOfAssignedColumn_[column] = index <= 0 ? kNoField : index - 1;
    remap();
}

void ImportDialog::updateOk()
{
    // These change on separate paths: table_ in reread, the mapping in remap, rowsValid_ in
    // rowsEdited. Each path has to call this at its end, or the button would show an old state.
    okButton->setEnabled(table_.has_value() && !mapping_.ambiguous() && rowsValid_);
}

ImportChoiceAsker importDialogAsker(QWidget* parent)
{
    // The returned function keeps the bare parent pointer, so the parent must still exist when it
    // is called. exec blocks until the dialog closes, and the choice is taken while the dialog
    // still exists; cancelling gives no value.
    return [parent](const ImportQuestion& question) -> std::optional<CsvImportChoice> {
        ImportDialog dialog(question, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.choice();
    };
}
