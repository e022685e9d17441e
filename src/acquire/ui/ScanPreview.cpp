#include "acquire/ui/ScanPreview.h"

#include "platform/QtDeviceContext.h"
#include "raster/DrawDIB.h"
#include "raster/FitRule.h"

#include <QPainter>
#include <QPalette>

ScanPreview::ScanPreview(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs)
{
    // The work-space grey of the application behind the picture.
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
}

void ScanPreview::setImage(const dib* image)
{
    image_ = image;
    update();
}

void ScanPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PrevPaintBoxPaint(painter);
}

void ScanPreview::PrevPaintBoxPaint(QPainter& painter)
{
    if (!image_ || !image_->hasPixels())
        return;
    const int32_t imageWidth = DibBreit(*image_);
    const int32_t imageHeight = DibHoch(*image_);
    const ImageFit drawn = fitImage(width(), height(), imageWidth, imageHeight);
    if (drawn.empty())
        return;
    QtDeviceContext dc(painter, DeviceTechnology::RasterDisplay);
    DrawDIB(dc, 0, 0, drawn.xx, drawn.yy, *image_, 0, 0, imageWidth, imageHeight, true, RasterOp::SrcCopy, true,
            nullptr, dialogs_);
}
