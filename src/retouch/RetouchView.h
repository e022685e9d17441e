#pragma once
// The view of the "Retuschieren" tab: the document image fitted into a zoomable paint box with the
// selection drawn over it, and the selection by mouse — span a new one on the image, or grab an
// edge or a corner of the present one and move it; an edge dragged across its opposite turns the
// rectangle over and goes on following the pointer. The widgets forward their events here and
// show what this class asks for through RetouchViewHost.
//
// The selection lives in the document in image pixels (`cuting`), so it survives zooming; the view
// keeps it in view pixels (`cutreal`) for drawing and for finding the edges.

#include "document/FormDocument.h"
#include "raster/DeviceContext.h"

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
    static constexpr double kMinZoom = 0.1;
    static constexpr double kMaxZoom = 10.0;
    // An edge is grabbed within this distance minus one.
    static constexpr int32_t kTolerance = 5;

    RetouchView(FormDocument& doc, Dialogs& dialogs) : doc_(doc), dialogs_(dialogs) {}
    void setHost(RetouchViewHost* host) { host_ = host; }

    // --- size of the view ---
    // "Zoom:" changed: the paint box becomes zoom × the visible area and is drawn again.
    void RetZoomEDChange(double zoom);
    // The visible area of the scroll box changed: the paint box follows it.
    void setViewportSize(int32_t clientWidth, int32_t clientHeight);
    int32_t viewWidth() const { return viewWidth_; }
    int32_t viewHeight() const { return viewHeight_; }
    double zoom() const { return zoom_; }

    // --- painting ---
    // Draws `area` of the view: the image fitted at the top left, the work space around it, and the
    // selection as a black dotted rectangle on white.
    void RetuschPaintPaint(DeviceContext& dc, const DcRect& area);

    // --- mouse (view pixels) ---
    void RetuschPaintMouseDown(int32_t x, int32_t y);
    void RetuschPaintMouseMove(int32_t x, int32_t y);
    // The button went up.
    void R(int32_t x, int32_t y);

    // The document changed as a whole (new image, crop, rotation …): show it.
    void refresh();

    // The state, for the page and for tests.
    const TRect& cutreal() const { return cutreal_; }
    bool cancut() const { return cancut_; }
    int32_t cutmode() const { return cutmode_; }
    double cutsx() const { return cutsx_; }
    double cutsy() const { return cutsy_; }
    int32_t cutmaxx() const { return cutmaxx_; }
    int32_t cutmaxy() const { return cutmaxy_; }
    RetouchCursor cursor() const { return cursor_; }

private:
    // Fit of the image, scales and the selection in view pixels, as a paint computes them.
    void layout();
    // The paint box becomes zoom × the visible area.
    void resizeToZoom();
    void hitTest(int32_t x, int32_t y);
    void setRetcursor(RetouchCursor cur);
    void repaint();

    FormDocument& doc_;
    Dialogs& dialogs_;
    RetouchViewHost* host_ = nullptr;

    double zoom_ = 1.0;
    int32_t clientWidth_ = 0;
    int32_t clientHeight_ = 0;
    int32_t viewWidth_ = 0;
    int32_t viewHeight_ = 0;
    int32_t drawnWidth_ = 0;
    int32_t drawnHeight_ = 0;

    TRect cutreal_;
    bool cancut_ = false;
    int32_t cutmode_ = 0;
    bool cutl_ = false, cutr_ = false, cutt_ = false, cutb_ = false;
    double cutsx_ = 1.0;
    double cutsy_ = 1.0;
    int32_t cutmaxx_ = -1;
    int32_t cutmaxy_ = -1;
    RetouchCursor cursor_ = RetouchCursor::Default;
};
