/*
 * Offers the colour counts in a combo box and returns the picked position through a reference.
 * Each run() sets the selection anew from the caller's index, so the position picked in an earlier
 * call does not carry over by itself.
 */
#include "retouch/ui/DepthChFUnit.h"

#include "platform/QtText.h"
#include "retouch/DepthTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDepthChangeForm::TDepthChangeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DepthChangeForm"));
    setWindowTitle(qs(DepthTexts::kDepthChangeCaption));
    ColorBox = new QComboBox;
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    for (const char* item : DepthTexts::kColorBoxItems)
        ColorBox->addItem(qs(item));
    auto* note = new QLabel(qs(DepthTexts::kMemoryNote));
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Only the captions change here; the buttons keep their standard roles, so the box still emits
    // accepted and rejected.
    buttons->button(QDialogButtonBox::Ok)->setText(qs(DepthTexts::kOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(qs(DepthTexts::kCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ColorBox);
    layout->addWidget(note);
    layout->addWidget(buttons);
    setMinimumWidth(300);
}

bool TDepthChangeForm::run(int& itemIndex)
{
    // A negative index or one past the last entry falls back to entry 0.
    ColorBox->setCurrentIndex(itemIndex >= 0 && itemIndex < ColorBox->count() ? itemIndex : 0);
    ColorBox->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    itemIndex = ColorBox->currentIndex();
    return true;
}
