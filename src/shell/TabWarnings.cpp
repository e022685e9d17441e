#include "shell/TabWarnings.h"

#include "shell/ShellTexts.h"

void onTabChanged(FormDocument& doc, Dialogs& dialogs, int pageIndex)
{
    if (pageIndex != kPageRecords || !doc.maybechanged)
        return;
    dialogs.messageBox(ShellTexts::kFieldsWarningOnRecords, ShellTexts::kFieldsWarningCaption, MsgIcon::Information,
                       MsgButtons::Ok);
    doc.maybechanged = false;
}

void onFieldsTabEntered(FormDocument& doc, Dialogs& dialogs)
{
    if (!doc.maybechanged)
        return;
    dialogs.messageBox(ShellTexts::kFieldsWarningOnFields, ShellTexts::kFieldsWarningCaption, MsgIcon::Information,
                       MsgButtons::Ok);
    doc.maybechanged = false;
}
