/*
 * Joins the pages, the dialogs and the document into the main window. The pages work on the shared
 * document and report by signals and callbacks; the window runs the matching command and then
 * refreshes the views. Commands that replace the form first settle unsaved changes, then load,
 * clear the field editor's undo history and finally remember the new state as saved. Scanned
 * images and progress come in as posted events, dropped files through a filter on the whole
 * application. Settings are spread to the pages at the start and collected again when the window
 * closes.
 */
#include "app/MainUnit.h"

#include "acquire/PictureFiles.h"
#include "acquire/Scanbrug2.h"
#include "acquire/UseScannedDib.h"
#include "acquire/ui/ScanController.h"
#include "acquire/ui/ScanPage.h"
#include "app/AboutBox.h"
#include "ui/CursorTable.h"
#include "app/HelpWindow.h"
#include "app/MainSettings.h"
#include "ui/PageFrame.h"
#include "ui/PictureButton.h"
#include "ui/Pictures.h"
#include "app/ProgressPanel.h"
#include "document/DocumentTexts.h"
#include "document/FormFile.h"
#include "document/FormFileCommands.h"
#include "document/FormFileTexts.h"
#include "fields/ui/FieldsPage.h"
#include "fields/ui/FieldCanvasBox.h"
#include "geometry/ui/SizePage.h"
#include "platform/AppEvents.h"
#include "platform/PageDevice.h"
#include "platform/QtProgressSink.h"
#include "platform/QtText.h"
#include "platform/QtScreenDepth.h"
#include "platform/widgets/QtDialogs.h"
#include "print/ui/PrintPage.h"
#include "print/Calibration.h"
#include "raster/ImageFiles.h"
#include "records/ui/RecordsPage.h"
#include "retouch/ui/RetouchPage.h"
// --- colour depth ---
#include "retouch/DepthCommand.h"
#include "retouch/ui/ColourDepthDialogs.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"
#include "shell/DroppedFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Dialogs passed in are borrowed and must outlive the window; without them it makes and owns its
// own. As `dialogs_` is initialised from `ownDialogs_`, the latter must be declared first in the
// class. The settings object, in contrast, is taken over.
TMainForm::TMainForm(QStringList arguments, Dialogs* dialogs, std::unique_ptr<MainSettings> settings)
    : arguments_(std::move(arguments)),
      ownDialogs_(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs_(dialogs ? dialogs : ownDialogs_.get()),
      settings_(settings ? std::move(settings) : std::make_unique<MainSettings>())
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(qs(ShellTexts::windowTitle({})));
    setWindowIcon(QIcon(Pictures::appPicture(64)));
    installQtScreenDepth();
    registerCursors();
    progpath = QCoreApplication::applicationDirPath();
    // With the slash at the end a file name can be appended directly. The folder goes to the print
    // page in setupPrinting, so it has to be ready before that.
    if (!progpath.endsWith(QLatin1Char('/')))
        progpath += QLatin1Char('/');
    // Opening links and choosing files go through replaceable functions. The callers look them up
    // at the time of the call, so a later replacement reaches the pages too.
    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    chooseFile = qtFileChooser(this);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    // Each of the three appends its part to the central layout, so the order of the calls is the
    // order from top to bottom.
    buildToolStrip();
    buildPages();
    buildBottomBar();

    StatusPanel = new ProgressPanel;
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setFixedHeight(19);
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(StatusPanel);

    // The first time most of the screen; later as the user left it (loadSettings). Every page's
    // controls fit into the smallest size.
    setMinimumSize(781, 566);
    // Takes 85 % of the free screen area but no less than the minimum: 1920 x 1040 gives 1632 x
    // 884, while a width of 800 would give 680 and is raised to 781. Without a screen the minimum
    // stays.
    resize(781, 566);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(std::max(781, available.width() * 17 / 20), std::max(566, available.height() * 17 / 20));
        move(available.center() - rect().center());
    }

    buildScanning();
    setupColourDepth();
    setupPrinting();
    setupRetouching();
    // Needs the finished pages, whose controls it reads and sets, and comes after the sizing above
    // so that a stored placement wins.
    loadSettings();
    refreshViews();
    // --- desktop: dropped files
    setAcceptDrops(true);
    // The filter sits on the application because a drag over a page goes to the child widget under
    // the mouse, not to the window.
    qApp->installEventFilter(this);
    titleTimer_ = new QTimer(this);
    titleTimer_->setSingleShot(true);
    // Starting a running timer again begins its time anew, so during quick typing the check for
    // unsaved changes waits until 400 ms after the last release.
    titleTimer_->setInterval(400);
    connect(titleTimer_, &QTimer::timeout, this, &TMainForm::updateTitle);
    // Comes last, so that the state remembered as saved includes what the settings put into the
    // document.
    formIsInFile({}, false);
}

// The members are destroyed before the base class deletes the child pages, so nothing may call
// back into the window or make a page read the document in between.
TMainForm::~TMainForm()
{
    // --- field editor: the pages go before this object does; focus moves while they go.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The pages read the document while they lay themselves out (an open cell editor of the
    // records grid does as it is hidden): they are hidden while the document is still there.
    hide();
}

void TMainForm::buildToolStrip()
{
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("ToolStrip"));
    strip->setFixedHeight(27);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(0);

    // Makes one button and appends it to the row, so the order of the calls is the order from left
    // to right. The key gets a shortcut of the window that clicks the button, which makes key and
    // mouse take the same path and leaves a disabled button without effect. An empty key gives
    // neither a shortcut nor an addition to the hint.
    auto makeTool = [&](const QString& caption, const QString& hint, Pictures::Tool icon, int width,
                        const QKeySequence& key, const char* name) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setToolTip(key.isEmpty() ? hint : hint + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        b->setIcon(Pictures::toolIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setMinimumWidth(width);
        b->setFixedHeight(25);
        if (!key.isEmpty()) {
            auto* sc = new QShortcut(key, this);
            connect(sc, &QShortcut::activated, b, &QToolButton::click);
        }
        row->addWidget(b);
        return b;
    };
    NewBtn = makeTool(qs(DocumentTexts::kNewCaption), qs(DocumentTexts::kNewHint), Pictures::Tool::New, 121,
                      QKeySequence::New, "NewBtn");
    SpeedButton1 = makeTool(qs(ShellTexts::kOpenCaption), qs(ShellTexts::kOpenHint), Pictures::Tool::Open, 121,
                            QKeySequence::Open, "SpeedButton1");
    saveButton = makeTool(qs(ShellTexts::kSaveCaption), qs(ShellTexts::kSaveHint), Pictures::Tool::SaveAs, 100,
                          QKeySequence::Save, "SaveBtn");
    SpeedButton2 = makeTool(qs(ShellTexts::kSaveAsCaption), qs(ShellTexts::kSaveAsHint), Pictures::Tool::SaveAs,
                            121, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "SpeedButton2");
    SpeedButton3 = makeTool(qs(ShellTexts::kOpenOldCaption), qs(ShellTexts::kOpenOldHint), Pictures::Tool::OpenOld,
                            152, QKeySequence(), "SpeedButton3");
    row->addStretch(1);
    connect(NewBtn, &QToolButton::clicked, this, &TMainForm::newForm);
    connect(SpeedButton1, &QToolButton::clicked, this, &TMainForm::chooseAndOpenForm);
    connect(saveButton, &QToolButton::clicked, this, &TMainForm::saveForm);
    connect(SpeedButton2, &QToolButton::clicked, this, &TMainForm::chooseNameAndSaveForm);
    connect(SpeedButton3, &QToolButton::clicked, this, &TMainForm::chooseAndOpenOldForm);

    centralWidget()->layout()->addWidget(strip);
}

// Creates the pages on the shared document and connects what they need from the window. They are
// handed functions for values that change later.
void TMainForm::buildPages()
{
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(false);

    scanPage = new ScanPage(doc_, *dialogs_);
    retouchPage = new RetouchPage(doc_, *dialogs_);
    sizePage = new SizePage(doc_, *dialogs_);
    // Changing the tab emits currentChanged, so the checks of onTabChanged run here as they do
    // after a click on the tab.
    connect(sizePage, &SizePage::formSizeTaken, this, [this] { PageControl1->setCurrentIndex(kPageFields); });
    // --- field editor ---
    fieldsPage = new FieldsPage(doc_, *dialogs_);
    // Passed as a function because the calibrated value is set in FormShow, after the pages have
    // been built.
    fieldsPage->setZoll2mmX([this] { return zoll2mmX; });
    recordsPage = new RecordsPage(doc_, *dialogs_);
    printPage = new PrintPage(doc_);

    // The position in this array picks the tab's icon and caption and must agree with the kPage
    // constants, which onTabChanged and the jumps between tabs rely on.
    QWidget* pages[] = {scanPage, retouchPage, sizePage, fieldsPage, recordsPage, printPage};
    for (int i = 0; i < 6; ++i) {
        pages[i]->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        PageControl1->addTab(pages[i], Pictures::tabIcon(i), qs(ShellTexts::kTabNames[i]));
    }
    // Selected before the signal is connected, so building the tabs does not set off the checks
    // for a changed tab.
    PageControl1->setCurrentIndex(kPageScan);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TMainForm::onTabChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only a move of the focus within this window enters the page (not the focus coming back
        // from a dialog or a menu), and a click on the canvas does not: a box shown during its
        // press would swallow the release of a drag.
        if (!now || !old || old->window() != this || (fieldsPage && now == fieldsPage->PaintBox1))
            return;
        // What counts is crossing the page's border: going from the tool strip into a box of the
        // page enters it, going from one box of the page to the next does not.
        if (now && fieldsPage && fieldsPage->isAncestorOf(now) && !(old && fieldsPage->isAncestorOf(old)))
            onFieldsTabEntered();
    });

    // The records page: the window's file dialogs and calibrated inch.
    recordsPage->chooseFile = [this](const FileRequest& request) { return chooseFile(request); };
    recordsPage->zoll2mmX = [this] { return zoll2mmX; };
    // The too-long check measures at the current printer's resolution (600 dpi without a printer).
    recordsPage->measuringDevice = [this] {
        // Asked at each call, so a change of printer applies to the next check.
        const int dpi = printerResolution();
        auto device = std::make_shared<PageDevice>(dpi, dpi);
        // The returned pointer points to the drawing context but shares ownership of the whole
        // page device, which therefore lives as long as the caller keeps the pointer.
        return std::shared_ptr<DeviceContext>(device, &device->dc());
    };
    // Its warnings go to the status line, not into message boxes.
    connect(recordsPage, &RecordsPage::notice, this, [this](const QString& text) {
        if (text.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(text);
    });

    // The cast is valid because the constructor gave the central widget this layout; it is needed
    // for the stretch factor. With it the tabs take the spare height, while the strip and the bar
    // keep their fixed heights.
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(PageControl1, 1);
}

void TMainForm::buildBottomBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("BottomBar"));
    bar->setFixedHeight(45);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 6, 0, 6);

    wwwBtn = new QToolButton;
    wwwBtn->setObjectName(QStringLiteral("wwwBtn"));
    wwwBtn->setText(qs(ShellTexts::kHomePage));
    wwwBtn->setToolTip(qs(ShellTexts::kHomePageHint));
    wwwBtn->setIcon(QIcon(Pictures::globe(24)));
    wwwBtn->setIconSize(QSize(24, 24));
    wwwBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    wwwBtn->setAutoRaise(true);
    wwwBtn->setMinimumWidth(137);
    wwwBtn->setFixedHeight(33);
    wwwBtn->setCursor(Qt::PointingHandCursor);
    connect(wwwBtn, &QToolButton::clicked, this, &TMainForm::openHomePage);
    row->addWidget(wwwBtn);
    row->addStretch(1);

    auto* panel = new QWidget;
    // The panel has no layout; its buttons stand at the fixed x positions below. Each is 101 wide,
    // so the first ends at 126 and the next starts at 129, a gap of 3. Another width needs other
    // positions.
    panel->setFixedSize(342, 33);
    const QColor base(160, 40, 40);
    ueberbtn = new PictureButton(QStringLiteral("Info"), QSize(101, 30), base, panel);
    HilfeBtn = new PictureButton(QStringLiteral("Hilfe"), QSize(101, 30), base, panel);
    EndeBtn = new PictureButton(QStringLiteral("Ende"), QSize(101, 30), base, panel);
    const struct {
        PictureButton* button;
        const char* name;
        const char* hint;
        int x;
    } buttons[] = {{ueberbtn, "ueberbtn", ShellTexts::kAboutHint, 25},
                   {HilfeBtn, "HilfeBtn", ShellTexts::kHelpHint, 129},
                   {EndeBtn, "EndeBtn", ShellTexts::kQuitHint, 233}};
    for (const auto& b : buttons) {
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setToolTip(qs(b.hint));
        b.button->move(b.x, 1);
    }
    connect(ueberbtn, &PictureButton::clicked, this, &TMainForm::showAbout);
    connect(HilfeBtn, &PictureButton::clicked, this, &TMainForm::showHelp);
    connect(EndeBtn, &PictureButton::clicked, this, &TMainForm::quitProgram);
    row->addWidget(panel);

    // These shortcuts call the commands directly instead of clicking the picture buttons.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &TMainForm::showHelp);
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &TMainForm::quitProgram);

    centralWidget()->layout()->addWidget(bar);
}

// Goes in three steps: the size page's present values into `props_`, the stored values over them,
// and the result out to the pages and the document. The entries without such a first step fall
// back to the initial values of `props_`.
void TMainForm::loadSettings()
{
    // What is not stored keeps the value the page starts with.
    props_.FBreitEd = sizePage->FBreitEdValue();
    props_.FHochEd = sizePage->FHochEdValue();
    props_.AutoSverhCheck = sizePage->AutoSverhCheckChecked();
    QByteArray geometry;
    settings_->load(props_, geometry);
    // Without a stored placement the size and position set by the constructor remain.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    doc_.defaultFont = props_.MainFontDialog;
    scanPage->ScanUsingWIAChecked->setChecked(props_.ScanUsingWIAChecked);
    sizePage->setFBreitEdValue(props_.FBreitEd);
    sizePage->setFHochEdValue(props_.FHochEd);
    sizePage->setAutoSverhCheckChecked(props_.AutoSverhCheck);
    // --- retouching ---
    retouchPage->rotateSettings.right = props_.RotRightCheck;
    retouchPage->rotateSettings.angle = static_cast<RotateAngle>(props_.RotateAngle);
    retouchPage->rotateSettings.grad = props_.GradEdit;
    retouchPage->setKeepAspect(props_.SverhCheck);
    retouchPage->interpol = props_.InterpolCheck;
}

// The reverse of loadSettings, run as the window closes. A new property needs its line in both, as
// well as in the loading and saving of MainSettings.
void TMainForm::saveSettings()
{
    props_.MainFontDialog = doc_.defaultFont;
    props_.ScanUsingWIAChecked = scanPage->ScanUsingWIAChecked->isChecked();
    props_.FBreitEd = sizePage->FBreitEdValue();
    props_.FHochEd = sizePage->FHochEdValue();
    props_.AutoSverhCheck = sizePage->AutoSverhCheckChecked();
    // --- retouching ---
    props_.RotRightCheck = retouchPage->rotateSettings.right;
    // The choice is stored as a number, so reordering the values of RotateAngle would change the
    // meaning of existing settings files.
    props_.RotateAngle = static_cast<int>(retouchPage->rotateSettings.angle);
    props_.GradEdit = retouchPage->rotateSettings.grad;
    props_.SverhCheck = retouchPage->keepAspect();
    props_.InterpolCheck = retouchPage->interpol;
    settings_->save(props_, saveGeometry());
}

// Rereads the document into all six pages. The title comes last, since it also shows whether there
// are unsaved changes.
void TMainForm::refreshViews()
{
    scanPage->refresh();
    retouchPage->refresh();
    sizePage->refresh();
    fieldsPage->refresh();
    recordsPage->refresh();
    printPage->refresh();    updateTitle();
}

void TMainForm::SetProStatus(int pro) { StatusPanel->SetProStatus(pro); }

// Takes the window's two event types, whose casts rely on the type number belonging to that one
// event class. Everything else must go on to QMainWindow, or the window would stop painting and
// reacting.
bool TMainForm::event(QEvent* event)
{
    if (event->type() == AppEvents::kProgress) {
        SetProStatus(static_cast<ProgressEvent*>(event)->percent());
        return true;
    }
    if (event->type() == AppEvents::kScannedImage) {
        WMUser2(static_cast<ScannedImageEvent*>(event)->token());
        return true;
    }
    return QMainWindow::event(event);
}

// Images reach the window in two ways: directly as a picture through the callback, or as a token
// in a posted event that WMUser2 exchanges for the picture. Both end in UseScannedDIB.
void TMainForm::buildScanning()
{
    scanController_ = new ScanController(this, *dialogs_, this);
    scanController_->setSettingsFile(settings_->fileName());
    scanController_->setImageLoader([](const std::string& path) { return OpenDib(path, 0, nullptr); });
    scanController_->setUseScannedDib([this](dib d) { UseScannedDIB(std::move(d)); });
    // The scanning library's image arrives as a message to the window.
    connect(scanController_, &ScanController::scannedImageReady, this,
            [this](quint32 token) { QCoreApplication::postEvent(this, new ScannedImageEvent(token)); });
    // Posting puts the event in the queue, so the sender has returned before the window handles
    // it; Qt deletes the event afterwards.
    connect(scanController_, &ScanController::progressChanged, this,
            [this](int percent) { QCoreApplication::postEvent(this, new ProgressEvent(percent)); });

    connect(scanPage->ScanBtn, &PictureButton::clicked, this, &TMainForm::ScanButtonClick);
    connect(scanPage->TSetupBtn, &PictureButton::clicked, this, &TMainForm::SelectButtonClick);
    connect(scanPage->OpenPicBtn, &QPushButton::clicked, this, &TMainForm::openPicture);
    connect(scanPage->SaveBtn, &QPushButton::clicked, this, &TMainForm::savePicture);
}

// --- colour depth ---
void TMainForm::setupColourDepth()
{
    depthDialogs_ = std::make_unique<ColourDepthDialogs>(this);
    connect(scanPage->FTiefeBtn, &QPushButton::clicked, this, &TMainForm::changeColourDepth);
}

// The free function of the same name does the work; the leading :: is what keeps this from calling
// the method itself. When it reports no change, the scan page alone is refreshed.
void TMainForm::changeColourDepth()
{
    QtProgressSink progress(this);
    // The size, the selection and the page stay; every view shows the new colours.
    if (::changeColourDepth(doc_.di, *depthDialogs_, &progress))
        refreshViews();
    else
        scanPage->refresh();
}

void TMainForm::WMUser2(uint32_t token) { UseScannedDIB(GetScanedDib(token)); }

// Takes over the picture. If it is not adopted, neither the views nor the current tab change.
void TMainForm::UseScannedDIB(dib di2)
{
    if (adoptScannedImage(doc_, std::move(di2)))
        imageAdopted(false);
}

// The common end of scanning and opening a picture. Scans pass false; pictures from files pass
// true, which also runs the size page's handler for a changed width before the refresh. If another
// tab was in front, the jump to the size page runs onTabChanged as well.
void TMainForm::imageAdopted(bool coupleSize)
{
    scanPage->refresh();
    if (coupleSize)
        sizePage->FBreitEdChange();
    refreshViews();
    PageControl1->setCurrentIndex(kPageSize);
}

// The check box is read at the click, so changing the way of scanning needs no further notice to
// the controller.
void TMainForm::ScanButtonClick()
{
    scanPage->ScanBtn->restore();
    scanController_->ScanImageNow(scanPage->ScanUsingWIAChecked->isChecked());
}

void TMainForm::SelectButtonClick()
{
    scanPage->TSetupBtn->restore();
    scanController_->SelectButtonClick(scanPage->ScanUsingWIAChecked->isChecked());
}

void TMainForm::openPicture()
{
    const FileChoice choice = chooseFile({FileRequest::Kind::Open, QStringLiteral("Bild öffnen"),
                                          QString::fromUtf8(GetDIBOpenFilter()), QString()});
    // Cancelling leaves before the progress display and the document are touched.
    if (choice.cancelled())
        return;
    QtProgressSink progress(this);
    if (::openPicture(doc_, ss(choice.path), *dialogs_, &progress))
        imageAdopted(true);
}

// Serves the scan page's button and the retouch page's request alike. The index of the chosen
// filter goes along with the path.
void TMainForm::savePicture()
{
    const FileChoice choice = chooseFile({FileRequest::Kind::Save, QStringLiteral("Bild speichern unter"),
                                          QString::fromUtf8(GetDIBSaveFilter()), QString()});
    if (choice.cancelled())
        return;
    QtProgressSink progress(this);
    ::savePicture(doc_.di, ss(choice.path), choice.filterIndex, *dialogs_, &progress);
}

// Does not ask about unsaved changes; callers settle them first. On failure the current file and
// the saved state stay as they were. The state is remembered after formOpened, so whatever the
// pages do to the document while refreshing belongs to it.
bool TMainForm::openForm(const QString& path, bool oldEncoding)
{
    QtProgressSink progress(this);
    if (!openFormCommand(doc_, ss(path), oldEncoding, *dialogs_, &progress))
        return false;
    formOpened();
    formIsInFile(path, oldEncoding);
    return true;
}

void TMainForm::formOpened()
{
    // The recorded steps belong to the form just replaced and must not be applied to the new one.
    fieldsPage->clearHistory();
    scanPage->refresh();
    sizePage->FBreitEdChange();
    refreshViews();
}

// File name, encoding and remembered state have to change together. An empty name means a form not
// yet in a file, which makes saveForm ask for one.
void TMainForm::formIsInFile(const QString& file, bool oldEncoding)
{
    currentFile_ = file;
    currentFileOldEncoding_ = oldEncoding;
    savedState_.remember(doc_);
    updateTitle();
}

void TMainForm::updateTitle()
{
    setWindowTitle(qs(ShellTexts::windowTitle(ss(QFileInfo(currentFile_).fileName()))));
    // Qt shows its mark for a modified window at the place of "[*]" in the title, so the title
    // must contain it.
    setWindowModified(hasUnsavedChanges());
}

// True means the caller may replace the form or quit. Choosing to save counts only if the saving
// succeeds: cancelling the file dialog or a failed write returns false, and the form stays.
bool TMainForm::settleUnsavedChanges(FormReplacement replacement, const QString& fileName)
{
    switch (askAboutUnsavedChanges(hasUnsavedChanges(), replacement, ss(fileName), *dialogs_)) {
    case UnsavedChoice::Save: return saveForm();
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Stay: break;
    }
    return false;
}

// The question comes before the file dialog. Choosing to discard does not yet drop anything: if
// the file dialog is then cancelled, the form is still there with its changes.
void TMainForm::chooseAndOpenForm()
{
    if (!settleUnsavedChanges(FormReplacement::OpenForm))
        return;
    const FileChoice choice = chooseFile({FileRequest::Kind::Open, QStringLiteral("Formular öffnen"),
                                          qs(FormFileTexts::kFilter), QString()});
    if (!choice.cancelled())
        openForm(choice.path, false);
}

void TMainForm::chooseAndOpenOldForm()
{
    if (!settleUnsavedChanges(FormReplacement::OpenForm))
        return;
    const FileChoice choice = chooseFile({FileRequest::Kind::Open, QStringLiteral("Alte Formulardatei öffnen"),
                                          qs(FormFileTexts::kFilter), QString()});
    // Passes true for the old encoding, which openForm also remembers for the next save.
    if (!choice.cancelled())
        openForm(choice.path, true);
}

bool TMainForm::saveForm()
{
    // A form read in the old encoding goes through the file dialog, so its file is not overwritten
    // without asking.
    if (currentFile_.isEmpty() || currentFileOldEncoding_)
        return saveFormAs();
    QtProgressSink progress(this);
    if (!saveFormCommand(doc_, ss(currentFile_), *dialogs_, &progress))
        return false;
    formIsInFile(currentFile_, false);
    return true;
}

// From here on the chosen file is the current one, but only after it was written; on cancel or
// failure the former name stays. "frm" goes to the dialog as the suffix.
bool TMainForm::saveFormAs()
{
    const FileChoice choice = chooseFile({FileRequest::Kind::Save, QStringLiteral("Formular speichern unter"),
                                          qs(FormFileTexts::kFilter), QStringLiteral("frm")});
    if (choice.cancelled())
        return false;
    QtProgressSink progress(this);
    if (!saveFormCommand(doc_, ss(choice.path), *dialogs_, &progress))
        return false;
    formIsInFile(choice.path, false);
    return true;
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

// Runs at each showing of the window. `params` lets the file named on the command line be opened
// the first time only, while the calibration is read anew each time.
void TMainForm::FormShow()
{
    if (!params) {
        params = true;
        if (!arguments_.isEmpty()) {
            const QString name = arguments_.first();
            QtProgressSink progress(this);
            // Reads into a separate result, so a failure leaves the document alone. Success
            // follows the same steps as openForm.
            FormReadResult read = OpenFORM(ss(name), false, &progress);
            if (read.form) {
                adoptForm(doc_, std::move(*read.form));
                formOpened();
                formIsInFile(name, false);
            } else {
                // Shown once the window is on the screen, so that the box has its parent.
                QTimer::singleShot(0, this, [this, name, why = read.status] {
                    // Runs from the event loop, when `read` is gone; name and status are therefore
                    // captured as copies.
                    dialogs_->messageBox(ShellTexts::commandLineOpenFailed(ss(name)) + "\n" + FormFileTexts::reason(why),
                                         "", MsgIcon::Error, MsgButtons::Ok);
                });
            }
        }
    }
    // The pages get at these two numbers through functions or pointers and so see the new values
    // without being told.
    const Calibration calibration = printPage->currentCalibration();
    zoll2mmX = calibration.zoll2mmX();
    zoll2mmY = calibration.zoll2mmY();
}

bool TMainForm::FormCloseQuery() { return settleUnsavedChanges(FormReplacement::Quit); }

// Refusing must ignore the event, or the window closes in spite of the answer. The settings are
// saved once closing is settled, while the pages and the window's placement can still be read.
void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    saveSettings();
    event->accept();
    if (helpWindow_)
        helpWindow_->close();
    // Ends the program explicitly instead of leaving it to the closing of the last window.
    QCoreApplication::quit();
}

void TMainForm::newForm()
{
    if (!settleUnsavedChanges(FormReplacement::NewForm))
        return;
    // The same order as after opening: new content, empty undo history, fresh views, and last the
    // remembered state, here without a file name.
    doc_.resetToNew();
    fieldsPage->clearHistory();
    refreshViews();
    formIsInFile({}, false);
}

// Goes through close(), so the question about unsaved changes and the saving of the settings in
// closeEvent are not bypassed.
void TMainForm::quitProgram()
{
    EndeBtn->restore();
    close();
}

void TMainForm::showHelp()
{
    HilfeBtn->restore();
    // Made at the first call and kept; closing merely hides it, so the pointer stays valid. An
    // already open window is brought to the front.
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(this);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void TMainForm::showAbout()
{
    ueberbtn->restore();
    if (!aboutBox_) {
        aboutBox_ = new AboutBox(this);
        // Connected where the box is created: done at each showing, the connections would add up
        // and one click would open the page several times.
        connect(aboutBox_, &AboutBox::homePageRequested, this, &TMainForm::openHomePage);
    }
    aboutBox_->exec();
}

void TMainForm::openHomePage() { openUrl(QUrl(qs(ShellTexts::kHomePageUrl))); }

// Hands each change to the free function of the same name; the fields page has a further check,
// which a move of the focus into the page also runs.
void TMainForm::onTabChanged(int index)
{
    ::onTabChanged(doc_, *dialogs_, index);
    if (index == kPageFields)
        onFieldsTabEntered();
}

void TMainForm::onFieldsTabEntered() { ::onFieldsTabEntered(doc_, *dialogs_); }

// --- printing ---
void TMainForm::setupPrinting()
{
    // A member, unlike the local sinks of the other commands, because the print page keeps the
    // pointer beyond this method.
    printProgress_ = std::make_unique<QtProgressSink>(this);
    PrintPage::Wiring wiring;
    wiring.dialogs = dialogs_;
    wiring.progress = printProgress_.get();
    // Printing every record selects one after the other; the records page shows each.
    wiring.recordShown = [this] { recordsPage->DSatzEDChange(); };
    // Addresses rather than values, since FormShow sets the numbers after this wiring.
    wiring.zoll2mmX = &zoll2mmX;
    wiring.zoll2mmY = &zoll2mmY;
    wiring.programFolder = progpath;
    wiring.userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    printPage->attach(wiring);
    // Belongs to the window, so the key prints the record whichever tab is in front.
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, printPage, &PrintPage::printRecord);
}

int TMainForm::printerResolution() const { return printPage->printerResolution(); }

// --- retouching ---
void TMainForm::setupRetouching()
{
    retouchProgress_ = std::make_unique<QtProgressSink>(this);
    retouchPage->setProgress(retouchProgress_.get());
    connect(retouchPage, &RetouchPage::saveRequested, this, &TMainForm::savePicture);
    connect(scanPage->SizeBtn, &QPushButton::clicked, retouchPage, &RetouchPage::resizePicture);
    // Much like imageAdopted but without changing the tab, so the user stays at the retouching.
    // The size page's handler runs only when the picture's size has changed.
    connect(retouchPage, &RetouchPage::imageChanged, this, [this](bool sizeChanged) {
        scanPage->refresh();
        if (sizeChanged)
            sizePage->FBreitEdChange();
        refreshViews();
    });
    connect(retouchPage, &RetouchPage::fieldsFollowedPicture, fieldsPage, &FieldsPage::clearHistory);
}

// --- desktop: files dropped on the window ---
namespace {
// The one local file of a drag, or an empty string.
QString droppedLocalFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    // Only the first entry counts. If three files are dropped, the other two are ignored; if the
    // first is a web address, the result is empty even with a local file behind it.
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
} // namespace

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Without this acceptance Qt would send the window no drop for the drag.
    if (!droppedLocalFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    // Copied out of the event, whose data is gone when the timer fires. With the window as its
    // context, the call lapses if the window is destroyed first.
    const QString path = droppedLocalFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Questions and messages come after the drop has ended, so the program it came from is not kept
    // waiting.
    QTimer::singleShot(0, this, [this, path] { openDroppedFile(path); });
}

// Sees the events of the whole application. Releases of keys and mouse buttons merely restart the
// title timer and travel on; file drags over the window's child widgets are handled here in place
// of the child.
bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (titleTimer_ && (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease))
        titleTimer_->start();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // The events for entering, moving and dropping all derive from QDropEvent, so one cast serves
    // the three types.
    auto* drag = static_cast<QDropEvent*>(event);
    // The window's own drags go to its handlers above, those over other windows stay with them,
    // and a drag without a local file, such as selected text, is left to the widget below.
    if (!widget || widget == this || widget->window() != this || droppedLocalFile(drag->mimeData()).isEmpty())
        return QMainWindow::eventFilter(watched, event);
    if (type == QEvent::Drop)
        dropEvent(drag);
    else
        drag->acceptProposedAction();
    // Stops the event here; otherwise a text box, for instance, would insert the file's address as
    // text.
    return true;
}

void TMainForm::openDroppedFile(const QString& path)
{
    // What is not recognised as a form is tried as a picture. A picture goes into the form at
    // hand, so there is no question about unsaved changes, just as with the scan page's button.
    if (droppedFileKind(ss(path)) == DroppedFileKind::Form) {
        if (settleUnsavedChanges(FormReplacement::OpenForm, path))
            openForm(path, false);
        return;
    }
    QtProgressSink progress(this);
    if (::openPicture(doc_, ss(path), *dialogs_, &progress))
        imageAdopted(true);
}
