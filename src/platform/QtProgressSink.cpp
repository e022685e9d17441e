/*
 * Delivers each percentage to the target synchronously, or does nothing once the target is
 * destroyed.
 */
#include "platform/QtProgressSink.h"

#include "platform/AppEvents.h"

#include <QCoreApplication>

void QtProgressSink::showProgress(int percent)
{
    if (!target_)
        return;
    ProgressEvent event(percent);
    QCoreApplication::sendEvent(target_, &event);
}
