#include "retouch/ResizeAspectLock.h"

#include "geometry/Trunc.h"
#include "retouch/RetouchDialogs.h"

#include <algorithm>

void ResizeAspectLock::FormActivate(int32_t oldxx, int32_t oldyy)
{
    init_ = false;
    oldxx_ = std::max(oldxx, 1);
    oldyy_ = std::max(oldyy, 1);
}

int32_t ResizeAspectLock::fieldValue(double v) { return std::clamp(round32(v), kMinSide, kMaxSide); }

std::optional<int32_t> ResizeAspectLock::follow(double value, double num, double den, bool keepAspect)
{
    if (keepAspect && !init_) {
        init_ = true;
        return fieldValue(value * num / den);
    }
    init_ = false;
    return std::nullopt;
}

std::optional<int32_t> ResizeAspectLock::BreitEditChange(double width, bool keepAspect)
{
    return follow(width, oldyy_, oldxx_, keepAspect);
}

std::optional<int32_t> ResizeAspectLock::HochEditChange(double height, bool keepAspect)
{
    return follow(height, oldxx_, oldyy_, keepAspect);
}
