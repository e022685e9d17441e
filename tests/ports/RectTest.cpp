// The rectangle helpers every subsystem uses: what counts as empty, and sums that saturate instead
// of wrapping around.

#include "ports/Rect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Rect, IntersectionOfBoxesThatOnlyTouchOrMissIsEmpty)
{
    const Rect box{10, 10, 20, 20};
    struct Case {
        Rect other;
        Rect expected;
        bool empty;
    };
    // An intersection takes the larger left and top and the smaller right and bottom, without
    // clamping, so a miss leaves crossed edges such as {30, 30, 20, 20}. Only isEmpty tells such a
    // result from a real overlap.
    const Case cases[] = {
        {{15, 5, 30, 12}, {15, 10, 20, 12}, false},
        {{0, 0, 100, 100}, box, false},
        {{20, 10, 30, 20}, {20, 10, 20, 20}, true},   // shares only the right edge, which lies outside
        {{30, 30, 40, 40}, {30, 30, 20, 20}, true},
    };
    for (const Case& c : cases) {
        const Rect r = intersection(box, c.other);
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(isEmpty(r), c.empty);
    }
}

TEST(Rect, NormalizedSwapsOnlyEdgesInTheWrongOrder)
{
    EXPECT_EQ(normalized(Rect{30, 5, 10, 20}), (Rect{10, 5, 30, 20}));
    EXPECT_EQ(normalized(Rect{10, 40, 30, 20}), (Rect{10, 20, 30, 40}));
    // Equal edges count as ordered, so a box without area comes back unchanged.
    EXPECT_EQ(normalized(Rect{10, 20, 10, 20}), (Rect{10, 20, 10, 20}));
}

TEST(Rect, MovingAndGrowingSaturateAtThe32BitRange)
{
    // Each edge saturates on its own, so a box can shrink: left becomes kMax - 2, right would be
    // kMax + 3 and stops at kMax, leaving a width of 2 instead of 5.
    EXPECT_EQ(translated(Rect{kMax - 10, kMin + 10, kMax - 5, kMin + 20}, 8, -15),
              (Rect{kMax - 2, kMin, kMax, kMin + 5}));
    // The offsets are 64 bits wide and may themselves exceed the 32-bit range.
    EXPECT_EQ(translated(Rect{0, 0, 10, 10}, int64_t{kMax} * 4, -int64_t{kMax} * 4), (Rect{kMax, kMin, kMax, kMin}));
    EXPECT_EQ(inflated(Rect{kMin + 1, 0, kMax - 1, 10}, 2), (Rect{kMin, -2, kMax, 12}));
    EXPECT_EQ(inflated(Rect{0, 0, 10, 10}, -3), (Rect{3, 3, 7, 7}));
}

}  // namespace
