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

    PictureButton* TSetupBtn = nullptr;
    PictureButton* ScanBtn = nullptr;
    QPushButton* OpenPicBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    // --- retouching: "&Größe..." opens the resize dialog ---
    QPushButton* SizeBtn = nullptr;
    QCheckBox* ScanUsingWIAChecked = nullptr;
    QLineEdit* BreitED = nullptr;
    QLineEdit* HochED = nullptr;
    QLineEdit* Tief = nullptr;
    // --- colour depth ---
    QPushButton* FTiefeBtn = nullptr;
    ScanPreview* PrevPaintBox = nullptr;

private:
    FormDocument& doc_;
};
