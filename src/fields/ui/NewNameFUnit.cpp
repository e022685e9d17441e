/*
 * Asks the user for a name. The constructor builds the dialog once, and each edit() call refills
 * the line, runs the dialog modally and hands the text back.
 */
#include "fields/ui/NewNameFUnit.h"

#include "fields/FieldTexts.h"
#include "fields/ui/DialogButtons.h"
#include "platform/QtText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNewNameForm::TNewNameForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewNameF"));
    setWindowTitle(qs(FieldTexts::kRenameCaption));
    NameEd = new QLineEdit;
    NameEd->setObjectName(QStringLiteral("NameEd"));
    auto* label = new QLabel(qs(FieldTexts::kRenameLabel));
    label->setBuddy(NameEd);
    QDialogButtonBox* buttons = dialogButtons(this, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(NameEd);
    layout->addWidget(buttons);
    setMinimumWidth(300);
}

bool TNewNameForm::edit(std::string& name)
{
    NameEd->setText(qs(name));
    NameEd->selectAll();
    NameEd->setFocus();
    // Cancel and Escape leave `name` as the caller passed it; on OK it gets the text as typed,
    // with no test here for an empty or unchanged one.
    if (exec() != QDialog::Accepted)
        return false;
    name = ss(NameEd->text());
    return true;
}
