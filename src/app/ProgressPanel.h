#pragma once
// The progress bar in the status bar: a 50-pixel panel filled in navy blue from the left. It grows
// without erasing what is there and is repainted whole when the value goes down.

#include "shell/StatusProgress.h"

#include <QWidget>

class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    void showProgress(int percent);
    int percent() const { return progress_.percent(); }
    // How the last value was shown (for tests): More or Full.
    StatusProgress::Paint lastPaint() const { return lastPaint_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusProgress progress_;
    StatusProgress::Paint lastPaint_ = StatusProgress::Paint::Full;
};
