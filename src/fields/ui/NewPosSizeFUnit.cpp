/*
 * Lets the user edit four pixel numbers in a modal dialog. The constructor builds the spin boxes
 * with a lower limit of 0; edit() sets the upper limits anew for each showing, because they come
 * from the caller.
 */
#include "fields/ui/NewPosSizeFUnit.h"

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

TNewPosSizeForm::TNewPosSizeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewPosSizeF"));
    setWindowTitle(qs(FieldTexts::kPosSizeCaption));
    auto* text = new QLabel(qs(FieldTexts::kPosSizeText));
    text->setWordWrap(true);
    LeftEd = pixelEdit("LeftEd");
    TopEd = pixelEdit("TopEd");
    WidthEd = pixelEdit("WidthEd");
    HeightEd = pixelEdit("HeightEd");
    auto* form = new QFormLayout;
    form->addRow(qs(FieldTexts::kLeftLabel), LeftEd);
    form->addRow(qs(FieldTexts::kTopLabel), TopEd);
    form->addRow(qs(FieldTexts::kWidthLabel), WidthEd);
    form->addRow(qs(FieldTexts::kHeightLabel), HeightEd);
    QDialogButtonBox* buttons = dialogButtons(this, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

bool TNewPosSizeForm::edit(PosSize& values, int32_t maxWidth, int32_t maxHeight)
{
    // The limits come before the values because a QSpinBox clamps setValue() to its current range:
    // with the default maximum of 99, a left of 250 would turn into 99.
    LeftEd->setMaximum(maxWidth);
    WidthEd->setMaximum(maxWidth);
    TopEd->setMaximum(maxHeight);
    HeightEd->setMaximum(maxHeight);
    LeftEd->setValue(values.left);
    TopEd->setValue(values.top);
    WidthEd->setValue(values.width);
    HeightEd->setValue(values.height);
    LeftEd->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // A value outside its limits was already clamped by setValue() above, so OK without any typing
    // can still change it: a left of -3 comes back as 0.
    values = PosSize{LeftEd->value(), TopEd->value(), WidthEd->value(), HeightEd->value()};
    return true;
}
