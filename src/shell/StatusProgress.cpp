/*
 * Keeps the last percentage and derives the repaint mode and filled width from it.
 */
#include "shell/StatusProgress.h"

StatusProgress::Paint StatusProgress::showProgress(int32_t percent)
{
    const bool grows = percent >= position_;
    position_ = percent;
    return grows ? Paint::More : Paint::Full;
}

Rect StatusProgress::filled(const Rect& r) const
{
    int32_t pos = position_ < 0 ? 0 : (position_ > 100 ? 100 : position_);
    // 64 bits hold the product; 201 pixels at 50 percent give 100, rounded down.
    const int64_t width = static_cast<int64_t>(r.right - r.left) * pos / 100;
    return Rect{r.left, r.top, r.left + static_cast<int32_t>(width), r.bottom};
}
