#include "retouch/RetouchView.h"

#include "geometry/ImageFit.h"
#include "geometry/Trunc.h"
#include "raster/DrawDIB.h"

#include <algorithm>

namespace {

// The work-space colour of the application (a system colour) around the image.
constexpr uint32_t kWorkspaceColor = 0x8000000C;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

DcRect intersect(const DcRect& a, const DcRect& b)
{
    return DcRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
}

bool isEmpty(const DcRect& r) { return r.left >= r.right || r.top >= r.bottom; }

// round(v × drawn / whole), the product in integers, the division in floating point.
int32_t toView(int32_t v, int32_t drawn, int32_t whole)
{
    return round32(static_cast<double>(static_cast<int64_t>(v) * drawn) / whole);
}

} // namespace

void RetouchView::RetZoomEDChange(double zoom)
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
    const int32_t W = DibBreit(doc_.di);
    const int32_t H = DibHoch(doc_.di);
    const ImageFit fit = fitImage(viewWidth_, viewHeight_, W, H);
    drawnWidth_ = fit.empty() ? 0 : fit.xx;
    drawnHeight_ = fit.empty() ? 0 : fit.yy;
    if (fit.empty() || W <= 0 || H <= 0) {
        cutsx_ = cutsy_ = 1.0;
        cutmaxx_ = cutmaxy_ = -1;
        cutreal_ = TRect{};
        return;
    }
    cutsx_ = static_cast<double>(drawnWidth_) / W;
    cutsy_ = static_cast<double>(drawnHeight_) / H;
    cutmaxx_ = drawnWidth_ - 1;
    cutmaxy_ = drawnHeight_ - 1;
    const TRect& c = doc_.cuting;
    cutreal_ = TRect{toView(c.Left, drawnWidth_, W), toView(c.Top, drawnHeight_, H), toView(c.Right, drawnWidth_, W),
                     toView(c.Bottom, drawnHeight_, H)};
    cutreal_.Right = std::min(cutreal_.Right, cutmaxx_);
    cutreal_.Bottom = std::min(cutreal_.Bottom, cutmaxy_);
}

void RetouchView::RetuschPaintPaint(DeviceContext& dc, const DcRect& area)
{
    layout();
    dc.clearClip();
    const int32_t right0 = std::max(viewWidth_, area.right);
    const int32_t bottom0 = std::max(viewHeight_, area.bottom);
    const DcRect right = intersect(area, DcRect{drawnWidth_, 0, right0, bottom0});
    const DcRect below = intersect(area, DcRect{0, drawnHeight_, drawnWidth_, bottom0});
    if (!isEmpty(right))
        dc.fillRect(right, kWorkspaceColor);
    if (!isEmpty(below))
        dc.fillRect(below, kWorkspaceColor);
    if (drawnWidth_ <= 0 || drawnHeight_ <= 0)
        return;
    const DcRect image = intersect(area, DcRect{0, 0, drawnWidth_, drawnHeight_});
    if (!isEmpty(image)) {
        dc.setClipRect(image);
        DrawDIBWindow(dc, image, 0, 0, drawnWidth_, drawnHeight_, doc_.di, 0, 0, DibBreit(doc_.di), DibHoch(doc_.di),
                      true, RasterOp::SrcCopy, dialogs_);
        dc.clearClip();
    }
    // The outline: white under the gaps, black dots.
    const TRect& c = cutreal_;
    dc.setDrawMode(DrawMode::CopyPen);
    for (const DcPen& pen : {DcPen{PenStyle::Solid, 1, kWhite}, DcPen{PenStyle::Dot, 1, kBlack}}) {
        dc.setPen(pen);
        dc.moveTo(c.Left, c.Top);
        dc.lineTo(c.Right, c.Top);
        dc.lineTo(c.Right, c.Bottom);
        dc.lineTo(c.Left, c.Bottom);
        dc.lineTo(c.Left, c.Top);
    }
}

void RetouchView::hitTest(int32_t x, int32_t y)
{
    const TRect& c = cutreal_;
    const int32_t t = kTolerance;
    const bool inRows = c.Top <= y && y <= c.Bottom;
    const bool inColumns = c.Left <= x && x <= c.Right;
    cutl_ = c.Left - t < x && x < c.Left + t && x < c.Right && inRows;
    cutr_ = !cutl_ && c.Right - t < x && x < c.Right + t && x > c.Left && inRows;
    cutt_ = c.Top - t < y && y < c.Top + t && y < c.Bottom && inColumns;
    cutb_ = !cutt_ && c.Bottom - t < y && y < c.Bottom + t && y > c.Top && inColumns;

    RetouchCursor cur = RetouchCursor::Default;
    if ((cutl_ || cutr_) && !(cutt_ || cutb_))
        cur = RetouchCursor::SizeWE;
    if ((cutt_ || cutb_) && !(cutl_ || cutr_))
        cur = RetouchCursor::SizeNS;
    if ((cutl_ && cutt_) || (cutr_ && cutb_))
        cur = RetouchCursor::SizeNWSE;
    if ((cutr_ && cutt_) || (cutl_ && cutb_))
        cur = RetouchCursor::SizeNESW;
    cancut_ = cutl_ || cutr_ || cutt_ || cutb_;
    setRetcursor(cur);
}

void RetouchView::setRetcursor(RetouchCursor cur)
{
    if (cur == cursor_)
        return;
    cursor_ = cur;
    if (host_)
        host_->setViewCursor(cur);
}

void RetouchView::RetuschPaintMouseDown(int32_t x, int32_t y)
{
    layout();
    if (cancut_) {
        cutmode_ = 1;
        if (host_)
            host_->captureMouse();
        return;
    }
    if (x < 0 || x > cutmaxx_ || y < 0 || y > cutmaxy_)
        return;
    cutmode_ = 1;
    if (host_)
        host_->captureMouse();
    cutreal_ = TRect{x, y, x, y};
    cutl_ = cutt_ = false;
    cutr_ = cutb_ = true;
    const int32_t ix = round32(x / cutsx_);
    const int32_t iy = round32(y / cutsy_);
    doc_.cuting = TRect{ix, iy, ix, iy};
    layout();
    repaint();
}

void RetouchView::RetuschPaintMouseMove(int32_t x, int32_t y)
{
    layout();
    if (cutmode_ != 1) {
        hitTest(x, y);
        return;
    }
    TRect& c = cutreal_;
    if (cutl_)
        c.Left = x;
    if (cutr_)
        c.Right = x;
    if (cutt_)
        c.Top = y;
    if (cutb_)
        c.Bottom = y;
    // Every edge stays on the drawn image, so the selection can never leave the picture.
    const int32_t maxX = std::max(cutmaxx_ - 1, 0);
    const int32_t maxY = std::max(cutmaxy_ - 1, 0);
    c.Left = std::clamp(c.Left, 0, maxX);
    c.Right = std::clamp(c.Right, 0, maxX);
    c.Top = std::clamp(c.Top, 0, maxY);
    c.Bottom = std::clamp(c.Bottom, 0, maxY);

    TRect& s = doc_.cuting;
    s.Left = round32(c.Left / cutsx_);
    s.Right = round32(c.Right / cutsx_);
    s.Top = round32(c.Top / cutsy_);
    s.Bottom = round32(c.Bottom / cutsy_);
    if (s.Left > s.Right) {
        std::swap(s.Left, s.Right);
        std::swap(cutl_, cutr_);
    }
    if (s.Top > s.Bottom) {
        std::swap(s.Top, s.Bottom);
        std::swap(cutt_, cutb_);
    }
    layout();
    repaint();
}

void RetouchView::R(int32_t, int32_t)
{
    if (cutmode_ == 1) {
        if (host_)
            host_->releaseMouse();
        cutmode_ = 0;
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
