#pragma once
// The DeviceContext port over a QPainter: a widget while it paints, a QImage, or a QPrinter. The
// painter belongs to the caller and must stay active while this object is used.

#include "ports/DeviceContext.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>

#include <utility>
#include <vector>

class QtDeviceContext : public DeviceContext {
public:
    QtDeviceContext(QPainter& painter, DeviceTechnology technology);
    ~QtDeviceContext() override;

    QPainter& painter() { return painter_; }

    DeviceTechnology technology() const override { return technology_; }
    // A printer or a PDF writer keeps a stretched picture whole (the printer scales it); images,
    // pixmaps and widgets are drawn at their own pixels.
    RasterCaps rasterCaps() const override;
    int bitsPerPixel() const override;
    int dotsPerInchX() const override;
    int dotsPerInchY() const override;
    DcSize size() const override;
    Point printableOffset() const override;

    void setStretchMode(StretchMode mode) override { stretchMode_ = mode; }
    bool drawRowsScaled(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                       const BitmapRows& rows, RasterOp rop) override;
    bool drawRows(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy,
                           const BitmapRows& rows) override;
    std::unique_ptr<DeviceBitmap> createCompatibleBitmap(int32_t width, int32_t height) override;
    bool stretchBlt(int32_t x, int32_t y, int32_t w, int32_t h, const DeviceBitmap& source, int32_t sx, int32_t sy,
                    int32_t sw, int32_t sh, RasterOp rop) override;

    void setPen(const DcPen& pen) override;
    void setBrush(const DcBrush& brush) override;
    void setDrawMode(DrawMode mode) override { drawMode_ = mode; }
    void moveTo(int32_t x, int32_t y) override { current_ = QPoint(x, y); }
    void lineTo(int32_t x, int32_t y) override;
    void rectangle(const Rect& r) override;
    void ellipse(const Rect& r) override;
    void fillRect(const Rect& r, uint32_t color) override;
    void setClipRect(const Rect& r) override;
    void clearClip() override;
    void excludeClipRect(const Rect& r) override;
    void selectFont(const FieldFont& font) override;
    void setTextColor(uint32_t color) override;
    void setTextBackground(TextBackground mode) override { bkMode_ = mode; }
    void setTextBackgroundColor(uint32_t color) override;
    DcSize textExtent(const std::string& text) override;
    int32_t drawText(const std::string& text, const Rect& r, uint32_t flags) override;
    Rect measureText(const std::string& text, const Rect& r, uint32_t flags) override;

    // --- reuse of converted pictures (print jobs) ---
    // While on, drawRowsScaled keeps the picture it made of a block of rows and draws that same
    // picture again for the same block, so that a PDF stores the form image once however many
    // pages show it. Only for as long as the rows drawn do not change (one print job).
    void setImageReuse(bool on);

private:
    // Draws `image` (top row first) into the target with the current stretch mode and raster op.
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, RasterOp rop);
    void beginShape();
    void endShape();

    QPainter& painter_;
    DeviceTechnology technology_;
    StretchMode stretchMode_ = StretchMode::ColorOnColor;
    QPen pen_;
    QBrush brush_;
    DrawMode drawMode_ = DrawMode::CopyPen;
    QPoint current_;
    QFont font_;
    QColor textColor_ = Qt::black;
    TextBackground bkMode_ = TextBackground::Opaque;
    QColor bkColor_ = Qt::white;

    // The pictures kept while reuse is on, by the block of rows they show.
    struct ReuseKey {
        const void* bits;
        const void* info;
        int64_t layout[7];
        friend bool operator==(const ReuseKey&, const ReuseKey&) = default;
    };
    bool reuse_ = false;
    std::vector<std::pair<ReuseKey, QImage>> reused_;
};

// A colour of the port (0x00BBGGRR, or a system colour with the top byte set) as a QColor.
QColor colorFromDevice(uint32_t color);

// The rows of a DIB block (memory rows firstRow .. firstRow + rowCount - 1) as a QImage with the
// top row of the picture first. Top-down 1-, 8-, 24- and 32-bit rows are wrapped without copying
// (the image borrows them); bottom-up rows are turned round and 4-bit rows widened to 8 bits in a
// copy. A null image for rows the port does not know.
QImage qimageFromRows(const BitmapRows& rows, int32_t firstRow, int32_t rowCount);
