#pragma once
// The "Scannen" tab: choose the capture device, scan, open or save a picture, the preview of the
// current image and its size and number of colours.

#include "ui/PageFrame.h"

class Dialogs;
class FormDocument;
class ScanPreview;
class PictureButton;
class QCheckBox;
class QLineEdit;
class QPushButton;

class ScanPage : public PageFrame {
    Q_OBJECT
public:
    ScanPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows the document's image: preview and read-outs.
    void refresh();

    PictureButton* selectDeviceButton = nullptr;
    PictureButton* scanButton = nullptr;
    QPushButton* openPictureButton = nullptr;
    QPushButton* savePictureButton = nullptr;
    // "&Größe..." opens the resize dialog.
    QPushButton* resizeButton = nullptr;
    QCheckBox* useScanimage = nullptr;
    QLineEdit* widthReadout = nullptr;
    QLineEdit* heightReadout = nullptr;
    QLineEdit* coloursReadout = nullptr;
    // "Farben..." opens the colour depth dialog.
    QPushButton* coloursButton = nullptr;
    ScanPreview* preview = nullptr;

private:
    FormDocument& doc_;
};
