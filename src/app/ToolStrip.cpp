#include "app/ToolStrip.h"

#include "document/DocumentTexts.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "ui/Pictures.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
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
        button->setToolTip(key.isEmpty() ? hint
                                         : hint + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                                               QLatin1Char(')'));
        button->setIcon(Pictures::toolIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setMinimumWidth(width);
        button->setFixedHeight(25);
        if (!key.isEmpty()) {
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
        }
        row->addWidget(button);
        return button;
    };
    newButton = makeTool(qs(DocumentTexts::kNewCaption), qs(DocumentTexts::kNewHint), Pictures::Tool::New, 121,
                         QKeySequence::New, "NewBtn");
    openButton = makeTool(qs(ShellTexts::kOpenCaption), qs(ShellTexts::kOpenHint), Pictures::Tool::Open, 121,
                          QKeySequence::Open, "SpeedButton1");
    saveButton = makeTool(qs(ShellTexts::kSaveCaption), qs(ShellTexts::kSaveHint), Pictures::Tool::SaveAs, 100,
                          QKeySequence::Save, "SaveBtn");
    saveAsButton = makeTool(qs(ShellTexts::kSaveAsCaption), qs(ShellTexts::kSaveAsHint), Pictures::Tool::SaveAs,
                            121, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "SpeedButton2");
    openOldButton = makeTool(qs(ShellTexts::kOpenOldCaption), qs(ShellTexts::kOpenOldHint),
                             Pictures::Tool::OpenOld, 152, QKeySequence(), "SpeedButton3");
    row->addStretch(1);
}
