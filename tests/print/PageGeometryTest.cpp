#include "print/PageGeometry.h"

#include <gtest/gtest.h>

namespace {

// An A4 form scanned at 100 dpi with the paper's corner at image pixel (40, 100): a millimetre is
// 100 / 25.4 pixels, the reference points lie at 10/20 mm and 200/280 mm.
ReferenceGeometry a4Scan(bool swapped)
{
    auto px = [](double mm, int origin) { return static_cast<int32_t>(origin + mm * 100.0 / 25.4 + 0.5); };
    ReferenceGeometry g{{px(10, 40), px(20, 100)}, {px(200, 40), px(280, 100)}, 10, 20, 200, 280};
    if (swapped) {
        std::swap(g.point1, g.point2);
        std::swap(g.point1LeftMm, g.point2LeftMm);
        std::swap(g.point1TopMm, g.point2TopMm);
    }
    return g;
}

TEST(PageGeometry, PointsInEitherOrderGiveThePagesOfEachOther)
{
    PageSetup setup;
    const auto a = PageGeometry::of(a4Scan(false), setup);
    const auto b = PageGeometry::of(a4Scan(true), setup);
    ASSERT_TRUE(a && b);
    EXPECT_DOUBLE_EQ(a->zoomx, b->zoomx);
    EXPECT_EQ(a->paperCornerDeviceX, b->paperCornerDeviceX);
    EXPECT_EQ(a->paperCornerImageY, b->paperCornerImageY);
    const Rect box{400, 600, 700, 640};
    EXPECT_EQ(a->fieldRect(box), b->fieldRect(box));
}

TEST(PageGeometry, MillimetresLandWhereTheyBelongOnTheDevice)
{
    const ReferenceGeometry g = a4Scan(false);
    const PixelMmMap map = *PixelMmMap::of(g);
    struct Case {
        const char* what;
        PageSetup setup;
        double expectX, expectY;  // device inches of the point 50 mm / 100 mm on the paper
    };
    PageSetup plain;
    PageSetup shifted;
    shifted.printShiftRightMm = 5.0;
    shifted.printShiftDownMm = -2.0;
    PageSetup calibrated;
    calibrated.marginLeftMm = 3.0;
    calibrated.marginTopMm = 4.0;
    calibrated.mmPerInchX = mmPerPrinterInch(101.0);
    calibrated.mmPerInchY = mmPerPrinterInch(99.0);
    PageSetup landscape = calibrated;
    landscape.landscape = true;
    const Case cases[] = {
        {"plain", plain, 50.0 / kMmPerInch, 100.0 / kMmPerInch},
        {"shifted", shifted, 55.0 / kMmPerInch, 98.0 / kMmPerInch},
        {"calibrated", calibrated, 47.0 / mmPerPrinterInch(101.0), 96.0 / mmPerPrinterInch(99.0)},
        // The width calibration scales the device's vertical axis, the left margin moves vertically.
        {"landscape", landscape, 46.0 / mmPerPrinterInch(99.0), 97.0 / mmPerPrinterInch(101.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = PageGeometry::of(g, c.setup);
        ASSERT_TRUE(p);
        const int32_t x = static_cast<int32_t>(map.pixelX(50.0));
        const int32_t y = static_cast<int32_t>(map.pixelY(100.0));
        const Rect r = p->fieldRect({x, y, x + 10, y + 10});
        // Within a device pixel plus the image pixel lost by rounding the point (600 / 100 dpi).
        EXPECT_NEAR(r.left, c.expectX * 600.0, 7.0);
        EXPECT_NEAR(r.top, c.expectY * 600.0, 7.0);
    }
}

TEST(PageGeometry, TheImageStartsAtThePapersCorner)
{
    const auto p = PageGeometry::of(a4Scan(false), PageSetup{});
    ASSERT_TRUE(p);
    // The corner lies within the image pixel the points were rounded to.
    EXPECT_NEAR(p->paperCornerImageX, 40, 1);
    EXPECT_NEAR(p->paperCornerImageY, 100, 1);
    const auto pl = p->imagePlacement(900, 1300);
    EXPECT_EQ(pl.source.left, p->paperCornerImageX);
    EXPECT_EQ(pl.source.width(), 900 - p->paperCornerImageX);
    EXPECT_EQ(pl.source.height(), 1300 - p->paperCornerImageY);
    EXPECT_EQ(pl.source.bottom, 1300);
    // The destination covers the source at the device scale; the pixel holding the corner starts
    // up to one image pixel before it.
    EXPECT_LE(pl.destination.left, 0);
    EXPECT_GE(pl.destination.left, -p->zoomx - 1.0);
    EXPECT_LE(pl.destination.top, 0);
    EXPECT_GE(pl.destination.top, -p->zoomy - 1.0);
    EXPECT_NEAR(static_cast<double>(pl.destination.width()) / pl.source.width(), p->zoomx, 0.01);
    EXPECT_NEAR(static_cast<double>(pl.destination.height()) / pl.source.height(), p->zoomy, 0.01);
    // Every image pixel lands where a field box at that pixel lands, to the device pixel.
    for (int32_t m : {0, 300, 800}) {
        const int32_t x = p->paperCornerImageX + m, y = p->paperCornerImageY + m;
        const double imageX = pl.destination.left + static_cast<double>(x - pl.source.left) * pl.destination.width() / pl.source.width();
        const double imageY = pl.destination.top + static_cast<double>(y - p->paperCornerImageY) * pl.destination.height() / pl.source.height();
        const Rect box = p->fieldRect({x, y, x + 1, y + 1});
        EXPECT_NEAR(imageX, box.left, 1.0) << m;
        EXPECT_NEAR(imageY, box.top, 1.0) << m;
    }
}

TEST(PageGeometry, UnusableGeometryOrAbsurdBoxesNeverOverflow)
{
    ReferenceGeometry same{{10, 10}, {10, 10}, 0, 0, 0, 0};
    EXPECT_FALSE(PageGeometry::of(same, PageSetup{}));
    PageSetup noDpi;
    noDpi.dotsPerInchX = 0;
    EXPECT_FALSE(PageGeometry::of(a4Scan(false), noDpi));

    const auto p = PageGeometry::of(a4Scan(false), PageSetup{});
    ASSERT_TRUE(p);
    const Rect r = p->fieldRect({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    EXPECT_LE(r.left, 0);
    EXPECT_GE(r.right, 0);
}

} // namespace
