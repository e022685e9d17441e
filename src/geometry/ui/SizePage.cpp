#include "geometry/ui/SizePage.h"

#include "document/FormDocument.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/GeometryTexts.h"
#include "geometry/ImageFit.h"
#include "geometry/ui/PointViewBox.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using namespace GeometryTexts;

QString tr8(const char* s) { return QString::fromUtf8(s); }

// The bold headline on the coloured strip at the top of a page.
QLabel* headline(const char* text)
{
    auto* label = new QLabel(tr8(text));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xCA, 0xA6));
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    label->setContentsMargins(6, 4, 6, 4);
    label->setWordWrap(true);
    return label;
}

QDoubleSpinBox* mmEdit(const char* name)
{
    auto* e = new QDoubleSpinBox;
    e->setObjectName(QString::fromLatin1(name));
    e->setRange(FormSizeCoupling::kMinMm, FormSizeCoupling::kMaxMm);
    e->setDecimals(2);
    e->setSingleStep(1.0);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// Shows a value the program set; the edit's change signal reaches the core, which knows it is its own.
void showValue(QDoubleSpinBox* e, double v)
{
    if (e)
        e->setValue(v);
}

}  // namespace

SizePage::SizePage(FormDocument& doc, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , doc_(doc)
    , dialogs_(dialogs)
    , editor_(doc)
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SizeTabs"));
    tabs_->addTab(buildEasyPage(), tr8(kEasyTab));
    tabs_->addTab(buildProfiPage(), tr8(kProfiTab));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);

    size_.showWidth = [this](double v) { showValue(FBreitEd, v); };
    size_.showHeight = [this](double v) { showValue(FHochEd, v); };
    editor_.showMirror = [this](double x, double y) {
        showValue(AbstXED, x);
        showValue(AbstYED, y);
    };

    showSizes();
    FBreitEdChange();
    editor_.loadMirror();
}

QWidget* SizePage::buildEasyPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("EasyPage"));

    auto* explanation = new QLabel(tr8(kEasyExplanation[0]) + '\n' + tr8(kEasyExplanation[1]) + '\n' +
                                   tr8(kEasyExplanation[2]));
    explanation->setWordWrap(true);

    FBreitEd = mmEdit("FBreitEd");
    FHochEd = mmEdit("FHochEd");
    AutoSverhCheck = new QCheckBox(tr8(kKeepAspect));
    AutoSverhCheck->setObjectName(QStringLiteral("AutoSverhCheck"));
    EasyOvertakeBtn = new QPushButton(tr8(kOvertake));
    EasyOvertakeBtn->setObjectName(QStringLiteral("EasyOvertakeBtn"));

    auto* sizes = new QGridLayout;
    sizes->addWidget(new QLabel(tr8(kWidthLabel)), 0, 0);
    sizes->addWidget(FBreitEd, 0, 1);
    sizes->addWidget(new QLabel(tr8(kMmUnit)), 0, 2);
    sizes->addWidget(new QLabel(tr8(kHeightLabel)), 1, 0);
    sizes->addWidget(FHochEd, 1, 1);
    sizes->addWidget(new QLabel(tr8(kMmUnit)), 1, 2);
    sizes->addWidget(AutoSverhCheck, 2, 0, 1, 3);
    sizes->setColumnStretch(3, 1);

    auto* button = new QHBoxLayout;
    button->addWidget(EasyOvertakeBtn);
    button->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(headline(kEasyHeadline));
    layout->addWidget(explanation);
    layout->addSpacing(8);
    layout->addLayout(sizes);
    layout->addSpacing(8);
    layout->addLayout(button);
    layout->addStretch(1);

    connect(FBreitEd, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { size_.widthEdited(v, imageWidth(), imageHeight()); });
    connect(FHochEd, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { size_.heightEdited(v, imageWidth(), imageHeight()); });
    connect(AutoSverhCheck, &QCheckBox::clicked, this,
            [this](bool checked) { size_.AutoSverhCheckClick(checked, imageWidth(), imageHeight()); });
    connect(EasyOvertakeBtn, &QPushButton::clicked, this, [this] {
        size_.applyFormSize(doc_);
        // Keep the mirror edits on the new millimetres: a stale mirror would write its old other
        // value back into the point at the next edit.
        editor_.loadMirror();
        PaintBox2->update();
        emit formSizeTaken();
    });
    return page;
}

QWidget* SizePage::buildProfiPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ProfiPage"));

    auto* mode = new QGroupBox(tr8(kModeGroup));
    Op2Check = new QRadioButton(tr8(kSelectPoint1));
    Op2Check->setObjectName(QStringLiteral("Op2Check"));
    Op2Check->setChecked(true);
    Op3Check = new QRadioButton(tr8(kSelectPoint2));
    Op3Check->setObjectName(QStringLiteral("Op3Check"));
    auto* modeLayout = new QVBoxLayout(mode);
    modeLayout->addWidget(Op2Check);
    modeLayout->addWidget(Op3Check);

    AbstXED = mmEdit("AbstXED");
    AbstYED = mmEdit("AbstYED");
    ZoomEd2 = new QDoubleSpinBox;
    ZoomEd2->setObjectName(QStringLiteral("ZoomEd2"));
    ZoomEd2->setRange(0.1, 10.0);
    ZoomEd2->setSingleStep(0.1);
    ZoomEd2->setDecimals(2);
    ZoomEd2->setValue(1.0);
    ZoomEd2->setToolTip(tr8(kZoomHint));

    Memo1 = new QPlainTextEdit(tr8(kMemoText));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setToolTip(tr8(kMemoHint));
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::ToolTipBase));
    memoPalette.setColor(QPalette::Text, memoPalette.color(QPalette::ToolTipText));
    Memo1->setPalette(memoPalette);

    auto* controls = new QVBoxLayout;
    controls->addWidget(mode);
    controls->addWidget(new QLabel(tr8(kLeftDistance)));
    controls->addWidget(AbstXED);
    controls->addWidget(new QLabel(tr8(kTopDistance)));
    controls->addWidget(AbstYED);
    auto* zoomRow = new QHBoxLayout;
    auto* zoomLabel = new QLabel(tr8(kZoomLabel));
    zoomLabel->setToolTip(tr8(kZoomHint));
    zoomRow->addWidget(zoomLabel);
    zoomRow->addWidget(ZoomEd2, 1);
    controls->addLayout(zoomRow);
    controls->addWidget(Memo1, 1);
    auto* left = new QWidget;
    left->setLayout(controls);
    left->setFixedWidth(260);

    EditScrollBox = new QScrollArea;
    EditScrollBox->setObjectName(QStringLiteral("EditScrollBox"));
    EditScrollBox->setWidgetResizable(false);
    EditScrollBox->setBackgroundRole(QPalette::Dark);
    PaintBox2 = new PointViewBox(doc_, editor_, dialogs_);
    PaintBox2->resize(30, 30);
    EditScrollBox->setWidget(PaintBox2);
    EditScrollBox->viewport()->installEventFilter(this);

    auto* body = new QHBoxLayout;
    body->addWidget(left);
    body->addWidget(EditScrollBox, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(headline(kProfiHeadline));
    layout->addLayout(body, 1);

    connect(Op2Check, &QRadioButton::clicked, this, [this] {
        editor_.Op2CheckClick();
        PaintBox2->update();
    });
    connect(Op3Check, &QRadioButton::clicked, this, [this] {
        editor_.Op3CheckClick();
        PaintBox2->update();
    });
    connect(AbstXED, &QDoubleSpinBox::valueChanged, this, [this](double v) { editor_.abstXEdited(v); });
    connect(AbstYED, &QDoubleSpinBox::valueChanged, this, [this](double v) { editor_.abstYEdited(v); });
    connect(ZoomEd2, &QDoubleSpinBox::valueChanged, this, [this] { zoomChanged(); });
    return page;
}

bool SizePage::eventFilter(QObject* watched, QEvent* event)
{
    if (EditScrollBox && watched == EditScrollBox->viewport() && event->type() == QEvent::Resize)
        viewportResized();
    return QWidget::eventFilter(watched, event);
}

void SizePage::resizePointView()
{
    const QSize client = EditScrollBox->viewport()->size();
    const ViewSize s = zoomedViewSize(ZoomEd2->value(), client.width(), client.height());
    PaintBox2->resize(s.width, s.height);
}

void SizePage::zoomChanged()
{
    resizePointView();
    PaintBox2->update();
}

void SizePage::viewportResized() { resizePointView(); }

void SizePage::refresh()
{
    editor_.loadMirror();
    size_.showFormSize(doc_);
    PaintBox2->imageChanged();
}

void SizePage::FBreitEdChange() { size_.showFormSize(doc_); }

bool SizePage::IsFormSizeOk(bool show) { return ::IsFormSizeOk(doc_, show, dialogs_); }

void SizePage::showSizes()
{
    const QSignalBlocker blockWidth(FBreitEd);
    const QSignalBlocker blockHeight(FHochEd);
    FBreitEd->setValue(size_.width());
    FHochEd->setValue(size_.height());
    AutoSverhCheck->setChecked(size_.keepAspect());
}

void SizePage::setFBreitEdValue(double mm)
{
    size_.restore(mm, size_.height(), size_.keepAspect());
    showSizes();
}

void SizePage::setFHochEdValue(double mm)
{
    size_.restore(size_.width(), mm, size_.keepAspect());
    showSizes();
}

void SizePage::setAutoSverhCheckChecked(bool checked)
{
    size_.restore(size_.width(), size_.height(), checked);
    showSizes();
}

int32_t SizePage::imageWidth() const { return DibBreit(doc_.di); }
int32_t SizePage::imageHeight() const { return DibHoch(doc_.di); }
