#pragma once
// The preview of the scanner's whole area; dragging with the mouse chooses the area to scan.

#include "acquire/ScanDevice.h"

#include <QImage>
#include <QWidget>

#include <functional>

class ScanAreaView : public QWidget {
public:
    explicit ScanAreaView(QWidget* parent = nullptr);

    // The whole area of the device (its coordinates) and, once scanned, the preview picture of it.
    void setFullArea(const ScanArea& full);
    void setPreview(const Bitmap& image, const ScanArea& shown);
    // The chosen area, drawn as a frame.
    void setArea(const ScanArea& area);
    // Called when the user has dragged a new area.
    std::function<void(const ScanArea&)> areaChosen;

    // A fixed width and the height that gives the whole area its own aspect.
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // A Bitmap as a QImage (1, 4, 8 bits through the colour table, 24 bits).
    static QImage toImage(const Bitmap& image);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    double aspect() const;              // height of the whole area over its width
    QRectF drawn() const;               // where the whole area is drawn
    QPointF toArea(QPointF p) const;    // widget → device coordinates
    QPointF toWidget(double x, double y) const;

    ScanArea full_{0, 0, 210, 297};
    ScanArea shown_{0, 0, 210, 297};
    ScanArea area_{0, 0, 210, 297};
    QImage preview_;
    bool dragging_ = false;
    QPointF dragStart_;
};
