/*
 * Shows modal message boxes and the font dialog, and translates between the program's own types
 * and Qt's. The plain message box forwards to the one with button texts, passing none, so both
 * share one path: icon, buttons, default captions, the caller's captions, then the result. The
 * font dialog changes the caller's font only when it is accepted.
 */
#include "platform/widgets/QtDialogs.h"

#include "platform/QtFont.h"
#include "platform/QtText.h"

#include <QAbstractButton>
#include <QFontDialog>
#include <QMessageBox>

MsgResult QtDialogs::messageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                                MsgButtons buttons)
{
    return messageBoxWithButtons(text, caption, icon, buttons, {});
}

MsgResult QtDialogs::messageBoxWithButtons(const std::string& text, const std::string& caption, MsgIcon icon,
                                           MsgButtons buttons, const ButtonTexts& texts)
{
    QMessageBox box(parent_);
    box.setText(qs(text));
    box.setWindowTitle(caption.empty() ? qs(kApplicationTitle) : qs(caption));
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    // The buttons must be set before any caption, because box.button() finds only buttons already
    // in the box and returns null for the others.
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The program's own button texts, in the language chosen at start.
    if (auto* b = box.button(QMessageBox::Yes)) b->setText(qs(FW_TEXT("QtDialogs", "&Ja")));
    if (auto* b = box.button(QMessageBox::No)) b->setText(qs(FW_TEXT("QtDialogs", "&Nein")));
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText(qs(FW_TEXT("QtDialogs", "Abbrechen")));
    if (auto* b = box.button(QMessageBox::Ok)) b->setText(qs(FW_TEXT("QtDialogs", "OK")));
    // Runs after the default captions so that the caller's text wins. An empty text keeps the
    // default, and a text for a button the box lacks is ignored.
    const auto name = [&box](QMessageBox::StandardButton which, const std::string& caption) {
        if (auto* b = box.button(which); b && !caption.empty())
            b->setText(qs(caption));
    };
    name(QMessageBox::Yes, texts.yes);
    name(QMessageBox::No, texts.no);
    name(QMessageBox::Cancel, texts.cancel);
    name(QMessageBox::Ok, texts.ok);

    switch (box.exec()) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    // Covers the Cancel button and any other result. Closing a box that has only OK counts as OK
    // in Qt, so it does not end here.
    default: return MsgResult::Cancel;
    }
}

bool QtDialogs::chooseFont(FieldFont& font, const std::string& caption)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, toQFont(font), parent_, qs(caption));
    // On cancel the font Qt returns is dropped and the caller's font stays as it was.
    if (!ok)
        return false;
    font = fieldFontFrom(chosen, font);
    return true;
}
