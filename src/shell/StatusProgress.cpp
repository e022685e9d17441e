#include "shell/StatusProgress.h"

StatusProgress::Paint StatusProgress::showProgress(int32_t percent)
{
    const bool grows = percent >= position_;
    position_ = percent;
    return grows ? Paint::More : Paint::Full;
}

ImageRect StatusProgress::filled(const ImageRect& r) const
{
    int32_t pos = position_ < 0 ? 0 : (position_ > 100 ? 100 : position_);
    const int64_t width = static_cast<int64_t>(r.Right - r.Left) * pos / 100;
    return ImageRect{r.Left, r.Top, r.Left + static_cast<int32_t>(width), r.Bottom};
}
