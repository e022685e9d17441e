// The zoomable view the field canvas and the retouch view share: the paint box that follows zoom
// and visible area, and the two roundings of the mapping between view and picture pixels.

#include "geometry/ZoomableView.h"
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

Bitmap picture(int32_t width, int32_t height) { return makeBitmap(width, height, 8, nullptr, 0); }

TEST(ZoomedViewSize, RoundsHalvesToEven)
{
    EXPECT_EQ(zoomedViewSize(0.5, 101, 103), (ViewSize{50, 52}));
    EXPECT_EQ(zoomedViewSize(1.5, 3, 5), (ViewSize{4, 8}));
    EXPECT_EQ(zoomedViewSize(1.0, 640, 480), (ViewSize{640, 480}));
    EXPECT_EQ(zoomedViewSize(2.0, -5, 10), (ViewSize{0, 20}));
}

TEST(ZoomableView, PaintBoxIsTheKeptZoomTimesTheVisibleArea)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double zoom;
        double kept;
        int32_t width, height;   // of the paint box for a visible area of 401 × 301
    };
    const Case cases[] = {
        {1.0, 1.0, 401, 301},
        {2.0, 2.0, 802, 602},
        {0.5, 0.5, 200, 150},      // 200.5 and 150.5 go to the even neighbour
        {0.01, 0.1, 40, 30},       // kept at the smallest zoom
        {-3.0, 0.1, 40, 30},
        {25.0, 10.0, 4010, 3010},  // kept at the largest
        {std::nan(""), 1.0, 401, 301},
        {kInf, 1.0, 401, 301},
        {-kInf, 1.0, 401, 301},
    };
    const Bitmap image = picture(40, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        // Zoom first or visible area first: the paint box is the same.
        ZoomableView zoomFirst(image);
        zoomFirst.setZoom(c.zoom);
        zoomFirst.setViewportSize(401, 301);
        ZoomableView areaFirst(image);
        areaFirst.setViewportSize(401, 301);
        areaFirst.setZoom(c.zoom);
        for (const ZoomableView* view : {&zoomFirst, &areaFirst}) {
            EXPECT_EQ(view->zoom(), c.kept);
            EXPECT_EQ(view->width(), c.width);
            EXPECT_EQ(view->height(), c.height);
        }
    }
}

TEST(ZoomableView, MapsBothWaysCuttingTowardZeroOrRoundingHalvesToEven)
{
    struct Case {
        int32_t pictureSide, viewportSide;   // both square
        double zoom;
        int32_t at;
        int32_t imageAt, nearestImageAt, viewAt, nearestViewAt;
    };
    const Case cases[] = {
        {400, 400, 1.0, 7, 7, 7, 7, 7},
        {400, 400, 2.0, 5, 2, 2, 10, 10},     // 2.5: cut to 2, rounded to even 2
        {400, 400, 2.0, 7, 3, 4, 14, 14},     // 3.5: cut to 3, rounded to even 4
        {400, 400, 2.0, -3, -1, -2, -6, -6},  // -1.5: cut toward zero, rounded to even
        {400, 400, 0.5, 5, 10, 10, 2, 2},
        {400, 400, 0.5, 7, 14, 14, 3, 4},
        {400, 400, 0.5, -3, -6, -6, -1, -2},
        // Divided by the scale 7 / 3 in floating point, 35 gives 14.999…: the cut keeps 14.
        {3, 7, 1.0, 35, 14, 15, 81, 82},
        // 105 × 7 / 6 = 122.5 exactly with the product in integers (rounded to even 122), but
        // 122.500…01 through the scale.
        {6, 7, 1.0, 105, 90, 90, 122, 122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pictureSide << " in " << c.viewportSide << " at zoom " << c.zoom
                                        << ", position " << c.at);
        const Bitmap image = picture(c.pictureSide, c.pictureSide);
        ZoomableView view(image);
        view.setViewportSize(c.viewportSide, c.viewportSide);
        view.setZoom(c.zoom);
        EXPECT_EQ(view.imageX(c.at), c.imageAt);
        EXPECT_EQ(view.imageY(c.at), c.imageAt);
        EXPECT_EQ(view.nearestImageX(c.at), c.nearestImageAt);
        EXPECT_EQ(view.nearestImageY(c.at), c.nearestImageAt);
        EXPECT_EQ(view.viewX(c.at), c.viewAt);
        EXPECT_EQ(view.viewY(c.at), c.viewAt);
        EXPECT_EQ(view.nearestViewX(c.at), c.nearestViewAt);
        EXPECT_EQ(view.nearestViewY(c.at), c.nearestViewAt);
    }
}

TEST(ZoomableView, EachAxisHasItsOwnScale)
{
    // 3 × 2 in 4 × 4: drawn 4 × 2 (4 × 2 div 3), so 4/3 view pixels per picture pixel across, 1 down.
    const Bitmap image = picture(3, 2);
    ZoomableView view(image);
    view.setViewportSize(4, 4);
    EXPECT_EQ(view.fit().drawnWidth, 4);
    EXPECT_EQ(view.fit().drawnHeight, 2);
    EXPECT_EQ(view.imageX(3), 2);
    EXPECT_EQ(view.imageY(3), 3);
    EXPECT_EQ(view.nearestViewX(2), 3);
    EXPECT_EQ(view.nearestViewY(2), 2);
}

TEST(ZoomableView, WhereNothingIsDrawnAViewPixelIsAPicturePixel)
{
    struct Case {
        const char* what;
        int32_t pictureWidth, pictureHeight;   // 0: a picture without pixels
        int32_t viewportWidth, viewportHeight;
    };
    const Case cases[] = {
        {"no picture", 0, 0, 400, 300},
        {"no visible area", 400, 300, 0, 0},
        {"not a single row drawn", 1000, 1, 400, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bitmap image = c.pictureWidth > 0 ? picture(c.pictureWidth, c.pictureHeight) : Bitmap{};
        ZoomableView view(image);
        view.setViewportSize(c.viewportWidth, c.viewportHeight);
        EXPECT_TRUE(view.fit().empty());
        EXPECT_EQ(view.scaleX(), 1.0);
        EXPECT_EQ(view.scaleY(), 1.0);
        EXPECT_EQ(view.imageX(7), 7);
        EXPECT_EQ(view.nearestImageY(7), 7);
        EXPECT_EQ(view.viewX(7), 7);
        EXPECT_EQ(view.nearestViewY(7), 7);
    }
}

TEST(ZoomableView, FollowsAPictureReplacedInPlace)
{
    Bitmap image = picture(400, 300);
    ZoomableView view(image);
    view.setViewportSize(400, 300);
    EXPECT_EQ(view.imageX(100), 100);
    image = picture(200, 150);
    EXPECT_EQ(view.fit().drawnWidth, 400);
    EXPECT_EQ(view.imageX(100), 50);
    EXPECT_EQ(view.viewY(100), 200);
}

}  // namespace
