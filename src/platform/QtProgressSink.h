#pragma once
// A ProgressSink that sends each value to a window as a progress event and waits until the window
// has shown it.

#include "ports/ProgressSink.h"

#include <QPointer>
#include <QObject>

class QtProgressSink : public ProgressSink {
public:
    explicit QtProgressSink(QObject* target) : target_(target) {}
    void showProgress(int percent) override;

private:
    QPointer<QObject> target_;
};
