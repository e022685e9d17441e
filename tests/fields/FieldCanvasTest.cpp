// The canvas's mouse rules without any widget: drawing, moving and resizing fields, the grid, the
// release rules, stacking, the name box, the zoom and hand tools and the cursors.

#include "FieldCanvasFixture.h"

namespace {

Rect box(int32_t l, int32_t t, int32_t r, int32_t b) { return Rect{l, t, r, b}; }

TEST_F(FieldCanvasTest, APlainClickOnEmptyCanvasLeavesNoFieldAndSelectsTheLastOne)
{
    struct Case {
        int fieldsBefore;
        int32_t dx, dy;
    };
    for (const Case c : {Case{0, 0, 0}, Case{2, 0, 0}, Case{2, 2, -2}, Case{1, -2, 2}}) {
        doc.clearFields();
        for (int i = 0; i < c.fieldsBefore; ++i)
            addField(box(10 + 50 * i, 10, 40 + 50 * i, 30));
        doc.selectField(1);
        drag(200, 200, 200 + c.dx, 200 + c.dy);
        EXPECT_EQ(doc.fieldCount(), c.fieldsBefore);
        EXPECT_EQ(doc.selectedFieldNumber(), c.fieldsBefore) << "the last field (none if none) is selected";
        EXPECT_EQ(host.nameEnabled, c.fieldsBefore > 0);
    }
    // A drag that gives less than the smallest field (8 × 6 pixels) — one that started a few pixels
    // beside a field's edge, say — makes no field either; one of that size does.
    for (const auto& [toX, toY] : {std::pair{203, 200}, {251, 201}, {204, 240}, {207, 206}}) {
        drag(200, 200, toX, toY);
        EXPECT_EQ(doc.fieldCount(), 1) << toX << "," << toY;
    }
    drag(200, 200, 208, 206);
    ASSERT_EQ(doc.fieldCount(), 2);
    EXPECT_EQ(doc.fields.back().box, box(200, 200, 208, 206));
    EXPECT_EQ(doc.fields.back().name, "Kein Name");
}

// Choosing or bringing a field to the front changes nothing the records depend on: no reminder
// to take the fields over; moving or resizing one does.
TEST_F(FieldCanvasTest, OnlyAChangedFieldCallsForTheTakeOver)
{
    addField(box(10, 10, 110, 60), "unten");
    addField(box(50, 30, 150, 80), "oben");
    doc.fieldsChangedSinceTakeOver = false;
    drag(20, 20, 20, 20);   // a click on the lower field brings it to the front
    EXPECT_EQ(doc.fields.back().name, "unten");
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
    drag(30, 20, 40, 30);   // a move
    EXPECT_TRUE(doc.fieldsChangedSinceTakeOver);
    history.undo(doc);
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
}

TEST_F(FieldCanvasTest, DrawingBackwardsGivesANormalisedBoxAndThePointerKeepsItsEdge)
{
    canvas.mousePressed(CanvasButton::Left, 200, 150);
    canvas.mouseMoved(100, 80);
    EXPECT_EQ(doc.fields.back().box, box(100, 80, 200, 150));
    canvas.mouseMoved(50, 40);   // the left and top edges follow now
    EXPECT_EQ(doc.fields.back().box, box(50, 40, 200, 150));
    canvas.mouseMoved(260, 170); // and cross back over
    EXPECT_EQ(doc.fields.back().box, box(200, 150, 260, 170));
    canvas.mouseReleased(CanvasButton::Left, 260, 170);
    EXPECT_EQ(doc.fields.back().box, box(200, 150, 260, 170));
    EXPECT_FALSE(canvas.dragging());
}

TEST_F(FieldCanvasTest, GridTenSnapsAMovedFieldOnReleaseTowardZero)
{
    setGrid(10);
    addField(box(13, 17, 57, 43));
    drag(35, 30, 62, 44);  // inside, away from the edges: a move of whole grid widths
    const Rect r = doc.fields.back().box;
    for (int32_t v : {r.left, r.top, r.right, r.bottom})
        EXPECT_EQ(v % 10, 0) << v;
    EXPECT_EQ(r, box(40, 20, 80, 50));

    // Dragged partly off the left of the image: negative edges snap toward zero.
    doc.fields.back().box = box(13, 17, 57, 43);
    drag(35, 30, 9, 30);
    EXPECT_EQ(doc.fields.back().box, box(-10, 10, 20, 40));

    // With grid 1 nothing snaps.
    setGrid(1);
    doc.fields.back().box = box(13, 17, 57, 43);
    drag(35, 30, 36, 31);
    EXPECT_EQ(doc.fields.back().box, box(14, 18, 58, 44));
}

TEST_F(FieldCanvasTest, AnEdgePulledWithinOneGridWidthGoesOneGridWidthBeyondThePointer)
{
    setGrid(10);
    addField(box(100, 100, 200, 150));
    canvas.mousePressed(CanvasButton::Left, 199, 125);  // on the right edge
    canvas.mouseMoved(105, 125);
    EXPECT_EQ(doc.fields.back().box.right, 110);
    canvas.mouseReleased(CanvasButton::Left, 105, 125);
    EXPECT_EQ(doc.fields.back().box, box(100, 100, 110, 150));
}

TEST_F(FieldCanvasTest, AReleasedFieldKeepsFivePixelsOnTheImage)
{
    struct Case {
        int32_t toX, toY;
        Rect expected;
    };
    // A 40 × 20 field grabbed at its middle (+20, +10) and dropped far outside each side.
    for (const Case c : {Case{600, 100, box(395, 90, 435, 110)}, Case{100, 500, box(80, 295, 120, 315)},
                         Case{-200, 100, box(-35, 90, 5, 110)}, Case{100, -200, box(80, -15, 120, 5)}}) {
        doc.clearFields();
        addField(box(80, 90, 120, 110));
        drag(100, 100, c.toX, c.toY);
        EXPECT_EQ(doc.fields.back().box, c.expected) << c.toX << "," << c.toY;
    }
}

TEST_F(FieldCanvasTest, OverlappingFieldsTheLaterWinsAndBringUpDecidesTheOrder)
{
    addField(box(10, 10, 110, 60), "unten");
    addField(box(50, 30, 150, 80), "oben");
    addField(box(300, 200, 350, 250), "fern");
    canvas.mousePressed(CanvasButton::Left, 80, 45);
    canvas.mouseReleased(CanvasButton::Left, 80, 45);
    EXPECT_EQ(doc.fields.back().name, "oben") << "the upper field got the click and went to the top";
    EXPECT_EQ(doc.selectedFieldNumber(), 3);

    canvas.setBringUp(false);
    canvas.mousePressed(CanvasButton::Left, 20, 20);
    canvas.mouseReleased(CanvasButton::Left, 20, 20);
    EXPECT_EQ(doc.field(1).name, "unten") << "the order stays";
    EXPECT_EQ(doc.selectedFieldNumber(), 1);
}

TEST_F(FieldCanvasTest, TheNameBoxReachesTheFieldItWasTypedForExceptOnALeftClickWithoutBringUp)
{
    canvas.setBringUp(false);
    addField(box(10, 10, 60, 40), "eins");
    addField(box(100, 10, 160, 40), "zwei");

    // Left click on another field: the typed name is dropped.
    doc.selectField(1);
    host.nameText = "getippt";
    canvas.mousePressed(CanvasButton::Left, 120, 20);
    canvas.mouseReleased(CanvasButton::Left, 120, 20);
    EXPECT_EQ(doc.field(1).name, "eins");
    EXPECT_EQ(host.nameText, "zwei");

    // Right click on another field: kept.
    doc.selectField(1);
    host.nameText = "rechts";
    canvas.mousePressed(CanvasButton::Right, 120, 20);
    EXPECT_EQ(doc.field(1).name, "rechts");
    EXPECT_EQ(host.popups, 1);

    // Drawing a new field: kept in the field selected before.
    doc.selectField(2);
    host.nameText = "neu";
    drag(200, 100, 260, 130);
    EXPECT_EQ(doc.field(2).name, "neu");
    EXPECT_EQ(doc.selectedFieldNumber(), 3);
    EXPECT_EQ(host.nameText, "Kein Name");

    // Enter takes it over; without a selection nothing changes.
    host.nameText = "Betrag";
    EXPECT_TRUE(canvas.nameBoxKeyPress('\r'));
    EXPECT_EQ(doc.field(3).name, "Betrag");
    doc.selectField(0);
    host.nameText = "nichts";
    canvas.nameBoxKeyPress('\r');
    for (const FieldDef& e : doc.fields)
        EXPECT_NE(e.name, "nichts");
    EXPECT_FALSE(canvas.nameBoxKeyPress('a'));
}

TEST_F(FieldCanvasTest, TheNameBoxShowsTheSelectedFieldsNameOrNothing)
{
    addField(box(10, 10, 60, 40), "Betrag");
    doc.selectField(1);
    canvas.refresh();
    EXPECT_EQ(host.nameText, "Betrag");
    EXPECT_TRUE(host.nameEnabled);

    // Another form, read with no field selected: nothing of the previous one stays in the box.
    doc.clearFields();
    addField(box(100, 10, 160, 40), "Name");
    doc.selectField(0);
    canvas.refresh();
    EXPECT_EQ(host.nameText, "");
    EXPECT_FALSE(host.nameEnabled);

    doc.selectField(1);
    canvas.refresh();
    EXPECT_EQ(host.nameText, "Name");
    canvas.keyPress(CanvasKey::Delete, false);   // the last field deleted: no selection left
    EXPECT_EQ(doc.fieldCount(), 0);
    EXPECT_EQ(host.nameText, "");
    EXPECT_FALSE(host.nameEnabled);
}

TEST_F(FieldCanvasTest, TheRightButtonOpensTheMenuWithTheFieldsChecksAtItsPoint)
{
    addField(box(10, 10, 110, 60));
    doc.fields.back().alignment = 7;
    doc.fields.back().multiline = 3;
    canvas.applyZoomAndGrid(2.0, 1);  // 800 × 600: two view pixels per image pixel
    canvas.mousePressed(CanvasButton::Right, 101, 41);
    ASSERT_EQ(host.popups, 1);
    EXPECT_EQ(*host.popupPoint, (Point{100, 40}));
    EXPECT_EQ(host.popupChecks, (PopupChecks{false, false, false, true}));
    // Right or middle on empty canvas: nothing.
    canvas.mousePressed(CanvasButton::Right, 500, 500);
    canvas.mousePressed(CanvasButton::Middle, 500, 500);
    EXPECT_EQ(host.popups, 1);
    EXPECT_EQ(doc.fieldCount(), 1);
    // Choosing a field changes nothing the records depend on: no reminder to take the fields over.
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
}

TEST_F(FieldCanvasTest, ZoomToolStepsByOnePointTwoWithinItsLimits)
{
    canvas.setTool(FieldTool::Zoom);
    canvas.mousePressed(CanvasButton::Left, 5, 5);
    EXPECT_DOUBLE_EQ(canvas.zoom(), 1.2);
    EXPECT_EQ(host.viewWidth, 480);
    EXPECT_EQ(host.viewHeight, 360);
    canvas.mousePressed(CanvasButton::Right, 5, 5);
    canvas.mousePressed(CanvasButton::Right, 5, 5);
    EXPECT_NEAR(canvas.zoom(), 1 / 1.2, 1e-12);
    EXPECT_NEAR(host.shownZoom, 0.833, 1e-3);
    for (int i = 0; i < 40; ++i)
        canvas.mousePressed(CanvasButton::Left, 5, 5);
    EXPECT_DOUBLE_EQ(canvas.zoom(), 10.0);
    for (int i = 0; i < 60; ++i)
        canvas.mousePressed(CanvasButton::Right, 5, 5);
    EXPECT_DOUBLE_EQ(canvas.zoom(), 0.1);
    canvas.applyZoomAndGrid(99.0, 0);
    EXPECT_DOUBLE_EQ(canvas.zoom(), 10.0);
    EXPECT_EQ(canvas.grid(), 1);
    EXPECT_EQ(doc.fieldCount(), 0);
}

TEST_F(FieldCanvasTest, PanningStopsAtTheEndsOfTheScrollRange)
{
    canvas.setTool(FieldTool::Hand);
    host.scrollState = CanvasScroll{50, 40, 400, 300};
    canvas.mousePressed(CanvasButton::Left, 100, 100);
    canvas.mouseMoved(90, 95);  // grab and pull left and up: the view goes right and down
    EXPECT_EQ(host.scrollState.x, 60);
    EXPECT_EQ(host.scrollState.y, 45);
    canvas.mouseMoved(1000, 1000);
    EXPECT_EQ(host.scrollState.x, 0);
    EXPECT_EQ(host.scrollState.y, 0);
    canvas.mouseMoved(-5000, -5000);
    EXPECT_EQ(host.scrollState.x, 400);
    EXPECT_EQ(host.scrollState.y, 300);
    canvas.mouseReleased(CanvasButton::Left, 0, 0);
    EXPECT_FALSE(canvas.panning());
    EXPECT_EQ(doc.fieldCount(), 0);
}

TEST_F(FieldCanvasTest, TheCursorShowsWhatAPressWouldDo)
{
    addField(box(100, 100, 200, 150));
    struct Case {
        int32_t x, y;
        CanvasCursor cursor;
    };
    for (const Case c : {Case{199, 149, CanvasCursor::SizeNWSE}, Case{101, 101, CanvasCursor::SizeNWSE},
                         Case{199, 101, CanvasCursor::SizeNESW}, Case{101, 149, CanvasCursor::SizeNESW},
                         Case{101, 125, CanvasCursor::SizeWE}, Case{150, 149, CanvasCursor::SizeNS},
                         Case{150, 125, CanvasCursor::PointingHand}, Case{50, 50, CanvasCursor::Cross}}) {
        canvas.mouseMoved(c.x, c.y);
        EXPECT_EQ(host.cursor, c.cursor) << c.x << "," << c.y;
    }
    canvas.setTool(FieldTool::Zoom);
    canvas.mouseMoved(150, 125);
    EXPECT_EQ(host.cursor, CanvasCursor::Magnifier);
    canvas.setTool(FieldTool::Hand);
    canvas.mouseMoved(150, 125);
    EXPECT_EQ(host.cursor, CanvasCursor::DragHand);
}

TEST_F(FieldCanvasTest, ADragRepaintsOnlyWhatItChangedAfterItsFirstStep)
{
    addField(box(100, 100, 200, 150));
    canvas.mousePressed(CanvasButton::Left, 150, 125);
    EXPECT_TRUE(host.repaints.empty()) << "a press does not repaint";
    canvas.mouseMoved(151, 125);
    canvas.mouseMoved(160, 130);
    ASSERT_EQ(host.repaints.size(), 2u);
    EXPECT_FALSE(host.repaints[0].has_value());
    ASSERT_TRUE(host.repaints[1].has_value());
    EXPECT_EQ(*host.repaints[1], (Rect{99, 98, 212, 157}));
}

TEST_F(FieldCanvasTest, EscapeCancelsADragAndRestoresTheField)
{
    addField(box(100, 100, 200, 150));
    addField(box(300, 100, 350, 150));
    doc.selectField(2);
    canvas.mousePressed(CanvasButton::Left, 150, 125);
    canvas.mouseMoved(10, 10);
    EXPECT_TRUE(canvas.keyPress(CanvasKey::Escape, false));
    canvas.mouseReleased(CanvasButton::Left, 10, 10);
    EXPECT_EQ(doc.field(1).box, box(100, 100, 200, 150));
    EXPECT_EQ(doc.selectedFieldNumber(), 2);
    EXPECT_FALSE(history.canUndo());

    // A new field being drawn disappears.
    canvas.mousePressed(CanvasButton::Left, 20, 20);
    canvas.mouseMoved(80, 60);
    canvas.keyPress(CanvasKey::Escape, false);
    EXPECT_EQ(doc.fieldCount(), 2);
    EXPECT_FALSE(canvas.keyPress(CanvasKey::Escape, false));
}

TEST_F(FieldCanvasTest, ArrowKeysMoveTheSelectedFieldByGridSteps)
{
    setGrid(5);
    addField(box(100, 100, 200, 150));
    doc.selectField(1);
    canvas.keyPress(CanvasKey::Right, false);
    canvas.keyPress(CanvasKey::Down, true);
    EXPECT_EQ(doc.field(1).box, box(105, 150, 205, 200));
    for (int i = 0; i < 20; ++i)
        canvas.keyPress(CanvasKey::Left, true);
    EXPECT_EQ(doc.field(1).box.right, 5) << "kept on the image";
    // The nudges of one field in a row are one step.
    undo();
    EXPECT_EQ(doc.field(1).box, box(100, 100, 200, 150));
    EXPECT_TRUE(canvas.keyPress(CanvasKey::Delete, false));
    EXPECT_EQ(doc.fieldCount(), 0);
    EXPECT_FALSE(canvas.keyPress(CanvasKey::Up, false)) << "nothing selected";
}

TEST_F(FieldCanvasTest, ADragBeyondTheVisibleAreaScrollsTowardThePointer)
{
    host.scrollState = CanvasScroll{0, 0, 400, 300};
    canvas.applyZoomAndGrid(2.0, 1);
    addField(box(10, 10, 60, 40));
    canvas.mousePressed(CanvasButton::Left, 70, 50);  // view pixels at zoom 2
    EXPECT_FALSE(canvas.dragAutoScroll(100, 100, 400, 300)) << "inside: no scrolling";
    EXPECT_TRUE(canvas.dragAutoScroll(410, 100, 400, 300));
    EXPECT_EQ(host.scrollState.x, 11);
    EXPECT_EQ(doc.field(1).box.left, 10 + (421 - 70) / 2);
    canvas.mouseReleased(CanvasButton::Left, 421, 100);
    EXPECT_FALSE(canvas.dragAutoScroll(410, 100, 400, 300)) << "no drag";
}

}  // namespace
