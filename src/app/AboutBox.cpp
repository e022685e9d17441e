/*
 * Puts the program's picture beside its text, with the buttons below. OK closes the box, whereas
 * the home page button only emits homePageRequested(), leaving the opening of the page to the
 * receiver.
 */
#include "app/AboutBox.h"

#include "ui/Pictures.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(qs(ShellTexts::kAboutCaption));
    setObjectName(QStringLiteral("AboutBox"));

    auto* picture = new QLabel;
    picture->setPixmap(Pictures::appPicture(96));
    auto* text = new QLabel(QStringLiteral("<h2>Feldwerk 4.5</h2>") + qs(ShellTexts::kAboutText) +
                            QStringLiteral("<p>© Tessmar</p>"));
    text->setWordWrap(true);
    text->setMinimumWidth(280);

    auto* row = new QHBoxLayout;
    // Keeps the picture level with the heading when the wrapped text grows higher than it.
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addWidget(text, 1);

    auto* buttons = new QDialogButtonBox;
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    // A button with the action role neither accepts nor rejects, so the box stays open after a
    // click.
    auto* home = buttons->addButton(qs(ShellTexts::kHomePage), QDialogButtonBox::ActionRole);
    home->setObjectName(QStringLiteral("HomePageButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(home, &QPushButton::clicked, this, &AboutBox::homePageRequested);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
