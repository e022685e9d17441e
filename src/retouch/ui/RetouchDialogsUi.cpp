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

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QColor toQColor(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
uint32_t fromQColor(const QColor& c)
{
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

} // namespace

// --- "Bild rotieren..." ---

TRotateForm::TRotateForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RotateForm"));
    setWindowTitle(qs(RetouchTexts::kRotateTitle));
    auto radio = [](const char* text, const char* name) {
        auto* r = new QRadioButton(qs(text));
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    RotLeftCheck = radio(RetouchTexts::kLeft, "RotLeftCheck");
    RotRightCheck = radio(RetouchTexts::kRight, "RotRightCheck");
    RotLeftCheck->setChecked(true);
    auto* direction = new QGroupBox(qs(RetouchTexts::kDirectionGroup));
    auto* dl = new QVBoxLayout(direction);
    dl->addWidget(RotLeftCheck);
    dl->addWidget(RotRightCheck);
    dl->addStretch(1);

    Grad90Check = radio(RetouchTexts::kDeg90, "Grad90Check");
    Grad180Check = radio(RetouchTexts::kDeg180, "Grad180Check");
    Grad270Check = radio(RetouchTexts::kDeg270, "Grad270Check");
    FreiGradCheck = radio(RetouchTexts::kFree, "FreiGradCheck");
    FreiGradCheck->setChecked(true);
    GradEdit = new QDoubleSpinBox;
    GradEdit->setObjectName(QStringLiteral("GradEdit"));
    GradEdit->setRange(kMinFreeAngle, kMaxFreeAngle);
    GradEdit->setDecimals(2);
    GradEdit->setValue(45.0);
    auto* angle = new QGroupBox(qs(RetouchTexts::kAngleGroup));
    auto* al = new QGridLayout(angle);
    al->addWidget(Grad90Check, 0, 0);
    al->addWidget(Grad180Check, 1, 0);
    al->addWidget(Grad270Check, 2, 0);
    al->addWidget(FreiGradCheck, 3, 0);
    al->addWidget(GradEdit, 3, 1);
    // Each group is a choice of its own.
    auto* dirGroup = new QButtonGroup(this);
    dirGroup->addButton(RotLeftCheck);
    dirGroup->addButton(RotRightCheck);
    auto* angleGroup = new QButtonGroup(this);
    for (QRadioButton* r : {Grad90Check, Grad180Check, Grad270Check, FreiGradCheck})
        angleGroup->addButton(r);

    Shape1 = new QFrame;
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFixedSize(40, 24);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);
    ColorBtn = new QPushButton(qs(RetouchTexts::kColorButton));
    ColorBtn->setObjectName(QStringLiteral("ColorBtn"));
    connect(ColorBtn, &QPushButton::clicked, this, &TRotateForm::chooseColour);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(Shape1);
    colorRow->addWidget(ColorBtn);
    colorRow->addStretch(1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(direction);
    groups->addWidget(angle);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(colorRow);
    layout->addWidget(okCancel(this));
}

void TRotateForm::paintSwatch(uint32_t color)
{
    color_ = color;
    QPalette p = Shape1->palette();
    p.setColor(QPalette::Window, toQColor(color));
    Shape1->setPalette(p);
}

void TRotateForm::chooseColour()
{
    const QColor c = QColorDialog::getColor(toQColor(color_), this, qs(RetouchTexts::kColorButton).remove('&'));
    if (c.isValid())
        paintSwatch(fromQColor(c));
}

bool TRotateForm::edit(RotateChoice& choice)
{
    (choice.right ? RotRightCheck : RotLeftCheck)->setChecked(true);
    QRadioButton* angles[] = {Grad90Check, Grad180Check, Grad270Check, FreiGradCheck};
    angles[static_cast<int>(choice.angle)]->setChecked(true);
    GradEdit->setValue(choice.grad);
    paintSwatch(choice.color);
    Shape1->setVisible(choice.showColor);
    ColorBtn->setVisible(choice.showColor);
    if (exec() != QDialog::Accepted)
        return false;
    choice.right = RotRightCheck->isChecked();
    choice.angle = Grad90Check->isChecked()    ? RotateAngle::Deg90
                   : Grad180Check->isChecked() ? RotateAngle::Deg180
                   : Grad270Check->isChecked() ? RotateAngle::Deg270
                                               : RotateAngle::Free;
    choice.grad = GradEdit->value();
    choice.color = color_;
    return true;
}

// --- "Größe verändern" ---

TResizeForm::TResizeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ResizeForm"));
    setWindowTitle(qs(RetouchTexts::kResizeTitle));
    auto sizeField = [](const char* name) {
        auto* e = new QSpinBox;
        e->setObjectName(QString::fromLatin1(name));
        e->setRange(kMinSide, kMaxSide);
        return e;
    };
    BreitEdit = sizeField("BreitEdit");
    HochEdit = sizeField("HochEdit");
    SverhCheck = new QCheckBox(qs(RetouchTexts::kKeepAspect));
    SverhCheck->setObjectName(QStringLiteral("SverhCheck"));
    SverhCheck->setChecked(true);
    InterpolCheck = new QCheckBox(qs(RetouchTexts::kInterpolate));
    InterpolCheck->setObjectName(QStringLiteral("InterpolCheck"));
    InterpolCheck->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(qs(RetouchTexts::kNewWidth), BreitEdit);
    form->addRow(qs(RetouchTexts::kNewHeight), HochEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(SverhCheck);
    layout->addWidget(InterpolCheck);
    layout->addWidget(okCancel(this));

    connect(BreitEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (const auto h = lock_.BreitEditChange(v, SverhCheck->isChecked()))
            setByProgram(HochEdit, *h);
    });
    connect(HochEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (const auto w = lock_.HochEditChange(v, SverhCheck->isChecked()))
            setByProgram(BreitEdit, *w);
    });
    connect(SverhCheck, &QCheckBox::clicked, this, [this] {
        if (const auto h = lock_.SverhCheckClick(BreitEdit->value(), SverhCheck->isChecked()))
            setByProgram(HochEdit, *h);
    });
}

void TResizeForm::setByProgram(QSpinBox* field, int32_t value)
{
    {
        const QSignalBlocker block(field);
        field->setValue(value);
    }
    // The change the program's update raises, also when the value was already there.
    if (field == HochEdit)
        lock_.HochEditChange(value, SverhCheck->isChecked());
    else
        lock_.BreitEditChange(value, SverhCheck->isChecked());
}

bool TResizeForm::edit(ResizeChoice& choice, int32_t oldxx, int32_t oldyy, bool interpolEnabled)
{
    InterpolCheck->setEnabled(interpolEnabled);
    InterpolCheck->setChecked(choice.interpol);
    {
        const QSignalBlocker b1(BreitEdit);
        const QSignalBlocker b2(HochEdit);
        BreitEdit->setValue(ResizeAspectLock::fieldValue(oldxx));
        HochEdit->setValue(ResizeAspectLock::fieldValue(oldyy));
    }
    lock_.FormActivate(oldxx, oldyy);
    BreitEdit->setFocus();
    BreitEdit->selectAll();
    if (exec() != QDialog::Accepted)
        return false;
    choice.breit = BreitEdit->value();
    choice.hoch = HochEdit->value();
    choice.interpol = InterpolCheck->isChecked();
    return true;
}

// --- "Helligkeit und Kontrast" ---

THKForm::THKForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HKForm"));
    setWindowTitle(qs(RetouchTexts::kHKTitle));
    auto slider = [](const char* name, int lo, int hi, int start) {
        auto* s = new QSlider(Qt::Horizontal);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(lo, hi);
        s->setValue(start);
        s->setTickPosition(QSlider::NoTicks);
        s->setMinimumWidth(260);
        return s;
    };
    TrackBar1 = slider("TrackBar1", kMinBrightness, kMaxBrightness, 0);
    TrackBar2 = slider("TrackBar2", kMinContrast, kMaxContrast, kNeutralContrast);
    auto button = [](const QString& text, const char* name) {
        auto* b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    VschauBitBtn4 = button(qs(RetouchTexts::kPreview), "VschauBitBtn4");
    BacksetBitBtn3 = button(qs(RetouchTexts::kReset), "BacksetBitBtn3");
    OkBitBtn1 = button(QStringLiteral("OK"), "OkBitBtn1");
    CancelBitBtn2 = button(QStringLiteral("Abbrechen"), "CancelBitBtn2");
    OkBitBtn1->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(qs(RetouchTexts::kBrightness), TrackBar1);
    form->addRow(qs(RetouchTexts::kContrast), TrackBar2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(VschauBitBtn4);
    buttons->addWidget(BacksetBitBtn3);
    buttons->addStretch(1);
    buttons->addWidget(OkBitBtn1);
    buttons->addWidget(CancelBitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(VschauBitBtn4, &QPushButton::clicked, this, &THKForm::showPreview);
    connect(BacksetBitBtn3, &QPushButton::clicked, this, [this] {
        TrackBar1->setValue(0);
        TrackBar2->setValue(kNeutralContrast);
    });
    connect(OkBitBtn1, &QPushButton::clicked, this, [this] {
        showPreview();
        accept();
    });
    connect(CancelBitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void THKForm::showPreview()
{
    if (preview_)
        preview_(TrackBar1->value(), TrackBar2->value());
}

bool THKForm::run(const std::function<void(int32_t hell, int32_t kontrast)>& preview)
{
    TrackBar1->setValue(0);
    TrackBar2->setValue(kNeutralContrast);
    preview_ = preview;
    const bool ok = exec() == QDialog::Accepted;
    preview_ = nullptr;
    return ok;
}
