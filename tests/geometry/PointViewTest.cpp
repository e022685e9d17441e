#include "document/FormDocument.h"
#include "geometry/ImageFit.h"
#include "geometry/PointView.h"
#include "geometry/ReferencePointEditor.h"
#include "raster/Pixkern3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ImageFit, ZoomedViewSizeRoundsHalvesToEven)
{
    EXPECT_EQ(zoomedViewSize(0.5, 101, 103), (ViewSize{50, 52}));
    EXPECT_EQ(zoomedViewSize(1.5, 3, 5), (ViewSize{4, 8}));
    EXPECT_EQ(zoomedViewSize(1.0, 640, 480), (ViewSize{640, 480}));
    EXPECT_EQ(zoomedViewSize(2.0, -5, 10), (ViewSize{0, 20}));
}

TEST(PointView, PaintPlacesImageMarkerAndGreyAreaAndLeavesTheScale)
{
    PointView view;
    const PointViewPaint p = view.paintPlan(400, 300, 320, 200, TPoint{160, 100});
    EXPECT_EQ(p.fit.xx, 400);
    EXPECT_EQ(p.fit.yy, 250);
    ASSERT_TRUE(p.marker);
    EXPECT_EQ(*p.marker, (TPoint{200, 125}));
    EXPECT_EQ(p.fillRight, (TRect{400, 0, 400, 300}));
    EXPECT_EQ(p.fillBelow, (TRect{0, 250, 400, 300}));
    EXPECT_DOUBLE_EQ(view.cutsx(), 1.25);
    EXPECT_DOUBLE_EQ(view.cutsy(), 1.25);

    // Cut toward zero, also for points left of or above the image.
    EXPECT_EQ(*view.paintPlan(400, 300, 320, 200, TPoint{1, 1}).marker, (TPoint{1, 1}));
    EXPECT_EQ(*view.paintPlan(400, 300, 320, 200, TPoint{-3, -3}).marker, (TPoint{-3, -3}));
    EXPECT_EQ(*view.paintPlan(400, 300, 320, 200, TPoint{-1, 3}).marker, (TPoint{-1, 3}));
    EXPECT_FALSE(view.paintPlan(400, 300, 320, 200, std::nullopt).marker);
    // A point from a file far outside the integer range of a view stays drawable.
    const TPoint far = *view.paintPlan(400, 300, 320, 200, TPoint{INT32_MAX, INT32_MIN}).marker;
    EXPECT_GT(far.X, 1000000);
    EXPECT_LT(far.Y, -1000000);
}

TEST(PointView, MarkerIsA32PixelSquareWithBothDiagonals)
{
    const MarkerShape m = markerShape(TPoint{50, 60});
    const std::array<TPoint, 5> outline{TPoint{34, 44}, TPoint{66, 44}, TPoint{66, 76}, TPoint{34, 76},
                                        TPoint{34, 44}};
    EXPECT_EQ(m.outline, outline);
    EXPECT_EQ(m.diagonal1, (std::array<TPoint, 2>{TPoint{34, 44}, TPoint{66, 76}}));
    EXPECT_EQ(m.diagonal2, (std::array<TPoint, 2>{TPoint{66, 44}, TPoint{34, 76}}));
}

TEST(PointView, ClickMapsToImagePixelsRoundingHalvesToEvenAndMayLieBeyondTheImage)
{
    PointView view;
    // 200 × 150 image in a 400 × 300 view: 2 view pixels per image pixel.
    EXPECT_EQ(view.pressAt(5, 7, 400, 300, 200, 150), (TPoint{2, 4}));   // 2.5 → 2, 3.5 → 4
    EXPECT_DOUBLE_EQ(view.cutsx(), 2.0);
    EXPECT_DOUBLE_EQ(view.cutsy(), 2.0);
    // 320 × 200 image in a 400 × 300 view: 1.25; a click in the grey area right of the image.
    EXPECT_EQ(view.pressAt(450, 10, 400, 300, 320, 200), (TPoint{360, 8}));
    EXPECT_EQ(view.pressAt(100, 280, 400, 300, 320, 200), (TPoint{80, 224}));
    // Nothing is drawn: no point.
    EXPECT_FALSE(view.pressAt(5, 5, 0, 0, 320, 200));
}

class ReferencePointEditorTest : public ::testing::Test {
protected:
    ReferencePointEditorTest()
    {
        doc.di = newdib(320, 200, 8, nullptr, 0);
        doc.Ax1ED = 10.5;
        doc.AY1ED = 20.25;
        doc.Ax2Ed = 200.125;
        doc.AY2Ed = 280.0625;
        // The page's two edits, reporting every change back as a real edit does.
        editor.showMirror = [this](double x, double y) {
            ++mirrorShown;
            editor.abstXEdited(std::round(x * 100) / 100);
            editor.abstYEdited(std::round(y * 100) / 100);
        };
    }
    FormDocument doc;
    ReferencePointEditor editor{doc};
    int mirrorShown = 0;
};

TEST_F(ReferencePointEditorTest, SelectingAPointShowsItsMillimetresWithoutWritingThemBack)
{
    editor.Op3CheckClick();
    EXPECT_EQ(editor.selected(), SelectedPoint::Second);
    EXPECT_EQ(mirrorShown, 1);
    EXPECT_DOUBLE_EQ(editor.AbstXED(), 200.125);
    EXPECT_DOUBLE_EQ(editor.AbstYED(), 280.0625);
    EXPECT_DOUBLE_EQ(doc.Ax2Ed, 200.125);   // not the rounded 200.13 shown
    EXPECT_DOUBLE_EQ(doc.AY2Ed, 280.0625);
    EXPECT_FALSE(editor.donotch);

    editor.Op2CheckClick();
    EXPECT_DOUBLE_EQ(editor.AbstXED(), 10.5);
    EXPECT_DOUBLE_EQ(editor.AbstYED(), 20.25);
}

TEST_F(ReferencePointEditorTest, EditingTheMirrorChangesOnlyTheSelectedPoint)
{
    editor.Op3CheckClick();
    editor.abstXEdited(150.0);
    EXPECT_DOUBLE_EQ(doc.Ax2Ed, 150.0);
    EXPECT_DOUBLE_EQ(doc.AY2Ed, 280.0625);   // the other mirror value is copied unrounded
    EXPECT_DOUBLE_EQ(doc.Ax1ED, 10.5);
    EXPECT_DOUBLE_EQ(doc.AY1ED, 20.25);

    editor.Op2CheckClick();
    editor.abstYEdited(33.0);
    EXPECT_DOUBLE_EQ(doc.Ax1ED, 10.5);
    EXPECT_DOUBLE_EQ(doc.AY1ED, 33.0);
    EXPECT_DOUBLE_EQ(doc.Ax2Ed, 150.0);
}

TEST_F(ReferencePointEditorTest, AClickPlacesTheSelectedPointAndTheMarkerFollowsIt)
{
    editor.Op3CheckClick();
    ASSERT_TRUE(editor.pressAt(450, 10, 400, 300));
    EXPECT_EQ(doc.Point2, (TPoint{360, 8}));   // beyond the image's right edge
    EXPECT_EQ(doc.Point1, (TPoint{0, 0}));
    EXPECT_EQ(editor.paintPlan(400, 300).marker, (TPoint{450, 10}));

    editor.Op2CheckClick();
    ASSERT_TRUE(editor.pressAt(100, 50, 400, 300));
    EXPECT_EQ(doc.Point1, (TPoint{80, 40}));
    EXPECT_EQ(doc.Point2, (TPoint{360, 8}));
    EXPECT_EQ(editor.paintPlan(400, 300).marker, (TPoint{100, 50}));
    EXPECT_DOUBLE_EQ(editor.view().cutsx(), 1.25);
}

TEST_F(ReferencePointEditorTest, NewDocumentReloadsTheMirror)
{
    editor.Op3CheckClick();
    doc.resetToNew();
    editor.loadMirror();
    EXPECT_DOUBLE_EQ(editor.AbstXED(), 1.0);
    EXPECT_DOUBLE_EQ(editor.AbstYED(), 1.0);
}

}  // namespace
