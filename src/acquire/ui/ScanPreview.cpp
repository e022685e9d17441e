/*
 * Paints the picture given to setImage() from the widget's top-left corner, fitted anew to the
 * current widget size at each paint, so a resize needs no handling of its own. Only the pointer is
 * kept.
 */
#include "acquire/ui/ScanPreview.h"

#include "platform/QtDeviceContext.h"
#include "raster/DrawBitmap.h"
#include "raster/ImageFit.h"

#include <QPainter>
#include <QPalette>

ScanPreview::ScanPreview(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs)
{
    // The work-space grey of the application behind the picture.
    setBackgroundRole(QPalette::Dark);
    // The role alone only picks a colour; this makes Qt fill the box before paintEvent(), also
    // where no picture is drawn.
    setAutoFillBackground(true);
}

void ScanPreview::setImage(const Bitmap* image)
{
    image_ = image;
    update();
}

void ScanPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPreview(painter);
}

void ScanPreview::paintPreview(QPainter& painter)
{
    if (!image_ || !image_->hasPixels())
        return;
    const int32_t imageWidth = bitmapWidth(*image_);
    const int32_t imageHeight = bitmapHeight(*image_);
    const ImageFit drawn = fitImage(width(), height(), imageWidth, imageHeight);
    if (drawn.empty())
        return;
    QtDeviceContext dc(painter, DeviceTechnology::RasterDisplay);
    drawBitmap(dc, {0, 0, drawn.drawnWidth, drawn.drawnHeight}, *image_, wholePicture(*image_), {true}, dialogs_);
}
