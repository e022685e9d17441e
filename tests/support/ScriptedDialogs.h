#pragma once
// A Dialogs port that answers from a script and remembers every box it was shown.

#include "ports/Dialogs.h"

#include <deque>
#include <string>
#include <vector>

struct ShownBox {
    std::string text;
    std::string caption;
    MsgIcon icon;
    MsgButtons buttons;
};

class ScriptedDialogs : public Dialogs {
public:
    // Answers in this order; when the script runs out, the first button's answer (Ok or Yes).
    explicit ScriptedDialogs(std::deque<MsgResult> answers = {}) : answers_(std::move(answers)) {}

    MsgResult messageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                         MsgButtons buttons) override;

    std::vector<ShownBox> shown;

private:
    std::deque<MsgResult> answers_;
};
