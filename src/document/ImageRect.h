/*
 * Plain value types with 32-bit coordinates that start at zero and compare equal when all their
 * coordinates match.
 */
#pragma once
// Points and rectangles in image pixels.

#include <cstdint>

struct ImagePoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const ImagePoint&, const ImagePoint&) = default;
};

struct ImageRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const ImageRect&, const ImageRect&) = default;
};
