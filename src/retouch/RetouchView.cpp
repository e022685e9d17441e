/*
 * Turns mouse events into the document's selection and paints the picture with that selection on
 * it. layout() is the hub: it derives the drawn size and selectionInView_ from the zoom and the
 * document, and painting, presses and moves run it first, so a change made elsewhere is picked up.
 * A move without a drag lets hitTest set the edge flags, a press relies on the flags of the last
 * move, and further moves write the selection back in image pixels. Without a host the state is
 * still kept; only the requests to the widgets are dropped.
 */
#include "retouch/RetouchView.h"

#include "raster/DrawBitmap.h"

#include <algorithm>

namespace {

// The work-space colour of the application (a system colour) around the image.
constexpr uint32_t kWorkspaceColor = 0x8000000C;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

} // namespace

void RetouchView::setZoom(double zoom)
{
    zoomableView_.setZoom(zoom);
    resizePaintBox();
    repaint();
}

void RetouchView::setViewportSize(int32_t clientWidth, int32_t clientHeight)
{
    zoomableView_.setViewportSize(clientWidth, clientHeight);
    resizePaintBox();
}

// Reads the size from zoomableView_, so the new zoom or viewport has to be set there first.
void RetouchView::resizePaintBox()
{
    if (host_)
        host_->resizeView(zoomableView_.width(), zoomableView_.height());
    layout();
}

void RetouchView::layout()
{
    const ImageFit fit = zoomableView_.fit();
    drawnWidth_ = fit.empty() ? 0 : fit.drawnWidth;
    drawnHeight_ = fit.empty() ? 0 : fit.drawnHeight;
    // With nothing drawn both limits become -1, so mousePressed finds no point on which a new
    // selection could begin.
    maxViewX_ = drawnWidth_ - 1;
    maxViewY_ = drawnHeight_ - 1;
    if (fit.empty()) {
        selectionInView_ = Rect{};
        return;
    }
    const Rect& c = doc_.retouchSelection;
    const ZoomableView& v = zoomableView_;
    selectionInView_ = Rect{v.nearestViewX(c.left), v.nearestViewY(c.top), v.nearestViewX(c.right), v.nearestViewY(c.bottom)};
    // The right edge of a selection covering everything equals the picture's width and can map to
    // drawnWidth_, one pixel past the image. The limit keeps the outline visible there.
    selectionInView_.right = std::min(selectionInView_.right, maxViewX_);
    selectionInView_.bottom = std::min(selectionInView_.bottom, maxViewY_);
}

void RetouchView::paint(DeviceContext& dc, const Rect& area)
{
    layout();
    dc.clearClip();
    const int32_t right0 = std::max(zoomableView_.width(), area.right);
    const int32_t bottom0 = std::max(zoomableView_.height(), area.bottom);
    // The right strip takes the full height and the lower one only the image's width, so they
    // never overlap. An image of 300 × 200 in a view of 400 × 250 leaves 300…400 by 0…250 and
    // 0…300 by 200…250.
    const Rect right = intersection(area, Rect{drawnWidth_, 0, right0, bottom0});
    const Rect below = intersection(area, Rect{0, drawnHeight_, drawnWidth_, bottom0});
    if (!isEmpty(right))
        dc.fillRect(right, kWorkspaceColor);
    if (!isEmpty(below))
        dc.fillRect(below, kWorkspaceColor);
    if (drawnWidth_ <= 0 || drawnHeight_ <= 0)
        return;
    const Rect image = intersection(area, Rect{0, 0, drawnWidth_, drawnHeight_});
    if (!isEmpty(image)) {
        dc.setClipRect(image);
        drawBitmapInWindow(dc, image, {0, 0, drawnWidth_, drawnHeight_}, doc_.image, wholePicture(doc_.image), {true},
                           dialogs_);
        dc.clearClip();
    }
    // The outline: white under the gaps, black dots.
    const Rect& c = selectionInView_;
    dc.setDrawMode(DrawMode::CopyPen);
    // The solid white pass has to come first; after the dots it would cover them.
    for (const DcPen& pen : {DcPen{PenStyle::Solid, 1, kWhite}, DcPen{PenStyle::Dot, 1, kBlack}}) {
        dc.setPen(pen);
        dc.moveTo(c.left, c.top);
        dc.lineTo(c.right, c.top);
        dc.lineTo(c.right, c.bottom);
        dc.lineTo(c.left, c.bottom);
        dc.lineTo(c.left, c.top);
    }
}

void RetouchView::hitTest(int32_t x, int32_t y)
{
    const Rect& c = selectionInView_;
    const int32_t t = kTolerance;
    const bool inRows = c.top <= y && y <= c.bottom;
    const bool inColumns = c.left <= x && x <= c.right;
    // Both comparisons are strict: an edge at 100 is caught from 96 to 104. The test against the
    // opposite edge divides narrow selections: with edges at 100 and 103, x = 102 takes the left
    // one and x = 103 the right one.
    dragLeft_ = c.left - t < x && x < c.left + t && x < c.right && inRows;
    dragRight_ = !dragLeft_ && c.right - t < x && x < c.right + t && x > c.left && inRows;
    dragTop_ = c.top - t < y && y < c.top + t && y < c.bottom && inColumns;
    dragBottom_ = !dragTop_ && c.bottom - t < y && y < c.bottom + t && y > c.top && inColumns;

    RetouchCursor cur = RetouchCursor::Default;
    if ((dragLeft_ || dragRight_) && !(dragTop_ || dragBottom_))
        cur = RetouchCursor::SizeWE;
    if ((dragTop_ || dragBottom_) && !(dragLeft_ || dragRight_))
        cur = RetouchCursor::SizeNS;
    if ((dragLeft_ && dragTop_) || (dragRight_ && dragBottom_))
        cur = RetouchCursor::SizeNWSE;
    if ((dragRight_ && dragTop_) || (dragLeft_ && dragBottom_))
        cur = RetouchCursor::SizeNESW;
    overEdge_ = dragLeft_ || dragRight_ || dragTop_ || dragBottom_;
    changeCursor(cur);
}

void RetouchView::changeCursor(RetouchCursor cur)
{
    if (cur == cursor_)
        return;
    cursor_ = cur;
    if (host_)
        host_->setViewCursor(cur);
}

void RetouchView::mousePressed(int32_t x, int32_t y)
{
    layout();
    // Tested before the bounds below, because the grab zone of an edge at the rim reaches a few
    // pixels beyond the image.
    if (overEdge_) {
        dragging_ = true;
        if (host_)
            host_->captureMouse();
        return;
    }
    if (x < 0 || x > maxViewX_ || y < 0 || y > maxViewY_)
        return;
    dragging_ = true;
    if (host_)
        host_->captureMouse();
    selectionInView_ = Rect{x, y, x, y};
    // A new selection starts as a point held by its lower right corner; dragging up or left works
    // through the swaps in mouseMoved.
    dragLeft_ = dragTop_ = false;
    dragRight_ = dragBottom_ = true;
    const int32_t ix = zoomableView_.nearestImageX(x);
    const int32_t iy = zoomableView_.nearestImageY(y);
    doc_.retouchSelection = Rect{ix, iy, ix, iy};
    layout();
    repaint();
}

void RetouchView::mouseMoved(int32_t x, int32_t y)
{
    layout();
    if (!dragging_) {
        hitTest(x, y);
        return;
    }
    Rect& c = selectionInView_;
    if (dragLeft_)
        c.left = x;
    if (dragRight_)
        c.right = x;
    if (dragTop_)
        c.top = y;
    if (dragBottom_)
        c.bottom = y;
    // Every edge stays on the drawn image, so the selection can never leave the picture.
    const int32_t maxX = std::max(maxViewX_ - 1, 0);
    // std::clamp needs an upper limit that is not below the lower one; with nothing drawn this
    // would be -2.
    const int32_t maxY = std::max(maxViewY_ - 1, 0);
    c.left = std::clamp(c.left, 0, maxX);
    c.right = std::clamp(c.right, 0, maxX);
    c.top = std::clamp(c.top, 0, maxY);
    c.bottom = std::clamp(c.bottom, 0, maxY);

    Rect& s = doc_.retouchSelection;
    s.left = zoomableView_.nearestImageX(c.left);
    s.right = zoomableView_.nearestImageX(c.right);
    s.top = zoomableView_.nearestImageY(c.top);
    s.bottom = zoomableView_.nearestImageY(c.bottom);
    // The dragged edge has crossed its opposite: a left edge pulled to 60 past a right edge at 50
    // becomes 50…60. The flags swap too, so the next move shifts the right edge and the pointer
    // keeps its hold.
    if (s.left > s.right) {
        std::swap(s.left, s.right);
        std::swap(dragLeft_, dragRight_);
    }
    if (s.top > s.bottom) {
        std::swap(s.top, s.bottom);
        std::swap(dragTop_, dragBottom_);
    }
    // Rebuilds selectionInView_ from the stored image pixels, which also puts its edges back in
    // order after a swap.
    layout();
    repaint();
}

void RetouchView::mouseReleased(int32_t, int32_t)
{
    if (dragging_) {
        if (host_)
            host_->releaseMouse();
        dragging_ = false;
    }
}

void RetouchView::refresh()
{
    layout();
    repaint();
}

void RetouchView::repaint()
{
    if (host_)
        host_->repaintView();
}
