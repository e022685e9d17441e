/*
 * Builds the bar at the foot of the window: the home page button, the language menu and a panel
 * with three picture buttons. Only the language choices are connected here; they emit
 * languageChosen() with the text of the setting and change nothing else. showLanguageSetting()
 * goes the other way and ticks the choice that matches a given setting.
 */
#include "app/BottomBar.h"

#include "platform/ProgramLanguage.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "ui/PictureButton.h"
#include "ui/Pictures.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

BottomBar::BottomBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BottomBar"));
    // The margins of 6 above and below leave 33 of the 45, exactly the height of the tool buttons
    // and of the panel.
    setFixedHeight(45);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 6, 0, 6);

    homePageButton = new QToolButton;
    homePageButton->setObjectName(QStringLiteral("wwwBtn"));
    homePageButton->setText(qs(ShellTexts::kHomePage));
    homePageButton->setToolTip(qs(ShellTexts::kHomePageHint));
    homePageButton->setIcon(QIcon(Pictures::globe(24)));
    homePageButton->setIconSize(QSize(24, 24));
    homePageButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    homePageButton->setAutoRaise(true);
    homePageButton->setMinimumWidth(137);
    homePageButton->setFixedHeight(33);
    homePageButton->setCursor(Qt::PointingHandCursor);
    row->addWidget(homePageButton);

    languageButton = new QToolButton;
    languageButton->setObjectName(QStringLiteral("LanguageBtn"));
    languageButton->setText(qs(ShellTexts::kLanguageMenu));
    languageButton->setToolTip(qs(ShellTexts::kLanguageHint));
    // The button has no action of its own, so a plain click opens the menu at once.
    languageButton->setPopupMode(QToolButton::InstantPopup);
    languageButton->setAutoRaise(true);
    languageButton->setFixedHeight(33);
    auto* languageMenu = new QMenu(languageButton);
    languageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    // An action group is exclusive by default: ticking one choice unticks the others, which
    // showLanguageSetting() relies on too.
    auto* languageChoices = new QActionGroup(languageMenu);
    auto addChoice = [&](const QString& caption, const char* setting) {
        QAction* choice = languageMenu->addAction(caption);
        choice->setCheckable(true);
        choice->setData(QString::fromLatin1(setting));
        languageChoices->addAction(choice);
        // triggered() follows a user's choice but not setChecked(), so ticking an entry from code
        // emits nothing. The handler keeps the pointer, not the text, so `setting` must point to
        // text that lasts as long as the bar.
        connect(choice, &QAction::triggered, this, [this, setting] { emit languageChosen(QString::fromLatin1(setting)); });
        return choice;
    };
    systemLanguageChoice = addChoice(qs(ShellTexts::kLanguageOfSystem), LanguageSetting::kFollowSystem);
    germanChoice = addChoice(qs(ShellTexts::kLanguageGerman), LanguageSetting::kGerman);
    englishChoice = addChoice(qs(ShellTexts::kLanguageEnglish), LanguageSetting::kEnglish);
    // The starting state, so that one entry is ticked even before showLanguageSetting() is called.
    systemLanguageChoice->setChecked(true);
    languageButton->setMenu(languageMenu);
    row->addWidget(languageButton);
    row->addStretch(1);

    // The three picture buttons sit side by side at fixed places of a panel of their own.
    auto* panel = new QWidget;
    panel->setFixedSize(342, 33);
    const QColor base(160, 40, 40);
    aboutButton = new PictureButton(qs(ShellTexts::kAboutCaption), QSize(101, 30), base, panel);
    helpButton = new PictureButton(qs(ShellTexts::kHelpCaption), QSize(101, 30), base, panel);
    quitButton = new PictureButton(qs(ShellTexts::kQuitCaption), QSize(101, 30), base, panel);
    // Each x is the previous one plus the button width of 101 and a gap of 3: 25, 129, 233. The
    // last button ends at 334, inside the panel's 342, so a wider button needs new places and a
    // wider panel.
    const struct {
        PictureButton* button;
        const char* objectName;
        UiText hint;
        int x;
    } buttons[] = {{aboutButton, "ueberbtn", ShellTexts::kAboutHint, 25},
                   {helpButton, "HilfeBtn", ShellTexts::kHelpHint, 129},
                   {quitButton, "EndeBtn", ShellTexts::kQuitHint, 233}};
    for (const auto& placed : buttons) {
        placed.button->setObjectName(QString::fromLatin1(placed.objectName));
        placed.button->setToolTip(qs(placed.hint));
        placed.button->move(placed.x, 1);
    }
    row->addWidget(panel);
}

// Matches the setting against the text stored with the German and English choices. Whatever fits
// neither, an empty or unknown text included, ticks the system's language.
void BottomBar::showLanguageSetting(const QString& setting)
{
    for (QAction* choice : {germanChoice, englishChoice}) {
        if (choice->data().toString() == setting) {
            choice->setChecked(true);
            return;
        }
    }
    systemLanguageChoice->setChecked(true);
}
