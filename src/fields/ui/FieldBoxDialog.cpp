/*
 * Lets the user type four pixel values in a modal dialog. The constructor builds the spin boxes
 * with a lower bound of 0; edit() sets the upper bounds its caller gives, fills in the values,
 * runs the dialog and writes all four back only on OK.
 */
#include "fields/ui/FieldBoxDialog.h"

#include "fields/FieldTexts.h"
#include "fields/ui/DialogButtons.h"
#include "platform/QtText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QSpinBox* pixelEdit(const char* name)
{
    auto* e = new QSpinBox;
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight);
    e->setMinimum(0);
    return e;
}
} // namespace

FieldBoxDialog::FieldBoxDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewPosSizeF"));
    setWindowTitle(qs(FieldTexts::kPosSizeCaption));
    auto* text = new QLabel(qs(FieldTexts::kPosSizeText));
    text->setWordWrap(true);
    leftEdit = pixelEdit("LeftEd");
    topEdit = pixelEdit("TopEd");
    widthEdit = pixelEdit("WidthEd");
    heightEdit = pixelEdit("HeightEd");
    auto* form = new QFormLayout;
    form->addRow(qs(FieldTexts::kLeftLabel), leftEdit);
    form->addRow(qs(FieldTexts::kTopLabel), topEdit);
    form->addRow(qs(FieldTexts::kWidthLabel), widthEdit);
    form->addRow(qs(FieldTexts::kHeightLabel), heightEdit);
    QDialogButtonBox* buttons = dialogButtons(this, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

bool FieldBoxDialog::edit(PosSize& values, int32_t maxWidth, int32_t maxHeight)
{
    // The maxima must be set before the values: a spin box cuts a value to its current range, so
    // with Qt's default maximum of 99 a left of 250 would show as 99. A reused dialog would
    // likewise cut to the bounds of its previous call.
    leftEdit->setMaximum(maxWidth);
    widthEdit->setMaximum(maxWidth);
    topEdit->setMaximum(maxHeight);
    heightEdit->setMaximum(maxHeight);
    leftEdit->setValue(values.left);
    topEdit->setValue(values.top);
    widthEdit->setValue(values.width);
    heightEdit->setValue(values.height);
    leftEdit->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    values = PosSize{leftEdit->value(), topEdit->value(), widthEdit->value(), heightEdit->value()};
    return true;
}
