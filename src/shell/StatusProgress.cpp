#include "shell/StatusProgress.h"

StatusProgress::Paint StatusProgress::SetProStatus(int32_t pro)
{
    const bool grows = pro >= position_;
    position_ = pro;
    return grows ? Paint::More : Paint::Full;
}

TRect StatusProgress::filled(const TRect& r) const
{
    int32_t pos = position_ < 0 ? 0 : (position_ > 100 ? 100 : position_);
    const int64_t width = static_cast<int64_t>(r.Right - r.Left) * pos / 100;
    return TRect{r.Left, r.Top, r.Left + static_cast<int32_t>(width), r.Bottom};
}
