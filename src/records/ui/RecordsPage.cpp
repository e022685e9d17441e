#include "records/ui/RecordsPage.h"

#include "document/FormDocument.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"

RecordsPage::RecordsPage(FormDocument& doc, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlineRecords), kPageRecords, true, parent), doc_(doc)
{
}

void RecordsPage::refresh() { update(); }
