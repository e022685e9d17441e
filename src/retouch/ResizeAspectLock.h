#pragma once
// "Seitenverhältnis beibehalten" of the resize dialog: a new width sets the height to keep the
// image's aspect and the other way round. The field the lock sets raises its own change, which
// only ends the update (`init`) and does not compute back.

#include <cstdint>
#include <optional>

class ResizeAspectLock {
public:
    // The dialog opens for an image of `oldxx` × `oldyy`.
    void FormActivate(int32_t oldxx, int32_t oldyy);
    // The width field changed (or the check box was clicked, with the width): the value the height
    // field must get, or none.
    std::optional<int32_t> BreitEditChange(double width, bool keepAspect);
    std::optional<int32_t> SverhCheckClick(double width, bool keepAspect) { return BreitEditChange(width, keepAspect); }
    // The height field changed: the value the width field must get, or none.
    std::optional<int32_t> HochEditChange(double height, bool keepAspect);

    bool init() const { return init_; }

    // A value set by the program into a size field: rounded, halves to even, within 1 … 32767.
    static int32_t fieldValue(double v);

private:
    std::optional<int32_t> follow(double value, double num, double den, bool keepAspect);

    bool init_ = false;
    int32_t oldxx_ = 1;
    int32_t oldyy_ = 1;
};
