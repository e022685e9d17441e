// How the canvas is drawn: topmost field first, each cut out of the drawing area after it is drawn,
// the names at their printed size, then the image around them.

#include "FieldCanvasFixture.h"

#include "fields/FieldCanvasPainter.h"
#include "raster/DrawBitmap.h"
#include "support/RecordingDeviceContext.h"

namespace {

// Keeps the order of the calls and drops the other kinds, so a test can compare the sequence of a
// few operations.
std::vector<DcOp> opsOf(const RecordingDeviceContext& dc, std::initializer_list<DcOp> wanted)
{
    std::vector<DcOp> out;
    for (const DcCall& c : dc.calls)
        if (std::find(wanted.begin(), wanted.end(), c.op) != wanted.end())
            out.push_back(c.op);
    return out;
}

TEST_F(FieldCanvasTest, TheImageLiesUnderTheFieldsAndTheTopmostFieldIsPaintedLast)
{
    canvas.setViewportSize(400, 320);  // 20 pixels of margin below the image
    addField(Rect{10, 10, 110, 40}, "unten");
    addField(Rect{50, 20, 150, 60}, "oben");
    addField(Rect{300, 250, 380, 290}, "anderswo");
    // Makes "oben" the selected field; it is painted second, so its white brush is expected at
    // index 1.
    doc.selectField(2);
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 32, 400, 320);
    // The painted part is narrower than the view: it ends at x = 200, which leaves out "anderswo"
    // starting at 300 and cuts the margin to 200 pixels.
    canvas.paintCanvas(dc, Rect{0, 0, 200, 320});

    EXPECT_EQ(dc.calls.front().op, DcOp::ClearClip);
    EXPECT_EQ(dc.calls.back().op, DcOp::ClearClip);
    const std::vector<DcCall> fills = dc.callsOf(DcOp::FillRect);
    ASSERT_EQ(fills.size(), 1u) << "only the margin below lies in the painted part";
    EXPECT_EQ(fills[0].dest, (Rect{0, 300, 200, 320}));
    EXPECT_EQ(dc.callsOf(DcOp::SetClipRect)[0].dest, (Rect{0, 0, 200, 300})) << "nothing beyond the image";

    // The image first, only where it is painted; then the fields from the lowest up, the one
    // outside the painted part left out.
    const std::vector<DcOp> order = opsOf(dc, {DcOp::DrawText, DcOp::DrawRows});
    // front() and back() on an empty vector are undefined, so the test must stop here if nothing
    // was drawn.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), DcOp::DrawRows);
    EXPECT_EQ(order.back(), DcOp::DrawText);
    for (const DcCall& c : dc.callsOf(DcOp::DrawRows)) {
        EXPECT_GE(c.dest.left, 0);
        EXPECT_LE(c.dest.right, 200);
    }
    const std::vector<DcCall> texts = dc.callsOf(DcOp::DrawText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "unten");
    EXPECT_EQ(texts[1].text, "oben");
    EXPECT_EQ(texts[1].dest, (Rect{50, 20, 150, 60}));
    // The selected field is white, the other silver.
    const std::vector<DcCall> brushes = dc.callsOf(DcOp::SetBrush);
    ASSERT_EQ(brushes.size(), 2u);
    EXPECT_EQ(brushes[0].value, 0xC0C0C0u);
    EXPECT_EQ(brushes[1].value, 0xFFFFFFu);
    // Its inside and its sunken frame cover the whole box.
    const std::vector<DcCall> insides = dc.callsOf(DcOp::Rectangle);
    // The box {50, 20, 150, 60} less 2 pixels on each side, which are left to the frame.
    EXPECT_EQ(insides[1].dest, (Rect{52, 22, 148, 58}));
}

TEST_F(FieldCanvasTest, NamesAreDrawnAtTheirPrintedSizeOrTinyWithoutAUsableGeometry)
{
    addField(Rect{10, 10, 110, 40}, "Name");
    // No usable geometry (both points at 0, 0): scale 1, a 13-pixel font becomes 1 pixel; no box.
    doc.point1 = Point{0, 0};
    doc.point2 = Point{0, 0};
    RecordingDeviceContext plain(DeviceTechnology::RasterDisplay, 32, 400, 300);
    canvas.paintCanvas(plain, Rect{0, 0, 400, 300});
    // The recorded value is read back as signed because font heights can be negative, as in the
    // zoomed case below.
    EXPECT_EQ(static_cast<int32_t>(plain.callsOf(DcOp::SelectFont)[0].value), 1);
    EXPECT_TRUE(dialogs.shown.empty());

    // 400 pixels are 203.2 mm: 50 pixels per calibrated inch at zoom 1, twice that at zoom 2.
    doc.point1 = Point{0, 0};
    doc.point2 = Point{400, 300};
    doc.point1LeftMm = 0;
    doc.point1TopMm = 0;
    doc.point2LeftMm = 400 * 25.39995 / 50;
    doc.point2TopMm = 300 * 25.39995 / 50;
    EXPECT_NEAR(canvas.pixelsPerInch(), 50.0, 1e-9);
    EXPECT_EQ(canvasFontHeight(doc.field(1).font, canvas.pixelsPerInch()), -6);  // trunc(-13 × 50 / 96)
    canvas.applyZoomAndGrid(2.0, 1);
    EXPECT_NEAR(canvas.pixelsPerInch(), 100.0, 1e-9);
    // The device is 800 × 600 because zoom 2 doubles the 400 × 300 image.
    RecordingDeviceContext zoomed(DeviceTechnology::RasterDisplay, 32, 800, 600);
    canvas.paintCanvas(zoomed, Rect{0, 0, 800, 600});
    // -13 × 100 / 96 is -13.54, cut toward zero to -13; rounding would give -14.
    EXPECT_EQ(static_cast<int32_t>(zoomed.callsOf(DcOp::SelectFont)[0].value), -13);
    EXPECT_EQ(zoomed.callsOf(DcOp::DrawText)[0].dest, (Rect{20, 20, 220, 80}));
}

// The full drawing on one device is the reference for the windowed drawing on another. Inside the
// window both must agree to the pixel, so the scaling has to follow from the whole target
// rectangle and not from the window's own edges.
TEST(drawBitmapInWindow, DrawsExactlyThePixelsOfTheWholeDrawingInsideTheWindow)
{
    ScriptedDialogs dialogs;
    for (int bits : {8, 24}) {
        Bitmap image = makeBitmap(37, 23, bits, nullptr, 0);
        // The product term keeps the pattern from being an even gradient, so a row or column taken
        // from the wrong place is likely to show. The mask keeps values within the image's depth.
        for (int32_t y = 0; y < 23; ++y)
            for (int32_t x = 0; x < 37; ++x)
                setPixel(image, x, y, static_cast<uint32_t>(x * 7 + y * 131 + x * y) & (bits == 8 ? 0xFFu : 0xFFFFFFu));
        // x2 and y2 are width and height, not a corner: the first case draws to {3, 4, 153, 94}.
        // It enlarges the 37 × 23 image, the second shrinks it to 20 × 11, and the third has a
        // window that starts outside the device.
        struct Case {
            int32_t x1, y1, x2, y2;
            Rect window;
        };
        for (const Case c : {Case{3, 4, 150, 90, Rect{40, 30, 77, 61}}, Case{0, 0, 20, 11, Rect{5, 2, 19, 9}},
                             Case{2, 2, 100, 70, Rect{-10, -10, 50, 20}}}) {
            RecordingDeviceContext whole(DeviceTechnology::RasterDisplay, 32, 160, 100);
            RecordingDeviceContext part(DeviceTechnology::RasterDisplay, 32, 160, 100);
            drawBitmap(whole, {c.x1, c.y1, c.x1 + c.x2, c.y1 + c.y2}, image, {0, 0, 37, 23}, {true}, dialogs);
            drawBitmapInWindow(part, c.window, {c.x1, c.y1, c.x1 + c.x2, c.y1 + c.y2}, image, {0, 0, 37, 23}, {true},
                               dialogs);
            for (int32_t y = 0; y < 100; ++y)
                for (int32_t x = 0; x < 160; ++x) {
                    const bool inside = x >= c.window.left && x < c.window.right && y >= c.window.top && y < c.window.bottom;
                    // Where the window reaches beyond the target, the reference is itself
                    // untouched, so the same comparison holds there. In the third case that is so
                    // for x = 0 and 1, as the target starts at 2.
                    const uint32_t expected = inside ? whole.pixel(x, y) : RecordingDeviceContext::kUntouched;
                    // Stops at the first difference; otherwise a wrong drawing could report up to
                    // 16,000 pixels.
                    ASSERT_EQ(part.pixel(x, y), expected) << bits << " bits at " << x << "," << y;
                }
        }
    }
}

}  // namespace

TEST_F(FieldCanvasTest, ProposedFieldsAreFramedInOrangeOverTheFieldsThePickedOneLastUntilCleared)
{
    addField(Rect{10, 10, 110, 40}, "Feld");
    canvas.applyZoomAndGrid(2.0, 1);
    // The zoom change may have asked for repaints of its own; clearing them makes the check below
    // speak for showProposals alone.
    host.repaints.clear();
    // The first flag says whether the proposal is kept, the second whether it is the picked one.
    // The picked one stands second here but must be drawn third, so the order can't come from the
    // list.
    canvas.showProposals({{Rect{20, 20, 60, 30}, true, false},
                          {Rect{100, 100, 150, 120}, true, true},
                          {Rect{200, 200, 250, 210}, false, false}});
    EXPECT_FALSE(host.repaints.empty());
    RecordingDeviceContext dc(DeviceTechnology::RasterDisplay, 32, 800, 600);
    canvas.paintCanvas(dc, Rect{0, 0, 800, 600});

    // After the field's own drawing: the kept, the left-out, then the picked frame, at the zoom.
    std::vector<DcCall> frames;
    uint32_t pen = 0;
    bool afterText = false;
    for (const DcCall& c : dc.calls) {
        // Stays true once the field's name has been drawn, so the rectangles of the field itself,
        // which come earlier, are not counted as frames.
        afterText = afterText || c.op == DcOp::DrawText;
        if (c.op == DcOp::SetPen)
            pen = c.value;
        // Stores the pen last set before the rectangle as its value, so position and colour can be
        // checked together.
        if (afterText && c.op == DcOp::Rectangle)
            frames.push_back(DcCall{DcOp::Rectangle, c.dest, {}, 0, {}, false, RasterOp::SrcCopy, true, pen});
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].dest, (Rect{40, 40, 120, 60}));
    // The left-out proposal {200, 200, 250, 210} at zoom 2.
    EXPECT_EQ(frames[1].dest, (Rect{400, 400, 500, 420}));
    EXPECT_EQ(frames[2].dest, (Rect{200, 200, 300, 240}));
    // Red sits in the lowest byte: FF red, 80 green, 00 blue.
    EXPECT_EQ(frames[0].value, 0x000080FFu) << "orange";
    EXPECT_EQ(frames[2].value, 0x000080FFu);
    EXPECT_NE(frames[1].value, frames[0].value) << "a left-out proposal is paler";
    EXPECT_EQ(dc.calls.back().op, DcOp::ClearClip);

    canvas.showProposals({});
    RecordingDeviceContext cleared(DeviceTechnology::RasterDisplay, 32, 800, 600);
    canvas.paintCanvas(cleared, Rect{0, 0, 800, 600});
    // Exactly the three frames are gone, while the field's own rectangles are still drawn.
    EXPECT_EQ(cleared.callsOf(DcOp::Rectangle).size(), dc.callsOf(DcOp::Rectangle).size() - 3);
}
