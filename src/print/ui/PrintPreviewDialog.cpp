/*
 * Shows a composed page image in a modal-capable dialog that sizes itself to the page. setPrint
 * limits the requested zoom to what the screen can hold and resizes window and page widget; from
 * then on shownSize is the one source for the displayed size, used by painting and by the enlarge
 * box. Callers set the page before opening the dialog and clear it after closing.
 */
#include "print/ui/PrintPreviewDialog.h"

#include "platform/QtText.h"
#include "print/PrintTexts.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {
// The height of the panel with the OK button and "Vergrößern".
constexpr int kBottomPanel = 41;
// What a window frame and title bar take on the screen, about.
const QSize kWindowFrame(16, 48);

// A widget without drawing code of its own: the callback given at construction paints it, here
// paintPage.
class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(std::function<void(QWidget*)> paint) : paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override { paint_(this); }

private:
    std::function<void(QWidget*)> paint_;
};
} // namespace

PrintPreviewDialog::PrintPreviewDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrevForm"));
    setWindowTitle(qs(PrintTexts::kPreviewCaption));
    resize(442, 380);

    pageView = new PaintedWidget([this](QWidget* box) { paintPage(box); });
    pageView->setObjectName(QStringLiteral("PaintBox1"));
    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("ScrollBox1"));
    scrollArea->setWidget(pageView);
    // Keeps the scroll area from resizing the page widget, whose size must match shownSize() for
    // the scroll bars to cover the whole page.
    scrollArea->setWidgetResizable(false);

    auto* bottom = new QWidget;
    bottom->setFixedHeight(kBottomPanel);
    okButton = new QPushButton(qs(PrintTexts::kPreviewOk));
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    okButton->setDefault(true);
    enlargeCheckBox = new QCheckBox(qs(PrintTexts::kEnlarge));
    enlargeCheckBox->setObjectName(QStringLiteral("EveryPixelCheck"));
    auto* row = new QHBoxLayout(bottom);
    row->addWidget(okButton);
    row->addWidget(enlargeCheckBox);
    row->addStretch(1);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(enlargeCheckBox, &QCheckBox::toggled, this, [this] { enlargeToggled(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scrollArea, 1);
    layout->addWidget(bottom);
}

void PrintPreviewDialog::setPrint(const QImage& page, double zoom)
{
    print_ = page;
    // A zoom of zero or less counts as 1.0, one screen pixel per page pixel.
    zoom_ = zoom > 0 ? zoom : 1.0;
    if (!page.isNull()) {
        // True size where the screen has room for it, else the whole page as large as it fits.
        const QSize room = roomOnScreen() - chrome();
        // A 1240 x 1754 page at zoom 0.64 needs about 793 x 1122. In a room of 1900 x 877 the
        // height allows only 877 / 1754 = 0.5, so it shows as 620 x 877.
        zoom_ = std::min({zoom_, static_cast<double>(room.width()) / page.width(),
                          static_cast<double>(room.height()) / page.height()});
        zoom_ = std::max(zoom_, 0.05);
        const QSize pageShown(static_cast<int>(page.width() * zoom_), static_cast<int>(page.height() * zoom_));
        // The window never gets smaller than its initial size, even for a tiny page.
        resize((pageShown + chrome()).expandedTo(QSize(442, 380)));
    }
    pageView->resize(shownSize());
}

QSize PrintPreviewDialog::chrome() const
{
    // The frame counts on both sides: a frame width of 1 gives 2 across and 2 + 41 = 43 down.
    const int frame = 2 * scrollArea->frameWidth();
    return QSize(frame, frame + kBottomPanel);
}

QSize PrintPreviewDialog::roomOnScreen() const
{
    // The parent's screen counts, as the dialog opens over it; the primary screen serves a dialog
    // without a parent.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(1024, 768);
    return screen->availableGeometry().size() - kWindowFrame;
}

void PrintPreviewDialog::clearPrint()
{
    print_ = QImage();
    pageView->resize(0, 0);
}

QSize PrintPreviewDialog::shownSize() const
{
    // The box keeps its state from one page to the next, so a new page may open enlarged, with
    // scroll bars.
    if (enlargeCheckBox->isChecked())
        return print_.size();
    return QSize(static_cast<int>(print_.width() * zoom_), static_cast<int>(print_.height() * zoom_));
}

void PrintPreviewDialog::paintPage(QWidget* box)
{
    if (print_.isNull())
        return;
    if (box->size() != shownSize())
        box->resize(shownSize());
    QPainter p(box);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(QPoint(0, 0), shownSize()), print_);
}

void PrintPreviewDialog::enlargeToggled()
{
    // The new size updates the scroll range, and the repaint draws the page at the new scale.
    pageView->resize(shownSize());
    pageView->update();
}
