#include "retouch/RetouchView.h"

#include "geometry/ImageFit.h"
#include "geometry/Trunc.h"
#include "raster/DrawBitmap.h"

#include <algorithm>

namespace {

// The work-space colour of the application (a system colour) around the image.
constexpr uint32_t kWorkspaceColor = 0x8000000C;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

Rect intersect(const Rect& a, const Rect& b)
{
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
}

bool isEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

// round(v × drawn / whole), the product in integers, the division in floating point.
int32_t toView(int32_t v, int32_t drawn, int32_t whole)
{
    return round32(static_cast<double>(static_cast<int64_t>(v) * drawn) / whole);
}

} // namespace

void RetouchView::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    resizeToZoom();
    repaint();
}

void RetouchView::setViewportSize(int32_t clientWidth, int32_t clientHeight)
{
    clientWidth_ = clientWidth;
    clientHeight_ = clientHeight;
    resizeToZoom();
}

void RetouchView::resizeToZoom()
{
    const ViewSize size = zoomedViewSize(zoom_, clientWidth_, clientHeight_);
    viewWidth_ = size.width;
    viewHeight_ = size.height;
    if (host_)
        host_->resizeView(viewWidth_, viewHeight_);
    layout();
}

void RetouchView::layout()
{
    const int32_t W = bitmapWidth(doc_.image);
    const int32_t H = bitmapHeight(doc_.image);
    const ImageFit fit = fitImage(viewWidth_, viewHeight_, W, H);
    drawnWidth_ = fit.empty() ? 0 : fit.drawnWidth;
    drawnHeight_ = fit.empty() ? 0 : fit.drawnHeight;
    if (fit.empty() || W <= 0 || H <= 0) {
        scaleX_ = scaleY_ = 1.0;
        maxViewX_ = maxViewY_ = -1;
        selectionInView_ = Rect{};
        return;
    }
    scaleX_ = static_cast<double>(drawnWidth_) / W;
    scaleY_ = static_cast<double>(drawnHeight_) / H;
    maxViewX_ = drawnWidth_ - 1;
    maxViewY_ = drawnHeight_ - 1;
    const Rect& c = doc_.retouchSelection;
    selectionInView_ = Rect{toView(c.left, drawnWidth_, W), toView(c.top, drawnHeight_, H), toView(c.right, drawnWidth_, W),
                     toView(c.bottom, drawnHeight_, H)};
    selectionInView_.right = std::min(selectionInView_.right, maxViewX_);
    selectionInView_.bottom = std::min(selectionInView_.bottom, maxViewY_);
}

void RetouchView::paint(DeviceContext& dc, const Rect& area)
{
    layout();
    dc.clearClip();
    const int32_t right0 = std::max(viewWidth_, area.right);
    const int32_t bottom0 = std::max(viewHeight_, area.bottom);
    const Rect right = intersect(area, Rect{drawnWidth_, 0, right0, bottom0});
    const Rect below = intersect(area, Rect{0, drawnHeight_, drawnWidth_, bottom0});
    if (!isEmpty(right))
        dc.fillRect(right, kWorkspaceColor);
    if (!isEmpty(below))
        dc.fillRect(below, kWorkspaceColor);
    if (drawnWidth_ <= 0 || drawnHeight_ <= 0)
        return;
    const Rect image = intersect(area, Rect{0, 0, drawnWidth_, drawnHeight_});
    if (!isEmpty(image)) {
        dc.setClipRect(image);
        drawBitmapInWindow(dc, image, {0, 0, drawnWidth_, drawnHeight_}, doc_.image, wholePicture(doc_.image), {true}, dialogs_);
        dc.clearClip();
    }
    // The outline: white under the gaps, black dots.
    const Rect& c = selectionInView_;
    dc.setDrawMode(DrawMode::CopyPen);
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
    if (overEdge_) {
        dragMode_ = 1;
        if (host_)
            host_->captureMouse();
        return;
    }
    if (x < 0 || x > maxViewX_ || y < 0 || y > maxViewY_)
        return;
    dragMode_ = 1;
    if (host_)
        host_->captureMouse();
    selectionInView_ = Rect{x, y, x, y};
    dragLeft_ = dragTop_ = false;
    dragRight_ = dragBottom_ = true;
    const int32_t ix = round32(x / scaleX_);
    const int32_t iy = round32(y / scaleY_);
    doc_.retouchSelection = Rect{ix, iy, ix, iy};
    layout();
    repaint();
}

void RetouchView::mouseMoved(int32_t x, int32_t y)
{
    layout();
    if (dragMode_ != 1) {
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
    const int32_t maxY = std::max(maxViewY_ - 1, 0);
    c.left = std::clamp(c.left, 0, maxX);
    c.right = std::clamp(c.right, 0, maxX);
    c.top = std::clamp(c.top, 0, maxY);
    c.bottom = std::clamp(c.bottom, 0, maxY);

    Rect& s = doc_.retouchSelection;
    s.left = round32(c.left / scaleX_);
    s.right = round32(c.right / scaleX_);
    s.top = round32(c.top / scaleY_);
    s.bottom = round32(c.bottom / scaleY_);
    if (s.left > s.right) {
        std::swap(s.left, s.right);
        std::swap(dragLeft_, dragRight_);
    }
    if (s.top > s.bottom) {
        std::swap(s.top, s.bottom);
        std::swap(dragTop_, dragBottom_);
    }
    layout();
    repaint();
}

void RetouchView::mouseReleased(int32_t, int32_t)
{
    if (dragMode_ == 1) {
        if (host_)
            host_->releaseMouse();
        dragMode_ = 0;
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
