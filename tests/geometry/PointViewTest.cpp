#include "document/FormDocument.h"
#include "geometry/PointView.h"
#include "geometry/ReferencePointEditor.h"
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PointView, PaintPlacesImageMarkerAndGreyAreaAndLeavesTheScale)
{
    PointView view;
    const PointViewPaint p = view.paintPlan(400, 300, 320, 200, Point{160, 100});
    EXPECT_EQ(p.fit.drawnWidth, 400);
    EXPECT_EQ(p.fit.drawnHeight, 250);
    ASSERT_TRUE(p.marker);
    EXPECT_EQ(*p.marker, (Point{200, 125}));
    EXPECT_EQ(p.fillRight, (Rect{400, 0, 400, 300}));
    EXPECT_EQ(p.fillBelow, (Rect{0, 250, 400, 300}));
    EXPECT_DOUBLE_EQ(view.scaleX(), 1.25);
    EXPECT_DOUBLE_EQ(view.scaleY(), 1.25);

    // Cut toward zero, also for points left of or above the image.
    EXPECT_EQ(*view.paintPlan(400, 300, 320, 200, Point{1, 1}).marker, (Point{1, 1}));
    EXPECT_EQ(*view.paintPlan(400, 300, 320, 200, Point{-3, -3}).marker, (Point{-3, -3}));
    EXPECT_EQ(*view.paintPlan(400, 300, 320, 200, Point{-1, 3}).marker, (Point{-1, 3}));
    EXPECT_FALSE(view.paintPlan(400, 300, 320, 200, std::nullopt).marker);
    // A point from a file far outside the integer range of a view stays drawable.
    const Point far = *view.paintPlan(400, 300, 320, 200, Point{INT32_MAX, INT32_MIN}).marker;
    EXPECT_GT(far.x, 1000000);
    EXPECT_LT(far.y, -1000000);
}

TEST(PointView, MarkerIsA32PixelSquareWithBothDiagonals)
{
    const MarkerShape m = markerShape(Point{50, 60});
    const std::array<Point, 5> outline{Point{34, 44}, Point{66, 44}, Point{66, 76}, Point{34, 76},
                                        Point{34, 44}};
    EXPECT_EQ(m.outline, outline);
    EXPECT_EQ(m.diagonal1, (std::array<Point, 2>{Point{34, 44}, Point{66, 76}}));
    EXPECT_EQ(m.diagonal2, (std::array<Point, 2>{Point{66, 44}, Point{34, 76}}));
}

TEST(PointView, ClickMapsToImagePixelsRoundingHalvesToEvenAndMayLieBeyondTheImage)
{
    PointView view;
    // 200 × 150 image in a 400 × 300 view: 2 view pixels per image pixel.
    EXPECT_EQ(view.pressAt(5, 7, 400, 300, 200, 150), (Point{2, 4}));   // 2.5 → 2, 3.5 → 4
    EXPECT_DOUBLE_EQ(view.scaleX(), 2.0);
    EXPECT_DOUBLE_EQ(view.scaleY(), 2.0);
    // 320 × 200 image in a 400 × 300 view: 1.25; a click in the grey area right of the image.
    EXPECT_EQ(view.pressAt(450, 10, 400, 300, 320, 200), (Point{360, 8}));
    EXPECT_EQ(view.pressAt(100, 280, 400, 300, 320, 200), (Point{80, 224}));
    // Nothing is drawn: no point.
    EXPECT_FALSE(view.pressAt(5, 5, 0, 0, 320, 200));
}

class ReferencePointEditorTest : public ::testing::Test {
protected:
    ReferencePointEditorTest()
    {
        doc.image = makeBitmap(320, 200, 8, nullptr, 0);
        doc.point1LeftMm = 10.5;
        doc.point1TopMm = 20.25;
        doc.point2LeftMm = 200.125;
        doc.point2TopMm = 280.0625;
        // The page's two edits, reporting every change back as a real edit does.
        editor.showMirror = [this](double x, double y) {
            ++mirrorShown;
            editor.leftMmEdited(std::round(x * 100) / 100);
            editor.topMmEdited(std::round(y * 100) / 100);
        };
    }
    FormDocument doc;
    ReferencePointEditor editor{doc};
    int mirrorShown = 0;
};

TEST_F(ReferencePointEditorTest, SelectingAPointShowsItsMillimetresWithoutWritingThemBack)
{
    editor.selectSecondPoint();
    EXPECT_EQ(editor.selected(), SelectedPoint::Second);
    EXPECT_EQ(mirrorShown, 1);
    EXPECT_DOUBLE_EQ(editor.leftMm(), 200.125);
    EXPECT_DOUBLE_EQ(editor.topMm(), 280.0625);
    EXPECT_DOUBLE_EQ(doc.point2LeftMm, 200.125);   // not the rounded 200.13 shown
    EXPECT_DOUBLE_EQ(doc.point2TopMm, 280.0625);
    EXPECT_FALSE(editor.fillingEdits);

    editor.selectFirstPoint();
    EXPECT_DOUBLE_EQ(editor.leftMm(), 10.5);
    EXPECT_DOUBLE_EQ(editor.topMm(), 20.25);
}

TEST_F(ReferencePointEditorTest, EditingTheMirrorChangesOnlyTheSelectedPoint)
{
    editor.selectSecondPoint();
    editor.leftMmEdited(150.0);
    EXPECT_DOUBLE_EQ(doc.point2LeftMm, 150.0);
    EXPECT_DOUBLE_EQ(doc.point2TopMm, 280.0625);   // the other mirror value is copied unrounded
    EXPECT_DOUBLE_EQ(doc.point1LeftMm, 10.5);
    EXPECT_DOUBLE_EQ(doc.point1TopMm, 20.25);

    editor.selectFirstPoint();
    editor.topMmEdited(33.0);
    EXPECT_DOUBLE_EQ(doc.point1LeftMm, 10.5);
    EXPECT_DOUBLE_EQ(doc.point1TopMm, 33.0);
    EXPECT_DOUBLE_EQ(doc.point2LeftMm, 150.0);
}

TEST_F(ReferencePointEditorTest, AClickPlacesTheSelectedPointAndTheMarkerFollowsIt)
{
    editor.selectSecondPoint();
    ASSERT_TRUE(editor.pressAt(450, 10, 400, 300));
    EXPECT_EQ(doc.point2, (Point{360, 8}));   // beyond the image's right edge
    EXPECT_EQ(doc.point1, (Point{0, 0}));
    EXPECT_EQ(editor.paintPlan(400, 300).marker, (Point{450, 10}));

    editor.selectFirstPoint();
    ASSERT_TRUE(editor.pressAt(100, 50, 400, 300));
    EXPECT_EQ(doc.point1, (Point{80, 40}));
    EXPECT_EQ(doc.point2, (Point{360, 8}));
    EXPECT_EQ(editor.paintPlan(400, 300).marker, (Point{100, 50}));
    EXPECT_DOUBLE_EQ(editor.view().scaleX(), 1.25);
}

TEST_F(ReferencePointEditorTest, NewDocumentReloadsTheMirror)
{
    editor.selectSecondPoint();
    doc.resetToNew();
    editor.loadMirror();
    EXPECT_DOUBLE_EQ(editor.leftMm(), 1.0);
    EXPECT_DOUBLE_EQ(editor.topMm(), 1.0);
}

}  // namespace

// A placed point is a step; the changes of one millimetre edit in a row (the keys typed into it)
// are one; the other edit or the other point starts a new one.
TEST_F(ReferencePointEditorTest, PlacedPointsAndMillimetreEditsAreStepsOfTheHistory)
{
    FormHistory history;
    editor.history = &history;
    editor.selectSecondPoint();
    ASSERT_TRUE(editor.pressAt(100, 50, 400, 300));
    EXPECT_EQ(history.undoLabel(), "Bezugspunkt setzen");
    for (double mm : {1.0, 15.0, 150.0})
        editor.leftMmEdited(mm);
    editor.topMmEdited(99.0);
    editor.selectFirstPoint();
    editor.leftMmEdited(7.0);
    EXPECT_EQ(history.undoLabel(), "Bezugsmaß ändern");

    history.undo(doc);
    EXPECT_DOUBLE_EQ(doc.point1LeftMm, 10.5);
    history.undo(doc);
    EXPECT_DOUBLE_EQ(doc.point2TopMm, 280.0625);
    EXPECT_DOUBLE_EQ(doc.point2LeftMm, 150.0);
    history.undo(doc);
    EXPECT_DOUBLE_EQ(doc.point2LeftMm, 200.125);
    history.undo(doc);
    EXPECT_EQ(doc.point2, (Point{0, 0}));
    EXPECT_FALSE(history.canUndo());
    // The page shows the point's millimetres again as the window refreshes it.
    editor.selectSecondPoint();
    EXPECT_DOUBLE_EQ(editor.leftMm(), 200.125);
}
