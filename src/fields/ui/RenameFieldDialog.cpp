/*
 * Asks for a field's new name in a modal dialog that can be shown repeatedly, since edit() refills
 * the line on each call.
 */
#include "fields/ui/RenameFieldDialog.h"

#include "fields/FieldTexts.h"
#include "fields/ui/DialogButtons.h"
#include "platform/QtText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RenameFieldDialog::RenameFieldDialog(QWidget* parent) : QDialog(parent)
{
    // The object names differ from the class and member names; a findChild() call or style sheet
    // has to use these strings.
    setObjectName(QStringLiteral("NewNameF"));
    setWindowTitle(qs(FieldTexts::kRenameCaption));
    nameEdit = new QLineEdit;
    nameEdit->setObjectName(QStringLiteral("NameEd"));
    auto* label = new QLabel(qs(FieldTexts::kRenameLabel));
    label->setBuddy(nameEdit);
    QDialogButtonBox* buttons = dialogButtons(this, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(nameEdit);
    layout->addWidget(buttons);
    setMinimumWidth(300);
}

bool RenameFieldDialog::edit(std::string& name)
{
    nameEdit->setText(qs(name));
    // With the old name selected, the first key typed replaces it.
    nameEdit->selectAll();
    nameEdit->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    name = ss(nameEdit->text());
    return true;
}
