/*
 * Lets a test drive a FieldCanvas through its mouse and key methods and then read the outcome from
 * the document, the host and the dialogs. The canvas calls back through the two interfaces
 * implemented here, which store what they are given in public members and answer from values the
 * test set beforehand. Test and canvas work on the same document, so a test may change it
 * directly, but the name box follows such a change only after refresh().
 */
#pragma once
// A field canvas without widgets: a host that remembers what the canvas asked for, scripted
// dialogs, and a 400 × 300 image shown at exactly one view pixel per image pixel.

#include "document/FormDocument.h"
#include "fields/FieldCanvas.h"
#include "raster/ImageLibrary.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class RecordingCanvasHost : public FieldCanvasHost {
public:
    // An entry without a rectangle asks for the whole view. Entries pile up until a test clears
    // them.
    std::vector<std::optional<Rect>> repaints;
    CanvasCursor cursor = CanvasCursor::Cross;
    // Position first, then the limits that setScroll clamps to.
    CanvasScroll scrollState{0, 0, 400, 300};
    std::string nameText;
    bool nameEnabled = false;
    double shownZoom = 0.0;
    int32_t viewWidth = 0, viewHeight = 0;
    int popups = 0;
    std::optional<Point> popupPoint;
    PopupChecks popupChecks;
    // What the user chooses in the pop-up menu.
    std::function<void()> onPopup;

    void repaintCanvas(std::optional<Rect> area) override { repaints.push_back(area); }
    bool captureMouse() override { return true; }
    void releaseMouse() override {}
    void setCanvasCursor(CanvasCursor c) override { cursor = c; }
    void resizeView(int32_t w, int32_t h) override
    {
        viewWidth = w;
        viewHeight = h;
    }
    void showZoom(double z) override { shownZoom = z; }
    CanvasScroll scroll() const override { return scrollState; }
    // Stops at the ends as a scroll bar does: with a limit of 400, 1000 becomes 400 and -5 becomes
    // 0. The limits must not be negative, as std::clamp needs an ordered range.
    void setScroll(int32_t x, int32_t y) override
    {
        scrollState.x = std::clamp(x, 0, scrollState.maxX);
        scrollState.y = std::clamp(y, 0, scrollState.maxY);
    }
    std::string nameBoxText() const override { return nameText; }
    void setNameBoxText(const std::string& t) override { nameText = t; }
    void setNameBoxEnabled(bool e) override { nameEnabled = e; }
    // The call is recorded before onPopup runs, so the callback already sees the new count, point
    // and checks. It runs inside the canvas's own call.
    void popupAtView(int32_t x, int32_t y, PopupChecks checks) override
    {
        ++popups;
        popupPoint = Point{x, y};
        popupChecks = checks;
        if (onPopup)
            onPopup();
    }
    void popupAtPointer(PopupChecks checks) override
    {
        ++popups;
        // Clears the point of an earlier menu, so a test can tell a menu at the pointer from one
        // at a given place.
        popupPoint.reset();
        popupChecks = checks;
        if (onPopup)
            onPopup();
    }
};

class ScriptedFieldDialogs : public FieldDialogs {
public:
    // Answers are used up from the front, one per question. An empty optional cancels that
    // question, and so does a queue that has run out: with {nullopt, "A"} the first call returns
    // false, the second gives "A", a third returns false.
    std::deque<std::optional<std::string>> names;
    std::deque<std::optional<PosSize>> posSizes;
    std::deque<std::optional<int32_t>> cellCounts;
    // The row right-clicked in the object list (0 or none: closed with OK).
    std::optional<int32_t> listRow;

    std::vector<std::string> namesShown;
    std::vector<PosSize> posSizesShown;
    int32_t maxWidthShown = 0, maxHeightShown = 0;
    std::vector<int32_t> cellCountsShown;
    std::vector<std::vector<ObjectListRow>> listsShown;

    bool askFieldName(std::string& name) override
    {
        // Recorded before the answer overwrites it, so this is the name the canvas proposed.
        namesShown.push_back(name);
        if (names.empty() || !names.front()) {
            // pop_front on an empty deque is undefined, hence the check; a scripted cancel must
            // still be removed or it would answer the next question too.
            if (!names.empty())
                names.pop_front();
            return false;
        }
        name = *names.front();
        names.pop_front();
        return true;
    }
    bool askFieldBox(PosSize& values, int32_t maxWidth, int32_t maxHeight) override
    {
        posSizesShown.push_back(values);
        maxWidthShown = maxWidth;
        maxHeightShown = maxHeight;
        if (posSizes.empty() || !posSizes.front()) {
            if (!posSizes.empty())
                posSizes.pop_front();
            return false;
        }
        values = *posSizes.front();
        posSizes.pop_front();
        return true;
    }
    bool askBoxCells(int32_t& cells) override
    {
        cellCountsShown.push_back(cells);
        if (cellCounts.empty() || !cellCounts.front()) {
            if (!cellCounts.empty())
                cellCounts.pop_front();
            return false;
        }
        cells = *cellCounts.front();
        cellCounts.pop_front();
        return true;
    }
    void showFieldList(const std::vector<ObjectListRow>& rows, const std::function<void(int32_t)>& onRowMenu) override
    {
        // The rows are copied before the callback runs, so changes made from the row's menu don't
        // show in this entry.
        listsShown.push_back(rows);
        if (listRow)
            onRowMenu(*listRow);
    }
};

class FieldCanvasTest : public ::testing::Test {
protected:
    FieldCanvasTest() : canvas(doc, dialogs, fieldDialogs)
    {
        doc.image = makeBitmap(400, 300, 8, nullptr, 0);
        canvas.setHost(&host);
        canvas.history = &history;
        canvas.setViewportSize(400, 300);
    }

    // Undo and redo as the window runs them: the form's history, then the canvas shows the fields.
    void undo()
    {
        history.undo(doc);
        canvas.refresh();
    }
    void redo()
    {
        history.redo(doc);
        canvas.refresh();
    }

    // Adds a field with this box; returns its number.
    int32_t addField(Rect box, const std::string& name = "Kein Name")
    {
        // Goes straight to the document and not through the canvas's mouse handling, so tests can
        // set up fields without a drag.
        doc.appendField();
        doc.fields.back().box = box;
        doc.fields.back().name = name;
        // Field numbers start at 1, so the count is the number of the field just appended.
        return doc.fieldCount();
    }
    void drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        // Coordinates are view pixels. There is a single move between press and release, and equal
        // start and end points amount to a click.
        canvas.mousePressed(CanvasButton::Left, x0, y0);
        canvas.mouseMoved(x1, y1);
        canvas.mouseReleased(CanvasButton::Left, x1, y1);
    }
    void setGrid(int32_t g) { canvas.applyZoomAndGrid(canvas.zoom(), g); }

    FormDocument doc;
    FormHistory history;
    ScriptedDialogs dialogs;
    ScriptedFieldDialogs fieldDialogs;
    RecordingCanvasHost host;
    // Declared last because it is constructed from the document and dialogs above, and so is also
    // destroyed before them.
    FieldCanvas canvas;
};
