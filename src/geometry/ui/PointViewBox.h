#pragma once
// The reference-point view (`pointView`): the form image fitted into the view, the marker on the
// selected point, and a press that places that point. Every decision is the core's
// (ReferencePointEditor / PointView); this widget forwards the press and draws the plan.

#include <QWidget>

class Dialogs;
class FormDocument;
class ReferencePointEditor;

class PointViewBox : public QWidget {
public:
    // `dialogs` shows the drawing routine's messages.
    PointViewBox(FormDocument& doc, ReferencePointEditor& editor, Dialogs& dialogs, QWidget* parent = nullptr);

    // The image `image` was replaced or changed in place: draw it again.
    void imageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    FormDocument& doc_;
    ReferencePointEditor& editor_;
    Dialogs& dialogs_;
};
