#pragma once
// The button row of the field dialogs: OK (and Cancel), wired to accept (and reject) the dialog.

#include "fields/FieldTexts.h"
#include "platform/QtText.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

inline QDialogButtonBox* dialogButtons(QDialog* dialog, bool withCancel)
{
    auto* buttons = new QDialogButtonBox(withCancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                    : QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(qs(FieldTexts::kOk));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    if (withCancel) {
        buttons->button(QDialogButtonBox::Cancel)->setText(qs(FieldTexts::kCancel));
        QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    }
    return buttons;
}
