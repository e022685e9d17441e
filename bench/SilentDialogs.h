#pragma once
// Message boxes nobody sees, for drawing without a user.

#include "ports/Dialogs.h"

class SilentDialogs : public Dialogs {
public:
    MsgResult messageBox(const std::string&, const std::string&, MsgIcon, MsgButtons) override { return MsgResult::Ok; }
};
