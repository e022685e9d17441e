#pragma once
// The bar below the tabs: the link to the maker's home page on the left; "Info", "Hilfe" and "Ende"
// as large picture buttons on the right. Beside the link, "Sprache" chooses the program's language
// ("Wie das System", "Deutsch", "English"). The window connects the clicks to its commands.

#include <QWidget>

class PictureButton;
class QAction;
class QToolButton;

class BottomBar : public QWidget {
    Q_OBJECT
public:
    explicit BottomBar(QWidget* parent = nullptr);

    QToolButton* homePageButton = nullptr;
    QToolButton* languageButton = nullptr;
    // The choices of the language menu, one checked: the system's, German, English.
    QAction* systemLanguageChoice = nullptr;
    QAction* germanChoice = nullptr;
    QAction* englishChoice = nullptr;
    PictureButton* aboutButton = nullptr;
    PictureButton* helpButton = nullptr;
    PictureButton* quitButton = nullptr;

    // Checks the choice of the language setting `setting` ("" the system's, "de", "en"; anything
    // else the system's), without saying it was chosen.
    void showLanguageSetting(const QString& setting);

signals:
    // The user chose the language setting `setting` ("", "de" or "en").
    void languageChosen(const QString& setting);
};
