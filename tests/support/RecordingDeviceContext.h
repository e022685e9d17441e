#pragma once
// A DeviceContext that records every call and paints image calls onto a small canvas of its own, so
// a test sees both which way a picture took and what it looks like. Each image operation can be
// told to refuse, as real devices sometimes do.

#include "ports/DeviceContext.h"

#include <cstdint>
#include <string>
#include <vector>

enum class DcOp {
    SetStretchMode,
    DrawRowsScaled,
    DrawRows,
    CreateCompatibleBitmap,
    SetRows,
    StretchBlt,
    SetPen,
    SetBrush,
    SetDrawMode,
    MoveTo,
    LineTo,
    Rectangle,
    Ellipse,
    FillRect,
    SetClipRect,
    ClearClip,
    SelectFont,
    SetTextColor,
    SetTextBackground,
    SetTextBackgroundColor,
    DrawText,
    ExcludeClipRect,
};

struct DcCall {
    DcOp op;
    Rect dest{};              // destination (x, y, x + w, y + h), rectangles, points in left/top
    Rect source{};            // source block (sx, sy, sx + sw, sy + sh) of image calls
    int bits = 0;               // bits per pixel of the rows handed over
    DcSize rowsSize{};          // their width and height
    bool topDown = false;
    RasterOp rop = RasterOp::SrcCopy;
    bool succeeded = true;      // what the call answered
    uint32_t value = 0;         // colour, flags or mode of the other calls
    std::string text;
};

class RecordingDeviceContext : public DeviceContext {
public:
    // Canvas pixels nothing has been drawn onto.
    static constexpr uint32_t kUntouched = 0xFF000000u;

    RecordingDeviceContext(DeviceTechnology technology, int bitsPerPixel, int32_t canvasWidth = 64,
                           int32_t canvasHeight = 64);

    // What the device refuses.
    bool refuseDrawRowsScaled = false;
    bool refuseDrawRows = false;
    bool refuseCreateBitmap = false;
    bool refuseSetRows = false;
    bool refuseStretchBlt = false;
    RasterCaps caps;
    // Text is measured 8 pixels a character and 16 a line whatever the font; with this set, a
    // character is half the selected font's height wide and a line that height high, so that a
    // smaller font measures smaller.
    bool textScalesWithFont = false;

    std::vector<DcCall> calls;

    // Calls of one kind, in order.
    std::vector<DcCall> callsOf(DcOp op) const;
    // A canvas pixel as 0x00RRGGBB, or kUntouched; kUntouched outside the canvas too.
    uint32_t pixel(int32_t x, int32_t y) const;
    int32_t canvasWidth() const { return width_; }
    int32_t canvasHeight() const { return height_; }
    StretchMode stretchMode() const { return stretchMode_; }

    DeviceTechnology technology() const override { return technology_; }
    RasterCaps rasterCaps() const override { return caps; }
    int bitsPerPixel() const override { return bitsPerPixel_; }
    int dotsPerInchX() const override { return technology_ == DeviceTechnology::RasterPrinter ? 600 : 96; }
    int dotsPerInchY() const override { return dotsPerInchX(); }
    DcSize size() const override { return {width_, height_}; }
    Point printableOffset() const override { return {}; }

    void setStretchMode(StretchMode mode) override;
    bool drawRowsScaled(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                       const BitmapRows& rows, RasterOp rop) override;
    bool drawRows(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy,
                           const BitmapRows& rows) override;
    std::unique_ptr<DeviceBitmap> createCompatibleBitmap(int32_t width, int32_t height) override;
    bool stretchBlt(int32_t x, int32_t y, int32_t w, int32_t h, const DeviceBitmap& source, int32_t sx, int32_t sy,
                    int32_t sw, int32_t sh, RasterOp rop) override;

    void setPen(const DcPen& pen) override;
    void setBrush(const DcBrush& brush) override;
    void setDrawMode(DrawMode mode) override;
    void moveTo(int32_t x, int32_t y) override;
    void lineTo(int32_t x, int32_t y) override;
    void rectangle(const Rect& r) override;
    void ellipse(const Rect& r) override;
    void fillRect(const Rect& r, uint32_t color) override;
    void setClipRect(const Rect& r) override;
    void clearClip() override;
    void excludeClipRect(const Rect& r) override;
    void selectFont(const FieldFont& font) override;
    void setTextColor(uint32_t color) override;
    void setTextBackground(TextBackground mode) override;
    void setTextBackgroundColor(uint32_t color) override;
    // Every character is 8 x 16 pixels.
    DcSize textExtent(const std::string& text) override;
    int32_t drawText(const std::string& text, const Rect& r, uint32_t flags) override;
    Rect measureText(const std::string& text, const Rect& r, uint32_t flags) override;

private:
    void put(int32_t x, int32_t y, uint32_t rgb);
    int32_t characterWidth() const;
    int32_t lineHeight() const;

    DeviceTechnology technology_;
    int bitsPerPixel_;
    int32_t width_;
    int32_t height_;
    std::vector<uint32_t> canvas_;
    StretchMode stretchMode_ = StretchMode::ColorOnColor;
    int32_t fontHeight_ = 16;
};

// The colour (0x00RRGGBB) of column x of memory row `row`, at any depth the port knows.
uint32_t bitmapRowsColor(const BitmapRows& rows, int32_t x, int32_t row);
