#pragma once
// The bar below the tabs: the link to the maker's home page on the left; "Info", "Hilfe" and "Ende"
// as large picture buttons on the right. The window connects the clicks to its commands.

#include <QWidget>

class PictureButton;
class QToolButton;

class BottomBar : public QWidget {
    Q_OBJECT
public:
    explicit BottomBar(QWidget* parent = nullptr);

    QToolButton* homePageButton = nullptr;
    PictureButton* aboutButton = nullptr;
    PictureButton* helpButton = nullptr;
    PictureButton* quitButton = nullptr;
};
