#pragma once
// The "Easy Modus" page: the paper form's width and height in millimetres, optionally kept in the
// image's aspect ratio, and "&Übernehmen", which turns them into the two reference points on the
// image's top-left and bottom-right corners.
//
// The two sizes live here, unrounded; the two edits of the page only show them. When one size
// follows the other, `updatingEdits` is true and the page's edit is set through `showWidth` /
// `showHeight`; the edit's change coming back during that time is the program's own and ignored.

#include "geometry/ReferenceGeometry.h"

#include <cstdint>
#include <functional>
#include <optional>

class FormDocument;

// The paper in millimetres that a form's reference geometry gives the whole picture: its width
// and height in pixels times the millimetres per pixel the two points set. Nothing without a
// usable geometry or without a picture.
struct PictureSizeMm {
    double width = 0.0;
    double height = 0.0;
};
std::optional<PictureSizeMm> pictureSizeMm(const ReferenceGeometry& g, int32_t imageWidth, int32_t imageHeight);

class FormSizeCoupling {
public:
    static constexpr double kMinMm = 0.0;
    static constexpr double kMaxMm = 9999.0;

    double width() const { return width_; }
    double height() const { return height_; }
    bool keepAspect() const { return keepAspect_; }

    // The user changed the width or height edit (`heightFollowsWidth`, `widthFollowsHeight`): take the value
    // and let the other size follow. Ignored while the program itself updates an edit.
    void widthEdited(double mm, int32_t imageWidth, int32_t imageHeight);
    void heightEdited(double mm, int32_t imageWidth, int32_t imageHeight);
    // "Seitenverhältnis automatisch beibehalten" clicked: ticking recomputes the height at once.
    void keepAspectClicked(bool checked, int32_t imageWidth, int32_t imageHeight);

    // Width-to-height coupling: with the aspect kept, height := H × width / W (not rounded). Also
    // run after the image was replaced or resized.
    void heightFollowsWidth(int32_t imageWidth, int32_t imageHeight);
    // Height-to-width coupling: width := W × height / H.
    void widthFollowsHeight(int32_t imageWidth, int32_t imageHeight);

    // What the page shows for the open document, after a form was opened, a new picture came in
    // or "Neu": the size its geometry gives the whole picture, so that "&Übernehmen" leaves the
    // form as it is; without a usable geometry (a new form) the width shown so far, with the
    // height following the picture's proportions when the aspect is kept.
    void showFormSize(const FormDocument& doc);

    // The settings kept between runs, taken back as they were stored (no coupling).
    void restore(double width, double height, bool keepAspect);

    // "&Übernehmen": point 1 at (0, 0) and 0/0 mm, point 2 at (W, H), the image's full size, and
    // width/height mm. The caller then shows the "Formularfelder" tab.
    void applyFormSize(FormDocument& doc) const;

    bool updatingEdits = false;
    std::function<void(double)> showWidth;    // set the width edit to this value
    std::function<void(double)> showHeight;   // set the height edit to this value

private:
    double width_ = 210.0;
    double height_ = 297.0;
    bool keepAspect_ = true;
};
