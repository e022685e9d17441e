#include "fields/FieldCanvas.h"

#include "fields/FieldTexts.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/ImageFit.h"
#include "geometry/ReferenceGeometry.h"
#include "geometry/Trunc.h"
#include "ports/Dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

int32_t sum32(int64_t a, int64_t b)
{
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int64_t distance(int32_t a, int32_t b) { return std::llabs(int64_t{a} - b); }

void shift(TRect& r, int64_t dx, int64_t dy)
{
    r.Left = sum32(r.Left, dx);
    r.Right = sum32(r.Right, dx);
    r.Top = sum32(r.Top, dy);
    r.Bottom = sum32(r.Bottom, dy);
}

DcRect unite(const DcRect& a, const DcRect& b)
{
    return DcRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom)};
}

DcRect inflate(const DcRect& r, int32_t by)
{
    return DcRect{sum32(r.left, -by), sum32(r.top, -by), sum32(r.right, by), sum32(r.bottom, by)};
}

// How far an edge scroll goes in one step at most, view pixels.
constexpr int32_t kMaxAutoScrollStep = 40;

int32_t autoScrollDelta(int32_t pos, int32_t size)
{
    if (pos < 0)
        return std::max(pos, -kMaxAutoScrollStep);
    if (pos >= size)
        return std::min(pos - size + 1, kMaxAutoScrollStep);
    return 0;
}

}  // namespace

template <class F> void FieldCanvas::change(F&& f)
{
    FieldSnapshot before = FieldSnapshot::of(doc_);
    f();
    recordSince(std::move(before));
    repaint();
}

void FieldCanvas::recordSince(FieldSnapshot before)
{
    history_.record(std::move(before), doc_);
    if (host_)
        host_->historyChanged();
}

FieldCanvas::FieldCanvas(FormDocument& doc, Dialogs& dialogs, FieldDialogs& fieldDialogs)
    : doc_(doc), dialogs_(dialogs), fieldDialogs_(fieldDialogs)
{
}

// --- settings and view ---

void FieldCanvas::ZoomEdChange(double zoom, int32_t grid)
{
    grid_ = std::clamp(grid, kMinGrid, kMaxGrid);
    setZoom(zoom);
}

void FieldCanvas::setZoom(double zoom)
{
    if (!std::isfinite(zoom))
        zoom = 1.0;
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (host_)
        host_->showZoom(zoom_);
    resizeView();
    repaint();
}

void FieldCanvas::setViewportSize(int32_t clientWidth, int32_t clientHeight)
{
    clientWidth_ = clientWidth;
    clientHeight_ = clientHeight;
    resizeView();
}

void FieldCanvas::resizeView()
{
    const ViewSize s = zoomedViewSize(zoom_, clientWidth_, clientHeight_);
    viewWidth_ = s.width;
    viewHeight_ = s.height;
    if (host_)
        host_->resizeView(viewWidth_, viewHeight_);
}

ImageFit FieldCanvas::fit() const { return fitImage(viewWidth_, viewHeight_, DibBreit(doc_.di), DibHoch(doc_.di)); }

double FieldCanvas::ppix() const
{
    if (!IsFormSizeOk(doc_))
        return 1.0;
    const std::optional<PixelMmMap> map = PixelMmMap::of(ReferenceGeometry::of(doc_));
    if (!map)
        return 1.0;
    const double v = map->pixelsPerInchX(zoll2mmX ? zoll2mmX() : kMmPerInch) * fit().scaleX;
    return std::isfinite(v) ? v : 1.0;
}

FieldCanvasView FieldCanvas::view() const { return FieldCanvasView{viewWidth_, viewHeight_, fit(), ppix()}; }

void FieldCanvas::paintCanvas(DeviceContext& dc, const DcRect& area)
{
    ::paintCanvas(dc, doc_, view(), area, dialogs_);
}

void FieldCanvas::repaint(std::optional<DcRect> area)
{
    if (host_)
        host_->repaintCanvas(area);
}

void FieldCanvas::refresh()
{
    NewEditNr();
    repaint();
}

// --- geometry of the pointer ---

int32_t FieldCanvas::snap(int32_t v) const { return (v / grid_) * grid_; }
int32_t FieldCanvas::toImageX(int32_t x) const { return trunc32(x / fit().scaleX); }
int32_t FieldCanvas::toImageY(int32_t y) const { return trunc32(y / fit().scaleY); }

void FieldCanvas::setEdgeFlags(const TRect& box, int32_t xp, int32_t yp)
{
    const ImageFit f = fit();
    eleft_ = xp < box.Left + 5 / f.scaleX;
    etop_ = yp < box.Top + 5 / f.scaleY;
    eright_ = xp > box.Right - 5 / f.scaleX;
    ebottom_ = yp > box.Bottom - 5 / f.scaleY;
}

void FieldCanvas::chooseCursor(int32_t xp, int32_t yp)
{
    if (!host_)
        return;
    if (tool_ == FieldTool::Zoom) {
        host_->setCanvasCursor(CanvasCursor::Magnifier);
        return;
    }
    if (tool_ == FieldTool::Hand) {
        host_->setCanvasCursor(CanvasCursor::DragHand);
        return;
    }
    const int32_t i = doc_.GetActiveField(xp, yp);
    if (i < 1 || i > doc_.AnzEdit()) {
        host_->setCanvasCursor(CanvasCursor::Cross);
        return;
    }
    setEdgeFlags(doc_.edit(i).rre, xp, yp);
    // The right edge is asked before the left, the bottom before the top.
    const int horizontal = eright_ ? 1 : eleft_ ? -1 : 0;
    const int vertical = ebottom_ ? 1 : etop_ ? -1 : 0;
    CanvasCursor c = CanvasCursor::PointingHand;
    if (horizontal != 0 && vertical != 0)
        c = horizontal == vertical ? CanvasCursor::SizeNWSE : CanvasCursor::SizeNESW;
    else if (horizontal != 0)
        c = CanvasCursor::SizeWE;
    else if (vertical != 0)
        c = CanvasCursor::SizeNS;
    host_->setCanvasCursor(c);
}

std::string FieldCanvas::nameBox() const { return host_ ? host_->nameBoxText() : std::string(); }

void FieldCanvas::NewEditNr()
{
    if (!host_)
        return;
    if (const TEditRec* f = doc_.selectedField()) {
        host_->setNameBoxText(f->name);
        host_->setNameBoxEnabled(true);
    } else {
        // Empty, so that no name of a field gone (another form's, a deleted one's) stays in view.
        host_->setNameBoxText(std::string());
        host_->setNameBoxEnabled(false);
    }
}

// --- the drag ---

void FieldCanvas::startDrag()
{
    inPaint_ = true;
    movedSincePress_ = false;
    Capture_ = host_ && host_->captureMouse();
}

void FieldCanvas::endCapture()
{
    if (Capture_ && host_)
        host_->releaseMouse();
    Capture_ = false;
}

void FieldCanvas::mousePressed(CanvasButton button, int32_t x, int32_t y)
{
    if (tool_ == FieldTool::Hand) {
        ziehen_ = true;
        ziehx_ = x;
        ziehy_ = y;
        return;
    }
    if (tool_ == FieldTool::Zoom) {
        setZoom(button == CanvasButton::Left ? zoom_ * 1.2 : zoom_ / 1.2);
        return;
    }

    doc_.maybechanged = true;
    if (grid_ < kMinGrid)
        grid_ = kMinGrid;
    if (fit().empty())
        return;
    const int32_t xp = toImageX(x);
    const int32_t yp = toImageY(y);
    if (inPaint_)
        return;

    pressSnapshot_ = FieldSnapshot::of(doc_);
    const int32_t i = doc_.GetActiveField(xp, yp);
    const bool onField = i >= 1 && i <= doc_.AnzEdit();

    if (onField && button == CanvasButton::Left) {
        startDrag();
        setEdgeFlags(doc_.edit(i).rre, xp, yp);
        if (bringUp_) {
            takeOverNameBox(doc_, nameBox());
            doc_.BringToTop(i);
            doc_.EditNr = doc_.AnzEdit();
        } else {
            // Text typed into the name box without Enter is dropped here.
            doc_.EditNr = i;
        }
        NewEditNr();
        if (eleft_ || eright_ || etop_ || ebottom_) {
            dragit_ = false;
        } else {
            dragit_ = true;
            ox_ = snap(xp);
            oy_ = snap(yp);
        }
        return;
    }

    if (onField && button == CanvasButton::Right) {
        takeOverNameBox(doc_, nameBox());
        if (bringUp_) {
            doc_.BringToTop(i);
            doc_.EditNr = doc_.AnzEdit();
        } else {
            doc_.EditNr = i;
        }
        NewEditNr();
        // The selection (and the stacking) is one step; the command chosen is the next.
        recordSince(std::move(pressSnapshot_));
        repaint();
        const ImageFit f = fit();
        showPopup(DcPoint{trunc32(xp * f.scaleX), trunc32(yp * f.scaleY)});
        return;
    }

    if (!onField && button == CanvasButton::Left) {
        havemoved_ = false;
        clicked_ = true;
        clickedx_ = x;
        clickedy_ = y;
        startDrag();
        doc_.AddNewField();
        dragit_ = false;
        eleft_ = false;
        eright_ = true;
        ebottom_ = true;
        etop_ = false;
        // Into the field selected until now.
        takeOverNameBox(doc_, nameBox());
        doc_.EditNr = doc_.AnzEdit();
        NewEditNr();
        TEditRec& f = doc_.edit(doc_.EditNr);
        f.rre.Left = f.rre.Right = snap(xp);
        f.rre.Top = f.rre.Bottom = snap(yp);
    }
}

void FieldCanvas::dragStep(int32_t h, int32_t o)
{
    TEditRec* f = doc_.selectedField();
    if (!f)
        return;
    TRect& r = f->rre;
    if (dragit_) {
        shift(r, int64_t{h} - ox_, int64_t{o} - oy_);
        ox_ = h;
        oy_ = o;
        return;
    }
    const int32_t g = grid_;
    if (eright_)
        r.Right = distance(h, r.Left) < g ? sum32(h, g) : h;
    else if (eleft_)
        r.Left = distance(h, r.Right) < g ? sum32(h, -g) : h;
    if (ebottom_)
        r.Bottom = distance(o, r.Top) < g ? sum32(o, g) : o;
    else if (etop_)
        r.Top = distance(o, r.Bottom) < g ? sum32(o, -g) : o;
    ChangeDirection();
}

void FieldCanvas::ChangeDirection()
{
    TEditRec* f = doc_.selectedField();
    if (!f)
        return;
    TRect& r = f->rre;
    if (r.Right < r.Left) {
        std::swap(r.Left, r.Right);
        const bool wasRight = eright_;
        eleft_ = wasRight;
        eright_ = !wasRight;
    }
    if (r.Bottom < r.Top) {
        std::swap(r.Top, r.Bottom);
        const bool wasBottom = ebottom_;
        etop_ = wasBottom;
        ebottom_ = !wasBottom;
    }
}

void FieldCanvas::mouseMoved(int32_t x, int32_t y)
{
    if (ziehen_ && host_) {
        const CanvasScroll s = host_->scroll();
        const int32_t nx = static_cast<int32_t>(std::clamp<int64_t>(int64_t{s.x} + ziehx_ - x, 0, std::max(s.maxX, 0)));
        const int32_t ny = static_cast<int32_t>(std::clamp<int64_t>(int64_t{s.y} + ziehy_ - y, 0, std::max(s.maxY, 0)));
        host_->setScroll(nx, ny);
    }
    if (fit().empty())
        return;
    const int32_t xp = toImageX(x);
    const int32_t yp = toImageY(y);
    if (!inPaint_) {
        chooseCursor(xp, yp);
        return;
    }
    const TEditRec* f = doc_.selectedField();
    if (!f)
        return;
    const double zoomx = fit().scaleX;
    const DcRect before = fieldViewRect(f->rre, zoomx);
    if (!dragit_)
        havemoved_ = true;
    dragStep(snap(xp), snap(yp));
    // The first step also shows the new selection and stacking; later ones only what moved.
    if (movedSincePress_)
        repaint(inflate(unite(before, fieldViewRect(f->rre, zoomx)), 2));
    else
        repaint();
    movedSincePress_ = true;
}

void FieldCanvas::keepOnImage(TRect& r) const
{
    const int32_t W = DibBreit(doc_.di);
    const int32_t H = DibHoch(doc_.di);
    if (r.Left > W - 5)
        shift(r, int64_t{W} - 5 - r.Left, 0);
    if (r.Top > H - 5)
        shift(r, 0, int64_t{H} - 5 - r.Top);
    if (r.Right < 5)
        shift(r, int64_t{5} - r.Right, 0);
    if (r.Bottom < 5)
        shift(r, 0, int64_t{5} - r.Bottom);
}

void FieldCanvas::mouseReleased(CanvasButton, int32_t x, int32_t y)
{
    const ImageFit f = fit();
    const int32_t h = f.empty() ? 0 : snap(toImageX(x));
    const int32_t o = f.empty() ? 0 : snap(toImageY(y));
    if (ziehen_) {
        ziehen_ = false;
        return;
    }
    if (!inPaint_)
        return;
    inPaint_ = false;
    endCapture();

    TEditRec* field = doc_.selectedField();
    if (!field) {
        recordSince(std::move(pressSnapshot_));
        repaint();
        return;
    }
    if (dragit_) {
        dragStep(h, o);
        TRect& r = field->rre;
        r.Left = snap(r.Left);
        r.Top = snap(r.Top);
        r.Right = snap(r.Right);
        r.Bottom = snap(r.Bottom);
        ox_ = h;
        oy_ = o;
    } else {
        dragStep(h, o);
        TRect& r = field->rre;
        if (!havemoved_ && r.Left == r.Right && r.Top == r.Bottom) {
            r.Right = sum32(r.Left, 120);
            r.Bottom = sum32(r.Top, 20);
        }
        r.Right = std::max(r.Right, sum32(r.Left, 8));
        r.Bottom = std::max(r.Bottom, sum32(r.Top, 6));
        if (clicked_) {
            clicked_ = false;
            if (std::abs(int64_t{x} - clickedx_) <= 2 && std::abs(int64_t{y} - clickedy_) <= 2) {
                // A plain click on empty canvas leaves no field behind.
                deleteSelectedField(doc_);
                NewEditNr();
                recordSince(std::move(pressSnapshot_));
                repaint();
                return;
            }
        }
    }
    keepOnImage(field->rre);
    recordSince(std::move(pressSnapshot_));
    repaint();
}

bool FieldCanvas::dragAutoScroll(int32_t viewportX, int32_t viewportY, int32_t viewportWidth, int32_t viewportHeight)
{
    if (!inPaint_ || !host_)
        return false;
    const int32_t dx = autoScrollDelta(viewportX, viewportWidth);
    const int32_t dy = autoScrollDelta(viewportY, viewportHeight);
    if (dx == 0 && dy == 0)
        return false;
    const CanvasScroll s = host_->scroll();
    host_->setScroll(std::clamp(s.x + dx, 0, std::max(s.maxX, 0)), std::clamp(s.y + dy, 0, std::max(s.maxY, 0)));
    const CanvasScroll now = host_->scroll();
    if (now.x == s.x && now.y == s.y)
        return false;
    // The pointer stays where it is on the screen, so it now points at another part of the canvas.
    mouseMoved(viewportX + now.x, viewportY + now.y);
    return true;
}

// --- keys ---

bool FieldCanvas::NameEdKeyPress(char key)
{
    if (key != '\r')
        return false;
    if (!doc_.selectedField())
        return true;
    change([&] { takeOverNameBox(doc_, nameBox()); });
    return true;
}

bool FieldCanvas::keyPress(CanvasKey key, bool shiftDown)
{
    if (key == CanvasKey::Escape) {
        if (!inPaint_)
            return false;
        inPaint_ = false;
        clicked_ = false;
        endCapture();
        pressSnapshot_.restoreInto(doc_);
        NewEditNr();
        repaint();
        return true;
    }
    if (inPaint_ || !doc_.selectedField())
        return false;
    if (key == CanvasKey::Delete) {
        deleteField();
        return true;
    }
    const int64_t step = int64_t{grid_} * (shiftDown ? 10 : 1);
    int64_t dx = 0, dy = 0;
    switch (key) {
    case CanvasKey::Left: dx = -step; break;
    case CanvasKey::Right: dx = step; break;
    case CanvasKey::Up: dy = -step; break;
    case CanvasKey::Down: dy = step; break;
    default: return false;
    }
    doc_.maybechanged = true;
    change([&] {
        TRect& r = doc_.selectedField()->rre;
        shift(r, dx, dy);
        keepOnImage(r);
    });
    return true;
}

// --- commands ---

void FieldCanvas::showPopup(std::optional<DcPoint> at)
{
    const TEditRec* f = doc_.selectedField();
    if (!f || !host_)
        return;
    if (at)
        host_->popupAtView(at->x, at->y, popupChecks(*f));
    else
        host_->popupAtPointer(popupChecks(*f));
}

void FieldCanvas::deleteField()
{
    change([&] {
        deleteSelectedField(doc_);
        NewEditNr();
    });
}

void FieldCanvas::duplicateField()
{
    change([&] {
        duplicateSelectedField(doc_, nameBox());
        NewEditNr();
    });
}

void FieldCanvas::editFieldBox()
{
    const TEditRec* f = doc_.selectedField();
    if (!f)
        return;
    PosSize values = posSizeOf(f->rre);
    const int32_t maxW = std::max(DibBreit(doc_.di) - 1, 0);
    const int32_t maxH = std::max(DibHoch(doc_.di) - 1, 0);
    values.left = std::clamp(values.left, 0, maxW);
    values.top = std::clamp(values.top, 0, maxH);
    values.width = std::clamp(values.width, 0, maxW);
    values.height = std::clamp(values.height, 0, maxH);
    if (!fieldDialogs_.NewPosSizeF(values, maxW, maxH))
        return;
    change([&] { applyPosSize(doc_, values); });
}

void FieldCanvas::chooseFieldFont()
{
    const TEditRec* f = doc_.selectedField();
    if (!f)
        return;
    FieldFont font = f->Schrift;
    if (!dialogs_.chooseFont(font, FieldTexts::kFontDialogCaption))
        return;
    change([&] { doc_.selectedField()->Schrift = font; });
}

void FieldCanvas::renameField()
{
    const TEditRec* f = doc_.selectedField();
    if (!f)
        return;
    std::string name = f->name;
    if (!fieldDialogs_.NewNameF(name))
        return;
    change([&] {
        doc_.selectedField()->name = name;
        NewEditNr();
    });
}

void FieldCanvas::alignFieldLeft()
{
    change([&] { setAlignment(doc_, 0); });
}

void FieldCanvas::alignFieldCenter()
{
    change([&] { setAlignment(doc_, 1); });
}

void FieldCanvas::alignFieldRight()
{
    change([&] { setAlignment(doc_, 2); });
}

void FieldCanvas::toggleFieldMultiline()
{
    change([&] { toggleMultiline(doc_); });
}

void FieldCanvas::openFieldList()
{
    doc_.maybechanged = true;
    if (doc_.AnzEdit() <= 0) {
        dialogs_.messageBox(FieldTexts::kNoObjects, FieldTexts::kNoObjectsCaption, MsgIcon::None, MsgButtons::Ok);
        return;
    }
    fieldDialogs_.ObjListF(objectListRows(doc_), [this](int32_t r) {
        if (r < 1 || r > doc_.AnzEdit())
            return;
        change([&] {
            takeOverNameBox(doc_, nameBox());
            doc_.BringToTop(r);
            doc_.EditNr = doc_.AnzEdit();
            NewEditNr();
        });
        showPopup(std::nullopt);
    });
}

void FieldCanvas::chooseDefaultFont()
{
    FieldFont font = doc_.defaultFont;
    if (dialogs_.chooseFont(font, FieldTexts::kDefaultFontDialogCaption))
        doc_.defaultFont = font;
}

void FieldCanvas::useAsDateField()
{
    if (host_)
        host_->setNameBoxText(kDateFieldName);
    NameEdKeyPress('\r');
}

// --- undo ---

void FieldCanvas::undo()
{
    if (!inPaint_ && history_.undo(doc_))
        historyMoved();
}

void FieldCanvas::redo()
{
    if (!inPaint_ && history_.redo(doc_))
        historyMoved();
}

void FieldCanvas::historyMoved()
{
    // The fields are no longer those taken over into the records, whatever they were before.
    doc_.maybechanged = true;
    NewEditNr();
    if (host_)
        host_->historyChanged();
    repaint();
}

void FieldCanvas::clearHistory()
{
    history_.clear();
    if (host_)
        host_->historyChanged();
}
