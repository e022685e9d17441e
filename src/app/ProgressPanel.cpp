/*
 * Shows a percentage as a filled bar: showProgress lets StatusProgress choose between a partial
 * and a full repaint, and paintEvent draws from that same state.
 */
#include "app/ProgressPanel.h"

#include "platform/QtRect.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"

#include <QPainter>
#include <QPaintEvent>

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(50);
    setObjectName(QStringLiteral("StatusPanel"));
    setToolTip(qs(ShellTexts::kProgressHint));
}

void ProgressPanel::showProgress(int percent)
{
    // The value has to be stored before repaint, which runs paintEvent at once without waiting for
    // the event loop.
    lastPaint_ = progress_.showProgress(percent);
    if (lastPaint_ == StatusProgress::Paint::More) {
        // Paint only the filled part over what is shown.
        repaint(toQRect(progress_.filled(Rect{0, 0, width(), height()})));
    } else {
        repaint();
    }
}

void ProgressPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect filled = toQRect(progress_.filled(Rect{0, 0, width(), height()}));
    painter.fillRect(event->rect(), palette().color(QPalette::Button));
    painter.fillRect(filled.intersected(event->rect()), QColor(0, 0, 128));
}
