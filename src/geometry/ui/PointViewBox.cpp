#include "geometry/ui/PointViewBox.h"

#include "document/FormDocument.h"
#include "geometry/PointView.h"
#include "geometry/ReferencePointEditor.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace {

// `di` as a QImage: rows turned top-down, colour table taken over, 4 bits widened to 8.
// A null image when the record holds no pixels or an unknown depth.
QImage dibToImage(const dib& d)
{
    const int w = DibBreit(d);
    const int h = DibHoch(d);
    const int bits = DibTief(d);
    if (!d.hasPixels() || w <= 0 || h <= 0)
        return {};

    QImage::Format format;
    switch (bits) {
    case 1: format = QImage::Format_Mono; break;
    case 4:
    case 8: format = QImage::Format_Indexed8; break;
    case 24: format = QImage::Format_BGR888; break;
    default: return {};
    }
    QImage img(w, h, format);
    if (img.isNull())
        return {};   // no memory for the copy: the view stays grey

    if (bits <= 8) {
        QList<QRgb> colours;
        for (int i = 0; i < (1 << bits); ++i) {
            const RgbQuad& q = d.pmi->bmiColors[static_cast<std::size_t>(i)];
            colours.push_back(qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue));
        }
        img.setColorTable(colours);
    }
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = d.row(h - 1 - y);
        uchar* dst = img.scanLine(y);
        if (bits == 4) {
            for (int x = 0; x < w; ++x)
                dst[x] = (x & 1) ? (src[x >> 1] & 0x0F) : (src[x >> 1] >> 4);
        } else {
            const int rowBytes = (w * bits + 7) / 8;
            std::memcpy(dst, src, static_cast<std::size_t>(rowBytes));
        }
    }
    return img;
}

QRect toQRect(const TRect& r) { return QRect(QPoint(r.Left, r.Top), QSize(r.Right - r.Left, r.Bottom - r.Top)); }
QPoint toQPoint(const TPoint& p) { return QPoint(p.X, p.Y); }

// A white dotted square on black gaps, then the two diagonals inverting what lies beneath.
void drawMarker(QPainter& p, const MarkerShape& m)
{
    QPolygon outline;
    for (const TPoint& pt : m.outline)
        outline << toQPoint(pt);
    p.setPen(QPen(Qt::black, 0, Qt::SolidLine));
    p.drawPolyline(outline);
    p.setPen(QPen(Qt::white, 0, Qt::DotLine));
    p.drawPolyline(outline);

    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 0, Qt::SolidLine));
    p.drawLine(toQPoint(m.diagonal1[0]), toQPoint(m.diagonal1[1]));
    p.drawLine(toQPoint(m.diagonal2[0]), toQPoint(m.diagonal2[1]));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace

PointViewBox::PointViewBox(FormDocument& doc, ReferencePointEditor& editor, QWidget* parent)
    : QWidget(parent)
    , doc_(doc)
    , editor_(editor)
{
    setObjectName(QStringLiteral("PaintBox2"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void PointViewBox::imageChanged()
{
    sourceValid_ = false;
    source_ = QImage();
    shrunk_ = QImage();
    update();
}

void PointViewBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const PointViewPaint plan = editor_.PaintBox2Paint(width(), height());
    if (!plan.fit.empty())
        drawImage(p, plan.fit.xx, plan.fit.yy);
    if (plan.marker)
        drawMarker(p, markerShape(*plan.marker));
    const QColor workspace = palette().color(QPalette::Dark);
    p.fillRect(toQRect(plan.fillRight), workspace);
    p.fillRect(toQRect(plan.fillBelow), workspace);
}

// The one place that draws the image itself; DrawDIB onto a DeviceContext over this painter can take
// its place (destination (0, 0, xx, yy), source the whole image, halftoning allowed, SRCCOPY).
void PointViewBox::drawImage(QPainter& p, int xx, int yy)
{
    // A new image is noticed by itself; a change in place needs imageChanged().
    const QSize size(DibBreit(doc_.di), DibHoch(doc_.di));
    if (!sourceValid_ || sourcePixels_ != doc_.di.poi || sourceSize_ != size) {
        source_ = dibToImage(doc_.di);
        shrunk_ = QImage();
        sourceValid_ = true;
        sourcePixels_ = doc_.di.poi;
        sourceSize_ = size;
    }
    if (source_.isNull())
        return;
    if (xx < source_.width() || yy < source_.height()) {
        // Shrinking: average once into a copy no larger than the view.
        if (shrunk_.size() != QSize(xx, yy))
            shrunk_ = source_.scaled(xx, yy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QPoint(0, 0), shrunk_);
    } else {
        // Enlarging: sharp pixels, and only the exposed part is scaled.
        p.drawImage(QRect(0, 0, xx, yy), source_);
    }
}

void PointViewBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (editor_.PaintBox2MouseDown(pos.x(), pos.y(), width(), height()))
        update();
}
