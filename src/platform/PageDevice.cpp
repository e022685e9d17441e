/*
 * Backs a device context with an 8 by 8 white image that states the resolution asked for.
 */
#include "platform/PageDevice.h"

#include <cmath>

namespace {
int dotsPerMeter(int dpi) { return static_cast<int>(std::lround(dpi / 0.0254)); }
} // namespace

PageDevice::PageDevice(int dpiX, int dpiY) : image_(8, 8, QImage::Format_RGB32)
{
    image_.setDotsPerMeterX(dotsPerMeter(dpiX > 0 ? dpiX : kDefaultDpi));
    image_.setDotsPerMeterY(dotsPerMeter(dpiY > 0 ? dpiY : kDefaultDpi));
    image_.fill(Qt::white);
    painter_.begin(&image_);
    dc_ = std::make_unique<QtDeviceContext>(painter_, DeviceTechnology::RasterPrinter);
}

PageDevice::~PageDevice()
{
    // dc_ was built on painter_, so it goes before painting ends.
    dc_.reset();
    painter_.end();
}
