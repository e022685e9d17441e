#pragma once
// How the core asks the user something or tells them something: a modal message box. The platform
// shows a real box; tests answer from a script.

#include "ports/FieldFont.h"

#include <string>

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

// The caption of boxes that bring none of their own.
inline constexpr const char* kApplicationTitle = "Feldwerk 4.5";

// Texts that replace the standard captions of a box's buttons ("&Ja", "&Nein", "Abbrechen", "OK"),
// so that each says what it does; an empty text keeps the standard one.
struct ButtonTexts {
    std::string yes;
    std::string no;
    std::string cancel;
    std::string ok;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An empty caption shows the application title.
    virtual MsgResult messageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                                 MsgButtons buttons) = 0;
    // The same box with buttons that say what they do. A port that cannot name its buttons shows the
    // standard ones.
    virtual MsgResult messageBoxWithButtons(const std::string& text, const std::string& caption, MsgIcon icon,
                                            MsgButtons buttons, const ButtonTexts& texts)
    {
        (void)texts;
        return messageBox(text, caption, icon, buttons);
    }
    // The font dialog, starting with `font`. On OK `font` becomes the chosen font (its colour is
    // kept when the dialog offers none) and the answer is true; Cancel leaves it and answers false.
    // A port without a font dialog cancels.
    virtual bool chooseFont(FieldFont& font, const std::string& caption)
    {
        (void)font;
        (void)caption;
        return false;
    }
};
