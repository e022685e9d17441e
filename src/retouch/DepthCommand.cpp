/*
 * Turns the user's answers in the dialogs into a depth conversion. The current depth preselects an
 * item, the chosen item is translated back to a depth, and comparing the two decides between
 * lowering, which asks a second dialog for its settings, and raising, which needs no more choices.
 */
#include "retouch/DepthCommand.h"

#include "ports/ProgressSink.h"
#include "retouch/ColourDepth.h"
#include "retouch/DepthDialogs.h"

#include <array>

namespace {
constexpr std::array<int, 4> kItemDepths = {1, 4, 8, 24};
} // namespace

int depthItemIndex(int bits)
{
    for (std::size_t i = 0; i < kItemDepths.size(); ++i)
        if (kItemDepths[i] == bits)
            return static_cast<int>(i);
    return 0;
}

int depthOfItem(int itemIndex)
{
    if (itemIndex < 0 || itemIndex >= static_cast<int>(kItemDepths.size()))
        return 0;
    return kItemDepths[static_cast<std::size_t>(itemIndex)];
}

bool lowerDepthAsChosen(Bitmap& image, int targetBits, DepthDialogs& dialogs, ProgressSink* progress)
{
    ProgressReporter(progress).reset();
    const std::optional<DepthReductionSettings> settings = dialogs.askDepthReduction(targetBits);
    if (!settings)
        return false;
    return lowerDepth(image, targetBits, *settings, progress);
}

bool changeColourDepth(Bitmap& image, DepthDialogs& dialogs, ProgressSink* progress, std::optional<uint32_t> seed)
{
    const int current = bitmapBitsPerPixel(image);
    int item = depthItemIndex(current);
    if (!dialogs.askColourDepth(item))
        return false;
    // An item index outside the list gives depth 0, so the next test leaves the image alone.
    const int target = depthOfItem(item);
    if (target == 0 || target == current || !image.hasPixels())
        return false;
    if (target < current)
        return lowerDepthAsChosen(image, target, dialogs, progress);
    // The clock is read only when no seed was given; a fixed seed makes the random palette entries
    // repeatable.
    return raiseDepth(image, target, progress, seed ? *seed : clockSeed());
}
