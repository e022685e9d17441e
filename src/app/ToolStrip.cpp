/*
 * Builds a row of flat tool buttons with the shortcuts that click them, and keeps the undo and
 * redo buttons in line with the history's labels. The constructor makes the buttons through two
 * local helpers and leaves them in public pointers, without connecting them to commands. Because a
 * shortcut clicks its button instead of calling a command, it does nothing while the button is
 * disabled. showHistoryLabels sets the enabled state and the tip of both history buttons together.
 */
#include "app/ToolStrip.h"

#include "document/DocumentTexts.h"
#include "history/HistoryTexts.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "ui/Pictures.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

ToolStrip::ToolStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolStrip"));
    setFixedHeight(27);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(0);

    auto makeTool = [&](const QString& caption, const QString& hint, Pictures::Tool icon, int width,
                        const QKeySequence& key, const char* objectName) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(objectName));
        button->setText(caption);
        // With a key the tip reads "hint (Ctrl+S)", in the platform's own spelling; without one it
        // is the hint alone.
        button->setToolTip(key.isEmpty() ? hint
                                         : hint + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                                               QLatin1Char(')'));
        button->setIcon(Pictures::toolIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setMinimumWidth(width);
        button->setFixedHeight(25);
        // An empty sequence, as for openOldButton, makes no shortcut. The others belong to the
        // strip but work in the whole window, which is the default context of a QShortcut.
        if (!key.isEmpty()) {
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
        }
        // The button was made without a parent; adding it to the strip's layout makes the strip
        // its owner.
        row->addWidget(button);
        return button;
    };
    newButton = makeTool(qs(DocumentTexts::kNewCaption), qs(DocumentTexts::kNewHint), Pictures::Tool::New, 121,
                         QKeySequence::New, "NewBtn");
    openButton = makeTool(qs(ShellTexts::kOpenCaption), qs(ShellTexts::kOpenHint), Pictures::Tool::Open, 121,
                          QKeySequence::Open, "SpeedButton1");
    saveButton = makeTool(qs(ShellTexts::kSaveCaption), qs(ShellTexts::kSaveHint), Pictures::Tool::SaveAs, 100,
                          QKeySequence::Save, "SaveBtn");
    // This key is fixed, while New, Open and Save above take the platform's standard binding.
    saveAsButton = makeTool(qs(ShellTexts::kSaveAsCaption), qs(ShellTexts::kSaveAsHint), Pictures::Tool::SaveAs,
                            121, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "SpeedButton2");
    openOldButton = makeTool(qs(ShellTexts::kOpenOldCaption), qs(ShellTexts::kOpenOldHint),
                             Pictures::Tool::OpenOld, 152, QKeySequence(), "SpeedButton3");
    row->addSpacing(12);

    // Undo and redo: their shortcuts work on every tab, except inside a text box, which takes back
    // its own typing.
    auto makeHistoryTool = [&](UiText caption, QStyle::StandardPixmap icon, const char* objectName) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(objectName));
        button->setText(qs(caption));
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        button->setFixedSize(27, 25);
        button->setEnabled(false);
        row->addWidget(button);
        return button;
    };
    undoButton = makeHistoryTool(ShellTexts::kUndoCaption, QStyle::SP_ArrowBack, "UndoBtn");
    redoButton = makeHistoryTool(ShellTexts::kRedoCaption, QStyle::SP_ArrowForward, "RedoBtn");
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, undoButton, &QToolButton::click);
    // Both keys redo, but the tip set in showHistoryLabels names only Ctrl+Y.
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        auto* redo = new QShortcut(key, this);
        connect(redo, &QShortcut::activated, redoButton, &QToolButton::click);
    }
    // Needs both buttons to exist already. Empty labels give the state of an empty history:
    // disabled, with the plain caption as tip.
    showHistoryLabels({}, {});
    row->addStretch(1);
}

void ToolStrip::showHistoryLabels(const QString& undoLabel, const QString& redoLabel)
{
    // With the prefix "Rückgängig: " and the label "Zuschneiden" the tip becomes "Rückgängig:
    // Zuschneiden", followed by the key in brackets.
    auto show = [](QToolButton* button, const QString& caption, const QString& prefix, const QString& label,
                   const QString& key) {
        button->setEnabled(!label.isEmpty());
        const QString tip = label.isEmpty() ? caption : prefix + label;
        button->setToolTip(tip + QStringLiteral(" (") + key + QLatin1Char(')'));
    };
    show(undoButton, qs(ShellTexts::kUndoCaption), qs(HistoryTexts::kUndoPrefix), undoLabel,
         QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
    show(redoButton, qs(ShellTexts::kRedoCaption), qs(HistoryTexts::kRedoPrefix), redoLabel,
         QKeySequence(Qt::CTRL | Qt::Key_Y).toString(QKeySequence::NativeText));
}
