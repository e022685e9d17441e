#include "fields/FieldCanvasPainter.h"

#include "geometry/Trunc.h"
#include "raster/DrawBitmap.h"
#include "raster/FieldText.h"

#include <algorithm>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kBlack = 0x000000;
// The frames of proposed fields: orange, and a pale orange for those left out.
constexpr uint32_t kProposalOrange = 0x000080FF;
constexpr uint32_t kProposalPale = 0x00A0D0FF;
// The font heights of fields are screen pixels at this resolution.
constexpr double kFontPixelsPerInch = 96.0;

void line(DeviceContext& dc, uint32_t color, Point a, Point b, Point c)
{
    dc.setPen(DcPen{PenStyle::Solid, 1, color});
    dc.moveTo(a.x, a.y);
    dc.lineTo(b.x, b.y);
    dc.lineTo(c.x, c.y);
}

void paintField(DeviceContext& dc, const FieldDef& field, bool selected, const Rect& r, double pixelsPerInch)
{
    const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
    dc.setBrush(DcBrush{BrushStyle::Solid, selected ? kWhite : kSilver});
    dc.setPen(DcPen{PenStyle::Solid, 1, kWhite});
    if (R - 2 > L + 2 && B - 2 > T + 2)
        dc.rectangle(Rect{L + 2, T + 2, R - 2, B - 2});
    // A field of cells shows where one cell ends and the next begins.
    const int32_t cells = field.fitting().cells;
    if (cells > 1 && B - 2 > T + 2) {
        dc.setPen(DcPen{PenStyle::Dot, 1, kGrey});
        for (int32_t i = 1; i < cells; ++i) {
            const int32_t x = boxCell(r, cells, i).left;
            dc.moveTo(x, T + 2);
            dc.lineTo(x, B - 2);
        }
    }
    drawFieldText(dc, field.font, canvasFontHeight(field.font, pixelsPerInch), field.name, r, field.textLayout());
    // The sunken frame; every line leaves out its end point.
    line(dc, kWhite, {L, B - 1}, {R - 1, B - 1}, {R - 1, T - 1});
    line(dc, kSilver, {L + 1, B - 2}, {R - 2, B - 2}, {R - 2, T});
    line(dc, kBlack, {L + 1, B - 3}, {L + 1, T + 1}, {R - 2, T + 1});
    line(dc, kGrey, {L, B - 2}, {L, T}, {R - 1, T});
}

}  // namespace

Rect fieldViewRect(const Rect& box, double zoomx)
{
    return Rect{trunc32(box.left * zoomx), trunc32(box.top * zoomx), trunc32(box.right * zoomx),
                  trunc32(box.bottom * zoomx)};
}

int32_t canvasFontHeight(const FieldFont& font, double pixelsPerInch)
{
    const int32_t h = trunc32(font.height * pixelsPerInch / kFontPixelsPerInch);
    return h == 0 ? 1 : h;
}

void paintCanvas(DeviceContext& dc, const FormDocument& doc, const FieldCanvasView& view, const Rect& area,
                    Dialogs& dialogs)
{
    const ImageFit& fit = view.fit;
    const int32_t drawnWidth = std::max(fit.drawnWidth, 0);
    const int32_t drawnHeight = std::max(fit.drawnHeight, 0);
    dc.clearClip();
    // The margins right of and below the image.
    const Rect right = intersection(area, Rect{drawnWidth, 0, view.width, view.height});
    const Rect below = intersection(area, Rect{0, drawnHeight, drawnWidth, view.height});
    if (!isEmpty(right))
        dc.fillRect(right, kCanvasWorkspaceColor);
    if (!isEmpty(below))
        dc.fillRect(below, kCanvasWorkspaceColor);

    const Rect image = intersection(area, Rect{0, 0, drawnWidth, drawnHeight});
    if (isEmpty(image) || fit.empty())
        return;
    // Every field box is painted over its whole area (frame, filled inside, name), so the image first
    // and then the fields from the lowest to the topmost gives the picture of cutting each field
    // out of the image, topmost first; and the image is drawn under a plain rectangle clip, which
    // the device does several times faster than under a clip with a hole for every field.
    dc.setClipRect(image);
    drawBitmapInWindow(dc, image, {0, 0, drawnWidth, drawnHeight}, doc.image, wholePicture(doc.image), {true}, dialogs);
    for (int32_t nr = 1; nr <= doc.fieldCount(); ++nr) {
        const FieldDef& field = doc.field(nr);
        const Rect r = fieldViewRect(field.box, fit.scaleX);
        if (isEmpty(intersection(r, image)))
            continue;
        paintField(dc, field, nr == doc.selectedFieldNumber(), r, view.pixelsPerInch);
    }
    dc.clearClip();
}

void paintProposalMarks(DeviceContext& dc, const std::vector<ProposalMark>& marks, const FieldCanvasView& view,
                        const Rect& area)
{
    const Rect image = intersection(area, Rect{0, 0, std::max(view.fit.drawnWidth, 0), std::max(view.fit.drawnHeight, 0)});
    if (marks.empty() || isEmpty(image) || view.fit.empty())
        return;
    dc.setClipRect(image);
    dc.setBrush(DcBrush{BrushStyle::Hollow, 0});
    const auto paint = [&](const ProposalMark& mark) {
        const Rect r = fieldViewRect(mark.box, view.fit.scaleX);
        if (mark.picked)
            dc.setPen(DcPen{PenStyle::Solid, 3, kProposalOrange});
        else if (mark.kept)
            dc.setPen(DcPen{PenStyle::Solid, 2, kProposalOrange});
        else
            dc.setPen(DcPen{PenStyle::Dot, 1, kProposalPale});
        dc.rectangle(r);
    };
    for (const ProposalMark& mark : marks)
        if (!mark.picked)
            paint(mark);
    for (const ProposalMark& mark : marks)
        if (mark.picked)
            paint(mark);
    dc.clearClip();
}
