#pragma once
// The about box: caption "Info", the program's picture, the maker's texts, OK and a button to the
// maker's home page.

#include <QDialog>

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

signals:
    void homePageRequested();
};
