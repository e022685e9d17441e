#pragma once
// The three dialogs of the retouch commands: "Bild rotieren..." (TRotateForm), "Größe verändern"
// (TResizeForm) and "Helligkeit und Kontrast" (THKForm). They show and return what the core's
// RetouchDialogs asks for; the aspect lock of the resize dialog is the core's ResizeAspectLock.

#include "retouch/ResizeAspectLock.h"
#include "retouch/RetouchDialogs.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

class TRotateForm : public QDialog {
    Q_OBJECT
public:
    explicit TRotateForm(QWidget* parent = nullptr);
    // Shows `choice` (direction, angle, swatch) modally; on OK `choice` holds the entries.
    bool edit(RotateChoice& choice);

    QRadioButton* RotLeftCheck = nullptr;
    QRadioButton* RotRightCheck = nullptr;
    QRadioButton* Grad90Check = nullptr;
    QRadioButton* Grad180Check = nullptr;
    QRadioButton* Grad270Check = nullptr;
    QRadioButton* FreiGradCheck = nullptr;
    QDoubleSpinBox* GradEdit = nullptr;
    QFrame* Shape1 = nullptr;
    QPushButton* ColorBtn = nullptr;

private:
    void chooseColour();
    void paintSwatch(uint32_t color);
    uint32_t color_ = 0;
};

class TResizeForm : public QDialog {
    Q_OBJECT
public:
    explicit TResizeForm(QWidget* parent = nullptr);
    bool edit(ResizeChoice& choice, int32_t oldxx, int32_t oldyy, bool interpolEnabled);

    QSpinBox* BreitEdit = nullptr;
    QSpinBox* HochEdit = nullptr;
    QCheckBox* SverhCheck = nullptr;
    QCheckBox* InterpolCheck = nullptr;

private:
    // Sets a size field by program; its own change then reaches the lock as the echo it is.
    void setByProgram(QSpinBox* field, int32_t value);
    ResizeAspectLock lock_;
};

class THKForm : public QDialog {
    Q_OBJECT
public:
    explicit THKForm(QWidget* parent = nullptr);
    bool run(const std::function<void(int32_t hell, int32_t kontrast)>& preview);

    QSlider* TrackBar1 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QPushButton* VschauBitBtn4 = nullptr;
    QPushButton* BacksetBitBtn3 = nullptr;
    QPushButton* OkBitBtn1 = nullptr;
    QPushButton* CancelBitBtn2 = nullptr;

private:
    void showPreview();
    std::function<void(int32_t, int32_t)> preview_;
};
