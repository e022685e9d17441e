/*
 * Edits the selected reference point in the document, either through its two millimetre values or
 * through a press on the view. Selecting a point reloads the mirror from the document; an edit
 * changes one mirror value and then writes both back, so the mirror has to match the document
 * before the user types.
 */
#include "geometry/ReferencePointEditor.h"

#include "document/FormDocument.h"
#include "history/HistoryTexts.h"

void ReferencePointEditor::selectFirstPoint() { select(SelectedPoint::First); }
void ReferencePointEditor::selectSecondPoint() { select(SelectedPoint::Second); }

void ReferencePointEditor::select(SelectedPoint p)
{
    selected_ = p;
    loadMirror();
}

Point& ReferencePointEditor::selectedPoint()
{
    return selected_ == SelectedPoint::First ? doc_.point1 : doc_.point2;
}

void ReferencePointEditor::loadMirror()
{
    // showMirror may set edits whose change signals come straight back into leftMmEdited and
    // topMmEdited. Without the flag, each would open a history step and write to the document
    // while loading.
    fillingEdits = true;
    if (selected_ == SelectedPoint::First) {
        leftMm_ = doc_.point1LeftMm;
        topMm_ = doc_.point1TopMm;
    } else {
        leftMm_ = doc_.point2LeftMm;
        topMm_ = doc_.point2TopMm;
    }
    if (showMirror)
        showMirror(leftMm_, topMm_);
    fillingEdits = false;
}

void ReferencePointEditor::leftMmEdited(double mm)
{
    if (fillingEdits)
        return;
    leftMm_ = mm;
    writeMirrorToPoint("left");
}

void ReferencePointEditor::topMmEdited(double mm)
{
    if (fillingEdits)
        return;
    topMm_ = mm;
    writeMirrorToPoint("top");
}

void ReferencePointEditor::writeMirrorToPoint(const char* edit)
{
    const bool first = selected_ == SelectedPoint::First;
    // Constructed before the assignments and alive until the method returns, so both writes fall
    // inside the step. The text names point and edit, such as "millimetres 1 left".
    RecordedStep step(history, doc_, HistoryTexts::kReferenceMillimetres, FormPage::FormSize, PictureEdit::None,
                      std::string("millimetres ") + (first ? "1 " : "2 ") + edit);
    if (selected_ == SelectedPoint::First) {
        doc_.point1LeftMm = leftMm_;
        doc_.point1TopMm = topMm_;
    } else {
        doc_.point2LeftMm = leftMm_;
        doc_.point2TopMm = topMm_;
    }
}

PointViewPaint ReferencePointEditor::paintPlan(int32_t viewWidth, int32_t viewHeight)
{
    return view_.paintPlan(viewWidth, viewHeight, bitmapWidth(doc_.image), bitmapHeight(doc_.image), selectedPoint());
}

bool ReferencePointEditor::pressAt(int32_t x, int32_t y, int32_t viewWidth, int32_t viewHeight)
{
    const std::optional<Point> p =
        view_.pressAt(x, y, viewWidth, viewHeight, bitmapWidth(doc_.image), bitmapHeight(doc_.image));
    if (!p)
        return false;
    // Opened after the early return, so a press that hits nothing leaves no step.
    RecordedStep step(history, doc_, HistoryTexts::kReferencePoint, FormPage::FormSize);
    selectedPoint() = *p;
    return true;
}
