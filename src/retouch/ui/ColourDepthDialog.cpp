/*
 * Asks for one entry of a fixed list in a modal window. The constructor fills the combo box from a
 * text table; run() preselects an entry, blocks until the window closes and writes the choice back
 * only on OK.
 */
#include "retouch/ui/ColourDepthDialog.h"

#include "platform/QtText.h"
#include "retouch/DepthTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ColourDepthDialog::ColourDepthDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DepthChangeForm"));
    setWindowTitle(qs(DepthTexts::kDepthChangeCaption));
    colourCountBox = new QComboBox;
    colourCountBox->setObjectName(QStringLiteral("ColorBox"));
    // An entry's index is its place in the table, and run() trades in that index, so reordering
    // the table changes what callers receive.
    for (UiText item : DepthTexts::kColourCountItems)
        colourCountBox->addItem(qs(item));
    auto* note = new QLabel(qs(DepthTexts::kMemoryNote));
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(qs(DepthTexts::kOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(qs(DepthTexts::kCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colourCountBox);
    layout->addWidget(note);
    layout->addWidget(buttons);
    setMinimumWidth(300);
}

bool ColourDepthDialog::run(int& itemIndex)
{
    // An index outside the list selects the first entry: with four entries, -1 and 4 both become
    // 0.
    colourCountBox->setCurrentIndex(itemIndex >= 0 && itemIndex < colourCountBox->count() ? itemIndex : 0);
    colourCountBox->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    itemIndex = colourCountBox->currentIndex();
    return true;
}
