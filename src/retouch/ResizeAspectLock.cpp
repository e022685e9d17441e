/*
 * Works out the other side of a size edit from the old image's ratio, with one flag telling a
 * user's edit from the echo raised by the field it set.
 */
#include "retouch/ResizeAspectLock.h"

#include "geometry/Trunc.h"
#include "retouch/RetouchDialogs.h"

#include <algorithm>

void ResizeAspectLock::dialogOpened(int32_t oldWidth, int32_t oldHeight)
{
    awaitingEcho_ = false;
    // At least 1, since each side serves as a divisor in `follow`.
    oldWidth_ = std::max(oldWidth, 1);
    oldHeight_ = std::max(oldHeight, 1);
}

int32_t ResizeAspectLock::fieldValue(double v) { return std::clamp(round32(v), kMinSide, kMaxSide); }

std::optional<int32_t> ResizeAspectLock::follow(double value, double num, double den, bool keepAspect)
{
    if (keepAspect && !awaitingEcho_) {
        // For 800 × 600, width 400 returns 400 × 600 / 800 = 300 and sets the flag; the height's
        // own change then clears it and returns none.
        awaitingEcho_ = true;
        return fieldValue(value * num / den);
    }
    awaitingEcho_ = false;
    return std::nullopt;
}

std::optional<int32_t> ResizeAspectLock::widthChanged(double width, bool keepAspect)
{
    return follow(width, oldHeight_, oldWidth_, keepAspect);
}

std::optional<int32_t> ResizeAspectLock::heightChanged(double height, bool keepAspect)
{
    return follow(height, oldWidth_, oldHeight_, keepAspect);
}
