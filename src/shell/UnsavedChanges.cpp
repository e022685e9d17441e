/*
 * Turns the answer to a question box into Save, Discard or Stay, with the wording chosen by what
 * replaces the form.
 */
#include "shell/UnsavedChanges.h"

#include "shell/ShellTexts.h"

UnsavedChoice askAboutUnsavedChanges(bool changed, FormReplacement replacement, const std::string& fileName,
                                     Dialogs& dialogs)
{
    if (!changed)
        return UnsavedChoice::Discard;
    std::string text;
    switch (replacement) {
    case FormReplacement::NewForm: text = ShellTexts::kSaveBeforeNew; break;
    case FormReplacement::OpenForm: text = ShellTexts::saveBeforeOpening(fileName); break;
    case FormReplacement::Quit: text = ShellTexts::kSaveBeforeQuit; break;
    }
    switch (dialogs.messageBox(text, ShellTexts::kUnsavedCaption, MsgIcon::Warning, MsgButtons::YesNoCancel)) {
    case MsgResult::Yes: return UnsavedChoice::Save;
    case MsgResult::No: return UnsavedChoice::Discard;
    // Cancel and any other result end here, so the form gives way only on a clear Yes or No.
    default: return UnsavedChoice::Stay;
    }
}
