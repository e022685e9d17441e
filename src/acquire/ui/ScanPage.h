#pragma once
// The "Scannen" tab: choose the capture device, scan, open or save a picture, the preview of the
// current image and its size and number of colours.

#include "app/PageFrame.h"

class FormDocument;
class PictureButton;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QFrame;

class ScanPage : public PageFrame {
    Q_OBJECT
public:
    explicit ScanPage(FormDocument& doc, QWidget* parent = nullptr);

    // Shows the document's image: preview and read-outs.
    void refresh();

    PictureButton* TSetupBtn = nullptr;
    PictureButton* ScanBtn = nullptr;
    QPushButton* OpenPicBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QCheckBox* ScanUsingWIAChecked = nullptr;
    QLineEdit* BreitED = nullptr;
    QLineEdit* HochED = nullptr;
    QLineEdit* Tief = nullptr;
    QWidget* PrevPaintBox = nullptr;

private:
    FormDocument& doc_;
};
