#include "geometry/ReferencePointEditor.h"

#include "document/FormDocument.h"

void ReferencePointEditor::Op2CheckClick() { select(SelectedPoint::First); }
void ReferencePointEditor::Op3CheckClick() { select(SelectedPoint::Second); }

void ReferencePointEditor::select(SelectedPoint p)
{
    selected_ = p;
    loadMirror();
}

TPoint& ReferencePointEditor::selectedPoint()
{
    return selected_ == SelectedPoint::First ? doc_.Point1 : doc_.Point2;
}

void ReferencePointEditor::loadMirror()
{
    donotch = true;
    if (selected_ == SelectedPoint::First) {
        abstX_ = doc_.Ax1ED;
        abstY_ = doc_.AY1ED;
    } else {
        abstX_ = doc_.Ax2Ed;
        abstY_ = doc_.AY2Ed;
    }
    if (showMirror)
        showMirror(abstX_, abstY_);
    donotch = false;
}

void ReferencePointEditor::abstXEdited(double mm)
{
    if (donotch)
        return;
    abstX_ = mm;
    AbstXEDChange();
}

void ReferencePointEditor::abstYEdited(double mm)
{
    if (donotch)
        return;
    abstY_ = mm;
    AbstXEDChange();
}

void ReferencePointEditor::AbstXEDChange()
{
    if (selected_ == SelectedPoint::First) {
        doc_.Ax1ED = abstX_;
        doc_.AY1ED = abstY_;
    } else {
        doc_.Ax2Ed = abstX_;
        doc_.AY2Ed = abstY_;
    }
}

PointViewPaint ReferencePointEditor::paintPlan(int32_t viewWidth, int32_t viewHeight)
{
    return view_.paintPlan(viewWidth, viewHeight, DibBreit(doc_.di), DibHoch(doc_.di), selectedPoint());
}

bool ReferencePointEditor::pressAt(int32_t x, int32_t y, int32_t viewWidth, int32_t viewHeight)
{
    const std::optional<TPoint> p =
        view_.pressAt(x, y, viewWidth, viewHeight, DibBreit(doc_.di), DibHoch(doc_.di));
    if (!p)
        return false;
    selectedPoint() = *p;
    return true;
}
