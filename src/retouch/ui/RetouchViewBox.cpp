#include "retouch/ui/RetouchViewBox.h"

#include "platform/QtDeviceContext.h"
#include "retouch/RetouchView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

RetouchViewBox::RetouchViewBox(RetouchView& view, QWidget* parent) : QWidget(parent), view_(view)
{
    setObjectName(QStringLiteral("RetuschPaint"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void RetouchViewBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QtDeviceContext dc(painter, DeviceTechnology::RasterDisplay);
    const QRect r = event->rect();
    view_.paint(dc, Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}

void RetouchViewBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    view_.mousePressed(p.x(), p.y());
}

void RetouchViewBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    view_.mouseMoved(p.x(), p.y());
}

void RetouchViewBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    view_.mouseReleased(p.x(), p.y());
}
