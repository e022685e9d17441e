#pragma once
// The three dialogs of the retouch commands: "Bild rotieren..." (RotateDialog), "Größe verändern"
// (ResizeDialog) and "Helligkeit und Kontrast" (BrightnessContrastDialog). They show and return what the core's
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

class RotateDialog : public QDialog {
    Q_OBJECT
public:
    explicit RotateDialog(QWidget* parent = nullptr);
    // Shows `choice` (direction, angle, swatch) modally; on OK `choice` holds the entries.
    bool edit(RotateChoice& choice);

    QRadioButton* directionLeftButton = nullptr;
    QRadioButton* directionRightButton = nullptr;
    QRadioButton* angle90Button = nullptr;
    QRadioButton* angle180Button = nullptr;
    QRadioButton* angle270Button = nullptr;
    QRadioButton* freeAngleButton = nullptr;
    QDoubleSpinBox* freeAngleEdit = nullptr;
    QFrame* colourSwatch = nullptr;
    QPushButton* colourButton = nullptr;

private:
    void chooseColour();
    void paintSwatch(uint32_t color);
    uint32_t color_ = 0;
};

class ResizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ResizeDialog(QWidget* parent = nullptr);
    bool edit(ResizeChoice& choice, int32_t oldWidth, int32_t oldHeight, bool interpolationEnabled);

    QSpinBox* widthEdit = nullptr;
    QSpinBox* heightEdit = nullptr;
    QCheckBox* keepAspectCheck = nullptr;
    QCheckBox* interpolateCheck = nullptr;

private:
    // Sets a size field by program; its own change then reaches the lock as the echo it is.
    void setByProgram(QSpinBox* field, int32_t value);
    ResizeAspectLock lock_;
};

class BrightnessContrastDialog : public QDialog {
    Q_OBJECT
public:
    explicit BrightnessContrastDialog(QWidget* parent = nullptr);
    bool run(const std::function<void(int32_t brightness, int32_t contrast)>& preview);

    QSlider* brightnessSlider = nullptr;
    QSlider* contrastSlider = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void showPreview();
    std::function<void(int32_t, int32_t)> preview_;
};
