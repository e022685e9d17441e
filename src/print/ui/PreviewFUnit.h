#pragma once
// TPrevForm, "Druckvorschau...": the page the next print would produce, composed at 150 dots per
// inch, shown at the paper's true size or, with "Vergrößern", one page pixel per screen pixel.

#include <QDialog>
#include <QImage>

class QCheckBox;
class QPushButton;
class QScrollArea;
class QWidget;

class TPrevForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrevForm(QWidget* parent = nullptr);

    // The page to show; `zoom` screen pixels per page pixel give the true size.
    void setPrint(const QImage& page, double zoom);
    void clearPrint();
    // The size the page is shown at.
    QSize shownSize() const;

    QCheckBox* EveryPixelCheck = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* PaintBox1 = nullptr;

private:
    void PaintBox1Paint(QWidget* box);
    void EveryPixelCheckClick();

    QImage print_;
    double zoom_ = 1.0;
};
