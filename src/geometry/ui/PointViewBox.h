#pragma once
// The reference-point view (`PaintBox2`): the form image fitted into the view, the marker on the
// selected point, and a press that places that point. Every decision is the core's
// (ReferencePointEditor / PointView); this widget forwards the press and draws the plan.

#include <QImage>
#include <QWidget>

class FormDocument;
class ReferencePointEditor;

class PointViewBox : public QWidget {
public:
    PointViewBox(FormDocument& doc, ReferencePointEditor& editor, QWidget* parent = nullptr);

    // The image `di` was replaced or changed in place: convert it again at the next paint.
    void imageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawImage(QPainter& p, int xx, int yy);

    FormDocument& doc_;
    ReferencePointEditor& editor_;
    QImage source_;        // `di` as a QImage; null until needed
    bool sourceValid_ = false;
    const void* sourcePixels_ = nullptr;   // which pixel memory `source_` was made from
    QSize sourceSize_;
    QImage shrunk_;        // the source fitted into the view, when it is drawn smaller than it is
};
