#pragma once
// The paint box of the retouch view (`viewBox`): forwards the mouse to the core's RetouchView
// and paints what it says.

#include <QWidget>

class RetouchView;

class RetouchViewBox : public QWidget {
    Q_OBJECT
public:
    explicit RetouchViewBox(RetouchView& view, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    RetouchView& view_;
};
