#pragma once
// A picture button: a normal and a pressed picture at the same place. Pressing shows the pressed
// one; while held, leaving the button shows the normal one and coming back the pressed one;
// releasing shows the normal one and clicks only when the pointer is still on the button.

#include <cstdint>

class PictureButtonState {
public:
    void setSize(int32_t width, int32_t height)
    {
        width_ = width;
        height_ = height;
    }

    void mouseDown()
    {
        held_ = true;
        pressedShown_ = true;
    }
    // Position in the button's own coordinates.
    void mouseMove(int32_t x, int32_t y)
    {
        if (held_)
            pressedShown_ = inside(x, y);
    }
    // Returns true when the release is a click.
    bool mouseUp(int32_t x, int32_t y)
    {
        const bool click = held_ && inside(x, y);
        release();
        return click;
    }
    // Shows the normal picture and forgets the press (the handlers do this themselves first).
    void release()
    {
        held_ = false;
        pressedShown_ = false;
    }

    bool held() const { return held_; }
    bool pressedShown() const { return pressedShown_; }

private:
    bool inside(int32_t x, int32_t y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    int32_t width_ = 0;
    int32_t height_ = 0;
    bool held_ = false;
    bool pressedShown_ = false;
};
