/*
 * Shows one page image in a scrollable dialog with an OK button and a box for enlarging. setPrint
 * stores the image with a zoom that fits the screen, shownSize turns the two into the size of the
 * painted widget, and paintPage draws the image scaled to it. setPrint belongs before the dialog
 * is shown; clearPrint lets go of the image afterwards.
 */
#include "print/ui/PreviewFUnit.h"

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

// Passes its paint event to a callback, so the dialog draws the page from its own members.
class PaintBox : public QWidget {
public:
    explicit PaintBox(std::function<void(QWidget*)> paint) : paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override { paint_(this); }

private:
    std::function<void(QWidget*)> paint_;
};
} // namespace

TPrevForm::TPrevForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrevForm"));
    setWindowTitle(qs(PrintTexts::kPreviewCaption));
    resize(442, 380);

    PaintBox1 = new PaintBox([this](QWidget* box) { paintPage(box); });
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidget(PaintBox1);
    // The page widget keeps the size given by resize(); a resizable one would be stretched to the
    // window.
    ScrollBox1->setWidgetResizable(false);

    auto* bottom = new QWidget;
    bottom->setFixedHeight(kBottomPanel);
    BitBtn1 = new QPushButton(QStringLiteral("OK"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    EveryPixelCheck = new QCheckBox(qs(PrintTexts::kEnlarge));
    EveryPixelCheck->setObjectName(QStringLiteral("EveryPixelCheck"));
    auto* row = new QHBoxLayout(bottom);
    row->addWidget(BitBtn1);
    row->addWidget(EveryPixelCheck);
    row->addStretch(1);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(EveryPixelCheck, &QCheckBox::toggled, this, [this] { EveryPixelCheckClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(bottom);
}

void TPrevForm::setPrint(const QImage& page, double zoom)
{
    print_ = page;
    zoom_ = zoom > 0 ? zoom : 1.0;
    // A null page has zero width and height, which the divisions below could not take.
    if (!page.isNull()) {
        // True size where the screen has room for it, else the whole page as large as it fits.
        const QSize room = roomOnScreen() - chrome();
        // The smallest factor wins, so both sides fit: a 1000 x 1500 page at zoom 0.64 in a room
        // of 1200 x 900 gets min(0.64, 1.2, 0.6) = 0.6 and shows as 600 x 900.
        zoom_ = std::min({zoom_, static_cast<double>(room.width()) / page.width(),
                          static_cast<double>(room.height()) / page.height()});
        // On a very small screen the room can shrink to nothing or below zero; the floor keeps the
        // zoom positive.
        zoom_ = std::max(zoom_, 0.05);
        const QSize pageShown(static_cast<int>(page.width() * zoom_), static_cast<int>(page.height() * zoom_));
        resize((pageShown + chrome()).expandedTo(QSize(442, 380)));
    }
    PaintBox1->resize(shownSize());
}

QSize TPrevForm::chrome() const
{
    // The layout has no margins or spacing, so the scroll area's frame and the bottom panel are
    // all there is around the page.
    const int frame = 2 * ScrollBox1->frameWidth();
    return QSize(frame, frame + kBottomPanel);
}

QSize TPrevForm::roomOnScreen() const
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(1024, 768);
    return screen->availableGeometry().size() - kWindowFrame;
}

void TPrevForm::clearPrint()
{
    print_ = QImage();
    PaintBox1->resize(0, 0);
}

QSize TPrevForm::shownSize() const
{
    if (EveryPixelCheck->isChecked())
        return print_.size();
    return QSize(static_cast<int>(print_.width() * zoom_), static_cast<int>(print_.height() * zoom_));
}

void TPrevForm::paintPage(QWidget* box)
{
    if (print_.isNull())
        return;
    // Comparing first avoids a resize on every paint.
    if (box->size() != shownSize())
        box->resize(shownSize());
    QPainter p(box);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(QPoint(0, 0), shownSize()), print_);
}

void TPrevForm::EveryPixelCheckClick()
{
    PaintBox1->resize(shownSize());
    PaintBox1->update();
}
