#pragma once
// The view of the "Retuschieren" tab: the document image fitted into a zoomable paint box with the
// selection drawn over it, and the selection by mouse — span a new one on the image, or grab an
// edge or a corner of the present one and move it; an edge dragged across its opposite turns the
// rectangle over and goes on following the pointer. The widgets forward their events here and
// show what this class asks for through RetouchViewHost.
//
// The selection lives in the document in image pixels (`retouchSelection`), so it survives zooming; the view
// keeps it in view pixels (`selectionInView`) for drawing and for finding the edges. Between the two
// the view rounds with halves to the even neighbour (ZoomableView::nearestImageX, nearestViewX).

#include "document/FormDocument.h"
#include "geometry/ZoomableView.h"
#include "ports/DeviceContext.h"

#include <cstdint>

class Dialogs;

enum class RetouchCursor { Default, SizeWE, SizeNS, SizeNWSE, SizeNESW };

class RetouchViewHost {
public:
    virtual ~RetouchViewHost() = default;
    virtual void repaintView() = 0;
    // Keep sending the pointer's moves and its release while a drag goes on outside the view.
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
    virtual void setViewCursor(RetouchCursor cursor) = 0;
    // The paint box gets this size (view pixels).
    virtual void resizeView(int32_t width, int32_t height) = 0;
};

class RetouchView {
public:
    // An edge is grabbed within this distance minus one.
    static constexpr int32_t kTolerance = 5;

    RetouchView(FormDocument& doc, Dialogs& dialogs) : doc_(doc), dialogs_(dialogs), zoomableView_(doc.image) {}
    void setHost(RetouchViewHost* host) { host_ = host; }

    // --- size of the view ---
    // "Zoom:" changed: the paint box becomes zoom × the visible area and is drawn again. The zoom
    // is kept between ZoomableView::kMinZoom and kMaxZoom.
    void setZoom(double zoom);
    // The visible area of the scroll box changed: the paint box follows it.
    void setViewportSize(int32_t clientWidth, int32_t clientHeight);
    const ZoomableView& zoomableView() const { return zoomableView_; }
    double zoom() const { return zoomableView_.zoom(); }

    // --- painting ---
    // Draws `area` of the view: the image fitted at the top left, the work space around it, and the
    // selection as a black dotted rectangle on white.
    void paint(DeviceContext& dc, const Rect& area);

    // --- mouse (view pixels) ---
    void mousePressed(int32_t x, int32_t y);
    void mouseMoved(int32_t x, int32_t y);
    // The button went up.
    void mouseReleased(int32_t x, int32_t y);

    // The document changed as a whole (new image, crop, rotation …): show it.
    void refresh();

    // The state, for the page and for tests.
    const Rect& selectionInView() const { return selectionInView_; }
    bool overEdge() const { return overEdge_; }
    // A selection is being dragged (the button went down on the view and is still down).
    bool dragging() const { return dragging_; }
    double scaleX() const { return zoomableView_.scaleX(); }
    double scaleY() const { return zoomableView_.scaleY(); }
    int32_t maxViewX() const { return maxViewX_; }
    int32_t maxViewY() const { return maxViewY_; }
    RetouchCursor cursor() const { return cursor_; }

private:
    // The drawn size of the image and the selection in view pixels, as a paint computes them.
    void layout();
    // Tells the widgets the size of the paint box and lays the view out again.
    void resizePaintBox();
    void hitTest(int32_t x, int32_t y);
    void changeCursor(RetouchCursor cur);
    void repaint();

    FormDocument& doc_;
    Dialogs& dialogs_;
    RetouchViewHost* host_ = nullptr;

    ZoomableView zoomableView_;
    int32_t drawnWidth_ = 0;
    int32_t drawnHeight_ = 0;

    Rect selectionInView_;
    bool overEdge_ = false;
    bool dragging_ = false;
    bool dragLeft_ = false, dragRight_ = false, dragTop_ = false, dragBottom_ = false;
    int32_t maxViewX_ = -1;
    int32_t maxViewY_ = -1;
    RetouchCursor cursor_ = RetouchCursor::Default;
};
