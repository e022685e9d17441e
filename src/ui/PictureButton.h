#pragma once
// A large button made of two pictures at the same place, a normal and a pressed one. It shows the
// pressed picture while the mouse holds it and the pointer is over it, and clicks when released
// over it.

#include "shell/PictureButtonState.h"

#include <QPixmap>
#include <QWidget>

class PictureButton : public QWidget {
    Q_OBJECT
public:
    PictureButton(const QString& caption, QSize size, QColor base, QWidget* parent = nullptr);

    // Shows the normal picture and forgets the press (the click handlers do this first).
    void release();
    bool pressedShown() const { return state_.pressedShown(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap normal_;
    QPixmap pressed_;
    PictureButtonState state_;
};
