#pragma once
// The "Profi Modus" page: one of the two reference points is selected; a click on the point view
// places it, and two mirror edits show and change its millimetres from the left and the top paper
// edge. The document holds the points and millimetres; the mirror values here are exact copies of
// the selected point's millimetres, which the page's edits only show.
//
// While `fillingEdits` is true the program itself is filling the edits, and their changes are not
// copied back into the point.

#include "geometry/PointView.h"
#include "history/FormHistory.h"
#include "ports/Rect.h"

#include <functional>
#include <optional>

enum class SelectedPoint { First, Second };   // "1. / 2. markanten Punkt festlegen"

class ReferencePointEditor {
public:
    explicit ReferencePointEditor(FormDocument& doc) : doc_(doc) {}

    SelectedPoint selected() const { return selected_; }
    double leftMm() const { return leftMm_; }
    double topMm() const { return topMm_; }

    // A radio button was clicked: select that point and show its millimetres.
    void selectFirstPoint();
    void selectSecondPoint();
    void select(SelectedPoint p);

    // With `fillingEdits` set, copy the selected point's millimetres into the mirror (and its edits).
    // Run after "Neu", after a form file was read and at start-up.
    void loadMirror();

    // The user changed a mirror edit: unless the program is filling them, take the value and copy
    // both mirror values into the selected point (`writeMirrorToPoint`).
    void leftMmEdited(double mm);
    void topMmEdited(double mm);

    // The point view: what to draw into a view of this size, and the press that places the
    // selected point. A press returns whether a point was placed.
    PointViewPaint paintPlan(int32_t viewWidth, int32_t viewHeight);
    bool pressAt(int32_t x, int32_t y, int32_t viewWidth, int32_t viewHeight);

    const PointView& view() const { return view_; }

    Point& selectedPoint();

    bool fillingEdits = false;
    std::function<void(double, double)> showMirror;   // set leftMm and topMm to these values
    // The form's undo history: a placed point is a step, the changes of one millimetre edit in a
    // row are one; null records nothing.
    FormHistory* history = nullptr;

private:
    void writeMirrorToPoint(const char* edit);

    FormDocument& doc_;
    SelectedPoint selected_ = SelectedPoint::First;
    double leftMm_ = 0.0;
    double topMm_ = 0.0;
    PointView view_;
};
