#include "print/ui/PrintPage.h"

#include "document/FormDocument.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"

PrintPage::PrintPage(FormDocument& doc, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlinePrint), kPagePrint, true, parent), doc_(doc)
{
}

void PrintPage::refresh() { update(); }
