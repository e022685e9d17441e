/*
 * Translates Qt's mouse, key and paint events into calls on FieldCanvas, which knows whether a
 * drag is running. Presses and moves note the pointer's global place, and a move during a drag
 * starts a 30 ms timer. Each tick hands that place to the canvas again, so scrolling goes on while
 * the mouse is held still. A release, the loss of focus or a tick without a drag stops the timer.
 */
#include "fields/ui/FieldCanvasBox.h"

#include "fields/FieldCanvas.h"
#include "platform/QtDeviceContext.h"
#include "platform/QtRect.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

CanvasButton canvasButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return CanvasButton::Left;
    case Qt::RightButton:
        return CanvasButton::Right;
    default:
        // Buttons other than left and right, side buttons included, are passed on as Middle.
        return CanvasButton::Middle;
    }
}

} // namespace

FieldCanvasBox::FieldCanvasBox(FieldCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas)
{
    setObjectName(QStringLiteral("PaintBox1"));
    // Qt does not erase the background before painting, so paintCanvas() has to cover the whole
    // area it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends moves only while a button is held, and the canvas would not hear
    // of a hovering pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::CrossCursor);
    scrollTimer_.setInterval(30);
    connect(&scrollTimer_, &QTimer::timeout, this, &FieldCanvasBox::autoScroll);
}

void FieldCanvasBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QtDeviceContext dc(painter, DeviceTechnology::RasterDisplay);
    canvas_.paintCanvas(dc, fromQRect(event->rect()));
}

void FieldCanvasBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    lastGlobal_ = event->globalPosition().toPoint();
    canvas_.mousePressed(canvasButton(event->button()), p.x(), p.y());
}

void FieldCanvasBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    lastGlobal_ = event->globalPosition().toPoint();
    canvas_.mouseMoved(p.x(), p.y());
    if (canvas_.dragging() && !scrollTimer_.isActive())
        scrollTimer_.start();
}

void FieldCanvasBox::mouseReleaseEvent(QMouseEvent* event)
{
    scrollTimer_.stop();
    const QPoint p = event->position().toPoint();
    canvas_.mouseReleased(canvasButton(event->button()), p.x(), p.y());
}

void FieldCanvasBox::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    bool used = false;
    switch (event->key()) {
    case Qt::Key_Left:
        used = canvas_.keyPress(CanvasKey::Left, shift);
        break;
    case Qt::Key_Right:
        used = canvas_.keyPress(CanvasKey::Right, shift);
        break;
    case Qt::Key_Up:
        used = canvas_.keyPress(CanvasKey::Up, shift);
        break;
    case Qt::Key_Down:
        used = canvas_.keyPress(CanvasKey::Down, shift);
        break;
    case Qt::Key_Delete:
        used = canvas_.keyPress(CanvasKey::Delete, shift);
        break;
    case Qt::Key_Escape:
        used = canvas_.keyPress(CanvasKey::Escape, shift);
        break;
    default:
        break;
    }
    // The base class ignores a key the canvas had no use for, so that it can travel on to the
    // parent widget.
    if (used)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void FieldCanvasBox::focusOutEvent(QFocusEvent* event)
{
    // A window that comes up during a drag takes the release with it: the drag is called off and
    // the field restored, as with Escape.
    if (canvas_.dragging()) {
        scrollTimer_.stop();
        canvas_.keyPress(CanvasKey::Escape, false);
    }
    QWidget::focusOutEvent(event);
}

void FieldCanvasBox::autoScroll()
{
    if (!canvas_.dragging() || !viewport_) {
        scrollTimer_.stop();
        return;
    }
    // Mapped anew at each tick, because the canvas moves under a resting pointer while it scrolls.
    // An x of -12 means 12 pixels left of the visible area.
    const QPoint p = viewport_->mapFromGlobal(lastGlobal_);
    canvas_.dragAutoScroll(p.x(), p.y(), viewport_->width(), viewport_->height());
}
