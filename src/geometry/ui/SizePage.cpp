/*
 * Builds the two tabs for the form's size and its reference points and connects their edits to
 * size_ and editor_, which do the computing. User changes travel from an edit's signal into one of
 * these two; values set by the program come back through the callbacks showWidth, showHeight and
 * showMirror. Both work on the same document, so taking over a form size must be followed by
 * reloading the mirror. The point view's size follows the zoom and the scroll area's viewport, not
 * the image.
 */
#include "geometry/ui/SizePage.h"

#include "document/FormDocument.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/GeometryTexts.h"
#include "geometry/ZoomableView.h"
#include "geometry/ui/PointViewBox.h"
#include "history/HistoryTexts.h"
#include "platform/ProgramLanguage.h"
#include "platform/QtText.h"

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

QString utf8(const char* s) { return QString::fromUtf8(s); }

// The bold headline on the coloured strip at the top of a page.
QLabel* headline(UiText text)
{
    auto* label = new QLabel(qs(text));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    // Without this the label would not paint its Window colour, and the strip would be missing.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xCA, 0xA6));
    // Fixed to black because the strip's colour is fixed too; a dark theme's light text would be
    // hard to read on it.
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    label->setContentsMargins(6, 4, 6, 4);
    label->setWordWrap(true);
    return label;
}

// The spin box rounds to two decimals and clamps to the range, so what it shows, and reports in
// valueChanged, can differ slightly from the value it was given.
QDoubleSpinBox* mmEdit(const char* name)
{
    auto* e = new QDoubleSpinBox;
    e->setObjectName(QString::fromLatin1(name));
    e->setRange(FormSizeCoupling::kMinMm, FormSizeCoupling::kMaxMm);
    e->setDecimals(2);
    e->setSingleStep(1.0);
    e->setAlignment(Qt::AlignRight);
    e->setLocale(numberLocaleOfProgramLanguage());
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
    tabs_->addTab(buildEasyPage(), qs(kEasyTab));
    tabs_->addTab(buildProfiPage(), qs(kProfiTab));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);

    // Set after both pages are built, because the callbacks use edits created there, and before
    // loadMirror, which calls showMirror to fill the millimetre edits.
    size_.showWidth = [this](double v) { showValue(formWidthEdit, v); };
    size_.showHeight = [this](double v) { showValue(formHeightEdit, v); };
    editor_.showMirror = [this](double x, double y) {
        showValue(leftMmEdit, x);
        showValue(topMmEdit, y);
    };

    showSizes();
    showFormSize();
    editor_.loadMirror();
}

QWidget* SizePage::buildEasyPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("EasyPage"));

    auto* explanation = new QLabel(qs(kEasyExplanation[0]) + '\n' + qs(kEasyExplanation[1]) + '\n' +
                                   qs(kEasyExplanation[2]));
    explanation->setWordWrap(true);

    formWidthEdit = mmEdit("FBreitEd");
    formHeightEdit = mmEdit("FHochEd");
    keepAspectCheck = new QCheckBox(qs(kKeepAspect));
    keepAspectCheck->setObjectName(QStringLiteral("AutoSverhCheck"));
    applySizeButton = new QPushButton(qs(kTakeOver));
    applySizeButton->setObjectName(QStringLiteral("EasyOvertakeBtn"));

    auto* sizes = new QGridLayout;
    sizes->addWidget(new QLabel(qs(kWidthLabel)), 0, 0);
    sizes->addWidget(formWidthEdit, 0, 1);
    sizes->addWidget(new QLabel(utf8(kMmUnit)), 0, 2);
    sizes->addWidget(new QLabel(qs(kHeightLabel)), 1, 0);
    sizes->addWidget(formHeightEdit, 1, 1);
    sizes->addWidget(new QLabel(utf8(kMmUnit)), 1, 2);
    sizes->addWidget(keepAspectCheck, 2, 0, 1, 3);
    // The empty fourth column takes all spare width, which keeps labels, edits and units together
    // at the left.
    sizes->setColumnStretch(3, 1);

    auto* button = new QHBoxLayout;
    button->addWidget(applySizeButton);
    button->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(headline(kEasyHeadline));
    layout->addWidget(explanation);
    layout->addSpacing(8);
    layout->addLayout(sizes);
    layout->addSpacing(8);
    layout->addLayout(button);
    layout->addStretch(1);

    // The image size is read when the signal arrives, so an image replaced later is taken into
    // account without connecting again.
    connect(formWidthEdit, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { size_.widthEdited(v, imageWidth(), imageHeight()); });
    connect(formHeightEdit, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { size_.heightEdited(v, imageWidth(), imageHeight()); });
    // clicked comes from the user; setChecked in showSizes does not emit it, so showing a stored
    // state does not start a new computation.
    connect(keepAspectCheck, &QCheckBox::clicked, this,
            [this](bool checked) { size_.keepAspectClicked(checked, imageWidth(), imageHeight()); });
    connect(applySizeButton, &QPushButton::clicked, this, [this] {
        {
            // The inner block ends the step as soon as the size is applied; the mirror reload, the
            // repaint and the signal below run after it is closed.
            RecordedStep step(history_, doc_, HistoryTexts::kFormSize, FormPage::FormSize);
            size_.applyFormSize(doc_);
        }
        // Keep the mirror edits on the new millimetres: a stale mirror would write its old other
        // value back into the point at the next edit.
        editor_.loadMirror();
        pointView->update();
        // Emitted last, so receivers find the document and the mirror already on the new
        // millimetres.
        emit formSizeTaken();
    });
    return page;
}

QWidget* SizePage::buildProfiPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ProfiPage"));

    auto* mode = new QGroupBox(qs(kModeGroup));
    firstPointButton = new QRadioButton(qs(kSelectPoint1));
    firstPointButton->setObjectName(QStringLiteral("Op2Check"));
    // Matches SelectedPoint::First, with which the editor starts. The two must agree, since
    // nothing here reads the editor's selection back into the buttons.
    firstPointButton->setChecked(true);
    secondPointButton = new QRadioButton(qs(kSelectPoint2));
    secondPointButton->setObjectName(QStringLiteral("Op3Check"));
    auto* modeLayout = new QVBoxLayout(mode);
    modeLayout->addWidget(firstPointButton);
    modeLayout->addWidget(secondPointButton);

    leftMmEdit = mmEdit("AbstXED");
    topMmEdit = mmEdit("AbstYED");
    zoomEdit = new QDoubleSpinBox;
    zoomEdit->setObjectName(QStringLiteral("ZoomEd2"));
    zoomEdit->setRange(ZoomableView::kMinZoom, ZoomableView::kMaxZoom);
    zoomEdit->setSingleStep(0.1);
    zoomEdit->setDecimals(2);
    // Set before valueChanged is connected at the end of this method: zoomChanged uses scrollArea
    // and pointView, which are created further down.
    zoomEdit->setValue(1.0);
    zoomEdit->setToolTip(qs(kZoomHint));

    explanationText = new QPlainTextEdit(qs(kExplanationText));
    explanationText->setObjectName(QStringLiteral("Memo1"));
    explanationText->setReadOnly(true);
    explanationText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    explanationText->setToolTip(qs(kExplanationHint));
    QPalette memoPalette = explanationText->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::ToolTipBase));
    memoPalette.setColor(QPalette::Text, memoPalette.color(QPalette::ToolTipText));
    explanationText->setPalette(memoPalette);

    auto* controls = new QVBoxLayout;
    controls->addWidget(mode);
    controls->addWidget(new QLabel(qs(kLeftDistance)));
    controls->addWidget(leftMmEdit);
    controls->addWidget(new QLabel(qs(kTopDistance)));
    controls->addWidget(topMmEdit);
    auto* zoomRow = new QHBoxLayout;
    auto* zoomLabel = new QLabel(qs(kZoomLabel));
    zoomLabel->setToolTip(qs(kZoomHint));
    zoomRow->addWidget(zoomLabel);
    zoomRow->addWidget(zoomEdit, 1);
    controls->addLayout(zoomRow);
    controls->addWidget(explanationText, 1);
    auto* left = new QWidget;
    left->setLayout(controls);
    left->setFixedWidth(260);

    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("EditScrollBox"));
    // The view gets its size from resizePointView. If the scroll area resized it to the viewport,
    // the zoom would have no effect.
    scrollArea->setWidgetResizable(false);
    scrollArea->setBackgroundRole(QPalette::Dark);
    pointView = new PointViewBox(doc_, editor_, dialogs_);
    // A starting size that holds until the first resize of the viewport sets the real one.
    pointView->resize(30, 30);
    scrollArea->setWidget(pointView);
    // The viewport is watched rather than this page because it also changes size when scroll bars
    // appear or vanish.
    scrollArea->viewport()->installEventFilter(this);

    auto* body = new QHBoxLayout;
    body->addWidget(left);
    body->addWidget(scrollArea, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(headline(kProfiHeadline));
    layout->addLayout(body, 1);

    // Selecting changes no point, but the marker has to move to the other one, hence the repaint.
    connect(firstPointButton, &QRadioButton::clicked, this, [this] {
        editor_.selectFirstPoint();
        pointView->update();
    });
    connect(secondPointButton, &QRadioButton::clicked, this, [this] {
        editor_.selectSecondPoint();
        pointView->update();
    });
    // Fires for program changes as well; the editor drops those while fillingEdits is set.
    connect(leftMmEdit, &QDoubleSpinBox::valueChanged, this, [this](double v) { editor_.leftMmEdited(v); });
    connect(topMmEdit, &QDoubleSpinBox::valueChanged, this, [this](double v) { editor_.topMmEdited(v); });
    connect(zoomEdit, &QDoubleSpinBox::valueChanged, this, [this] { zoomChanged(); });
    return page;
}

bool SizePage::eventFilter(QObject* watched, QEvent* event)
{
    // The event is noted and then passed on to the base class, not consumed, so the viewport still
    // handles its own resize.
    if (scrollArea && watched == scrollArea->viewport() && event->type() == QEvent::Resize)
        viewportResized();
    return QWidget::eventFilter(watched, event);
}

void SizePage::resizePointView()
{
    const QSize client = scrollArea->viewport()->size();
    // At zoom 1.5, a viewport of 401 × 300 gives 602 × 450, as 601.5 goes to the even neighbour.
    const ViewSize s = zoomedViewSize(zoomEdit->value(), client.width(), client.height());
    pointView->resize(s.width, s.height);
}

void SizePage::zoomChanged()
{
    resizePointView();
    pointView->update();
}

void SizePage::viewportResized() { resizePointView(); }

void SizePage::refresh()
{
    // For a document whose content changed from outside. The mirror comes first, so the next
    // millimetre edit cannot write an earlier value back. The view needs a repaint but no resize,
    // since its size does not depend on the image.
    editor_.loadMirror();
    size_.showFormSize(doc_);
    pointView->imageChanged();
}

void SizePage::setHistory(FormHistory* history)
{
    // Both places need it: this page records taking over a size, and the editor records placed
    // points and millimetre edits.
    history_ = history;
    editor_.history = history;
}

void SizePage::showFormSize() { size_.showFormSize(doc_); }

// The leading :: reaches the free function; inside the class the plain name would find this
// method.
bool SizePage::checkReferenceGeometry(bool show) { return ::checkReferenceGeometry(doc_, show, dialogs_); }

void SizePage::showSizes()
{
    // Without the blockers, the first setValue would run widthEdited while the height edit still
    // shows its old value. They end with the method. The edits may show rounded values, 209.996 as
    // 210.00, but size_ keeps its own.
    const QSignalBlocker blockWidth(formWidthEdit);
    const QSignalBlocker blockHeight(formHeightEdit);
    formWidthEdit->setValue(size_.width());
    formHeightEdit->setValue(size_.height());
    keepAspectCheck->setChecked(size_.keepAspect());
}

void SizePage::setFormWidthMm(double mm)
{
    // Replaces the width and passes the current height and aspect setting along unchanged.
    // Together with the blocked signals in showSizes, this sets a value without treating it as a
    // user's edit; the two setters below work the same way.
    size_.restore(mm, size_.height(), size_.keepAspect());
    showSizes();
}

void SizePage::setFormHeightMm(double mm)
{
    size_.restore(size_.width(), mm, size_.keepAspect());
    showSizes();
}

void SizePage::setKeepAspect(bool checked)
{
    size_.restore(size_.width(), size_.height(), checked);
    showSizes();
}

int32_t SizePage::imageWidth() const { return bitmapWidth(doc_.image); }
int32_t SizePage::imageHeight() const { return bitmapHeight(doc_.image); }
