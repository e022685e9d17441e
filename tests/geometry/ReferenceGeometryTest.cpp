#include "geometry/ReferenceGeometry.h"

#include <gtest/gtest.h>

namespace {

// A scan with a margin: the paper's corner lies 40 pixels right of and 60 pixels below the image's.
// Point 1 at (240, 460) is 20/40 mm from the paper edges, point 2 at (1840, 2860) 180/280 mm.
const ReferenceGeometry kMargin{{240, 460}, {1840, 2860}, 20.0, 40.0, 180.0, 280.0};

TEST(PixelMmMap, MapsBothWaysAndFindsThePaperOrigin)
{
    const auto map = PixelMmMap::of(kMargin);
    ASSERT_TRUE(map);
    EXPECT_DOUBLE_EQ(map->sx(), 0.1);
    EXPECT_DOUBLE_EQ(map->sy(), 0.1);
    EXPECT_DOUBLE_EQ(map->paperOriginX(), 40.0);
    EXPECT_DOUBLE_EQ(map->paperOriginY(), 60.0);
    EXPECT_DOUBLE_EQ(map->mmX(1040.0), 100.0);
    EXPECT_DOUBLE_EQ(map->mmY(60.0), 0.0);
    EXPECT_DOUBLE_EQ(map->pixelX(map->mmX(777.0)), 777.0);
    // 1600 pixels for 160 mm: 10 pixels per mm, so 253.9995 pixels per calibrated inch of 25.39995 mm.
    EXPECT_DOUBLE_EQ(map->pixelsPerInchX(mmPerPrinterInch(100.0)), 253.9995);
    // A printer measured 101 mm for the 100 mm square: its inch covers more paper.
    EXPECT_DOUBLE_EQ(mmPerPrinterInch(101.0), 25.6539495);
    EXPECT_DOUBLE_EQ(map->pixelsPerInchY(mmPerPrinterInch(101.0)), 256.539495);
}

TEST(PixelMmMap, EachPairIsOrderedOnItsOwn)
{
    // Swapping the points, or only one coordinate pair, leaves the map as it is: the larger pixel
    // coordinate always goes with the larger millimetre value.
    const ReferenceGeometry variants[] = {
        {{1840, 2860}, {240, 460}, 180.0, 280.0, 20.0, 40.0},
        {{240, 2860}, {1840, 460}, 20.0, 40.0, 180.0, 280.0},
        {{1840, 460}, {240, 2860}, 20.0, 280.0, 180.0, 40.0},
    };
    const auto reference = PixelMmMap::of(kMargin);
    for (const ReferenceGeometry& g : variants) {
        const auto map = PixelMmMap::of(g);
        ASSERT_TRUE(map);
        EXPECT_DOUBLE_EQ(map->sx(), reference->sx());
        EXPECT_DOUBLE_EQ(map->sy(), reference->sy());
        EXPECT_DOUBLE_EQ(map->paperOriginX(), reference->paperOriginX());
        EXPECT_DOUBLE_EQ(map->paperOriginY(), reference->paperOriginY());
    }
}

TEST(PixelMmMap, DoesNotExistWhenADifferenceIsZero)
{
    EXPECT_FALSE(PixelMmMap::of({{5, 0}, {5, 100}, 0.0, 0.0, 10.0, 10.0}));
    EXPECT_FALSE(PixelMmMap::of({{0, 7}, {100, 7}, 0.0, 0.0, 10.0, 10.0}));
    EXPECT_FALSE(PixelMmMap::of({{0, 0}, {100, 100}, 3.0, 0.0, 3.0, 10.0}));
    EXPECT_FALSE(PixelMmMap::of({{0, 0}, {100, 100}, 0.0, 1.0, 10.0, 1.0}));
}

}  // namespace
