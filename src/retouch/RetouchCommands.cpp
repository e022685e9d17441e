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

#include <algorithm>
#include <cmath>
#include <new>

namespace {

void showError(Dialogs& dialogs, const char* text, const char* caption = "")
{
    dialogs.messageBox(text, caption, MsgIcon::Error, MsgButtons::Ok);
}

// The image `make` builds becomes the document's, the fields and reference points follow it as
// `changeOf(old image, new image)` says, and fields that would leave it are kept inside and named
// in a message. When the image could not be made (no memory for it or for its working rows), the
// message says so and nothing changes.
template <class Make, class ChangeOf>
bool adoptOrSay(FormDocument& doc, Dialogs& dialogs, Make&& make, ChangeOf&& changeOf, const char* failure,
                bool wholeSelection)
{
    dib image;
    try {
        image = make();
    } catch (const std::bad_alloc&) {
        image = dib{};
    }
    if (!image.hasPixels()) {
        showError(dialogs, failure);
        return false;
    }
    const PictureChange change = changeOf(doc.di, image);
    const FollowReport report = adoptChangedPicture(doc, std::move(image), change);
    if (wholeSelection)
        doc.cuting = TRect{0, 0, DibBreit(doc.di), DibHoch(doc.di)};
    if (!report.keptInside.empty())
        dialogs.messageBox(RetouchTexts::fieldsKeptInsideMessage(report.keptInside), "", MsgIcon::Warning,
                           MsgButtons::Ok);
    return true;
}

} // namespace

bool cropToSelection(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress)
{
    ProgressReporter report(progress);
    const TRect sel = clampToImage(doc.cuting, DibBreit(doc.di), DibHoch(doc.di));
    if (sel.Left == sel.Right || sel.Top == sel.Bottom) {
        report.reset();
        dialogs.messageBox(RetouchTexts::kNoSelection, RetouchTexts::kNoSelectionCaption, MsgIcon::Error,
                           MsgButtons::Ok);
        return false;
    }
    return adoptOrSay(
        doc, dialogs, [&] { return cropImage(doc.di, sel, progress); },
        [&](const dib& old, const dib&) { return PictureChange::crop(DibBreit(old), DibHoch(old), sel); },
        RetouchTexts::kCropFailed, true);
}

bool flipPictureHorizontally(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress)
{
    return adoptOrSay(
        doc, dialogs, [&] { return FlipH(doc.di, progress); },
        [](const dib& old, const dib&) { return PictureChange::flipH(DibBreit(old), DibHoch(old)); },
        RetouchTexts::kFlipFailed, false);
}

bool flipPictureVertically(FormDocument& doc, Dialogs& dialogs, ProgressSink* progress)
{
    return adoptOrSay(
        doc, dialogs, [&] { return FlipV(doc.di, progress); },
        [](const dib& old, const dib&) { return PictureChange::flipV(DibBreit(old), DibHoch(old)); },
        RetouchTexts::kFlipFailed, false);
}

dib rotateImage(const dib& image, const RotateChoice& choice, ProgressSink* progress)
{
    switch (choice.angle) {
    case RotateAngle::Deg90:
        return choice.right ? RotRight(image, progress) : RotLeft(image, progress);
    case RotateAngle::Deg270:
        return choice.right ? RotLeft(image, progress) : RotRight(image, progress);
    case RotateAngle::Deg180:
        return Rot180(image, progress);
    case RotateAngle::Free:
        break;
    }
    return DibRotxxx(image, choice.grad, choice.right ? 1 : 0, choice.color, progress);
}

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
    return PictureChange::freeTurn(width, height, newWidth, newHeight, choice.grad, choice.right ? 1 : 0);
}

bool rotatePicture(FormDocument& doc, Dialogs& dialogs, RetouchDialogs& retouchDialogs, RotateChoice& choice,
                    ProgressSink* progress)
{
    choice.showColor = DibTief(doc.di) > 8;
    choice.color = choice.showColor ? 0xFFFFFF : 0x000000;
    if (!retouchDialogs.RotateF(choice))
        return false;
    choice.grad = std::clamp(choice.grad, kMinFreeAngle, kMaxFreeAngle);
    return adoptOrSay(
        doc, dialogs, [&] { return rotateImage(doc.di, choice, progress); },
        [&](const dib& old, const dib& made) {
            return rotationChange(choice, DibBreit(old), DibHoch(old), DibBreit(made), DibHoch(made));
        },
        RetouchTexts::kRotateFailed, true);
}

bool resizePicture(FormDocument& doc, Dialogs& dialogs, RetouchDialogs& retouchDialogs, bool& interpol,
                  ProgressSink* progress)
{
    ResizeChoice choice{DibBreit(doc.di), DibHoch(doc.di), interpol};
    if (!retouchDialogs.ResizeF(choice, DibBreit(doc.di), DibHoch(doc.di), DibTief(doc.di) > 8))
        return false;
    interpol = choice.interpol;
    const int32_t breit = std::clamp(choice.breit, kMinSide, kMaxSide);
    const int32_t hoch = std::clamp(choice.hoch, kMinSide, kMaxSide);
    return adoptOrSay(
        doc, dialogs, [&] { return Resize(doc.di, breit, hoch, choice.interpol, progress); },
        [&](const dib& old, const dib&) { return PictureChange::resize(DibBreit(old), DibHoch(old), breit, hoch); },
        RetouchTexts::kResizeFailed, true);
}

bool adjustBrightnessContrast(FormDocument& doc, Dialogs& dialogs, RetouchDialogs& retouchDialogs, ProgressSink* progress,
                   const std::function<void()>& changed)
{
    BrightnessContrastSession session;
    bool copied = false;
    try {
        copied = session.begin(doc.di);
    } catch (const std::bad_alloc&) {
        copied = false;
    }
    if (!copied) {
        showError(dialogs, RetouchTexts::kHKCopyFailed);
        return false;
    }
    const bool ok = retouchDialogs.HKF([&](int32_t hell, int32_t kontrast) {
        session.preview(doc.di, hell, kontrast, progress);
        if (changed)
            changed();
    });
    if (ok)
        session.accept();
    else
        session.cancel(doc.di);
    return ok;
}
