#include "retouch/ui/RetouchPage.h"

#include "document/FormDocument.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"

RetouchPage::RetouchPage(FormDocument& doc, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlineRetouch), kPageRetouch, true, parent), doc_(doc)
{
}

void RetouchPage::refresh() { update(); }
