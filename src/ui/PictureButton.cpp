/*
 * Draws both faces once in the constructor and afterwards only chooses between them. Mouse events
 * feed state_, whose pressedShown picks the pixmap to paint and whose mouseUp decides whether
 * clicked is emitted. The keyboard emits clicked directly, without a pressed picture.
 */
#include "ui/PictureButton.h"

#include "ui/Pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const QString& caption, QSize size, QColor base, QWidget* parent)
    : QWidget(parent),
      normal_(Pictures::buttonFace(caption, size, false, base)),
      pressed_(Pictures::buttonFace(caption, size, true, base))
{
    setFixedSize(size);
    // The state gets the same size as the widget, since it is later given positions in widget
    // coordinates.
    state_.setSize(size.width(), size.height());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(caption);
}

void PictureButton::release()
{
    state_.release();
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, state_.pressedShown() ? pressed_ : normal_);
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A one-pixel pen draws the right and bottom edge one pixel further out, so -4 there
        // matches 3 at the left and top.
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    state_.mouseDown();
    update();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool before = state_.pressedShown();
    const QPoint pos = event->position().toPoint();
    state_.mouseMove(pos.x(), pos.y());
    // Repaints only when the pointer crosses the edge, not on each move.
    if (before != state_.pressedShown())
        update();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const bool click = state_.mouseUp(pos.x(), pos.y());
    update();
    if (click)
        emit clicked();
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}
