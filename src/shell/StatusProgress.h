#pragma once
// The progress bar of the status bar: it grows without erasing and is repainted whole only when the
// value goes down.

#include "ports/Rect.h"

#include <cstdint>

class StatusProgress {
public:
    enum class Paint { More, Full };

    // Stores `percent` and says how to show it: More (paint the filled part over what is there) when it
    // did not go down, Full (repaint the whole panel) when it did.
    Paint showProgress(int32_t percent);

    int32_t percent() const { return position_; }

    // The filled part of panel `r` at the current position: from r.Left to
    // r.Left + (r.Right - r.Left) × percent div 100, full height.
    Rect filled(const Rect& r) const;

private:
    int32_t position_ = 0;
};
