/*
 * Turns mouse, key and command events into edits of the form's fields, and tells the host what to
 * show. A drag runs from mousePressed through mouseMoved to mouseReleased and edits the document
 * directly; recordDrag afterwards rebuilds it as one history step from the snapshot taken at the
 * press. Commands and arrow keys go through change() instead, which wraps the edit in a step and
 * repaints. Pointer positions arrive as view pixels, are converted to image pixels and are then
 * snapped to the grid. The selected field is the common target of drags, commands and name box, so
 * pending name box text has to be taken over before the selection moves on.
 */
#include "fields/FieldCanvas.h"

#include "fields/FieldTexts.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/ReferenceGeometry.h"
#include "history/HistoryTexts.h"
#include "ports/Dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Widened to 64 bits first, because the difference of two int32_t values can exceed the int32_t
// range.
int64_t distance(int32_t a, int32_t b) { return std::llabs(int64_t{a} - b); }

// The scroll position moved by (dx, dy), kept within the scroll range.
Point scrolledBy(const CanvasScroll& s, int64_t dx, int64_t dy)
{
    // The upper bound is raised to at least 0, since std::clamp needs a lower bound that is not
    // above the upper one.
    return Point{static_cast<int32_t>(std::clamp<int64_t>(s.x + dx, 0, std::max(s.maxX, 0))),
                 static_cast<int32_t>(std::clamp<int64_t>(s.y + dy, 0, std::max(s.maxY, 0)))};
}

// How far an edge scroll goes in one step at most, view pixels.
constexpr int32_t kMaxAutoScrollStep = 40;

// Gives the distance the pointer lies outside 0..size-1, limited to 40 either way. With size 300,
// pos 299 gives 0, pos 320 gives 21, pos 400 gives 40 and pos -100 gives -40.
int32_t autoScrollDelta(int32_t pos, int32_t size)
{
    if (pos < 0)
        return std::max(pos, -kMaxAutoScrollStep);
    // The first pixel outside is pos == size; the + 1 makes it count as 1, otherwise the result
    // there would be 0 and read as "inside".
    if (pos >= size)
        return std::min(pos - size + 1, kMaxAutoScrollStep);
    return 0;
}

}  // namespace

template <class F> void FieldCanvas::change(const std::string& label, F&& f, std::string mergeKey)
{
    {
        // The inner block ends the step's lifetime before the repaint, so f() runs entirely within
        // the step and the repaint outside it.
        RecordedStep step(history, doc_, label, FormPage::Fields, PictureEdit::None, std::move(mergeKey));
        f();
    }
    repaint();
}

// The drag has already altered the document, so the state at the press is put back, the step is
// opened on it, and the present state is then set again inside the step. Needs the snapshot
// members that mousePressed fills; the right click uses it too, without ever starting a drag.
void FieldCanvas::recordDrag()
{
    if (!history)
        return;
    // The history takes the fields as they were at the press, then as they are now.
    std::vector<FieldDef> fieldsNow = std::move(doc_.fields);
    const int32_t selectedNow = doc_.selectedFieldNumber();
    // Only a change the records depend on calls for a take-over: a click that brings a field to the
    // front changes the stacking order alone.
    const bool changedSinceTakeOverNow =
        changedSinceTakeOverAtPress_ || !sameFieldsInAnyOrder(fieldsAtPress_, fieldsNow);
    // Copied, while the present fields were moved out above: both states have to exist until the
    // step is complete.
    doc_.fields = fieldsAtPress_;
    doc_.selectField(selectedAtPress_);
    doc_.fieldsChangedSinceTakeOver = changedSinceTakeOverAtPress_;
    // Has to stand between the two states. It lives to the end of the function, so it closes only
    // after fields, selection and flag are current again.
    RecordedStep step(history, doc_, dragLabel_, FormPage::Fields);
    doc_.fields = std::move(fieldsNow);
    doc_.selectField(selectedNow);
    doc_.fieldsChangedSinceTakeOver = changedSinceTakeOverNow;
}

FieldCanvas::FieldCanvas(FormDocument& doc, Dialogs& dialogs, FieldDialogs& fieldDialogs)
    : doc_(doc), dialogs_(dialogs), fieldDialogs_(fieldDialogs), zoomableView_(doc.image)
{
}

// --- settings and view ---

void FieldCanvas::applyZoomAndGrid(double zoom, int32_t grid)
{
    // The lower limit also protects snap, which divides by the grid. Snapping cuts toward zero:
    // with grid 10, 47 becomes 40 and -7 becomes 0.
    grid_ = std::clamp(grid, kMinGrid, kMaxGrid);
    setZoom(zoom);
}

void FieldCanvas::setZoom(double zoom)
{
    zoomableView_.setZoom(zoom);
    // Reads the zoom back from the view, which may have limited the value asked for, so the edit
    // shows the zoom in effect.
    if (host_)
        host_->showZoom(zoomableView_.zoom());
    resizePaintBox();
    repaint();
}

void FieldCanvas::setViewportSize(int32_t clientWidth, int32_t clientHeight)
{
    zoomableView_.setViewportSize(clientWidth, clientHeight);
    resizePaintBox();
}

void FieldCanvas::resizePaintBox()
{
    if (host_)
        host_->resizeView(zoomableView_.width(), zoomableView_.height());
}

double FieldCanvas::pixelsPerInch() const
{
    if (!checkReferenceGeometry(doc_))
        return 1.0;
    const std::optional<PixelMmMap> map = PixelMmMap::of(ReferenceGeometry::of(doc_));
    if (!map)
        return 1.0;
    // Image pixels per inch times the view scale gives view pixels per inch: 200 at scale 0.5
    // gives 100. A result that is not finite falls back to 1, like a failed geometry check.
    const double v = map->pixelsPerInchX(printerScale ? printerScale->mmPerInchX : kMmPerInch) * fit().scaleX;
    return std::isfinite(v) ? v : 1.0;
}

FieldCanvasView FieldCanvas::view() const
{
    return FieldCanvasView{zoomableView_.width(), zoomableView_.height(), fit(), pixelsPerInch()};
}

void FieldCanvas::paintCanvas(DeviceContext& dc, const Rect& area)
{
    // One snapshot serves both calls, so the marks are placed with the same scale as the fields
    // beneath them.
    const FieldCanvasView shown = view();
    ::paintCanvas(dc, doc_, shown, area, dialogs_);
    // Comes second so that the marks lie on top of the fields.
    paintProposalMarks(dc, proposals_, shown, area);
}

void FieldCanvas::showProposals(std::vector<ProposalMark> marks)
{
    if (marks == proposals_)
        return;
    proposals_ = std::move(marks);
    repaint();
}

void FieldCanvas::repaint(std::optional<Rect> area)
{
    if (host_)
        host_->repaintCanvas(area);
}

void FieldCanvas::refresh()
{
    updateNameBox();
    repaint();
}

// --- geometry of the pointer ---

int32_t FieldCanvas::snap(int32_t v) const { return (v / grid_) * grid_; }

// An edge counts as grabbed within five view pixels, converted to image pixels so that the zone
// looks equally wide at each zoom. At scale 0.5 it is 10 image pixels: with box.left 100, imageX
// 109 sets the left flag and 110 does not. In a narrow box opposite flags can both be set; the
// users of the flags then prefer right and bottom. Both callers run only once fit().empty() has
// been ruled out.
void FieldCanvas::setEdgeFlags(const Rect& box, int32_t imageX, int32_t imageY)
{
    const ImageFit f = fit();
    dragLeftEdge_ = imageX < box.left + 5 / f.scaleX;
    dragTopEdge_ = imageY < box.top + 5 / f.scaleY;
    dragRightEdge_ = imageX > box.right - 5 / f.scaleX;
    dragBottomEdge_ = imageY > box.bottom - 5 / f.scaleY;
}

void FieldCanvas::chooseCursor(int32_t imageX, int32_t imageY)
{
    if (!host_)
        return;
    if (tool_ == FieldTool::Zoom) {
        host_->setCanvasCursor(CanvasCursor::Magnifier);
        return;
    }
    if (tool_ == FieldTool::Hand) {
        host_->setCanvasCursor(CanvasCursor::DragHand);
        return;
    }
    const int32_t i = doc_.fieldNumberAt(imageX, imageY);
    if (i < 1 || i > doc_.fieldCount()) {
        host_->setCanvasCursor(CanvasCursor::Cross);
        return;
    }
    // Overwrites the drag's own flags. That does no harm here, as mouseMoved calls this only while
    // no drag runs, and a press sets them anew.
    setEdgeFlags(doc_.field(i).box, imageX, imageY);
    // The right edge is asked before the left, the bottom before the top.
    const int horizontal = dragRightEdge_ ? 1 : dragLeftEdge_ ? -1 : 0;
    const int vertical = dragBottomEdge_ ? 1 : dragTopEdge_ ? -1 : 0;
    CanvasCursor c = CanvasCursor::PointingHand;
    // Equal signs mean the bottom right (1, 1) or top left (-1, -1) corner, which share one
    // diagonal; unequal signs mean the other two corners.
    if (horizontal != 0 && vertical != 0)
        c = horizontal == vertical ? CanvasCursor::SizeNWSE : CanvasCursor::SizeNESW;
    else if (horizontal != 0)
        c = CanvasCursor::SizeWE;
    else if (vertical != 0)
        c = CanvasCursor::SizeNS;
    host_->setCanvasCursor(c);
}

std::string FieldCanvas::nameBox() const { return host_ ? host_->nameBoxText() : std::string(); }

void FieldCanvas::updateNameBox()
{
    if (!host_)
        return;
    if (const FieldDef* f = doc_.selectedField()) {
        host_->setNameBoxText(f->name);
        host_->setNameBoxEnabled(true);
    } else {
        // Empty, so that no name of a field gone (another form's, a deleted one's) stays in view.
        host_->setNameBoxText(std::string());
        host_->setNameBoxEnabled(false);
    }
}

// --- the drag ---

void FieldCanvas::startDrag()
{
    // Remembers whether this drag really took the mouse, so that endCapture releases only what was
    // taken here.
    dragging_ = true;
    movedSincePress_ = false;
    mouseCaptured_ = host_ && host_->captureMouse();
}

void FieldCanvas::endCapture()
{
    if (mouseCaptured_ && host_)
        host_->releaseMouse();
    mouseCaptured_ = false;
}

// Hand and Zoom are dealt with first and never touch the fields. With the field tool, a left press
// on a field moves or resizes it, a right press selects it and opens the menu, and a left press
// beside the fields draws a new one. A middle press matches none of these branches.
void FieldCanvas::mousePressed(CanvasButton button, int32_t x, int32_t y)
{
    if (tool_ == FieldTool::Hand) {
        panning_ = true;
        panGrabX_ = x;
        panGrabY_ = y;
        return;
    }
    if (tool_ == FieldTool::Zoom) {
        // The left button enlarges by 1.2, the others shrink by the same factor, so one press of
        // each leads back to the start.
        setZoom(button == CanvasButton::Left ? zoom() * 1.2 : zoom() / 1.2);
        return;
    }

    if (grid_ < kMinGrid)
        grid_ = kMinGrid;
    if (fit().empty())
        return;
    const int32_t imageX = zoomableView_.imageX(x);
    const int32_t imageY = zoomableView_.imageY(y);
    // A second button pressed during a drag must not get further, or it would replace the snapshot
    // that Escape and recordDrag rely on.
    if (dragging_)
        return;

    // Taken before any branch below restacks, appends, renames or selects, so that all of this
    // belongs to the drag's step and can be undone by Escape.
    fieldsAtPress_ = doc_.fields;
    selectedAtPress_ = doc_.selectedFieldNumber();
    changedSinceTakeOverAtPress_ = doc_.fieldsChangedSinceTakeOver;
    const int32_t i = doc_.fieldNumberAt(imageX, imageY);
    const bool onField = i >= 1 && i <= doc_.fieldCount();

    if (onField && button == CanvasButton::Left) {
        startDrag();
        setEdgeFlags(doc_.field(i).box, imageX, imageY);
        if (bringUp_) {
            // Goes into the field selected so far, so it has to come before the selection changes.
            takeOverNameBox(doc_, nameBox());
            doc_.bringToTop(i);
            // The topmost field carries the highest number, so after bringToTop the pressed field
            // is no longer number i.
            doc_.selectField(doc_.fieldCount());
        } else {
            // Text typed into the name box without Enter is dropped here.
            doc_.selectField(i);
        }
        updateNameBox();
        if (dragLeftEdge_ || dragRightEdge_ || dragTopEdge_ || dragBottomEdge_) {
            movingField_ = false;
            dragLabel_ = HistoryTexts::kResizeField;
        } else {
            dragLabel_ = HistoryTexts::kMoveField;
            movingField_ = true;
            // Kept in snapped coordinates, so each move is a whole number of grid widths: with
            // grid 10, a press at 47 stores 40, and a pointer at 63 then moves the field by 60 -
            // 40 = 20.
            lastDragX_ = snap(imageX);
            lastDragY_ = snap(imageY);
        }
        return;
    }

    if (onField && button == CanvasButton::Right) {
        takeOverNameBox(doc_, nameBox());
        if (bringUp_) {
            doc_.bringToTop(i);
            doc_.selectField(doc_.fieldCount());
        } else {
            doc_.selectField(i);
        }
        updateNameBox();
        // The selection (and the stacking) is one step; the command chosen is the next.
        dragLabel_ = HistoryTexts::kBringFieldToTop;
        // No drag was started, but the snapshot taken above serves recordDrag just the same.
        recordDrag();
        repaint();
        showPopup(Point{zoomableView_.viewX(imageX), zoomableView_.viewY(imageY)});
        return;
    }

    if (!onField && button == CanvasButton::Left) {
        edgesMoved_ = false;
        newFieldPressed_ = true;
        dragLabel_ = HistoryTexts::kDrawField;
        newFieldPressX_ = x;
        newFieldPressY_ = y;
        startDrag();
        doc_.appendField();
        movingField_ = false;
        dragLeftEdge_ = false;
        // The new box starts with no size at the press point and is then drawn like a resize of
        // its bottom right corner.
        dragRightEdge_ = true;
        dragBottomEdge_ = true;
        dragTopEdge_ = false;
        // Into the field selected until now.
        takeOverNameBox(doc_, nameBox());
        doc_.selectField(doc_.fieldCount());
        updateNameBox();
        FieldDef& f = doc_.field(doc_.selectedFieldNumber());
        f.box.left = f.box.right = snap(imageX);
        f.box.top = f.box.bottom = snap(imageY);
    }
}

// Applies one pointer position to the selected field, either as a shift by the distance since the
// last step or by placing the grabbed edges. mouseReleased calls it once more, so the final
// position counts even if no move event reported it.
void FieldCanvas::dragStep(int32_t snappedX, int32_t snappedY)
{
    FieldDef* f = doc_.selectedField();
    if (!f)
        return;
    Rect& r = f->box;
    if (movingField_) {
        r = translated(r, int64_t{snappedX} - lastDragX_, int64_t{snappedY} - lastDragY_);
        lastDragX_ = snappedX;
        lastDragY_ = snappedY;
        return;
    }
    const int32_t grid = grid_;
    // An edge closer than one grid width to its opposite is pushed a grid width beyond the
    // pointer, so the box does not collapse. With grid 10 and left 100, snappedX 100 gives right
    // 110, while snappedX 90 gives right 90, which normaliseDraggedBox then turns round.
    if (dragRightEdge_)
        r.right = distance(snappedX, r.left) < grid ? saturatingSum(snappedX, grid) : snappedX;
    else if (dragLeftEdge_)
        r.left = distance(snappedX, r.right) < grid ? saturatingSum(snappedX, -grid) : snappedX;
    if (dragBottomEdge_)
        r.bottom = distance(snappedY, r.top) < grid ? saturatingSum(snappedY, grid) : snappedY;
    else if (dragTopEdge_)
        r.top = distance(snappedY, r.bottom) < grid ? saturatingSum(snappedY, -grid) : snappedY;
    normaliseDraggedBox();
}

// Keeps left <= right and top <= bottom when an edge is dragged across its opposite. The flags
// change sides with the edges: a right edge pulled to 90 past a left edge at 100 gives the box
// 90..100, and the following steps move its left edge.
void FieldCanvas::normaliseDraggedBox()
{
    FieldDef* f = doc_.selectedField();
    if (!f)
        return;
    Rect& r = f->box;
    if (r.right < r.left) {
        std::swap(r.left, r.right);
        const bool wasRight = dragRightEdge_;
        dragLeftEdge_ = wasRight;
        dragRightEdge_ = !wasRight;
    }
    if (r.bottom < r.top) {
        std::swap(r.top, r.bottom);
        const bool wasBottom = dragBottomEdge_;
        dragTopEdge_ = wasBottom;
        dragBottomEdge_ = !wasBottom;
    }
}

void FieldCanvas::mouseMoved(int32_t x, int32_t y)
{
    if (panning_ && host_) {
        // Positions are relative to the canvas, not the window. Grabbed at 200 with the pointer
        // now at 180, the canvas scrolls 20 further, which puts the pointer over 200 again; so the
        // grab point needs no update.
        const Point to = scrolledBy(host_->scroll(), int64_t{panGrabX_} - x, int64_t{panGrabY_} - y);
        host_->setScroll(to.x, to.y);
    }
    if (fit().empty())
        return;
    const int32_t imageX = zoomableView_.imageX(x);
    const int32_t imageY = zoomableView_.imageY(y);
    if (!dragging_) {
        chooseCursor(imageX, imageY);
        return;
    }
    const FieldDef* f = doc_.selectedField();
    if (!f)
        return;
    const double zoomx = fit().scaleX;
    // Taken before dragStep changes this same field, so that the place it leaves is repainted
    // along with the new one.
    const Rect before = fieldViewRect(f->box, zoomx);
    if (!movingField_)
        edgesMoved_ = true;
    dragStep(snap(imageX), snap(imageY));
    // The first step also shows the new selection and stacking; later ones only what moved.
    if (movedSincePress_)
        repaint(inflated(boundingRect(before, fieldViewRect(f->box, zoomx)), 2));
    else
        repaint();
    movedSincePress_ = true;
}

// Shifts the box without resizing it, so that at least a strip of it can still be grabbed. On an
// image 800 wide, a left edge at 900 moves to 795; a right edge at -20 moves to 5.
void FieldCanvas::keepOnImage(Rect& r) const
{
    const int32_t W = bitmapWidth(doc_.image);
    const int32_t H = bitmapHeight(doc_.image);
    if (r.left > W - 5)
        r = translated(r, int64_t{W} - 5 - r.left, 0);
    if (r.top > H - 5)
        r = translated(r, 0, int64_t{H} - 5 - r.top);
    if (r.right < 5)
        r = translated(r, int64_t{5} - r.right, 0);
    if (r.bottom < 5)
        r = translated(r, 0, int64_t{5} - r.bottom);
}

void FieldCanvas::mouseReleased(CanvasButton, int32_t x, int32_t y)
{
    const ImageFit f = fit();
    const int32_t snappedX = f.empty() ? 0 : snap(zoomableView_.imageX(x));
    const int32_t snappedY = f.empty() ? 0 : snap(zoomableView_.imageY(y));
    // Panning never changed a field, so it ends without a history step.
    if (panning_) {
        panning_ = false;
        return;
    }
    if (!dragging_)
        return;
    dragging_ = false;
    endCapture();

    FieldDef* field = doc_.selectedField();
    if (!field) {
        recordDrag();
        repaint();
        return;
    }
    if (movingField_) {
        dragStep(snappedX, snappedY);
        Rect& r = field->box;
        // Each edge is snapped by itself, so a field that was off the grid lands on it and its
        // size may change: with grid 10, edges 103 and 158 become 100 and 150.
        r.left = snap(r.left);
        r.top = snap(r.top);
        r.right = snap(r.right);
        r.bottom = snap(r.bottom);
        lastDragX_ = snappedX;
        lastDragY_ = snappedY;
    } else {
        dragStep(snappedX, snappedY);
        Rect& r = field->box;
        if (!edgesMoved_ && r.left == r.right && r.top == r.bottom) {
            r.right = saturatingSum(r.left, 120);
            r.bottom = saturatingSum(r.top, 20);
        }
        // A drag too short for a field of the smallest useful size (one that started a few pixels
        // beside a field's edge, say) makes none, as a plain click on empty canvas makes none.
        const bool tooSmall = edgesMoved_ && (int64_t{r.right} - r.left < kSmallestFieldWidth ||
                                              int64_t{r.bottom} - r.top < kSmallestFieldHeight);
        // Runs after tooSmall was worked out from the size actually drawn. An existing field
        // resized too far is widened to the smallest size; only a new one is discarded below.
        r.right = std::max(r.right, saturatingSum(r.left, kSmallestFieldWidth));
        r.bottom = std::max(r.bottom, saturatingSum(r.top, kSmallestFieldHeight));
        if (newFieldPressed_) {
            newFieldPressed_ = false;
            if (tooSmall ||
                (std::abs(int64_t{x} - newFieldPressX_) <= 2 && std::abs(int64_t{y} - newFieldPressY_) <= 2)) {
                // A plain click on empty canvas leaves no field behind.
                deleteSelectedField(doc_);
                updateNameBox();
                // Still recorded although the new field is gone, because the press may have
                // written the name box text into the field selected before.
                recordDrag();
                repaint();
                return;
            }
        }
    }
    // Done before recordDrag, so the step holds the corrected box.
    keepOnImage(field->box);
    recordDrag();
    repaint();
}

bool FieldCanvas::dragAutoScroll(int32_t viewportX, int32_t viewportY, int32_t viewportWidth, int32_t viewportHeight)
{
    if (!dragging_ || !host_)
        return false;
    // With a viewport 300 wide, a pointer at 320 and scroll position 100, dx is 21, the canvas
    // scrolls to 121 if its range allows, and the drag goes on at canvas position 320 + 121 = 441.
    const int32_t dx = autoScrollDelta(viewportX, viewportWidth);
    const int32_t dy = autoScrollDelta(viewportY, viewportHeight);
    if (dx == 0 && dy == 0)
        return false;
    const CanvasScroll s = host_->scroll();
    const Point to = scrolledBy(s, dx, dy);
    host_->setScroll(to.x, to.y);
    // Read back because at the end of the scroll range nothing moves; false then reports that
    // there is no further to scroll.
    const CanvasScroll now = host_->scroll();
    if (now.x == s.x && now.y == s.y)
        return false;
    // The pointer stays where it is on the screen, so it now points at another part of the canvas.
    mouseMoved(viewportX + now.x, viewportY + now.y);
    return true;
}

// --- keys ---

bool FieldCanvas::nameBoxKeyPress(char key)
{
    if (key != '\r')
        return false;
    // Enter counts as used even without a selection, but no step is recorded.
    if (!doc_.selectedField())
        return true;
    change(HistoryTexts::kRenameField, [&] { takeOverNameBox(doc_, nameBox()); });
    return true;
}

// Escape works only during a drag, the other keys only outside one and with a field selected.
// Arrow keys pass a merge key containing the field number, so nudges of two different fields never
// share a key.
bool FieldCanvas::keyPress(CanvasKey key, bool shiftDown)
{
    if (key == CanvasKey::Escape) {
        if (!dragging_)
            return false;
        dragging_ = false;
        newFieldPressed_ = false;
        endCapture();
        // Replaces the whole list, so a field drawn in this drag disappears and the old stacking
        // and names return. Nothing goes to the history.
        doc_.fields = fieldsAtPress_;
        doc_.selectField(selectedAtPress_);
        doc_.fieldsChangedSinceTakeOver = changedSinceTakeOverAtPress_;
        updateNameBox();
        repaint();
        return true;
    }
    if (dragging_ || !doc_.selectedField())
        return false;
    if (key == CanvasKey::Delete) {
        deleteField();
        return true;
    }
    // In image pixels: with grid 5 an arrow key moves the field by 5, with Shift by 50.
    const int64_t step = int64_t{grid_} * (shiftDown ? 10 : 1);
    int64_t dx = 0, dy = 0;
    switch (key) {
    case CanvasKey::Left: dx = -step; break;
    case CanvasKey::Right: dx = step; break;
    case CanvasKey::Up: dy = -step; break;
    case CanvasKey::Down: dy = step; break;
    default: return false;
    }
    // Nudges of one field in a row are one step.
    change(
        HistoryTexts::kMoveField,
        [&] {
            // Set by hand, as a nudge always writes the box; recordDrag finds out by comparing the
            // fields instead.
            doc_.fieldsChangedSinceTakeOver = true;
            Rect& r = doc_.selectedField()->box;
            r = translated(r, dx, dy);
            keepOnImage(r);
        },
        "nudge field " + std::to_string(doc_.selectedFieldNumber()));
    return true;
}

// --- commands ---

void FieldCanvas::showPopup(std::optional<Point> at)
{
    const FieldDef* f = doc_.selectedField();
    if (!f || !host_)
        return;
    if (at)
        host_->popupAtView(at->x, at->y, popupChecks(*f));
    else
        host_->popupAtPointer(popupChecks(*f));
}

void FieldCanvas::deleteField()
{
    change(HistoryTexts::kDeleteField, [&] {
        deleteSelectedField(doc_);
        updateNameBox();
    });
}

void FieldCanvas::duplicateField()
{
    change(HistoryTexts::kDuplicateField, [&] {
        duplicateSelectedField(doc_, nameBox());
        updateNameBox();
    });
}

void FieldCanvas::editFieldBox()
{
    const FieldDef* f = doc_.selectedField();
    if (!f)
        return;
    PosSize values = posSizeOf(f->box);
    // The largest position and size offered, 799 for an image 800 wide. The floor of 0 keeps the
    // clamps below valid when the bitmap has no width.
    const int32_t maxW = std::max(bitmapWidth(doc_.image) - 1, 0);
    const int32_t maxH = std::max(bitmapHeight(doc_.image) - 1, 0);
    // The dialog starts with values inside its limits: a field reaching out to left -30 is offered
    // as 0.
    values.left = std::clamp(values.left, 0, maxW);
    values.top = std::clamp(values.top, 0, maxH);
    values.width = std::clamp(values.width, 0, maxW);
    values.height = std::clamp(values.height, 0, maxH);
    // When the dialog returns false the document is left alone and no step arises.
    if (!fieldDialogs_.askFieldBox(values, maxW, maxH))
        return;
    change(HistoryTexts::kFieldPosition, [&] { applyPosSize(doc_, values); });
}

void FieldCanvas::chooseFieldFont()
{
    const FieldDef* f = doc_.selectedField();
    if (!f)
        return;
    // The dialog works on a copy, so the field changes only within the recorded step.
    FieldFont font = f->font;
    if (!dialogs_.chooseFont(font, FieldTexts::kFontDialogCaption))
        return;
    change(HistoryTexts::kFieldFont, [&] { doc_.selectedField()->font = font; });
}

void FieldCanvas::renameField()
{
    const FieldDef* f = doc_.selectedField();
    if (!f)
        return;
    std::string name = f->name;
    if (!fieldDialogs_.askFieldName(name))
        return;
    change(HistoryTexts::kRenameField, [&] {
        doc_.selectedField()->name = name;
        // Needed because the next takeOverNameBox would otherwise write the old text still in the
        // box back over the new name.
        updateNameBox();
    });
}

void FieldCanvas::alignFieldLeft()
{
    // The three alignment commands differ only in this number: 0 is left, 1 centre and 2 right.
    change(HistoryTexts::kFieldAlignment, [&] { setAlignment(doc_, 0); });
}

void FieldCanvas::alignFieldCenter()
{
    change(HistoryTexts::kFieldAlignment, [&] { setAlignment(doc_, 1); });
}

void FieldCanvas::alignFieldRight()
{
    change(HistoryTexts::kFieldAlignment, [&] { setAlignment(doc_, 2); });
}

void FieldCanvas::toggleFieldMultiline()
{
    change(HistoryTexts::kFieldMultiline, [&] { toggleMultiline(doc_); });
}

void FieldCanvas::editBoxCells()
{
    const FieldDef* f = doc_.selectedField();
    if (!f)
        return;
    const int32_t before = f->fitting().cells;
    int32_t cells = before;
    // The answer is limited before the comparison, so an entry that amounts to the present number
    // makes no step: -3 for a field without cells counts as 0.
    if (!fieldDialogs_.askBoxCells(cells) || std::clamp(cells, 0, kMaxBoxCells) == before)
        return;
    change(HistoryTexts::kFieldBoxCells, [&] {
        setBoxCells(doc_, cells);
        // The records keep their own layout until the fields are taken over into them.
        doc_.fieldsChangedSinceTakeOver = true;
    });
}

void FieldCanvas::toggleFieldShrinkToFit()
{
    // Leaves before change(), so that without a selection neither a step nor the take-over flag is
    // set.
    if (!doc_.selectedField())
        return;
    change(HistoryTexts::kFieldShrinkToFit, [&] {
        toggleShrinkToFit(doc_);
        doc_.fieldsChangedSinceTakeOver = true;
    });
}

void FieldCanvas::openFieldList()
{
    if (doc_.fieldCount() <= 0) {
        dialogs_.messageBox(FieldTexts::kNoObjects, FieldTexts::kNoObjectsCaption, MsgIcon::None, MsgButtons::Ok);
        return;
    }
    // The callback holds a pointer to this canvas, which must therefore outlive every call of it.
    // Rows count from 1, and the row is checked against the field count at the time of the call.
    fieldDialogs_.showFieldList(objectListRows(doc_), [this](int32_t r) {
        if (r < 1 || r > doc_.fieldCount())
            return;
        change(HistoryTexts::kBringFieldToTop, [&] {
            // Belongs to the field selected until now, so it has to precede the restacking and the
            // new selection.
            takeOverNameBox(doc_, nameBox());
            doc_.bringToTop(r);
            doc_.selectField(doc_.fieldCount());
            updateNameBox();
        });
        // Opened after the step is complete, so that a command chosen from the menu acts on the
        // newly selected field and becomes a step of its own.
        showPopup(std::nullopt);
    });
}

void FieldCanvas::chooseDefaultFont()
{
    FieldFont font = doc_.defaultFont;
    // A setting of the program for new fields, kept between runs; no part of the form.
    if (dialogs_.chooseFont(font, FieldTexts::kDefaultFontDialogCaption))
        doc_.defaultFont = font;
}

void FieldCanvas::useAsDateField()
{
    if (host_)
        host_->setNameBoxText(kDateFieldName);
    // Takes the same path as Enter in the name box, so the change is recorded as an ordinary
    // rename.
    nameBoxKeyPress('\r');
}
