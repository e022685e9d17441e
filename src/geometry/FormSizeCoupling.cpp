#include "geometry/FormSizeCoupling.h"

#include "document/FormDocument.h"

#include <algorithm>
#include <cmath>

namespace {

double limitMm(double mm)
{
    if (!std::isfinite(mm))
        return FormSizeCoupling::kMinMm;
    return std::clamp(mm, FormSizeCoupling::kMinMm, FormSizeCoupling::kMaxMm);
}

// The millimetres of `pixels` pixels along an axis whose reference points lie `between` pixels
// apart at `mm` millimetres: exactly `mm` when the points span the whole picture.
double axisMm(int64_t pixels, int64_t between, double mm)
{
    if (pixels == between)
        return mm;
    return mm * static_cast<double>(pixels) / static_cast<double>(between);
}

}  // namespace

std::optional<PictureSizeMm> pictureSizeMm(const ReferenceGeometry& g, int32_t imageWidth, int32_t imageHeight)
{
    const OrderedGeometry o(g);
    if (imageWidth <= 0 || imageHeight <= 0 || !o.usable())
        return std::nullopt;
    return PictureSizeMm{axisMm(imageWidth, o.pixelWidth(), o.mmWidth()), axisMm(imageHeight, o.pixelHeight(), o.mmHeight())};
}

void FormSizeCoupling::widthEdited(double mm, int32_t imageWidth, int32_t imageHeight)
{
    if (inautosverh)
        return;
    width_ = limitMm(mm);
    FBreitEdChange(imageWidth, imageHeight);
}

void FormSizeCoupling::heightEdited(double mm, int32_t imageWidth, int32_t imageHeight)
{
    if (inautosverh)
        return;
    height_ = limitMm(mm);
    FHochEdChange(imageWidth, imageHeight);
}

void FormSizeCoupling::AutoSverhCheckClick(bool checked, int32_t imageWidth, int32_t imageHeight)
{
    keepAspect_ = checked;
    FBreitEdChange(imageWidth, imageHeight);
}

void FormSizeCoupling::FBreitEdChange(int32_t imageWidth, int32_t imageHeight)
{
    if (!keepAspect_ || inautosverh || imageWidth <= 0 || imageHeight <= 0)
        return;
    inautosverh = true;
    height_ = limitMm(static_cast<double>(imageHeight) * width_ / imageWidth);
    if (showHeight)
        showHeight(height_);
    inautosverh = false;
}

void FormSizeCoupling::FHochEdChange(int32_t imageWidth, int32_t imageHeight)
{
    if (!keepAspect_ || inautosverh || imageWidth <= 0 || imageHeight <= 0)
        return;
    inautosverh = true;
    width_ = limitMm(static_cast<double>(imageWidth) * height_ / imageHeight);
    if (showWidth)
        showWidth(width_);
    inautosverh = false;
}

void FormSizeCoupling::showFormSize(const FormDocument& doc)
{
    const int32_t imageWidth = DibBreit(doc.di);
    const int32_t imageHeight = DibHoch(doc.di);
    const std::optional<PictureSizeMm> size = pictureSizeMm(ReferenceGeometry::of(doc), imageWidth, imageHeight);
    if (!size) {
        FBreitEdChange(imageWidth, imageHeight);
        return;
    }
    width_ = limitMm(size->width);
    height_ = limitMm(size->height);
    // Both edits show the form's values; their echoes are the program's own.
    inautosverh = true;
    if (showWidth)
        showWidth(width_);
    if (showHeight)
        showHeight(height_);
    inautosverh = false;
}

void FormSizeCoupling::restore(double width, double height, bool keepAspect)
{
    width_ = limitMm(width);
    height_ = limitMm(height);
    keepAspect_ = keepAspect;
}

void FormSizeCoupling::applyFormSize(FormDocument& doc) const
{
    doc.Ax1ED = 0.0;
    doc.AY1ED = 0.0;
    doc.Ax2Ed = width_;
    doc.AY2Ed = height_;
    doc.Point1 = TPoint{0, 0};
    doc.Point2 = TPoint{DibBreit(doc.di), DibHoch(doc.di)};
}
