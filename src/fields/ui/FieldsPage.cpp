#include "fields/ui/FieldsPage.h"

#include "document/FormDocument.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"

FieldsPage::FieldsPage(FormDocument& doc, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlineFields), kPageFields, true, parent), doc_(doc)
{
}

void FieldsPage::refresh() { update(); }
