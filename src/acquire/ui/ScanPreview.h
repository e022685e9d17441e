#pragma once
// The preview box of the "Scannen" page: shows the whole document image, aspect kept, at its
// top-left corner; the rest of the box keeps its background.

#include <QWidget>

class Dialogs;
class QPainter;
struct Bitmap;

class ScanPreview : public QWidget {
public:
    // `dialogs` shows the drawing routine's messages; it must outlive the widget.
    explicit ScanPreview(Dialogs& dialogs, QWidget* parent = nullptr);

    // The image to show, owned by the caller (the document image); null shows nothing. Repaints.
    // Call update() when the image changes in place.
    void setImage(const Bitmap* image);
    const Bitmap* image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPreview(QPainter& painter);

    Dialogs& dialogs_;
    const Bitmap* image_ = nullptr;
};
