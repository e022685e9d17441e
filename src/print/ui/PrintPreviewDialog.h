#pragma once
// PrintPreviewDialog, "Druckvorschau...": the page the next print would produce, composed at 150 dots per
// inch, shown at the paper's true size or, with "Vergrößern", one page pixel per screen pixel. The
// window opens large enough to show the whole page; where the screen is too small for the page at
// true size, the page is shown as large as the screen allows.

#include <QDialog>
#include <QImage>

class QCheckBox;
class QPushButton;
class QScrollArea;
class QWidget;

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintPreviewDialog(QWidget* parent = nullptr);

    // The page to show; `zoom` screen pixels per page pixel give the true size. The window takes
    // the size that shows the page.
    void setPrint(const QImage& page, double zoom);
    void clearPrint();
    // The size the page is shown at.
    QSize shownSize() const;

    QCheckBox* enlargeCheckBox = nullptr;
    QPushButton* okButton = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* pageView = nullptr;

private:
    void paintPage(QWidget* box);
    void enlargeToggled();

    // Room for the page and the controls around it.
    QSize chrome() const;
    QSize roomOnScreen() const;

    QImage print_;
    double zoom_ = 1.0;
};
