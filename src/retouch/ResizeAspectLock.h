#pragma once
// "Seitenverhältnis beibehalten" of the resize dialog: a new width sets the height to keep the
// image's aspect and the other way round. The field the lock sets raises its own change, which
// only ends the update (`awaitingEcho`) and does not compute back.

#include <cstdint>
#include <optional>

class ResizeAspectLock {
public:
    // The dialog opens for an image of `oldWidth` × `oldHeight`.
    void dialogOpened(int32_t oldWidth, int32_t oldHeight);
    // The width field changed (or the check box was clicked, with the width): the value the height
    // field must get, or none.
    std::optional<int32_t> widthChanged(double width, bool keepAspect);
    std::optional<int32_t> keepAspectClicked(double width, bool keepAspect) { return widthChanged(width, keepAspect); }
    // The height field changed: the value the width field must get, or none.
    std::optional<int32_t> heightChanged(double height, bool keepAspect);

    bool awaitingEcho() const { return awaitingEcho_; }

    // A value set by the program into a size field: rounded, halves to even, within 1 … 32767.
    static int32_t fieldValue(double v);

private:
    std::optional<int32_t> follow(double value, double num, double den, bool keepAspect);

    bool awaitingEcho_ = false;
    int32_t oldWidth_ = 1;
    int32_t oldHeight_ = 1;
};
