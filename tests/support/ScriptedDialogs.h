#pragma once
// A Dialogs port that answers from a script and remembers every box it was shown.

#include "ports/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

struct ShownBox {
    std::string text;
    std::string caption;
    MsgIcon icon;
    MsgButtons buttons;
    ButtonTexts buttonTexts = {};   // what the buttons said, where a box named them
};

class ScriptedDialogs : public Dialogs {
public:
    // Answers in this order; when the script runs out, the first button's answer (Ok or Yes).
    explicit ScriptedDialogs(std::deque<MsgResult> answers = {}) : answers_(std::move(answers)) {}

    MsgResult messageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                         MsgButtons buttons) override;
    MsgResult messageBoxWithButtons(const std::string& text, const std::string& caption, MsgIcon icon,
                                    MsgButtons buttons, const ButtonTexts& texts) override;
    // Answers font dialogs from `fonts` in order (nullopt: Cancel); when they run out, Cancel.
    bool chooseFont(FieldFont& font, const std::string& caption) override;

    std::vector<ShownBox> shown;
    // The texts of the boxes shown, in order.
    std::vector<std::string> shownTexts() const;
    std::deque<std::optional<FieldFont>> fonts;
    // The font each font dialog started with.
    std::vector<FieldFont> fontDialogsShown;

private:
    std::deque<MsgResult> answers_;
};
