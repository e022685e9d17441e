/*
 * Carries out the drawing calls of the device context port on a caller's QPainter. Pen, brush,
 * font, colours and modes are held in the object and applied to the painter for a single drawing
 * call between save and restore, so they do not leak into the caller's painter state; clipping is
 * the exception and is set on the painter directly. Pictures arrive as DIB rows, are cut to the
 * part that exists, turned into a QImage with the top row first, and drawn from there. Vertical
 * positions therefore depend on whether the rows are stored top-down or bottom-up.
 */
#include "platform/QtDeviceContext.h"

#include "platform/QtRect.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPaintDevice>
#include <QPrinter>
#include <QRegion>
#include <QString>
#include <QVector>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The system colours a colour value may name, by index (the usual desktop defaults).
QColor systemColor(uint32_t index)
{
    // These entries are 0xRRGGBB, the reverse of the byte order of the port's plain colours, so
    // they must not go through the shifts in colorFromDevice.
    static const std::array<QRgb, 31> colors = {
        0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000,
        0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000,
        0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x0078D7,
        0xF0F0F0,
    };
    return index < colors.size() ? QColor(colors[index]) : QColor(Qt::black);
}

QPainter::CompositionMode compositionFor(RasterOp rop)
{
    switch (rop) {
    case RasterOp::SrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::SrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::SrcInvert:
        return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::NotSrcCopy:
        return QPainter::RasterOp_NotSource;
    case RasterOp::SrcCopy:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// With the two XOR modes, drawing the same line a second time restores the pixels underneath.
QPainter::CompositionMode compositionFor(DrawMode mode)
{
    switch (mode) {
    case DrawMode::XorPen:
        return QPainter::RasterOp_SourceXorDestination;
    case DrawMode::NotXorPen:
        return QPainter::RasterOp_NotSourceXorDestination;
    case DrawMode::Not:
        return QPainter::RasterOp_NotDestination;
    case DrawMode::CopyPen:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// Reads exactly this many entries from the bitmap header, so the count has to match the bit depth:
// 2, 16 or 256 for 1, 4 or 8 bits.
QVector<QRgb> colorTable(const BitmapRows& rows, int entries)
{
    QVector<QRgb> table(entries);
    for (int i = 0; i < entries; ++i) {
        const RgbQuad& q = rows.info->bmiColors[static_cast<std::size_t>(i)];
        table[i] = qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    return table;
}

QString toQString(const std::string& text)
{
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Qt breaks lines at "\n"; a carriage return left in would count as an extra character.
    // Drawing and measuring share this conversion, so both work on the same text.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

int qtTextFlags(uint32_t flags)
{
    int q = 0;
    // Center takes precedence over Right, and VCenter over Bottom, when both bits are set; with
    // neither, the text sits left and at the top.
    if (flags & TextFlags::Center)
        q |= Qt::AlignHCenter;
    else if (flags & TextFlags::Right)
        q |= Qt::AlignRight;
    else
        q |= Qt::AlignLeft;
    if (flags & TextFlags::VCenter)
        q |= Qt::AlignVCenter;
    else if (flags & TextFlags::Bottom)
        q |= Qt::AlignBottom;
    else
        q |= Qt::AlignTop;
    if (flags & TextFlags::WordBreak)
        q |= Qt::TextWordWrap;
    if (flags & TextFlags::SingleLine)
        q |= Qt::TextSingleLine;
    if (flags & TextFlags::NoClip)
        q |= Qt::TextDontClip;
    return q;
}

// An off-screen picture that QtDeviceContext creates and stretchBlt draws. It owns its pixels,
// independent of the rows copied in.
class QtDeviceBitmap : public DeviceBitmap {
public:
    explicit QtDeviceBitmap(QImage image) : image_(std::move(image)) {}
    int32_t width() const override { return image_.width(); }
    int32_t height() const override { return image_.height(); }
    bool setRows(const BitmapRows& rows) override
    {
        // Rows of another size are refused; nothing is scaled or cut here.
        if (!rows.valid() || rows.width() != image_.width() || rows.height() != image_.height())
            return false;
        QImage picture = qimageFromRows(rows, 0, rows.height());
        if (picture.isNull())
            return false;
        QPainter p(&image_);
        // Source mode replaces the old pixels instead of blending with them. The converted picture
        // may borrow the caller's rows, which is fine because it is drawn before this call
        // returns.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), picture);
        return true;
    }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

} // namespace

QColor colorFromDevice(uint32_t color)
{
    // Any bit in the top byte makes the value an index: 0x8000000F is entry 15, 0xF0F0F0.
    if (color & 0xFF000000u)
        return systemColor(color & 0xFFu);
    // Red is the lowest byte: 0x00804020 gives red 0x20, green 0x40, blue 0x80.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF), static_cast<int>((color >> 16) & 0xFF));
}

QImage qimageFromRows(const BitmapRows& rows, int32_t firstRow, int32_t rowCount)
{
    // The sum is formed in 64 bits, so a large firstRow cannot overflow and slip past the height
    // check.
    if (!rows.valid() || firstRow < 0 || rowCount <= 0 || int64_t{firstRow} + rowCount > rows.height())
        return QImage();
    const int32_t width = rows.width();
    // firstRow counts in memory order, whichever way up the picture is stored.
    const uchar* first = rows.bits + static_cast<std::ptrdiff_t>(firstRow) * rows.stride;

    if (rows.bitCount() == 4) {
        // Qt has no 4-bit format: widen each row to one index per byte, top row first.
        QImage image(width, rowCount, QImage::Format_Indexed8);
        if (image.isNull())
            return image;
        image.setColorTable(colorTable(rows, 16));
        for (int32_t j = 0; j < rowCount; ++j) {
            // In bottom-up rows the last memory row is the top of the picture, so the source index
            // runs backwards.
            const uchar* src = first + static_cast<std::ptrdiff_t>(rows.topDown ? j : rowCount - 1 - j) * rows.stride;
            uchar* dst = image.scanLine(j);
            // Each byte holds two pixels, the left one in the high half. With width 5 the loop
            // fills pixels 0 to 3 from two bytes, and the odd last pixel comes from the high half
            // of the third.
            for (int32_t x = 0; x + 1 < width; x += 2) {
                dst[x] = src[x >> 1] >> 4;
                dst[x + 1] = src[x >> 1] & 0x0F;
            }
            if (width & 1)
                dst[width - 1] = src[(width - 1) >> 1] >> 4;
        }
        return image;
    }

    QImage::Format format = QImage::Format_Invalid;
    QVector<QRgb> table;
    switch (rows.bitCount()) {
    case 1:
        format = QImage::Format_Mono;
        table = colorTable(rows, 2);
        break;
    case 8:
        format = QImage::Format_Indexed8;
        table = colorTable(rows, 256);
        break;
    case 24:
        // 24-bit DIB pixels lie in memory as blue, green, red, which is what BGR888 expects.
        format = QImage::Format_BGR888;
        break;
    case 32:
        format = QImage::Format_RGB32;
        break;
    default:
        return QImage();
    }
    // The stride is passed along because DIB rows are padded and can be longer than their pixels.
    // The image may go on referring to the caller's memory, so it must not outlive the rows.
    QImage wrapped(first, width, rowCount, rows.stride, format);
    if (!table.isEmpty())
        wrapped.setColorTable(table);
    if (rows.topDown)
        return wrapped;
    // Mirroring vertically puts the top row first and yields an image with its own pixels.
    return wrapped.mirrored(false, true);
}

// Starts with a one-pixel black pen and a white brush. The font is taken from the painter only
// when it has a device, that is, while it is active.
QtDeviceContext::QtDeviceContext(QPainter& painter, DeviceTechnology technology)
    : painter_(painter), technology_(technology), pen_(Qt::black, 0), brush_(Qt::white)
{
    pen_.setCosmetic(true);
    if (painter_.device())
        font_ = painter_.font();
}

QtDeviceContext::~QtDeviceContext() = default;

RasterCaps QtDeviceContext::rasterCaps() const
{
    RasterCaps caps;
    const QPaintDevice* d = painter_.device();
    // A painter without a device counts as unknown, and an unknown device is treated as one that
    // scales at output.
    const int type = d ? d->devType() : QInternal::UnknownDevice;
    caps.scalesAtOutput = type == QInternal::Printer || type == QInternal::Picture || type == QInternal::UnknownDevice;
    return caps;
}

// Without a device these fall back to 24 bits and 96 dots per inch.
int QtDeviceContext::bitsPerPixel() const { return painter_.device() ? painter_.device()->depth() : 24; }
int QtDeviceContext::dotsPerInchX() const { return painter_.device() ? painter_.device()->logicalDpiX() : 96; }
int QtDeviceContext::dotsPerInchY() const { return painter_.device() ? painter_.device()->logicalDpiY() : 96; }

DcSize QtDeviceContext::size() const
{
    const QPaintDevice* d = painter_.device();
    return d ? DcSize{d->width(), d->height()} : DcSize{};
}

Point QtDeviceContext::printableOffset() const
{
    QPaintDevice* d = painter_.device();
    if (!d || d->devType() != QInternal::Printer)
        return {};
    // The device type was checked above, which is what permits this cast.
    const auto* printer = static_cast<const QPrinter*>(d);
    const int dpi = printer->resolution();
    const QRect paint = printer->pageLayout().paintRectPixels(dpi);
    const QRect full = printer->pageLayout().fullRectPixels(dpi);
    // Both rectangles are in pixels at the printer's resolution, so the difference is the
    // unprintable margin at the left and top in device pixels.
    return {paint.left() - full.left(), paint.top() - full.top()};
}

// Hint and composition mode are set between save and restore, so the next drawing call does not
// inherit them.
void QtDeviceContext::drawImage(const QRectF& target, const QImage& image, const QRectF& source, RasterOp rop)
{
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, stretchMode_ == StretchMode::Halftone);
    if (rop != RasterOp::SrcCopy)
        painter_.setCompositionMode(compositionFor(rop));
    // Equal sizes are drawn at a point, so that no stretching is asked for when none is needed.
    if (target.size() == source.size())
        painter_.drawImage(target.topLeft(), image, source);
    else
        painter_.drawImage(target, image, source);
    painter_.restore();
}

bool QtDeviceContext::drawRowsScaled(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy, int32_t sw,
                                    int32_t sh, const BitmapRows& rows, RasterOp rop)
{
    if (!rows.valid() || w < 0 || h < 0 || sw < 0 || sh < 0)
        return false;
    // The part of the source block inside the rows, and the part of the destination it covers.
    const int64_t cx0 = std::max<int64_t>(sx, 0);
    // Widened before adding, since sx + sw can exceed 32 bits. The same holds for the rows below.
    const int64_t cx1 = std::min<int64_t>(int64_t{sx} + sw, rows.width());
    const int64_t cy0 = std::max<int64_t>(sy, 0);
    const int64_t cy1 = std::min<int64_t>(int64_t{sy} + sh, rows.height());
    // Nothing to show counts as success. This also catches sw or sh of 0, where the cut range is
    // empty, before the divisions below.
    if (w == 0 || h == 0 || cx0 >= cx1 || cy0 >= cy1)
        return true;
    // The scale comes from the uncut block, so cutting does not distort the picture. With x 0, w
    // 200, sx -10, sw 100 and rows 50 wide, columns 0 to 50 remain, the scale is 2, and they cover
    // 20 to 120.
    const double scaleX = static_cast<double>(w) / sw;
    const double scaleY = static_cast<double>(h) / sh;
    const double left = x + static_cast<double>(cx0 - sx) * scaleX;
    const double right = x + static_cast<double>(cx1 - sx) * scaleX;
    // Bottom-up rows: the block's first memory row is the bottom of the destination.
    const double top = rows.topDown ? y + static_cast<double>(cy0 - sy) * scaleY
                                    : y + static_cast<double>(int64_t{sy} + sh - cy1) * scaleY;
    // For bottom-up rows with y 0, h 100, sy 0, sh 100 and 80 rows present, top is 20 and bottom
    // 100: the missing rows leave a gap at the top.
    const double bottom = top + static_cast<double>(cy1 - cy0) * scaleY;

    const QRectF target(left, top, right - left, bottom - top);
    if (reuse_) {
        // The very same picture for the same block: a PDF then refers to the image it already holds.
        const ReuseKey key{rows.bits, rows.info, {rows.stride, rows.width(), rows.height(), int64_t{rows.bitCount()} * 2 + rows.topDown, cx0, cx1, cy0 * (int64_t{1} << 32) + cy1}};
        auto it = std::find_if(reused_.begin(), reused_.end(), [&](const auto& e) { return e.first == key; });
        if (it == reused_.end()) {
            // copy cuts the columns and gives the kept picture its own pixels, so it does not
            // depend on the caller's memory.
            QImage block = qimageFromRows(rows, static_cast<int32_t>(cy0), static_cast<int32_t>(cy1 - cy0))
                               .copy(static_cast<int>(cx0), 0, static_cast<int>(cx1 - cx0), static_cast<int>(cy1 - cy0));
            if (block.isNull())
                return false;
            reused_.emplace_back(key, std::move(block));
            // emplace_back can move the vector's storage, so the iterator has to be taken anew.
            it = reused_.end() - 1;
        }
        const QImage& image = it->second;
        drawImage(target, image, QRectF(0, 0, image.width(), image.height()), rop);
        return true;
    }
    const QImage image = qimageFromRows(rows, static_cast<int32_t>(cy0), static_cast<int32_t>(cy1 - cy0));
    if (image.isNull())
        return false;
    // The image already starts at row cy0, so the source offset is 0 vertically; columns are still
    // cut here.
    drawImage(target, image,
              QRectF(static_cast<double>(cx0), 0, static_cast<double>(cx1 - cx0), static_cast<double>(cy1 - cy0)), rop);
    return true;
}

void QtDeviceContext::setImageReuse(bool on)
{
    reuse_ = on;
    // Switching reuse off drops the kept pictures, so the next job cannot match an old address.
    if (!on)
        reused_.clear();
}

bool QtDeviceContext::drawRows(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy,
                                        const BitmapRows& rows)
{
    // Draws pixel for pixel, ignoring stretch mode. The block is cut as in drawRowsScaled but at
    // scale 1, and a block wholly outside the rows again counts as success.
    if (!rows.valid() || w < 0 || h < 0)
        return false;
    const int64_t cx0 = std::max<int64_t>(sx, 0);
    const int64_t cx1 = std::min<int64_t>(int64_t{sx} + w, rows.width());
    const int64_t cy0 = std::max<int64_t>(sy, 0);
    const int64_t cy1 = std::min<int64_t>(int64_t{sy} + h, rows.height());
    if (cx0 >= cx1 || cy0 >= cy1)
        return true;
    const int64_t left = x + (cx0 - sx);
    // Bottom-up rows are placed from the lower edge: missing rows at the end of memory move the
    // picture down.
    const int64_t top = rows.topDown ? y + (cy0 - sy) : y + (int64_t{sy} + h - cy1);
    const QImage image = qimageFromRows(rows, static_cast<int32_t>(cy0), static_cast<int32_t>(cy1 - cy0));
    if (image.isNull())
        return false;
    painter_.drawImage(QPoint(static_cast<int>(left), static_cast<int>(top)), image,
                       QRect(static_cast<int>(cx0), 0, static_cast<int>(cx1 - cx0), static_cast<int>(cy1 - cy0)));
    return true;
}

// Returns null for an empty size or when the image cannot be allocated. The new pixels are
// uninitialised until something such as setRows fills them.
std::unique_ptr<DeviceBitmap> QtDeviceContext::createCompatibleBitmap(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    return std::make_unique<QtDeviceBitmap>(std::move(image));
}

bool QtDeviceContext::stretchBlt(int32_t x, int32_t y, int32_t w, int32_t h, const DeviceBitmap& source, int32_t sx,
                                 int32_t sy, int32_t sw, int32_t sh, RasterOp rop)
{
    // Works only with bitmaps made by createCompatibleBitmap of this class; another DeviceBitmap
    // type yields false. Unlike drawRowsScaled, an empty source is also refused.
    const auto* bitmap = dynamic_cast<const QtDeviceBitmap*>(&source);
    if (!bitmap || w < 0 || h < 0 || sw <= 0 || sh <= 0)
        return false;
    drawImage(QRectF(x, y, w, h), bitmap->image(), QRectF(sx, sy, sw, sh), rop);
    return true;
}

void QtDeviceContext::setPen(const DcPen& pen)
{
    Qt::PenStyle style = Qt::SolidLine;
    switch (pen.style) {
    case PenStyle::Solid:
        break;
    case PenStyle::Dash:
        style = Qt::DashLine;
        break;
    case PenStyle::Dot:
        style = Qt::DotLine;
        break;
    case PenStyle::DashDot:
        style = Qt::DashDotLine;
        break;
    case PenStyle::DashDotDot:
        style = Qt::DashDotDotLine;
        break;
    case PenStyle::Null:
        style = Qt::NoPen;
        break;
    }
    // Width 0 and a cosmetic pen give one device pixel whatever the painter's scaling; wider pens
    // scale with it.
    pen_ = QPen(colorFromDevice(pen.color), pen.width <= 1 ? 0 : pen.width, style, Qt::SquareCap, Qt::MiterJoin);
    pen_.setCosmetic(pen.width <= 1);
}

void QtDeviceContext::setBrush(const DcBrush& brush)
{
    brush_ = brush.style == BrushStyle::Hollow ? QBrush(Qt::NoBrush) : QBrush(colorFromDevice(brush.color));
}

// Must be paired with endShape, which undoes the save. Antialiasing is off so that edges cover
// whole pixels, which drawing twice in XOR mode relies on.
void QtDeviceContext::beginShape()
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    painter_.setCompositionMode(compositionFor(drawMode_));
}

void QtDeviceContext::endShape() { painter_.restore(); }

void QtDeviceContext::lineTo(int32_t x, int32_t y)
{
    // The end point itself is not drawn, so that lines joined end to start (and lines drawn twice
    // in XOR mode) touch each pixel once: stop one step short along the longer axis.
    const QPoint from = current_;
    const QPoint to(x, y);
    // The position moves on even when nothing is drawn, so a following line starts at the right
    // place.
    current_ = to;
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0 || pen_.style() == Qt::NoPen)
        return;
    // From (0,0) to (5,2) there are 5 steps: x is (20 + 2) / 5 = 4 and y is (8 + 2) / 5 = 2, so
    // drawing stops at (4,2). Division truncates towards zero, hence the half is subtracted for
    // negative values.
    auto towards = [steps](int start, int delta) {
        const int64_t num = int64_t{delta} * (steps - 1);
        // Rounded to the nearest, halves away from zero.
        const int64_t q = (num >= 0 ? num + steps / 2 : num - steps / 2) / steps;
        return static_cast<int>(start + q);
    };
    const QPoint last(towards(from.x(), dx), towards(from.y(), dy));
    beginShape();
    // This happens for a line of one step, which covers only its start pixel.
    if (last == from)
        painter_.drawPoint(from);
    else
        painter_.drawLine(from, last);
    endShape();
}

void QtDeviceContext::rectangle(const Rect& r)
{
    if (r.right - r.left < 2 && r.bottom - r.top < 2 && pen_.style() == Qt::NoPen)
        return;
    beginShape();
    if (pen_.style() == Qt::NoPen) {
        // Without a pen the inside shrinks by the pen's pixel on the right and at the bottom.
        painter_.fillRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1), brush_);
    } else {
        // Qt's outline reaches one pixel beyond the rectangle's width and height. For edges 0 and
        // 10 a width of 9 puts a one-pixel outline on pixels 0 to 9, leaving the right edge
        // exclusive.
        painter_.drawRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
    }
    endShape();
}

void QtDeviceContext::ellipse(const Rect& r)
{
    beginShape();
    painter_.drawEllipse(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
    endShape();
}

void QtDeviceContext::fillRect(const Rect& r, uint32_t color)
{
    // Uses only the given colour; the selected pen, brush and draw mode play no part.
    painter_.fillRect(toQRect(r), colorFromDevice(color));
}

void QtDeviceContext::setClipRect(const Rect& r) { painter_.setClipRect(toQRect(r)); }
void QtDeviceContext::clearClip() { painter_.setClipping(false); }

void QtDeviceContext::excludeClipRect(const Rect& r)
{
    // Normalizing accepts rectangles with swapped edges. An empty one returns early and leaves
    // clipping as it was.
    const QRect cut = toQRect(r).normalized();
    if (cut.isEmpty())
        return;
    // Subtracting needs a starting area: the current clip if there is one, otherwise the whole
    // device.
    QRegion area;
    if (painter_.hasClipping())
        area = painter_.clipRegion();
    else if (const QPaintDevice* d = painter_.device())
        area = QRegion(0, 0, d->width(), d->height());
    painter_.setClipRegion(area.subtracted(QRegion(cut)));
}

void QtDeviceContext::selectFont(const FieldFont& font)
{
    QFont f(QString::fromStdString(font.name));
    f.setBold(font.style & FieldFont::Bold);
    f.setItalic(font.style & FieldFont::Italic);
    f.setUnderline(font.style & FieldFont::Underline);
    f.setStrikeOut(font.style & FieldFont::StrikeOut);
    if (font.pitch == FieldFont::FixedPitch) {
        f.setFixedPitch(true);
        f.setStyleHint(QFont::TypeWriter);
    }
    // A negative height is the character size itself, so -12 gives 12 pixels. A height of 0 keeps
    // QFont's default size.
    if (font.height < 0) {
        f.setPixelSize(-font.height);
    } else if (font.height > 0) {
        // A positive height is the whole cell, internal leading included.
        f.setPixelSize(font.height);
        const int cell = QFontMetrics(f, painter_.device()).height();
        // Scales by the measured cell: if height 20 gives a cell of 24, the size becomes 20 * 20 /
        // 24 = 16. At least 1 is kept because Qt rejects a pixel size of 0.
        if (cell > 0 && cell != font.height)
            f.setPixelSize(std::max(1, static_cast<int>(int64_t{font.height} * font.height / cell)));
    }
    font_ = f;
}

void QtDeviceContext::setTextColor(uint32_t color) { textColor_ = colorFromDevice(color); }
void QtDeviceContext::setTextBackgroundColor(uint32_t color) { bkColor_ = colorFromDevice(color); }

DcSize QtDeviceContext::textExtent(const std::string& text)
{
    const QFontMetrics fm(font_, painter_.device());
    // The height is that of one line, even when the text contains line breaks.
    return {fm.horizontalAdvance(toQString(text)), fm.height()};
}

int32_t QtDeviceContext::drawText(const std::string& text, const Rect& r, uint32_t flags)
{
    painter_.save();
    painter_.setFont(font_);
    painter_.setPen(textColor_);
    painter_.setBackgroundMode(bkMode_ == TextBackground::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(bkColor_);
    QRect bounds;
    painter_.drawText(toQRect(r), qtTextFlags(flags), toQString(text), &bounds);
    painter_.restore();
    // The height the laid-out text takes up, which can differ from that of r.
    return bounds.height();
}

// Uses the same font, flags and text conversion as drawText but leaves the painter untouched, so a
// caller can size a rectangle before drawing.
Rect QtDeviceContext::measureText(const std::string& text, const Rect& r, uint32_t flags)
{
    const QFontMetrics fm(font_, painter_.device());
    return fromQRect(fm.boundingRect(toQRect(r), qtTextFlags(flags), toQString(text)));
}
