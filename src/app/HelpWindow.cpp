/*
 * Builds a top-level window around a text browser, fills it with the built-in help page of the
 * language in use, and closes it by the button or Escape.
 */
#include "app/HelpWindow.h"

#include "platform/ProgramLanguage.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

// With Qt::Window it stands as a window of its own although it has a parent, which still owns and
// deletes it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser)
{
    setWindowTitle(qs(ShellTexts::kHelpWindowTitle));
    setObjectName(QStringLiteral("HelpWindow"));
    resize(720, 640);
    // Links to web addresses go to the desktop's browser instead of replacing the help page.
    browser_->setOpenExternalLinks(true);
    // The help in the language the program speaks.
    browser_->setSource(QUrl(programLanguageInUse() == ProgramLanguage::English
                                 ? QStringLiteral("qrc:/help/feldwerken.html")
                                 : QStringLiteral("qrc:/help/feldwerkger.html")));

    auto* close = new QPushButton(qs(ShellTexts::kCloseCaption));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}
