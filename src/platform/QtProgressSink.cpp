#include "platform/QtProgressSink.h"

#include "platform/AppEvents.h"

#include <QCoreApplication>

void QtProgressSink::SetProStatus(int pro)
{
    if (!target_)
        return;
    ProgressEvent event(pro);
    QCoreApplication::sendEvent(target_, &event);
}
