/*
 * Shows a reminder when either of two pages is reached while fieldsChangedSinceTakeOver is set,
 * then clears that shared flag, so whichever reminder comes first silences the other until the
 * flag is set again.
 */
#include "shell/TabWarnings.h"

#include "shell/ShellTexts.h"

void onTabChanged(FormDocument& doc, Dialogs& dialogs, int pageIndex)
{
    if (pageIndex != kPageRecords || !doc.fieldsChangedSinceTakeOver)
        return;
    dialogs.messageBox(ShellTexts::kFieldsWarningOnRecords, ShellTexts::kFieldsWarningCaption, MsgIcon::Information,
                       MsgButtons::Ok);
    doc.fieldsChangedSinceTakeOver = false;
}

void onFieldsTabEntered(FormDocument& doc, Dialogs& dialogs)
{
    if (!doc.fieldsChangedSinceTakeOver)
        return;
    dialogs.messageBox(ShellTexts::kFieldsWarningOnFields, ShellTexts::kFieldsWarningCaption, MsgIcon::Information,
                       MsgButtons::Ok);
    doc.fieldsChangedSinceTakeOver = false;
}
