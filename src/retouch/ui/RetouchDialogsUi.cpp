/*
 * Builds the three modal retouch dialogs and carries values between their widgets and the core.
 * Rotation and resize work alike: `edit` fills the fields from the choice, runs the dialog and
 * writes back only on OK, so Cancel leaves the caller's choice as it was. Resize also passes
 * changes of its size fields through a ResizeAspectLock, which names the matching other side.
 * Brightness and contrast return no values; `run` hands the slider positions to a callback while
 * the dialog is open and reports only whether it ended with OK.
 */
#include "retouch/ui/RetouchDialogsUi.h"

#include "platform/QtText.h"
#include "retouch/BrightnessContrast.h"
#include "retouch/RetouchTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The box has no parent yet: the caller must add it to the dialog's layout, which makes it a child
// of the dialog and so settles who deletes it.
QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(qs(RetouchTexts::kCancel));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Red sits in the lowest byte, then green, then blue: 0x00FF8000 gives red 0, green 128, blue 255.
// Bits 24 to 31 are ignored, and fromQColor returns them as zero.
QColor toQColor(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
uint32_t fromQColor(const QColor& c)
{
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

} // namespace

// --- "Bild rotieren..." ---

RotateDialog::RotateDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RotateForm"));
    setWindowTitle(qs(RetouchTexts::kRotateTitle));
    auto radio = [](UiText text, const char* name) {
        auto* r = new QRadioButton(qs(text));
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    directionLeftButton = radio(RetouchTexts::kLeft, "RotLeftCheck");
    directionRightButton = radio(RetouchTexts::kRight, "RotRightCheck");
    directionLeftButton->setChecked(true);
    auto* direction = new QGroupBox(qs(RetouchTexts::kDirectionGroup));
    auto* dl = new QVBoxLayout(direction);
    dl->addWidget(directionLeftButton);
    dl->addWidget(directionRightButton);
    dl->addStretch(1);

    angle90Button = radio(RetouchTexts::kDeg90, "Grad90Check");
    angle180Button = radio(RetouchTexts::kDeg180, "Grad180Check");
    angle270Button = radio(RetouchTexts::kDeg270, "Grad270Check");
    freeAngleButton = radio(RetouchTexts::kFree, "FreiGradCheck");
    freeAngleButton->setChecked(true);
    freeAngleEdit = new QDoubleSpinBox;
    freeAngleEdit->setObjectName(QStringLiteral("GradEdit"));
    freeAngleEdit->setRange(kMinFreeAngle, kMaxFreeAngle);
    freeAngleEdit->setDecimals(2);
    freeAngleEdit->setValue(45.0);
    auto* angle = new QGroupBox(qs(RetouchTexts::kAngleGroup));
    auto* al = new QGridLayout(angle);
    al->addWidget(angle90Button, 0, 0);
    al->addWidget(angle180Button, 1, 0);
    al->addWidget(angle270Button, 2, 0);
    al->addWidget(freeAngleButton, 3, 0);
    al->addWidget(freeAngleEdit, 3, 1);
    // Each group is a choice of its own.
    auto* dirGroup = new QButtonGroup(this);
    dirGroup->addButton(directionLeftButton);
    dirGroup->addButton(directionRightButton);
    auto* angleGroup = new QButtonGroup(this);
    for (QRadioButton* r : {angle90Button, angle180Button, angle270Button, freeAngleButton})
        angleGroup->addButton(r);

    colourSwatch = new QFrame;
    colourSwatch->setObjectName(QStringLiteral("Shape1"));
    colourSwatch->setFixedSize(40, 24);
    colourSwatch->setFrameShape(QFrame::Box);
    // Without this the frame would not fill itself with its Window colour, and what paintSwatch
    // sets would stay invisible.
    colourSwatch->setAutoFillBackground(true);
    colourButton = new QPushButton(qs(RetouchTexts::kColorButton));
    colourButton->setObjectName(QStringLiteral("ColorBtn"));
    connect(colourButton, &QPushButton::clicked, this, &RotateDialog::chooseColour);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colourSwatch);
    colorRow->addWidget(colourButton);
    colorRow->addStretch(1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(direction);
    groups->addWidget(angle);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(colorRow);
    layout->addWidget(okCancel(this));
}

void RotateDialog::paintSwatch(uint32_t color)
{
    color_ = color;
    QPalette p = colourSwatch->palette();
    p.setColor(QPalette::Window, toQColor(color));
    colourSwatch->setPalette(p);
}

void RotateDialog::chooseColour()
{
    // The button text doubles as the window title, where the shortcut mark '&' has no use. A
    // cancelled colour dialog returns an invalid colour, and the swatch then keeps its old one.
    const QColor c = QColorDialog::getColor(toQColor(color_), this, qs(RetouchTexts::kColorButton).remove('&'));
    if (c.isValid())
        paintSwatch(fromQColor(c));
}

bool RotateDialog::edit(RotateChoice& choice)
{
    (choice.right ? directionRightButton : directionLeftButton)->setChecked(true);
    // Indexed by the number behind choice.angle, so the buttons must stand in the order of
    // RotateAngle's values; the code relies on Deg90 being 0 and Free being 3.
    QRadioButton* angles[] = {angle90Button, angle180Button, angle270Button, freeAngleButton};
    angles[static_cast<int>(choice.angle)]->setChecked(true);
    // The field clamps to its range and rounds to two decimals, so OK may return a slightly
    // different number, such as 12.35 for 12.346. It is read back for the fixed angles as well.
    freeAngleEdit->setValue(choice.degrees);
    paintSwatch(choice.color);
    colourSwatch->setVisible(choice.showColor);
    colourButton->setVisible(choice.showColor);
    if (exec() != QDialog::Accepted)
        return false;
    choice.right = directionRightButton->isChecked();
    choice.angle = angle90Button->isChecked()    ? RotateAngle::Deg90
                   : angle180Button->isChecked() ? RotateAngle::Deg180
                   : angle270Button->isChecked() ? RotateAngle::Deg270
                                               : RotateAngle::Free;
    choice.degrees = freeAngleEdit->value();
    choice.color = color_;
    return true;
}

// --- "Größe verändern" ---

ResizeDialog::ResizeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ResizeForm"));
    setWindowTitle(qs(RetouchTexts::kResizeTitle));
    auto sizeField = [](const char* name) {
        auto* e = new QSpinBox;
        e->setObjectName(QString::fromLatin1(name));
        e->setRange(kMinSide, kMaxSide);
        return e;
    };
    widthEdit = sizeField("BreitEdit");
    heightEdit = sizeField("HochEdit");
    keepAspectCheck = new QCheckBox(qs(RetouchTexts::kKeepAspect));
    keepAspectCheck->setObjectName(QStringLiteral("SverhCheck"));
    keepAspectCheck->setChecked(true);
    interpolateCheck = new QCheckBox(qs(RetouchTexts::kInterpolate));
    interpolateCheck->setObjectName(QStringLiteral("InterpolCheck"));
    interpolateCheck->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(qs(RetouchTexts::kNewWidth), widthEdit);
    form->addRow(qs(RetouchTexts::kNewHeight), heightEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(keepAspectCheck);
    layout->addWidget(interpolateCheck);
    layout->addWidget(okCancel(this));

    // Connected last, so that setting up the ranges does not reach the lock as input. A change in
    // either field asks the lock for the other side; an empty answer leaves that field alone.
    connect(widthEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (const auto h = lock_.widthChanged(v, keepAspectCheck->isChecked()))
            setByProgram(heightEdit, *h);
    });
    connect(heightEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (const auto w = lock_.heightChanged(v, keepAspectCheck->isChecked()))
            setByProgram(widthEdit, *w);
    });
    // `clicked` fires for the user's click but not for setChecked, so restoring the tick by
    // program does not alter the sizes. When the lock answers, the width stands and the height is
    // fitted to it.
    connect(keepAspectCheck, &QCheckBox::clicked, this, [this] {
        if (const auto h = lock_.keepAspectClicked(widthEdit->value(), keepAspectCheck->isChecked()))
            setByProgram(heightEdit, *h);
    });
}

// Updates the partner field without a chain of mutual corrections. QSpinBox emits valueChanged
// only when the number really differs, so the signal is blocked and the lock told by hand: it
// hears of each update once in either case. Its answer is dropped, or height and width would go on
// correcting each other.
void ResizeDialog::setByProgram(QSpinBox* field, int32_t value)
{
    {
        const QSignalBlocker block(field);
        field->setValue(value);
    }
    // The change the program's update raises, also when the value was already there.
    if (field == heightEdit)
        lock_.heightChanged(value, keepAspectCheck->isChecked());
    else
        lock_.widthChanged(value, keepAspectCheck->isChecked());
}

bool ResizeDialog::edit(ResizeChoice& choice, int32_t oldWidth, int32_t oldHeight, bool interpolationEnabled)
{
    // A picture with a colour table is never interpolated: the box shows no tick it cannot keep.
    interpolateCheck->setEnabled(interpolationEnabled);
    interpolateCheck->setChecked(interpolationEnabled && choice.interpolate);
    {
        // Filling in the old size is not user input. Unblocked, the new width would reach the lock
        // before dialogOpened has told it the size of this picture, and the answer could rewrite
        // the height.
        const QSignalBlocker b1(widthEdit);
        const QSignalBlocker b2(heightEdit);
        widthEdit->setValue(ResizeAspectLock::fieldValue(oldWidth));
        heightEdit->setValue(ResizeAspectLock::fieldValue(oldHeight));
    }
    lock_.dialogOpened(oldWidth, oldHeight);
    widthEdit->setFocus();
    widthEdit->selectAll();
    if (exec() != QDialog::Accepted)
        return false;
    // The aspect tick is not part of the choice: it stays in keepAspectCheck, which the page reads
    // and sets directly.
    choice.newWidth = widthEdit->value();
    choice.newHeight = heightEdit->value();
    // The user's choice for true-colour pictures stays what it was.
    if (interpolationEnabled)
        choice.interpolate = interpolateCheck->isChecked();
    return true;
}

// --- "Helligkeit und Kontrast" ---

BrightnessContrastDialog::BrightnessContrastDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HKForm"));
    setWindowTitle(qs(RetouchTexts::kBrightnessContrastTitle));
    auto slider = [](const char* name, int lo, int hi, int start) {
        auto* s = new QSlider(Qt::Horizontal);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(lo, hi);
        s->setValue(start);
        s->setTickPosition(QSlider::NoTicks);
        s->setMinimumWidth(260);
        return s;
    };
    brightnessSlider = slider("TrackBar1", kMinBrightness, kMaxBrightness, 0);
    contrastSlider = slider("TrackBar2", kMinContrast, kMaxContrast, kNeutralContrast);
    auto button = [](const QString& text, const char* name) {
        auto* b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    previewButton = button(qs(RetouchTexts::kPreview), "VschauBitBtn4");
    resetButton = button(qs(RetouchTexts::kReset), "BacksetBitBtn3");
    okButton = button(qs(RetouchTexts::kOk), "OkBitBtn1");
    cancelButton = button(qs(RetouchTexts::kCancel), "CancelBitBtn2");
    okButton->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(qs(RetouchTexts::kBrightness), brightnessSlider);
    form->addRow(qs(RetouchTexts::kContrast), contrastSlider);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previewButton);
    buttons->addWidget(resetButton);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(previewButton, &QPushButton::clicked, this, &BrightnessContrastDialog::showPreview);
    // Moves the sliders only. No slider signal leads to the callback, so the picture stays as last
    // previewed until the preview or OK button is pressed.
    connect(resetButton, &QPushButton::clicked, this, [this] {
        brightnessSlider->setValue(0);
        contrastSlider->setValue(kNeutralContrast);
    });
    // Applies the current positions before closing; slider moves made after the last preview would
    // be lost otherwise. During `run`, OK therefore calls the callback at least once, even when
    // nothing was moved.
    connect(okButton, &QPushButton::clicked, this, [this] {
        showPreview();
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void BrightnessContrastDialog::showPreview()
{
    // The callback is empty outside `run`, and calling an empty std::function would throw.
    if (preview_)
        preview_(brightnessSlider->value(), contrastSlider->value());
}

// Each run starts at neutral, so the positions of an earlier run are not offered again. The result
// tells OK from Cancel and nothing more: the dialog itself does not undo its previews.
bool BrightnessContrastDialog::run(const std::function<void(int32_t brightness, int32_t contrast)>& preview)
{
    brightnessSlider->setValue(0);
    contrastSlider->setValue(kNeutralContrast);
    preview_ = preview;
    const bool ok = exec() == QDialog::Accepted;
    // The callback may refer to the caller's local variables, as the one from
    // RetouchPage::askBrightnessContrast does, so it must not be kept beyond this call.
    preview_ = nullptr;
    return ok;
}
