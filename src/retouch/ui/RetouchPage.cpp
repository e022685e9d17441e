/*
 * Shows the document's picture in a scrollable view and runs the retouch commands on it. The
 * core's RetouchView calls back through RetouchViewHost for painting, cursor and size. Commands
 * without a dialog go through runCommand, which wraps them in one history step. Rotation, resizing
 * and brightness get the page as their RetouchDialogs: the ask functions show the dialog and open
 * the step before the picture changes, and the command method closes it with endStep. Listeners
 * learn of the result through imageChanged.
 */
#include "retouch/ui/RetouchPage.h"

#include "document/FormDocument.h"
#include "history/HistoryTexts.h"
#include "platform/QtText.h"
#include "retouch/RetouchCommands.h"
#include "retouch/RetouchTexts.h"
#include "retouch/ui/RetouchDialogsUi.h"
#include "retouch/ui/RetouchViewBox.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"
#include "ui/BusyCursor.h"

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

// The message boxes of a command that runs with the busy cursor, shown with the ordinary cursor.
class BoxesWithoutBusyCursor : public Dialogs {
public:
    explicit BoxesWithoutBusyCursor(Dialogs& dialogs) : dialogs_(dialogs) {}
    MsgResult messageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                         MsgButtons buttons) override
    {
        // Qt keeps override cursors on a stack. One entry is taken off for the box and one put
        // back after it, so the stack is as deep afterwards as before. Use this class only while a
        // busy cursor is set.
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
    zoomEdit = new QDoubleSpinBox;
    zoomEdit->setObjectName(QStringLiteral("RetZoomED"));
    zoomEdit->setRange(ZoomableView::kMinZoom, ZoomableView::kMaxZoom);
    zoomEdit->setSingleStep(0.1);
    zoomEdit->setDecimals(1);
    zoomEdit->setValue(1.0);
    zoomEdit->setToolTip(qs(RetouchTexts::kZoomHint));
    auto* zoomLabel = new QLabel(qs(RetouchTexts::kZoomLabel));
    zoomLabel->setBuddy(zoomEdit);
    zoomLabel->setToolTip(qs(RetouchTexts::kZoomHint));

    auto menuButton = [](UiText text, UiText hint, const char* name) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setText(qs(text));
        b->setToolTip(qs(hint));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        b->setMinimumWidth(70);
        return b;
    };
    fileButton = menuButton(RetouchTexts::kFileButton, RetouchTexts::kFileButtonHint, "DateiButton");
    retouchButton = menuButton(RetouchTexts::kRetouchButton, RetouchTexts::kRetouchButtonHint, "RetuscheButton");

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(fileButton);
    bar->addWidget(retouchButton);
    bar->addSpacing(12);
    bar->addWidget(zoomLabel);
    bar->addWidget(zoomEdit);
    bar->addStretch(1);

    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("RetuschScrollBox"));
    // The size of viewBox is set by resizeView at the view's request; a resizable widget would be
    // stretched to the viewport instead.
    scrollArea->setWidgetResizable(false);
    scrollArea->setBackgroundRole(QPalette::Dark);
    viewBox = new RetouchViewBox(view_);
    viewBox->resize(30, 30);
    scrollArea->setWidget(viewBox);
    // The viewport is the space left for the picture, and it also changes size when a scroll bar
    // comes or goes; watching the page's own size would miss that.
    scrollArea->viewport()->installEventFilter(this);

    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(bar);
    column->addWidget(scrollArea, 1);

    // The pop-up menus.
    auto item = [this](QMenu* menu, UiText text, UiText hint, const char* name, const QKeySequence& key,
                       void (RetouchPage::*command)()) {
        QAction* a = menu->addAction(qs(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(qs(hint));
        a->setStatusTip(qs(hint));
        if (!key.isEmpty()) {
            // The shortcut works while the focus is in the page or a widget inside it. For that
            // the action must belong to the page as well; held by the pop-up menu alone, it would
            // not fire while the menu is closed.
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        if (command)
            connect(a, &QAction::triggered, this, command);
        return a;
    };
    fileMenu = new QMenu(this);
    fileMenu->setObjectName(QStringLiteral("DateiPopup"));
    fileMenu->setToolTipsVisible(true);
    SaveAsItem =
        item(fileMenu, RetouchTexts::kSaveAs, RetouchTexts::kSaveAsHint, "SaveAsItem", QKeySequence(), nullptr);
    connect(SaveAsItem, &QAction::triggered, this, &RetouchPage::saveRequested);

    retouchMenu = new QMenu(this);
    retouchMenu->setObjectName(QStringLiteral("RetuschePopup"));
    retouchMenu->setToolTipsVisible(true);
    brightnessContrastItem = item(retouchMenu, RetouchTexts::kBrightnessContrast, RetouchTexts::kBrightnessContrastHint,
                     "HellpItem", QKeySequence(Qt::CTRL | Qt::Key_K), &RetouchPage::adjustBrightnessContrast);
    retouchMenu->addSeparator();
    RotateItem = item(retouchMenu, RetouchTexts::kRotate, RetouchTexts::kRotateHint, "RotateItem",
                      QKeySequence(Qt::CTRL | Qt::Key_R), &RetouchPage::rotatePicture);
    retouchMenu->addSeparator();
    FlipHItem = item(retouchMenu, RetouchTexts::kFlipH, RetouchTexts::kFlipHHint, "FlipHItem", QKeySequence(),
                     &RetouchPage::flipPictureHorizontally);
    FlipVItem = item(retouchMenu, RetouchTexts::kFlipV, RetouchTexts::kFlipVHint, "FlipVItem", QKeySequence(),
                     &RetouchPage::flipPictureVertically);
    retouchMenu->addSeparator();
    cropItem = item(retouchMenu, RetouchTexts::kCrop, RetouchTexts::kCropHint, "SchnittItem",
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), &RetouchPage::cropToSelection);
    retouchMenu->addSeparator();
    straightenItem = item(retouchMenu, RetouchTexts::kStraighten, RetouchTexts::kStraightenHint, "StraightenItem",
                          QKeySequence(), &RetouchPage::straightenScan);
    cropToPaperItem = item(retouchMenu, RetouchTexts::kCropToPaper, RetouchTexts::kCropToPaperHint, "CropToPaperItem",
                           QKeySequence(), &RetouchPage::cropToPaper);

    // fileButton and retouchButton: the menu below the button.
    connect(fileButton, &QToolButton::clicked, this,
            [this] { fileMenu->exec(fileButton->mapToGlobal(QPoint(0, fileButton->height()))); });
    connect(retouchButton, &QToolButton::clicked, this,
            [this] { retouchMenu->exec(retouchButton->mapToGlobal(QPoint(0, retouchButton->height()))); });
    connect(zoomEdit, &QDoubleSpinBox::valueChanged, this, [this](double zoom) { view_.setZoom(zoom); });

    // Comes last because the view may call its host from now on, and repaintView, setViewCursor
    // and resizeView use viewBox without a check.
    view_.setHost(this);
}

// Members are destroyed after this body, so view_ still exists here; without a host it can no
// longer call into a page being taken apart.
RetouchPage::~RetouchPage() { view_.setHost(nullptr); }

void RetouchPage::refresh() { view_.refresh(); }

bool RetouchPage::eventFilter(QObject* watched, QEvent* event)
{
    // The widget already has its new size when the resize event arrives. The event is only
    // observed here and goes on to the base class.
    if (watched == scrollArea->viewport() && event->type() == QEvent::Resize) {
        const QSize client = scrollArea->viewport()->size();
        view_.setViewportSize(client.width(), client.height());
    }
    return PageFrame::eventFilter(watched, event);
}

// --- what the view asks for ---

void RetouchPage::repaintView() { viewBox->update(); }

void RetouchPage::setViewCursor(RetouchCursor cursor)
{
    switch (cursor) {
    case RetouchCursor::Default:
        viewBox->unsetCursor();
        break;
    case RetouchCursor::SizeWE:
        viewBox->setCursor(Qt::SizeHorCursor);
        break;
    case RetouchCursor::SizeNS:
        viewBox->setCursor(Qt::SizeVerCursor);
        break;
    case RetouchCursor::SizeNWSE:
        viewBox->setCursor(Qt::SizeFDiagCursor);
        break;
    case RetouchCursor::SizeNESW:
        viewBox->setCursor(Qt::SizeBDiagCursor);
        break;
    }
}

void RetouchPage::resizeView(int32_t width, int32_t height)
{
    // Keeps the box at least one pixel wide and high: a request for 0 by 0 becomes 1 by 1.
    viewBox->resize(std::max(width, 1), std::max(height, 1));
}

// --- the commands ---

void RetouchPage::runCommand(bool (*command)(FormDocument&, Dialogs&, ProgressSink*), bool sizeChanges,
                             UiText label, PictureEdit edit)
{
    // The order of the locals matters. The busy cursor comes first, because BoxesWithoutBusyCursor
    // takes it off for a message box. They end in reverse, so the step is over before the cursor
    // returns. The block closes ahead of the signal, so slots of imageChanged meet a finished
    // step. A command that returns false sends no signal.
    bool done = false;
    {
        BusyCursor busy;
        BoxesWithoutBusyCursor dialogs(dialogs_);
        RecordedStep step(history_, doc_, label, FormPage::Retouch, edit);
        done = command(doc_, dialogs, progress_);
    }
    if (done)
        emit imageChanged(sizeChanges);
}

// Opens the history step of a command with a dialog; it must run before the picture is touched.
// Without a history, or with a step already open, it does nothing, so repeated calls from the
// brightness previews leave the first step standing.
void RetouchPage::beginStep(UiText label, PictureEdit edit)
{
    if (!history_ || stepBegun_)
        return;
    BusyCursor busy;
    history_->begin(doc_, label, FormPage::Retouch, edit);
    stepBegun_ = true;
}

// Commits the open step or drops it. Nothing happens when the dialog was cancelled before
// beginStep or when there is no history. history_ is not tested again, so setHistory must not be
// called between beginStep and endStep.
void RetouchPage::endStep(bool done)
{
    if (!stepBegun_)
        return;
    stepBegun_ = false;
    if (done)
        history_->commit(doc_);
    else
        history_->abandon();
}

// The leading `::` picks the core's free function; without it the name would mean this method.
void RetouchPage::cropToSelection() { runCommand(::cropToSelection, true, HistoryTexts::kCrop, PictureEdit::Other); }

void RetouchPage::straightenScan()
{
    runCommand(::straightenScan, true, HistoryTexts::kStraighten, PictureEdit::Other);
}

void RetouchPage::cropToPaper() { runCommand(::cropToPaper, true, HistoryTexts::kCropToPaper, PictureEdit::Other); }

void RetouchPage::flipPictureHorizontally()
{
    runCommand(::flipPictureHorizontally, false, HistoryTexts::kFlipHorizontally, PictureEdit::FlipHorizontally);
}

void RetouchPage::flipPictureVertically()
{
    runCommand(::flipPictureVertically, false, HistoryTexts::kFlipVertically, PictureEdit::FlipVertically);
}

// The page passes itself as the RetouchDialogs, so askRotation is where the step closed here gets
// opened. The signal carries false for every angle, as its flag stands for a crop or a resize.
void RetouchPage::rotatePicture()
{
    const bool done = ::rotatePicture(doc_, dialogs_, *this, rotateSettings, progress_);
    endStep(done);
    if (done)
        emit imageChanged(false);
}

void RetouchPage::resizePicture()
{
    const bool done = ::resizePicture(doc_, dialogs_, *this, interpolate, progress_);
    endStep(done);
    if (done)
        emit imageChanged(true);
}

void RetouchPage::adjustBrightnessContrast()
{
    const bool done = ::adjustBrightnessContrast(doc_, dialogs_, *this, progress_, [this] { emit imageChanged(false); });
    // Cancelled, the picture is the one before, byte for byte: no step.
    endStep(done);
    // Sent after Cancel as well, unlike in the other commands: previews may have been shown, and
    // listeners must now show the old picture again.
    emit imageChanged(false);
}

// --- the dialogs ---

RotateDialog* RetouchPage::rotateDialog()
{
    // Made on first use and then kept as a child of the page, so Qt deletes it with the page.
    if (!rotateDialog_)
        rotateDialog_ = new RotateDialog(this);
    return rotateDialog_;
}

ResizeDialog* RetouchPage::resizeDialog()
{
    if (!resizeDialog_)
        resizeDialog_ = new ResizeDialog(this);
    return resizeDialog_;
}

BrightnessContrastDialog* RetouchPage::brightnessContrastDialog()
{
    if (!brightnessContrastDialog_)
        brightnessContrastDialog_ = new BrightnessContrastDialog(this);
    return brightnessContrastDialog_;
}

// The tick in the resize dialog is the only place this setting is kept, so even reading it may
// have to create the dialog, hence the const_cast. Until something changes it the answer is true,
// the tick set by the dialog's constructor.
bool RetouchPage::keepAspect() const { return const_cast<RetouchPage*>(this)->resizeDialog()->keepAspectCheck->isChecked(); }
void RetouchPage::setKeepAspect(bool on) { resizeDialog()->keepAspectCheck->setChecked(on); }

bool RetouchPage::askRotation(RotateChoice& choice)
{
    if (!rotateDialog()->edit(choice))
        return false;
    // Quarter and half turns are undone by turning back; a free turn keeps the picture before.
    switch (choice.angle) {
    case RotateAngle::Deg90:
        if (choice.right)
            beginStep(HistoryTexts::kTurnRight, PictureEdit::TurnRight);
        else
            beginStep(HistoryTexts::kTurnLeft, PictureEdit::TurnLeft);
        break;
    // Three quarters one way equal one quarter the other way: 270 degrees right is recorded as 360
    // - 270 = 90 degrees left.
    case RotateAngle::Deg270:
        if (choice.right)
            beginStep(HistoryTexts::kTurnLeft, PictureEdit::TurnLeft);
        else
            beginStep(HistoryTexts::kTurnRight, PictureEdit::TurnRight);
        break;
    // Left or right makes no difference to a half turn, so the direction is not looked at.
    case RotateAngle::Deg180:
        beginStep(HistoryTexts::kTurnHalf, PictureEdit::TurnHalf);
        break;
    case RotateAngle::Free:
        beginStep(HistoryTexts::kFreeTurn, PictureEdit::Other);
        break;
    }
    return true;
}

bool RetouchPage::askNewSize(ResizeChoice& choice, int32_t oldWidth, int32_t oldHeight, bool interpolationEnabled)
{
    if (!resizeDialog()->edit(choice, oldWidth, oldHeight, interpolationEnabled))
        return false;
    beginStep(HistoryTexts::kResize, PictureEdit::Other);
    return true;
}

bool RetouchPage::askBrightnessContrast(const std::function<void(int32_t brightness, int32_t contrast)>& preview)
{
    // Every preview until OK is one step: it begins with the first.
    return brightnessContrastDialog()->run([&](int32_t h, int32_t k) {
        // Called for each preview, but only the first call opens a step, while the picture is
        // still the one before. Two previews and then OK make three calls and one step; Cancel
        // without a preview makes none.
        beginStep(HistoryTexts::kBrightnessContrast, PictureEdit::Other);
        BusyCursor busy;
        preview(h, k);
    });
}
