#include "retouch/ui/RetouchPage.h"

#include "document/FormDocument.h"
#include "platform/QtText.h"
#include "retouch/RetouchCommands.h"
#include "retouch/RetouchTexts.h"
#include "retouch/ui/RetouchDialogsUi.h"
#include "retouch/ui/RetouchViewBox.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Long work on the document image shows the busy cursor.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The message boxes of a command that runs with the busy cursor, shown with the ordinary cursor.
class BoxesWithoutBusyCursor : public Dialogs {
public:
    explicit BoxesWithoutBusyCursor(Dialogs& dialogs) : dialogs_(dialogs) {}
    MsgResult messageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                         MsgButtons buttons) override
    {
        QApplication::restoreOverrideCursor();
        const MsgResult answer = dialogs_.messageBox(text, caption, icon, buttons);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return answer;
    }

private:
    Dialogs& dialogs_;
};

} // namespace

RetouchPage::RetouchPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlineRetouch), kPageRetouch, true, parent), doc_(doc), dialogs_(dialogs),
      view_(doc, dialogs)
{
    RetZoomED = new QDoubleSpinBox;
    RetZoomED->setObjectName(QStringLiteral("RetZoomED"));
    RetZoomED->setRange(RetouchView::kMinZoom, RetouchView::kMaxZoom);
    RetZoomED->setSingleStep(0.1);
    RetZoomED->setDecimals(1);
    RetZoomED->setValue(1.0);
    RetZoomED->setToolTip(qs(RetouchTexts::kZoomHint));
    auto* zoomLabel = new QLabel(qs(RetouchTexts::kZoomLabel));
    zoomLabel->setBuddy(RetZoomED);
    zoomLabel->setToolTip(qs(RetouchTexts::kZoomHint));

    auto menuButton = [](const char* text, const char* hint, const char* name) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setText(qs(text));
        b->setToolTip(qs(hint));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        b->setMinimumWidth(70);
        return b;
    };
    DateiButton = menuButton(RetouchTexts::kDateiButton, RetouchTexts::kDateiButtonHint, "DateiButton");
    RetuscheButton = menuButton(RetouchTexts::kRetuscheButton, RetouchTexts::kRetuscheButtonHint, "RetuscheButton");

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(DateiButton);
    bar->addWidget(RetuscheButton);
    bar->addSpacing(12);
    bar->addWidget(zoomLabel);
    bar->addWidget(RetZoomED);
    bar->addStretch(1);

    RetuschScrollBox = new QScrollArea;
    RetuschScrollBox->setObjectName(QStringLiteral("RetuschScrollBox"));
    RetuschScrollBox->setWidgetResizable(false);
    RetuschScrollBox->setBackgroundRole(QPalette::Dark);
    RetuschPaint = new RetouchViewBox(view_);
    RetuschPaint->resize(30, 30);
    RetuschScrollBox->setWidget(RetuschPaint);
    RetuschScrollBox->viewport()->installEventFilter(this);

    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(bar);
    column->addWidget(RetuschScrollBox, 1);

    // The pop-up menus.
    auto item = [this](QMenu* menu, const char* text, const char* hint, const char* name, const QKeySequence& key,
                       void (RetouchPage::*command)()) {
        QAction* a = menu->addAction(qs(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(qs(hint));
        a->setStatusTip(qs(hint));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        if (command)
            connect(a, &QAction::triggered, this, command);
        return a;
    };
    DateiPopup = new QMenu(this);
    DateiPopup->setObjectName(QStringLiteral("DateiPopup"));
    DateiPopup->setToolTipsVisible(true);
    SaveAsItem =
        item(DateiPopup, RetouchTexts::kSaveAs, RetouchTexts::kSaveAsHint, "SaveAsItem", QKeySequence(), nullptr);
    connect(SaveAsItem, &QAction::triggered, this, &RetouchPage::saveRequested);

    RetuschePopup = new QMenu(this);
    RetuschePopup->setObjectName(QStringLiteral("RetuschePopup"));
    RetuschePopup->setToolTipsVisible(true);
    HellpItem = item(RetuschePopup, RetouchTexts::kBrightnessContrast, RetouchTexts::kBrightnessContrastHint,
                     "HellpItem", QKeySequence(Qt::CTRL | Qt::Key_K), &RetouchPage::adjustBrightnessContrast);
    RetuschePopup->addSeparator();
    RotateItem = item(RetuschePopup, RetouchTexts::kRotate, RetouchTexts::kRotateHint, "RotateItem",
                      QKeySequence(Qt::CTRL | Qt::Key_R), &RetouchPage::rotatePicture);
    RetuschePopup->addSeparator();
    FlipHItem = item(RetuschePopup, RetouchTexts::kFlipH, RetouchTexts::kFlipHHint, "FlipHItem", QKeySequence(),
                     &RetouchPage::flipPictureHorizontally);
    FlipVItem = item(RetuschePopup, RetouchTexts::kFlipV, RetouchTexts::kFlipVHint, "FlipVItem", QKeySequence(),
                     &RetouchPage::flipPictureVertically);
    RetuschePopup->addSeparator();
    SchnittItem = item(RetuschePopup, RetouchTexts::kCrop, RetouchTexts::kCropHint, "SchnittItem",
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), &RetouchPage::cropToSelection);

    // DateiButtonClick and RetuscheButtonClick: the menu below the button.
    connect(DateiButton, &QToolButton::clicked, this,
            [this] { DateiPopup->exec(DateiButton->mapToGlobal(QPoint(0, DateiButton->height()))); });
    connect(RetuscheButton, &QToolButton::clicked, this,
            [this] { RetuschePopup->exec(RetuscheButton->mapToGlobal(QPoint(0, RetuscheButton->height()))); });
    connect(RetZoomED, &QDoubleSpinBox::valueChanged, this, [this](double zoom) { view_.RetZoomEDChange(zoom); });

    view_.setHost(this);
}

RetouchPage::~RetouchPage() { view_.setHost(nullptr); }

void RetouchPage::refresh() { view_.refresh(); }

bool RetouchPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RetuschScrollBox->viewport() && event->type() == QEvent::Resize) {
        const QSize client = RetuschScrollBox->viewport()->size();
        view_.setViewportSize(client.width(), client.height());
    }
    return PageFrame::eventFilter(watched, event);
}

// --- what the view asks for ---

void RetouchPage::repaintView() { RetuschPaint->update(); }

void RetouchPage::setViewCursor(RetouchCursor cursor)
{
    switch (cursor) {
    case RetouchCursor::Default:
        RetuschPaint->unsetCursor();
        break;
    case RetouchCursor::SizeWE:
        RetuschPaint->setCursor(Qt::SizeHorCursor);
        break;
    case RetouchCursor::SizeNS:
        RetuschPaint->setCursor(Qt::SizeVerCursor);
        break;
    case RetouchCursor::SizeNWSE:
        RetuschPaint->setCursor(Qt::SizeFDiagCursor);
        break;
    case RetouchCursor::SizeNESW:
        RetuschPaint->setCursor(Qt::SizeBDiagCursor);
        break;
    }
}

void RetouchPage::resizeView(int32_t width, int32_t height)
{
    RetuschPaint->resize(std::max(width, 1), std::max(height, 1));
}

// --- the commands ---

void RetouchPage::runCommand(bool (*command)(FormDocument&, Dialogs&, ProgressSink*), bool sizeChanges)
{
    bool done = false;
    {
        BusyCursor busy;
        BoxesWithoutBusyCursor dialogs(dialogs_);
        done = command(doc_, dialogs, progress_);
    }
    if (done) {
        emit imageChanged(sizeChanges);
        emit fieldsFollowedPicture();
    }
}

void RetouchPage::cropToSelection() { runCommand(::cropToSelection, true); }
void RetouchPage::flipPictureHorizontally() { runCommand(::flipPictureHorizontally, false); }
void RetouchPage::flipPictureVertically() { runCommand(::flipPictureVertically, false); }

void RetouchPage::rotatePicture()
{
    if (::rotatePicture(doc_, dialogs_, *this, rotateSettings, progress_)) {
        emit imageChanged(false);
        emit fieldsFollowedPicture();
    }
}

void RetouchPage::resizePicture()
{
    if (::resizePicture(doc_, dialogs_, *this, interpol, progress_)) {
        emit imageChanged(true);
        emit fieldsFollowedPicture();
    }
}

void RetouchPage::adjustBrightnessContrast()
{
    ::adjustBrightnessContrast(doc_, dialogs_, *this, progress_, [this] { emit imageChanged(false); });
    emit imageChanged(false);
}

// --- the dialogs ---

TRotateForm* RetouchPage::rotateForm()
{
    if (!rotate_)
        rotate_ = new TRotateForm(this);
    return rotate_;
}

TResizeForm* RetouchPage::resizeForm()
{
    if (!resize_)
        resize_ = new TResizeForm(this);
    return resize_;
}

THKForm* RetouchPage::hkForm()
{
    if (!hk_)
        hk_ = new THKForm(this);
    return hk_;
}

bool RetouchPage::keepAspect() const { return const_cast<RetouchPage*>(this)->resizeForm()->SverhCheck->isChecked(); }
void RetouchPage::setKeepAspect(bool on) { resizeForm()->SverhCheck->setChecked(on); }

bool RetouchPage::RotateF(RotateChoice& choice)
{
    return rotateForm()->edit(choice);
}

bool RetouchPage::ResizeF(ResizeChoice& choice, int32_t oldxx, int32_t oldyy, bool interpolEnabled)
{
    return resizeForm()->edit(choice, oldxx, oldyy, interpolEnabled);
}

bool RetouchPage::HKF(const std::function<void(int32_t hell, int32_t kontrast)>& preview)
{
    return hkForm()->run([&](int32_t h, int32_t k) {
        BusyCursor busy;
        preview(h, k);
    });
}
