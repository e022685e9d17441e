#pragma once
// The field editor of the tab "Formularfelder": the canvas with the form image and its fields, the
// three tools (draw and edit fields, zoom, pan), the name box, zoom and grid, and the field
// commands, each a step of the form's undo history. Everything here is the program's rule; the widgets forward
// their events, and this class tells them through FieldCanvasHost what to show.
//
// Field boxes are image pixels; the canvas converts view pixels (X, Y) to image pixels with the
// view scales of the fitted image (its ZoomableView): imageX = trunc(X / scaleX),
// imageY = trunc(Y / scaleY).

#include "document/FormDocument.h"
#include "fields/FieldCanvasPainter.h"
#include "fields/FieldCommands.h"
#include "fields/FieldDialogs.h"
#include "geometry/ReferenceGeometry.h"
#include "geometry/ZoomableView.h"
#include "history/FormHistory.h"
#include "ports/DeviceContext.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Dialogs;

enum class FieldTool { Field, Zoom, Hand };
enum class CanvasButton { Left, Right, Middle };
enum class CanvasCursor { Cross, Magnifier, DragHand, SizeNWSE, SizeNESW, SizeWE, SizeNS, PointingHand };
enum class CanvasKey { Left, Right, Up, Down, Delete, Escape };

// The scroll positions of the canvas and the largest each may take.
struct CanvasScroll {
    int32_t x = 0;
    int32_t y = 0;
    int32_t maxX = 0;
    int32_t maxY = 0;
};

// What the widgets must do for the canvas.
class FieldCanvasHost {
public:
    virtual ~FieldCanvasHost() = default;
    // Draw again where `area` lies (view pixels), or everywhere.
    virtual void repaintCanvas(std::optional<Rect> area) = 0;
    // Takes the mouse for a drag when no control holds it; true when taken.
    virtual bool captureMouse() = 0;
    virtual void releaseMouse() = 0;
    virtual void setCanvasCursor(CanvasCursor cursor) = 0;
    // The paint box gets this size (view pixels).
    virtual void resizeView(int32_t width, int32_t height) = 0;
    // The zoom edit shows this value.
    virtual void showZoom(double zoom) = 0;
    virtual CanvasScroll scroll() const = 0;
    virtual void setScroll(int32_t x, int32_t y) = 0;
    // The name box.
    virtual std::string nameBoxText() const = 0;
    virtual void setNameBoxText(const std::string& text) = 0;
    virtual void setNameBoxEnabled(bool enabled) = 0;
    // The field pop-up menu at a view point of the canvas, or where the pointer is; the command
    // chosen calls back into the canvas.
    virtual void popupAtView(int32_t x, int32_t y, PopupChecks checks) = 0;
    virtual void popupAtPointer(PopupChecks checks) = 0;
};

class FieldCanvas {
public:
    static constexpr int32_t kMinGrid = 1;
    static constexpr int32_t kMaxGrid = 50;

    FieldCanvas(FormDocument& doc, Dialogs& dialogs, FieldDialogs& fieldDialogs);

    void setHost(FieldCanvasHost* host) { host_ = host; }
    // The calibrated printer inch, the scale of the names; null: the plain inch.
    const PrinterScale* printerScale = nullptr;
    // The form's undo history, which records every change of the fields; null records nothing.
    FormHistory* history = nullptr;

    // --- settings of the tab ---
    FieldTool tool() const { return tool_; }
    void setTool(FieldTool tool) { tool_ = tool; }
    double zoom() const { return zoomableView_.zoom(); }
    int32_t grid() const { return grid_; }
    bool bringUp() const { return bringUp_; }
    void setBringUp(bool on) { bringUp_ = on; }
    // The zoom or the grid changed: the canvas takes the new size and is drawn again. The zoom is
    // kept between ZoomableView::kMinZoom and kMaxZoom (0.1 and 10), the grid between 1 and 50.
    void applyZoomAndGrid(double zoom, int32_t grid);
    // The visible area of the scroll box changed: the canvas follows it (no repaint).
    void setViewportSize(int32_t clientWidth, int32_t clientHeight);

    // --- view ---
    const ZoomableView& zoomableView() const { return zoomableView_; }
    ImageFit fit() const { return zoomableView_.fit(); }
    // View pixels per printer inch for the names: from the reference geometry when it passes the
    // check, else 1.
    double pixelsPerInch() const;
    FieldCanvasView view() const;
    // Paints `area` of the canvas.
    void paintCanvas(DeviceContext& dc, const Rect& area);
    // The fields "Felder erkennen…" proposes, shown over the fields until cleared with none.
    void showProposals(std::vector<ProposalMark> marks);
    const std::vector<ProposalMark>& proposals() const { return proposals_; }

    // --- mouse and keys (view pixels) ---
    void mousePressed(CanvasButton button, int32_t x, int32_t y);
    void mouseMoved(int32_t x, int32_t y);
    void mouseReleased(CanvasButton button, int32_t x, int32_t y);
    // A drag whose pointer (viewport pixels) left the visible area `viewportWidth` × `viewportHeight`
    // scrolls the canvas toward it and follows; true while it scrolls.
    bool dragAutoScroll(int32_t viewportX, int32_t viewportY, int32_t viewportWidth, int32_t viewportHeight);
    // A character typed in the name box; true when the canvas used it (Enter).
    bool nameBoxKeyPress(char key);
    // A key on the canvas: arrows move the selected field one grid width (ten with `shift`),
    // Delete removes it, Escape cancels a drag. True when the canvas used it.
    bool keyPress(CanvasKey key, bool shift);

    // --- the commands ---
    void deleteField();
    void duplicateField();
    void editFieldBox();
    void chooseFieldFont();
    void renameField();
    void alignFieldLeft();
    void alignFieldCenter();
    void alignFieldRight();
    void toggleFieldMultiline();
    // "Kästchen...": asks for the selected field's number of cells, showing the one it has.
    void editBoxCells();
    void toggleFieldShrinkToFit();
    void openFieldList();
    void chooseDefaultFont();
    void useAsDateField();

    // The name box shows the selected field's name and is enabled; without a selection it is empty
    // and disabled.
    void updateNameBox();
    // The document changed as a whole: show it.
    void refresh();

    // State of the drag, for tests.
    bool dragging() const { return dragging_; }
    bool panning() const { return panning_; }

private:
    int32_t snap(int32_t v) const;
    void setEdgeFlags(const Rect& box, int32_t imageX, int32_t imageY);
    void normaliseDraggedBox();
    void dragStep(int32_t snappedX, int32_t snappedY);
    void keepOnImage(Rect& box) const;
    void startDrag();
    void endCapture();
    void setZoom(double zoom);
    // Tells the widgets the size of the paint box.
    void resizePaintBox();
    void chooseCursor(int32_t imageX, int32_t imageY);
    void repaint(std::optional<Rect> area = std::nullopt);
    // Runs a change of the fields as one step of the history, called `label`, and repaints.
    template <class F> void change(const std::string& label, F&& f, std::string mergeKey = {});
    // Records what the drag changed since the press as one step.
    void recordDrag();
    std::string nameBox() const;
    void showPopup(std::optional<Point> at);

    FormDocument& doc_;
    Dialogs& dialogs_;
    FieldDialogs& fieldDialogs_;
    FieldCanvasHost* host_ = nullptr;

    ZoomableView zoomableView_;
    std::vector<ProposalMark> proposals_;
    FieldTool tool_ = FieldTool::Field;
    int32_t grid_ = 1;
    bool bringUp_ = true;

    // The drag.
    bool dragging_ = false;
    bool movingField_ = false;
    bool dragLeftEdge_ = false, dragRightEdge_ = false, dragTopEdge_ = false, dragBottomEdge_ = false;
    int32_t lastDragX_ = 0, lastDragY_ = 0;
    bool edgesMoved_ = false;
    bool newFieldPressed_ = false;
    int32_t newFieldPressX_ = 0, newFieldPressY_ = 0;
    bool mouseCaptured_ = false;
    bool panning_ = false;
    int32_t panGrabX_ = 0, panGrabY_ = 0;
    bool movedSincePress_ = false;
    // The fields and the selection as they were when the drag began: its history step, and what
    // Escape restores.
    std::vector<FieldDef> fieldsAtPress_;
    int32_t selectedAtPress_ = 0;
    bool changedSinceTakeOverAtPress_ = false;
    std::string dragLabel_;
};
