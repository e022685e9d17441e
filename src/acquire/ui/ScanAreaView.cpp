/*
 * Shows the whole scan area with an optional preview picture and lets the user drag a frame on it.
 * The three areas full_, shown_ and area_ are in device coordinates; drawn() gives the rectangle
 * that toWidget() and toArea() use to convert between device and widget. Pressing the mouse starts
 * a frame, moving updates it, and releasing reports it through areaChosen. Setting the area from
 * outside just repaints and does not call areaChosen.
 */
#include "acquire/ui/ScanAreaView.h"

#include "raster/ImageLibrary.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

ScanAreaView::ScanAreaView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(160, 160);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Layouts ask heightForWidth() only if the size policy says so as well.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCursor(Qt::CrossCursor);
}

QImage ScanAreaView::toImage(const Bitmap& d)
{
    const int w = bitmapWidth(d);
    const int h = bitmapHeight(d);
    if (!d.hasPixels() || w <= 0 || h <= 0)
        return {};
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Bitmap rows are stored bottom up and QImage rows top down: with 100 rows, image row 0
        // comes from memory row 99.
        const int memRow = h - 1 - y;
        const uint8_t* row = d.row(memRow);
        for (int x = 0; x < w; ++x) {
            if (bitmapBitsPerPixel(d) == 24) {
                // 24-bit pixels lie in memory as blue, green, red, so the red byte is the third of
                // each pixel.
                line[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            } else {
                const PaletteEntry& c = d.logicalPalette.entries[getPixel(d, x, memRow) & 0xFF];
                line[x] = qRgb(c.red, c.green, c.blue);
            }
        }
    }
    return img;
}

double ScanAreaView::aspect() const
{
    // The lower bound keeps an empty area from dividing by zero, and the clamp limits the ratio to
    // between 1:10 and 10:1.
    const double fw = std::max(1e-6, full_.right - full_.left);
    const double fh = std::max(1e-6, full_.bottom - full_.top);
    return std::clamp(fh / fw, 0.1, 10.0);
}

QSize ScanAreaView::sizeHint() const
{
    constexpr int kWidth = 280;
    return {kWidth, heightForWidth(kWidth)};
}

int ScanAreaView::heightForWidth(int width) const
{
    // Very tall areas (document feeders) are drawn narrower instead of growing without end.
    const int height = static_cast<int>(std::lround((width - 2) * aspect())) + 2;
    // For 210 x 297 and width 280 the height is 278 * 1.414 + 2 = 395, within 160 to 560. The
    // inner max keeps the upper bound from falling below the lower one at small widths, which
    // std::clamp does not allow.
    return std::clamp(height, minimumHeight(), std::max(minimumHeight(), 2 * width));
}

void ScanAreaView::setFullArea(const ScanArea& full)
{
    full_ = full;
    // The aspect may have changed, so the layout has to ask for the height again.
    updateGeometry();
    update();
}

void ScanAreaView::setPreview(const Bitmap& image, const ScanArea& shown)
{
    preview_ = toImage(image);
    shown_ = shown;
    update();
}

void ScanAreaView::setArea(const ScanArea& area)
{
    area_ = area;
    update();
}

QRectF ScanAreaView::drawn() const
{
    const double fw = std::max(1e-6, full_.right - full_.left);
    const double fh = std::max(1e-6, full_.bottom - full_.top);
    // The smaller of the two scales makes the whole area fit in both directions; the 2 pixels
    // leave a border of one on each side for the outline.
    const double scale = std::max(1e-6, std::min((width() - 2) / fw, (height() - 2) / fh));
    // Centred across, at the top of the box.
    return {std::max(1.0, (width() - fw * scale) / 2), 1, fw * scale, fh * scale};
}

QPointF ScanAreaView::toWidget(double x, double y) const
{
    const QRectF r = drawn();
    return {r.left() + (x - full_.left) / (full_.right - full_.left) * r.width(),
            r.top() + (y - full_.top) / (full_.bottom - full_.top) * r.height()};
}

QPointF ScanAreaView::toArea(QPointF p) const
{
    const QRectF r = drawn();
    const double x = full_.left + (p.x() - r.left()) / r.width() * (full_.right - full_.left);
    const double y = full_.top + (p.y() - r.top()) / r.height() * (full_.bottom - full_.top);
    // Clamping keeps a drag that leaves the drawn area at its edge, so a chosen frame never
    // reaches beyond the device's area.
    return {std::clamp(x, full_.left, full_.right), std::clamp(y, full_.top, full_.bottom)};
}

void ScanAreaView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r = drawn();
    p.fillRect(r, Qt::white);
    if (!preview_.isNull())
        p.drawImage(QRectF(toWidget(shown_.left, shown_.top), toWidget(shown_.right, shown_.bottom)), preview_);
    p.setPen(Qt::gray);
    p.drawRect(r);
    QPen frame(Qt::red);
    frame.setWidth(2);
    frame.setStyle(Qt::DashLine);
    p.setPen(frame);
    // Normalized so that an area with swapped edges is still drawn as a proper rectangle.
    p.drawRect(QRectF(toWidget(area_.left, area_.top), toWidget(area_.right, area_.bottom)).normalized());
}

void ScanAreaView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    dragStart_ = toArea(e->position());
    area_ = ScanArea{dragStart_.x(), dragStart_.y(), dragStart_.x(), dragStart_.y()};
    update();
}

void ScanAreaView::mouseMoveEvent(QMouseEvent* e)
{
    if (!dragging_)
        return;
    const QPointF q = toArea(e->position());
    // The start point stays fixed and the edges are sorted, so dragging up or to the left also
    // gives left <= right and top <= bottom.
    area_ = ScanArea{std::min(q.x(), dragStart_.x()), std::min(q.y(), dragStart_.y()), std::max(q.x(), dragStart_.x()),
                     std::max(q.y(), dragStart_.y())};
    update();
}

void ScanAreaView::mouseReleaseEvent(QMouseEvent* e)
{
    if (!dragging_ || e->button() != Qt::LeftButton)
        return;
    // Takes in the final position; this must come before dragging_ is cleared, because
    // mouseMoveEvent() ignores moves without a drag.
    mouseMoveEvent(e);
    dragging_ = false;
    // A click without dragging chooses the whole area again.
    if (area_.right - area_.left < 1e-3 || area_.bottom - area_.top < 1e-3)
        area_ = full_;
    update();
    if (areaChosen)
        areaChosen(area_);
}
