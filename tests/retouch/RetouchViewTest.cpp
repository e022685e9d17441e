// The retouch view's selection by mouse: spanning, grabbing edges, turning over, the clamps, and
// the crop of what was selected.

#include "document/FormDocument.h"
#include "retouch/RetouchCommands.h"
#include "retouch/RetouchTexts.h"
#include "retouch/RetouchView.h"
#include "retouch/RetouchFixtures.h"
#include "support/RecordingDeviceContext.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

class RetouchViewFixture : public ::testing::Test {
protected:
    // A 200 × 100 image in a 400 × 300 view: drawn 400 × 200, two view pixels per image pixel.
    void SetUp() override
    {
        doc.image = patterned(200, 100, 8);
        doc.retouchSelection = Rect{0, 0, 200, 100};
        view.setViewportSize(400, 300);
    }
    void drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        view.mouseMoved(x0, y0);
        view.mousePressed(x0, y0);
        view.mouseMoved(x1, y1);
        view.mouseReleased(x1, y1);
    }

    FormDocument doc;
    ScriptedDialogs dialogs;
    RetouchView view{doc, dialogs};
};

TEST_F(RetouchViewFixture, SpanningASelectionOnTheImage)
{
    view.refresh();
    EXPECT_EQ(view.maxViewX(), 399);
    EXPECT_EQ(view.maxViewY(), 199);
    view.mouseMoved(100, 60);   // inside, on no edge
    EXPECT_FALSE(view.overEdge());
    view.mousePressed(100, 60);
    EXPECT_TRUE(view.dragging());
    EXPECT_EQ(doc.retouchSelection, (Rect{50, 30, 50, 30}));
    view.mouseMoved(161, 121);
    EXPECT_EQ(doc.retouchSelection, (Rect{50, 30, 80, 60}));   // 80.5 rounds to even
    view.mouseReleased(161, 121);
    EXPECT_FALSE(view.dragging());
}

TEST_F(RetouchViewFixture, EdgesAndCornersUnderThePointer)
{
    doc.retouchSelection = Rect{50, 25, 150, 75};   // view 100, 50, 300, 150
    view.refresh();
    struct Case { int32_t x, y; RetouchCursor cursor; };
    const Case cases[] = {
        {100, 50, RetouchCursor::SizeNWSE}, {300, 150, RetouchCursor::SizeNWSE},
        {300, 50, RetouchCursor::SizeNESW}, {104, 150, RetouchCursor::SizeNESW},
        {200, 54, RetouchCursor::SizeNS},   {200, 146, RetouchCursor::SizeNS},
        {96, 100, RetouchCursor::SizeWE},   {200, 100, RetouchCursor::Default},
        {95, 100, RetouchCursor::Default},  {100, 45, RetouchCursor::Default}, {100, 46, RetouchCursor::SizeNS},
    };
    for (const Case& c : cases) {
        view.mouseMoved(c.x, c.y);
        EXPECT_EQ(view.cursor(), c.cursor) << c.x << "," << c.y;
        EXPECT_EQ(view.overEdge(), c.cursor != RetouchCursor::Default) << c.x << "," << c.y;
    }
}

TEST_F(RetouchViewFixture, DraggingAnEdgeAcrossItsOppositeTurnsTheRectangleOver)
{
    doc.retouchSelection = Rect{50, 25, 150, 75};
    view.refresh();
    view.mouseMoved(100, 100);   // the left edge
    view.mousePressed(100, 100);
    view.mouseMoved(340, 100);   // past the right edge at 300
    EXPECT_EQ(doc.retouchSelection, (Rect{150, 25, 170, 75}));
    // The dragged edge, now the right one, goes on following the pointer.
    view.mouseMoved(360, 100);
    EXPECT_EQ(doc.retouchSelection, (Rect{150, 25, 180, 75}));
    view.mouseReleased(360, 100);
}

TEST_F(RetouchViewFixture, EdgesStayOnTheDrawnImage)
{
    doc.retouchSelection = Rect{50, 25, 150, 75};
    view.refresh();
    // The right edge far to the right stops one pixel inside the last drawn column.
    drag(300, 100, 1000, 100);
    EXPECT_EQ(doc.retouchSelection.right, 199);   // round(398 / 2)
    // The bottom edge far down likewise, the top edge far up at 0.
    drag(200, 150, 200, 900);
    EXPECT_EQ(doc.retouchSelection.bottom, 99);
    drag(200, 50, 200, -70);
    EXPECT_EQ(doc.retouchSelection.top, 0);
    // The left edge dragged beyond the image turns over and still stays on it.
    drag(100, 100, 2000, 100);
    EXPECT_GE(doc.retouchSelection.left, 0);
    EXPECT_LE(doc.retouchSelection.right, 200);
    EXPECT_LE(doc.retouchSelection.left, doc.retouchSelection.right);
}

TEST_F(RetouchViewFixture, APressBesideTheImageStartsNothing)
{
    view.refresh();
    view.mouseMoved(200, 250);
    view.mousePressed(200, 250);   // below the drawn image
    EXPECT_FALSE(view.dragging());
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, 200, 100}));
}

TEST_F(RetouchViewFixture, AClickAndCropShowsTheMessageAndKeepsTheImage)
{
    view.refresh();
    drag(100, 60, 100, 60);
    const Bitmap before = doc.image.clone();
    EXPECT_FALSE(cropToSelection(doc, dialogs, nullptr));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, RetouchTexts::kNoSelection);
    EXPECT_EQ(dialogs.shown[0].caption, "Fehler");
    EXPECT_TRUE(sameImage(doc.image, before));
}

TEST_F(RetouchViewFixture, TheSpannedSelectionIsCroppedAndThenCoversTheNewImage)
{
    doc.point1 = Point{3, 4};
    doc.fields.resize(1);
    view.refresh();
    drag(20, 40, 81, 101);   // image 10, 20 to 40, 50
    const Bitmap before = doc.image.clone();
    ASSERT_TRUE(cropToSelection(doc, dialogs, nullptr));
    EXPECT_EQ(bitmapWidth(doc.image), 30);
    EXPECT_EQ(bitmapHeight(doc.image), 30);
    EXPECT_EQ(at(doc.image, 0, 0), at(before, 10, 20));
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, 30, 30}));
    EXPECT_EQ(doc.point1, (Point{3 - 10, 4 - 20}));   // the point went with the picture
    EXPECT_EQ(doc.fieldCount(), 1);
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
}

TEST_F(RetouchViewFixture, PaintDrawsTheImageAndThenTheSelection)
{
    doc.retouchSelection = Rect{50, 25, 150, 75};
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 24, 400, 300);
    view.paint(dc, Rect{0, 0, 400, 300});
    EXPECT_EQ(view.selectionInView(), (Rect{100, 50, 300, 150}));
    // The image at the top left, 400 × 200, the margin below it in the work-space colour.
    EXPECT_NE(dc.pixel(399, 199), RecordingDeviceContext::kUntouched);
    const auto fills = dc.callsOf(DcOp::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back().dest, (Rect{0, 200, 400, 300}));
    // The outline, closed, drawn twice (white under the gaps, then the black dots).
    const auto lines = dc.callsOf(DcOp::LineTo);
    ASSERT_EQ(lines.size(), 8u);
    const Point corners[] = {{300, 50}, {300, 150}, {100, 150}, {100, 50}};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ((Point{lines[i].dest.left, lines[i].dest.top}), corners[i % 4]);
    EXPECT_EQ(dc.callsOf(DcOp::SetPen).back().value, 0x000000u);
}

} // namespace
