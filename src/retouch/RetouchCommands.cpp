/*
 * Runs the retouch commands on a document's picture. Those that change its geometry take their
 * parameters from the selection, the pixels or a dialog, then pass `adoptOrSay` one function that
 * builds the new image and one that describes the matching `PictureChange`, so pixels and fields
 * move together. Until the new image exists the document is only read, so a refusal, a cancelled
 * dialog or a failed build leaves it as it was. Brightness and contrast work differently: a
 * session previews on the document's own image and is accepted or cancelled at the end. A false
 * result means refused, cancelled or failed.
 */
#include "retouch/RetouchCommands.h"

#include "document/FormDocument.h"
#include "ports/Dialogs.h"
#include "ports/ProgressSink.h"
#include "retouch/BrightnessContrast.h"
#include "retouch/Crop.h"
#include "retouch/FlipsAndTurns.h"
#include "retouch/FreeRotation.h"
#include "retouch/PictureChange.h"
#include "retouch/Resize.h"
#include "retouch/RetouchTexts.h"
#include "retouch/ScanGeometry.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

void showError(Dialogs& dialogs, UiText message)
{
    dialogs.messageBox(message, "", MsgIcon::Error, MsgButtons::Ok);
}

// The image `make` builds becomes the document's, the fields and reference points follow it as
// `changeOf(old image, new image)` says, and fields that would leave it are kept inside and named
// in a message. When the image could not be made (no memory for it or for its working rows), the
// message says so and nothing changes.
template <class Make, class ChangeOf>
bool adoptOrSay(FormDocument& doc, Dialogs& dialogs, Make&& make, ChangeOf&& changeOf, UiText failure,
                bool wholeSelection)
{
    Bitmap image;
    try {
        // Built beside the old image, which `make` still reads, so both are in memory at once.
        image = make();
    } catch (const std::bad_alloc&) {
        // An empty image sends the exception down the same path as a builder that returns no
        // pixels.
        image = Bitmap{};
    }
    if (!image.hasPixels()) {
        showError(dialogs, failure);
        return false;
    }
    // Must come before the adoption: `changeOf` needs the old picture's size, and the next call
    // replaces `doc.image` and moves `image` away.
    const PictureChange change = changeOf(doc.image, image);
    const FollowReport report = adoptChangedPicture(doc, std::move(image), change);
    // Measured after the adoption, so the selection spans the new size. The flips pass false, as
    // their size stays the same.
    if (wholeSelection)
        doc.retouchSelection = Rect{0, 0, bitmapWidth(doc.image), bitmapHeight(doc.image)};
    // Only a warning: the new picture is already in place, so the command still counts as done.
    if (!report.keptInside.empty())
        dialogs.messageBox(RetouchTexts::fieldsKeptInsideMessage(report.keptInside), "", MsgIcon::Warning,
                           MsgButtons::Ok);
    return true;
}

} // namespace

bool cropToSelection(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress)
{
    ProgressReporter report(progress);
    // The clamped rectangle, not the stored selection, goes to both the crop and the field change;
    // otherwise a selection reaching past the edge could shift the fields by a different amount
    // than the pixels.
    const Rect sel = clampToImage(doc.retouchSelection, bitmapWidth(doc.image), bitmapHeight(doc.image));
    if (sel.left == sel.right || sel.top == sel.bottom) {
        report.reset();
        dialogs.messageBox(RetouchTexts::kNoSelection, RetouchTexts::kNoSelectionCaption, MsgIcon::Error,
                           MsgButtons::Ok);
        return false;
    }
    return adoptOrSay(
        doc, dialogs, [&] { return cropImage(doc.image, sel, progress); },
        [&](const Bitmap& old, const Bitmap&) { return PictureChange::crop(bitmapWidth(old), bitmapHeight(old), sel); },
        RetouchTexts::kCropFailed, true);
}

bool straightenScan(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress)
{
    ProgressReporter report(progress);
    report.reset();
    double skew = 0;
    // Measuring runs before `adoptOrSay` and outside its handler, so running out of memory has to
    // be caught here as well.
    try {
        skew = measureSkew(doc.image);
    } catch (const std::bad_alloc&) {
        showError(dialogs, RetouchTexts::kStraightenFailed);
        return false;
    }
    // Exactly 0 means nothing to turn, and the picture is spared a needless resampling.
    if (skew == 0) {
        dialogs.messageBox(RetouchTexts::kAlreadyStraight, RetouchTexts::kScanGeometryCaption, MsgIcon::Information,
                           MsgButtons::Ok);
        return false;
    }
    const SkewTurn turn = turnStraightening(skew);
    return adoptOrSay(
        doc, dialogs,
        [&] { return rotateByAngleSmoothly(doc.image, turn.angle, turn.direction, bedColour(doc.image), progress); },
        [&](const Bitmap& old, const Bitmap& made) {
            // The new size is read from the finished image, and angle and direction come from the
            // same `turn` that rotated the pixels.
            return PictureChange::freeTurn(bitmapWidth(old), bitmapHeight(old), bitmapWidth(made), bitmapHeight(made),
                                           turn.angle, turn.direction);
        },
        RetouchTexts::kStraightenFailed, true);
}

bool cropToPaper(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress)
{
    ProgressReporter report(progress);
    report.reset();
    Rect paper;
    try {
        paper = findPaper(doc.image);
    } catch (const std::bad_alloc&) {
        showError(dialogs, RetouchTexts::kCropFailed);
        return false;
    }
    // Paper as large as the whole picture means no edge to cut at; a rectangle even one pixel
    // smaller goes on to the crop.
    if (paper == Rect{0, 0, bitmapWidth(doc.image), bitmapHeight(doc.image)}) {
        dialogs.messageBox(RetouchTexts::kNoPaperEdge, RetouchTexts::kScanGeometryCaption, MsgIcon::Information,
                           MsgButtons::Ok);
        return false;
    }
    return adoptOrSay(
        doc, dialogs, [&] { return cropImage(doc.image, paper, progress); },
        [&](const Bitmap& old, const Bitmap&) { return PictureChange::crop(bitmapWidth(old), bitmapHeight(old), paper); },
        RetouchTexts::kCropFailed, true);
}

bool flipPictureHorizontally(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress)
{
    return adoptOrSay(
        doc, dialogs, [&] { return flipHorizontally(doc.image, progress); },
        [](const Bitmap& old, const Bitmap&) { return PictureChange::flipH(bitmapWidth(old), bitmapHeight(old)); },
        RetouchTexts::kFlipFailed, false);
}

bool flipPictureVertically(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress)
{
    return adoptOrSay(
        doc, dialogs, [&] { return flipVertically(doc.image, progress); },
        [](const Bitmap& old, const Bitmap&) { return PictureChange::flipV(bitmapWidth(old), bitmapHeight(old)); },
        RetouchTexts::kFlipFailed, false);
}

// Quarter and half turns go to their own functions, and 270° becomes a quarter turn the other way:
// 270° right is `rotateLeft`. Only a free angle uses `degrees` and `color`, with direction 1 for
// right and 0 for left.
Bitmap rotateImage(const Bitmap& image, const RotateChoice& choice, ProgressSink* progress)
{
    switch (choice.angle) {
    case RotateAngle::Deg90:
        return choice.right ? rotateRight(image, progress) : rotateLeft(image, progress);
    case RotateAngle::Deg270:
        return choice.right ? rotateLeft(image, progress) : rotateRight(image, progress);
    case RotateAngle::Deg180:
        return rotate180(image, progress);
    case RotateAngle::Free:
        break;
    }
    return rotateByAngle(image, choice.degrees, choice.right ? 1 : 0, choice.color, progress);
}

// Has to mirror `rotateImage` case by case: a turn changed in one and not the other would move the
// fields away from their printed places. The new size matters only to the free turn.
PictureChange rotationChange(const RotateChoice& choice, int32_t width, int32_t height, int32_t newWidth,
                             int32_t newHeight)
{
    switch (choice.angle) {
    case RotateAngle::Deg90:
        return choice.right ? PictureChange::turnRight(width, height) : PictureChange::turnLeft(width, height);
    case RotateAngle::Deg270:
        return choice.right ? PictureChange::turnLeft(width, height) : PictureChange::turnRight(width, height);
    case RotateAngle::Deg180:
        return PictureChange::turnHalf(width, height);
    case RotateAngle::Free:
        break;
    }
    return PictureChange::freeTurn(width, height, newWidth, newHeight, choice.degrees, choice.right ? 1 : 0);
}

bool rotatePicture(FormDocument& doc, Dialogs& dialogs, RetouchDialogs& retouchDialogs, RotateChoice& choice,
                    ProgressSink* progress)
{
    // The corners a free turn uncovers are paper, at every depth; the user may choose another colour.
    choice.showColor = true;
    // Set before the dialog, so a colour chosen in an earlier call does not carry over.
    choice.color = kPaperWhite;
    if (!retouchDialogs.askRotation(choice))
        return false;
    // `choice` is the caller's, so the limited angle stays in it after the call. Fixed turns
    // ignore it.
    choice.degrees = std::clamp(choice.degrees, kMinFreeAngle, kMaxFreeAngle);
    return adoptOrSay(
        doc, dialogs, [&] { return rotateImage(doc.image, choice, progress); },
        [&](const Bitmap& old, const Bitmap& made) {
            return rotationChange(choice, bitmapWidth(old), bitmapHeight(old), bitmapWidth(made), bitmapHeight(made));
        },
        RetouchTexts::kRotateFailed, true);
}

bool resizePicture(FormDocument& doc, Dialogs& dialogs, RetouchDialogs& retouchDialogs, bool& interpolate,
                  ProgressSink* progress)
{
    ResizeChoice choice{bitmapWidth(doc.image), bitmapHeight(doc.image), interpolate};
    if (!retouchDialogs.askNewSize(choice, bitmapWidth(doc.image), bitmapHeight(doc.image), bitmapBitsPerPixel(doc.image) > 8))
        return false;
    // Handed back once the dialog is confirmed, even if the resizing then fails; cancelling leaves
    // the caller's setting alone.
    interpolate = choice.interpolate;
    // Limits whatever the dialog returns: a width of 0 would make `resizeImage` return no pixels.
    // The field change below uses the same limited sizes.
    const int32_t newWidth = std::clamp(choice.newWidth, kMinSide, kMaxSide);
    const int32_t newHeight = std::clamp(choice.newHeight, kMinSide, kMaxSide);
    return adoptOrSay(
        doc, dialogs, [&] { return resizeImage(doc.image, newWidth, newHeight, choice.interpolate, progress); },
        [&](const Bitmap& old, const Bitmap&) { return PictureChange::resize(bitmapWidth(old), bitmapHeight(old), newWidth, newHeight); },
        RetouchTexts::kResizeFailed, true);
}

bool adjustBrightnessContrast(FormDocument& doc, Dialogs& dialogs, RetouchDialogs& retouchDialogs, ProgressSink* progress,
                   const std::function<void()>& changed)
{
    BrightnessContrastSession session;
    bool copied = false;
    // The session has to begin before the dialog opens, because previews alter the document's
    // image. Without its copy the command stops here, with the picture untouched.
    try {
        copied = session.begin(doc.image);
    } catch (const std::bad_alloc&) {
        copied = false;
    }
    if (!copied) {
        showError(dialogs, RetouchTexts::kBrightnessContrastCopyFailed);
        return false;
    }
    // Runs while the dialog is open, perhaps many times. `changed` comes after the preview so that
    // the caller sees the new pixels, and it may be empty.
    const bool ok = retouchDialogs.askBrightnessContrast([&](int32_t brightness, int32_t contrast) {
        session.preview(doc.image, brightness, contrast, progress);
        if (changed)
            changed();
    });
    // Every dialog ends in exactly one of these two calls; `cancel` takes the image because the
    // previews were applied to it. Size and positions stay the same, so no `PictureChange` is
    // needed.
    if (ok)
        session.accept();
    else
        session.cancel(doc.image);
    return ok;
}
