/*
 * Offers the form fields found on a PDF page and adds the ones the user keeps to the form.
 * offerPdfFormFields() gets the proposals, shows them in the dialog and passes the result of
 * keptFields() to appendPdfFields(). The dialog ties table and data together by position: row n
 * stands for fields_[n], and the check box in the name column is the only record of the user's
 * choice.
 */
#include "fields/ui/PdfFieldsDialog.h"

#include "document/FormDocument.h"
#include "fields/PdfFieldTakeOver.h"
#include "fields/PdfFieldTexts.h"
#include "platform/PdfFormFields.h"
#include "platform/QtText.h"
#include "platform/widgets/QtDialogs.h"
#include "raster/ImageLibrary.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Follows the order of the header labels set in the constructor. ColumnCount comes last and so
// equals the number of columns; a new column goes before it and needs its own label.
enum Column { NameColumn, KindColumn, SizeColumn, NoteColumn, ColumnCount };

UiText kindName(PdfFieldKind kind)
{
    switch (kind) {
    case PdfFieldKind::CheckBox:
        return PdfFieldTexts::kKindCheckBox;
    case PdfFieldKind::RadioButton:
        return PdfFieldTexts::kKindRadioButton;
    case PdfFieldKind::Choice:
        return PdfFieldTexts::kKindChoice;
    // Other has no wording of its own and is listed as text.
    case PdfFieldKind::Text:
    case PdfFieldKind::Other:
        break;
    }
    return PdfFieldTexts::kKindText;
}

QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

PdfFieldsDialog::PdfFieldsDialog(std::vector<ProposedField> fields, QWidget* parent)
    : QDialog(parent), fields_(std::move(fields))
{
    setObjectName(QStringLiteral("PdfFieldsDialog"));
    setWindowTitle(qs(PdfFieldTexts::kDialogTitle));
    auto* intro = new QLabel(qs(PdfFieldTexts::kDialogIntro));
    intro->setWordWrap(true);

    // The count is taken from fields_ because the parameter has already been moved from. Sorting
    // has to stay off, or a row would no longer match its index in fields_.
    table = new QTableWidget(static_cast<int>(fields_.size()), ColumnCount);
    table->setObjectName(QStringLiteral("PdfFieldsTable"));
    table->setHorizontalHeaderLabels({qs(PdfFieldTexts::kColumnName), qs(PdfFieldTexts::kColumnKind),
                                      qs(PdfFieldTexts::kColumnSize), qs(PdfFieldTexts::kColumnNote)});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < table->rowCount(); ++row) {
        const ProposedField& f = fields_[static_cast<std::size_t>(row)];
        auto* name = new QTableWidgetItem(qs(f.field.name));
        // ItemIsUserCheckable lets the user toggle the box; the other columns use readOnlyItem(),
        // which leaves that flag out.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        name->setCheckState(Qt::Checked);
        table->setItem(row, NameColumn, name);
        table->setItem(row, KindColumn, readOnlyItem(qs(kindName(f.kind))));
        // A field that shrinks its text gets the automatic wording here, whatever its font.size
        // says; the others show that size in points.
        const bool shrinks = f.field.fitting().fit == TextFit::Shrink;
        table->setItem(row, SizeColumn, readOnlyItem(qs(shrinks ? std::string(PdfFieldTexts::kSizeAuto)
                                                                : PdfFieldTexts::sizeInPoints(f.field.font.size))));
        table->setItem(row, NoteColumn, readOnlyItem(qs(f.note)));
    }
    table->resizeColumnsToContents();

    allButton = new QPushButton(qs(PdfFieldTexts::kAll));
    noneButton = new QPushButton(qs(PdfFieldTexts::kNone));
    // Push buttons in a QDialog are auto-default, so one that has the focus would take Return for
    // itself; with this off, Return stays with OK.
    allButton->setAutoDefault(false);
    noneButton->setAutoDefault(false);
    connect(allButton, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(noneButton, &QPushButton::clicked, this, [this] { checkAll(false); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setText(qs(PdfFieldTexts::kOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(qs(PdfFieldTexts::kCancel));
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* choice = new QHBoxLayout;
    choice->addWidget(allButton);
    choice->addWidget(noneButton);
    choice->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table);
    layout->addLayout(choice);
    layout->addWidget(buttons);
    resize(720, 420);
    // Return keeps the checked fields, wherever the focus is (the button must be in the dialog to
    // become its default).
    okButton->setDefault(true);
    okButton->setFocus();
}

void PdfFieldsDialog::checkAll(bool checked)
{
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, NameColumn)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Hands out copies in table order and leaves fields_ as it is, so it can be called again. With no
// row checked the result is empty.
std::vector<ProposedField> PdfFieldsDialog::keptFields() const
{
    std::vector<ProposedField> kept;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, NameColumn)->checkState() == Qt::Checked)
            kept.push_back(fields_[static_cast<std::size_t>(row)]);
    return kept;
}

int offerPdfFormFields(QWidget* parent, const QString& pdfPath, int page, FormDocument& doc, FormHistory* history)
{
    const PdfFieldProposal proposal =
        proposePdfPageFields(pdfPath, page, bitmapWidth(doc.image), bitmapHeight(doc.image));
    // The three early returns (a failed status, no fields, Cancel) answer 0 before
    // appendPdfFields() is reached, so they add no fields. Only the first shows a message.
    if (proposal.status != PdfFormStatus::Ok) {
        QtDialogs(parent).messageBox(proposal.message, {}, MsgIcon::Warning, MsgButtons::Ok);
        return 0;
    }
    if (proposal.fields.empty())
        return 0;
    PdfFieldsDialog dialog(proposal.fields, parent);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    return appendPdfFields(doc, dialog.keptFields(), history);
}
