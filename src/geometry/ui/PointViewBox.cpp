/*
 * Paints the form image with the marker of the selected point and turns mouse presses into new
 * point positions. The editor supplies the paint plan and handles the press, both for the widget's
 * current size; a placed point triggers a repaint, which fetches a fresh plan.
 */
#include "geometry/ui/PointViewBox.h"

#include "document/FormDocument.h"
#include "geometry/PointView.h"
#include "geometry/ReferencePointEditor.h"

#include "platform/QtDeviceContext.h"
#include "raster/DrawBitmap.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

// The work-space colour of the application (a system colour) around the fitted image.
constexpr uint32_t kWorkspaceColor = 0x8000000C;

void polyline(DeviceContext& dc, const std::array<Point, 5>& points)
{
    dc.moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        dc.lineTo(points[i].x, points[i].y);
}

// A white dotted square on black gaps, then the two diagonals inverting what lies beneath.
void drawMarker(DeviceContext& dc, const MarkerShape& m)
{
    // The solid black line goes first so that it shows through the gaps of the white dots drawn
    // over it.
    dc.setDrawMode(DrawMode::CopyPen);
    dc.setPen(DcPen{PenStyle::Solid, 1, 0x000000});
    polyline(dc, m.outline);
    dc.setPen(DcPen{PenStyle::Dot, 1, 0xFFFFFF});
    polyline(dc, m.outline);

    // XOR with white flips every colour bit: 0x203040 becomes 0xDFCFBF. A pixel covered by both
    // diagonals is flipped twice and gets its old colour back.
    dc.setDrawMode(DrawMode::XorPen);
    dc.setPen(DcPen{PenStyle::Solid, 1, 0xFFFFFF});
    for (const auto& line : {m.diagonal1, m.diagonal2}) {
        dc.moveTo(line[0].x, line[0].y);
        dc.lineTo(line[1].x, line[1].y);
    }
    dc.setDrawMode(DrawMode::CopyPen);
}

}  // namespace

PointViewBox::PointViewBox(FormDocument& doc, ReferencePointEditor& editor, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , doc_(doc)
    , editor_(editor)
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("PaintBox2"));
    // Qt does not clear the background for this widget, so paintEvent itself has to cover the
    // whole area with the image and the two fills.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void PointViewBox::imageChanged() { update(); }

void PointViewBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QtDeviceContext dc(p, DeviceTechnology::RasterDisplay);
    const PointViewPaint plan = editor_.paintPlan(width(), height());
    if (!plan.fit.empty())
        drawBitmap(dc, {0, 0, plan.fit.drawnWidth, plan.fit.drawnHeight}, doc_.image, wholePicture(doc_.image), {true},
                   dialogs_);
    if (plan.marker)
        drawMarker(dc, markerShape(*plan.marker));
    // Filled after the marker, so the parts of a marker that reach into these areas are painted
    // over.
    dc.fillRect(plan.fillRight, kWorkspaceColor);
    dc.fillRect(plan.fillBelow, kWorkspaceColor);
}

void PointViewBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (editor_.pressAt(pos.x(), pos.y(), width(), height()))
        update();
}
