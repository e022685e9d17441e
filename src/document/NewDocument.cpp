/*
 * Puts a yes/no box before the reset: a result other than Yes returns before the document is
 * touched.
 */
#include "document/NewDocument.h"

#include "document/DocumentTexts.h"

bool NewBtnClick(FormDocument& doc, Dialogs& dialogs)
{
    const MsgResult answer = dialogs.messageBox(DocumentTexts::kNewQuestion, DocumentTexts::kNewQuestionCaption,
                                                MsgIcon::Question, MsgButtons::YesNo);
    if (answer != MsgResult::Yes)
        return false;
    doc.resetToNew();
    return true;
}
