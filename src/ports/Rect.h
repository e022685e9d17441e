#pragma once
// Points and rectangles in whole pixels, of a picture or of a device. A rectangle is drawn as a box
// whose `right` and `bottom` are the first column and row outside it; the document's hit test of a
// field box (`fieldNumberAt`) counts those edges as inside, which is the document's rule.

#include <cstdint>

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};
