#pragma once
// The field canvas (`canvasBox`): forwards the mouse and the keys to the core's FieldCanvas and
// paints what it says. While a drag leaves the visible area, a timer keeps scrolling toward the
// pointer.

#include <QTimer>
#include <QWidget>

class FieldCanvas;

class FieldCanvasBox : public QWidget {
    Q_OBJECT
public:
    // `viewport` is the visible area of the scroll box the canvas lies in.
    FieldCanvasBox(FieldCanvas& canvas, QWidget* parent = nullptr);
    void setViewport(QWidget* viewport) { viewport_ = viewport; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void autoScroll();

    FieldCanvas& canvas_;
    QWidget* viewport_ = nullptr;
    QTimer scrollTimer_;
    QPoint lastGlobal_;
};
