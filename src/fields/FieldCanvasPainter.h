#pragma once
// How the field canvas looks: the form image scaled into the view, and on it every field as a light
// box (white when selected) with its name in its own font at its printed size and a sunken frame.
// Fields are opaque: a later field covers an earlier one, the image never shows through a field,
// no field reaches beyond the image, and right of and below the image lies the work-space colour.

#include "document/FormDocument.h"
#include "ports/DeviceContext.h"
#include "raster/ImageFit.h"

#include <cstdint>
#include <vector>

class Dialogs;

// The work-space colour of the application (a system colour) around the image.
inline constexpr uint32_t kCanvasWorkspaceColor = 0x8000000C;

struct FieldCanvasView {
    int32_t width = 0;    // the paint box, view pixels
    int32_t height = 0;
    ImageFit fit;         // where the image lies in it
    double pixelsPerInch = 1.0;    // view pixels per printer inch: the scale of the names
};

// A field's box in view pixels: each edge times the horizontal scale, truncated.
Rect fieldViewRect(const Rect& box, double zoomx);

// The device height of a name: trunc(font height × pixelsPerInch / 96), 1 where that is 0.
int32_t canvasFontHeight(const FieldFont& font, double pixelsPerInch);

// Paints the part `area` of the canvas (view pixels; the rest may be left as it is).
void paintCanvas(DeviceContext& dc, const FormDocument& doc, const FieldCanvasView& view, const Rect& area,
                    Dialogs& dialogs);

// A field proposed by "Felder erkennen…", shown over the canvas while the user chooses: an orange
// frame around its box (picture pixels), solid when it is kept and faint when not, thick when it is
// the one picked in the list.
struct ProposalMark {
    Rect box;
    bool kept = true;
    bool picked = false;
    friend bool operator==(const ProposalMark&, const ProposalMark&) = default;
};

// Paints `marks` over the part `area` of the canvas painted before, the picked one last.
void paintProposalMarks(DeviceContext& dc, const std::vector<ProposalMark>& marks, const FieldCanvasView& view,
                        const Rect& area);
