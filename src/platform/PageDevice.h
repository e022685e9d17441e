#pragma once
// A page device without paper: a DeviceContext of printer technology at a chosen resolution over a
// small off-screen image. It measures text exactly as a printer of that resolution would (fonts are
// sized in device pixels) when no printer can be asked, and it is where the too-long check measures
// when no printer is installed (600 dots per inch).

#include "platform/QtDeviceContext.h"

#include <QImage>
#include <QPainter>

#include <memory>

class PageDevice {
public:
    static constexpr int kDefaultDpi = 600;

    explicit PageDevice(int dpiX = kDefaultDpi, int dpiY = kDefaultDpi);
    ~PageDevice();
    PageDevice(const PageDevice&) = delete;
    PageDevice& operator=(const PageDevice&) = delete;

    DeviceContext& dc() { return *dc_; }

private:
    QImage image_;
    QPainter painter_;
    std::unique_ptr<QtDeviceContext> dc_;
};
