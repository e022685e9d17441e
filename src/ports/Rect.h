#pragma once
// Points and rectangles in whole pixels, of a picture or of a device, and the few things done with
// them everywhere. A rectangle is drawn as a box whose `right` and `bottom` are the first column and
// row outside it; the document's hit test of a field box (`fieldNumberAt`) counts those edges as
// inside, which is the document's rule. Sums of coordinates saturate at the 32-bit range, so that a
// box from a damaged form file can be moved and grown without wrapping around.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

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

// a + b, kept within the 32-bit range.
inline int32_t saturatingSum(int64_t a, int64_t b)
{
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// No pixel inside: right <= left or bottom <= top.
inline bool isEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

// The same box with left <= right and top <= bottom: edges in the wrong order are swapped.
inline Rect normalized(Rect r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

// The part of `a` that lies in `b`; empty (see isEmpty) where they do not overlap.
inline Rect intersection(const Rect& a, const Rect& b)
{
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// The smallest box holding both.
inline Rect boundingRect(const Rect& a, const Rect& b)
{
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Moved `dx` to the right and `dy` down.
inline Rect translated(const Rect& r, int64_t dx, int64_t dy)
{
    return Rect{saturatingSum(r.left, dx), saturatingSum(r.top, dy), saturatingSum(r.right, dx),
                saturatingSum(r.bottom, dy)};
}

// Grown by `by` on every side (shrunk where `by` is negative).
inline Rect inflated(const Rect& r, int32_t by)
{
    return Rect{saturatingSum(r.left, -int64_t{by}), saturatingSum(r.top, -int64_t{by}), saturatingSum(r.right, by),
                saturatingSum(r.bottom, by)};
}
