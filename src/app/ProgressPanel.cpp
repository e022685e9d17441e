#include "app/ProgressPanel.h"

#include "shell/ShellTexts.h"

#include <QPainter>
#include <QPaintEvent>

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(50);
    setObjectName(QStringLiteral("StatusPanel"));
    setToolTip(QString::fromUtf8(ShellTexts::kProgressHint));
}

void ProgressPanel::showProgress(int percent)
{
    lastPaint_ = progress_.showProgress(percent);
    const Rect r{0, 0, width(), height()};
    if (lastPaint_ == StatusProgress::Paint::More) {
        // Paint only the filled part over what is shown.
        const Rect f = progress_.filled(r);
        repaint(QRect(f.left, f.top, f.right - f.left, f.bottom - f.top));
    } else {
        repaint();
    }
}

void ProgressPanel::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const Rect r{0, 0, width(), height()};
    const Rect f = progress_.filled(r);
    const QRect filled(f.left, f.top, f.right - f.left, f.bottom - f.top);
    p.fillRect(event->rect(), palette().color(QPalette::Button));
    p.fillRect(filled.intersected(event->rect()), QColor(0, 0, 128));
}
