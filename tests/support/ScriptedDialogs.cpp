/*
 * Stands in for the user in tests: each box is logged in `shown` and answered at once from a
 * queue, and font dialogs work the same way with `fonts` and `fontDialogsShown`.
 */
#include "support/ScriptedDialogs.h"

MsgResult ScriptedDialogs::messageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                                      MsgButtons buttons)
{
    shown.push_back(ShownBox{text, caption, icon, buttons});
    if (!answers_.empty()) {
        const MsgResult r = answers_.front();
        answers_.pop_front();
        return r;
    }
    return (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) ? MsgResult::Yes : MsgResult::Ok;
}

MsgResult ScriptedDialogs::messageBoxWithButtons(const std::string& text, const std::string& caption, MsgIcon icon,
                                                 MsgButtons buttons, const ButtonTexts& texts)
{
    const MsgResult answer = messageBox(text, caption, icon, buttons);
    // `messageBox` has just appended the entry, so `back()` is this box; the texts can only be
    // added after that call.
    shown.back().buttonTexts = texts;
    return answer;
}

bool ScriptedDialogs::chooseFont(FieldFont& font, const std::string&)
{
    fontDialogsShown.push_back(font);
    if (fonts.empty())
        return false;
    // Copied before the pop, which destroys the front element. A scripted nullopt is used up too
    // and leaves `font` untouched.
    const std::optional<FieldFont> answer = fonts.front();
    fonts.pop_front();
    if (!answer)
        return false;
    font = *answer;
    return true;
}

std::vector<std::string> ScriptedDialogs::shownTexts() const
{
    std::vector<std::string> texts;
    for (const ShownBox& b : shown)
        texts.push_back(b.text);
    return texts;
}
