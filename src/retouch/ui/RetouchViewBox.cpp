/*
 * Passes Qt's paint and mouse events on to the referenced RetouchView, which has to outlive the
 * widget, as plain coordinates and a device context.
 */
#include "retouch/ui/RetouchViewBox.h"

#include "platform/QtDeviceContext.h"
#include "platform/QtRect.h"
#include "retouch/RetouchView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

RetouchViewBox::RetouchViewBox(RetouchView& view, QWidget* parent) : QWidget(parent), view_(view)
{
    setObjectName(QStringLiteral("RetuschPaint"));
    // Qt does not erase the background first, so view_.paint has to cover the whole exposed
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

void RetouchViewBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QtDeviceContext dc(painter, DeviceTechnology::RasterDisplay);
    view_.paint(dc, fromQRect(event->rect()));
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
