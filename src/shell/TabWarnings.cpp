#include "shell/TabWarnings.h"

#include "shell/ShellTexts.h"

void PageControl1Change(FormDocument& doc, Dialogs& dialogs, int pageIndex)
{
    if (pageIndex != kPageRecords || !doc.maybechanged)
        return;
    dialogs.messageBox(ShellTexts::kFieldsWarningOnRecords, ShellTexts::kFieldsWarningCaption, MsgIcon::Information,
                       MsgButtons::Ok);
    doc.maybechanged = false;
}

void TabSheet3Enter(FormDocument& doc, Dialogs& dialogs)
{
    if (!doc.maybechanged)
        return;
    dialogs.messageBox(ShellTexts::kFieldsWarningOnFields, ShellTexts::kFieldsWarningCaption, MsgIcon::Information,
                       MsgButtons::Ok);
    doc.maybechanged = false;
}
