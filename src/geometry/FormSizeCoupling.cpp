/*
 * Keeps the paper's width and height in step with the picture's proportions and converts between
 * these sizes and a document's reference points. An edit comes in through `widthEdited` or
 * `heightEdited`, is limited and stored, and the other size is derived and shown through its
 * callback. `updatingEdits` is shared by all of these steps and stops the shown value from
 * starting a new round. `showFormSize` reads a document into the page, `applyFormSize` writes the
 * page into a document.
 */
#include "geometry/FormSizeCoupling.h"

#include "document/FormDocument.h"

#include <algorithm>
#include <cmath>

namespace {

double limitMm(double mm)
{
    // Tested before the clamp, which cannot order a NaN. An infinite value therefore becomes 0
    // too, not the upper limit.
    if (!std::isfinite(mm))
        return FormSizeCoupling::kMinMm;
    return std::clamp(mm, FormSizeCoupling::kMinMm, FormSizeCoupling::kMaxMm);
}

// The millimetres of `pixels` pixels along an axis whose reference points lie `between` pixels
// apart at `mm` millimetres: exactly `mm` when the points span the whole picture.
double axisMm(int64_t pixels, int64_t between, double mm)
{
    // Returned untouched, because multiplying and dividing could change the last digits and an
    // unchanged form would then get a slightly different size.
    if (pixels == between)
        return mm;
    // Points 1000 pixels apart at 100 mm make a picture of 2000 pixels 200 mm wide.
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
    // Without this the shown, possibly rounded value of an edit would overwrite the exact one
    // stored here.
    if (updatingEdits)
        return;
    width_ = limitMm(mm);
    heightFollowsWidth(imageWidth, imageHeight);
}

void FormSizeCoupling::heightEdited(double mm, int32_t imageWidth, int32_t imageHeight)
{
    if (updatingEdits)
        return;
    height_ = limitMm(mm);
    widthFollowsHeight(imageWidth, imageHeight);
}

void FormSizeCoupling::keepAspectClicked(bool checked, int32_t imageWidth, int32_t imageHeight)
{
    keepAspect_ = checked;
    // After unticking this call returns at once, and both sizes stay as they are.
    heightFollowsWidth(imageWidth, imageHeight);
}

void FormSizeCoupling::heightFollowsWidth(int32_t imageWidth, int32_t imageHeight)
{
    if (!keepAspect_ || updatingEdits || imageWidth <= 0 || imageHeight <= 0)
        return;
    updatingEdits = true;
    // A picture of 1000 x 1400 pixels at 210 mm width gives 294 mm. A result beyond `kMaxMm` is
    // cut, and the proportions are then no longer exact.
    height_ = limitMm(static_cast<double>(imageHeight) * width_ / imageWidth);
    if (showHeight)
        showHeight(height_);
    updatingEdits = false;
}

void FormSizeCoupling::widthFollowsHeight(int32_t imageWidth, int32_t imageHeight)
{
    if (!keepAspect_ || updatingEdits || imageWidth <= 0 || imageHeight <= 0)
        return;
    updatingEdits = true;
    width_ = limitMm(static_cast<double>(imageWidth) * height_ / imageHeight);
    if (showWidth)
        showWidth(width_);
    updatingEdits = false;
}

void FormSizeCoupling::showFormSize(const FormDocument& doc)
{
    const int32_t imageWidth = bitmapWidth(doc.image);
    const int32_t imageHeight = bitmapHeight(doc.image);
    const std::optional<PictureSizeMm> size = pictureSizeMm(ReferenceGeometry::of(doc), imageWidth, imageHeight);
    // The stored width survives here, and without a picture the height does as well.
    if (!size) {
        heightFollowsWidth(imageWidth, imageHeight);
        return;
    }
    width_ = limitMm(size->width);
    height_ = limitMm(size->height);
    // Both edits show the form's values; their echoes are the program's own.
    updatingEdits = true;
    if (showWidth)
        showWidth(width_);
    if (showHeight)
        showHeight(height_);
    updatingEdits = false;
}

void FormSizeCoupling::restore(double width, double height, bool keepAspect)
{
    // The callbacks are not run, so the caller has to bring the edits up to date itself.
    width_ = limitMm(width);
    height_ = limitMm(height);
    keepAspect_ = keepAspect;
}

void FormSizeCoupling::applyFormSize(FormDocument& doc) const
{
    doc.point1LeftMm = 0.0;
    doc.point1TopMm = 0.0;
    // A size of 0 mm would give both points the same distance, which the geometry check refuses.
    doc.point2LeftMm = width_;
    doc.point2TopMm = height_;
    doc.point1 = Point{0, 0};
    doc.point2 = Point{bitmapWidth(doc.image), bitmapHeight(doc.image)};
}
