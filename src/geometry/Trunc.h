#pragma once
// Real numbers to pixel positions. The program truncates toward zero (trunc) or rounds halves to
// the even neighbour (round), as each computation says. Both saturate at the 32-bit range and give
// 0 for NaN, so that a damaged form file or an absurd geometry can never overflow a conversion.

#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t saturate32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Toward zero.
inline int32_t trunc32(double v) { return saturate32(std::trunc(v)); }

// To the nearest integer, halves to even.
inline int32_t round32(double v) { return saturate32(std::nearbyint(v)); }
