/*
 * Implements the Dialogs port with modal Qt dialogs, all opened over one parent widget.
 */
#pragma once
// Message boxes over QMessageBox, the font dialog over QFontDialog.

#include "ports/Dialogs.h"

class QWidget;

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    MsgResult messageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                         MsgButtons buttons) override;
    MsgResult messageBoxWithButtons(const std::string& text, const std::string& caption, MsgIcon icon,
                                    MsgButtons buttons, const ButtonTexts& texts) override;
    bool chooseFont(FieldFont& font, const std::string& caption) override;

private:
    // Not owned. It may be null, which gives dialogs without a parent; otherwise it must stay
    // alive as long as dialogs are opened through this object.
    QWidget* parent_;
};
