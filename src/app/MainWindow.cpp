#include "app/MainWindow.h"

#include "acquire/PictureFiles.h"
#include "acquire/ScannerService.h"
#include "acquire/AdoptScannedImage.h"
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
#include "retouch/ui/QtDepthDialogs.h"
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

MainWindow::MainWindow(QStringList arguments, Dialogs* dialogs, std::unique_ptr<MainSettings> settings)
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
    programFolder = QCoreApplication::applicationDirPath();
    if (!programFolder.endsWith(QLatin1Char('/')))
        programFolder += QLatin1Char('/');
    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    chooseFile = qtFileChooser(this);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    buildToolStrip();
    buildPages();
    buildBottomBar();

    progressPanel = new ProgressPanel;
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setFixedHeight(19);
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(progressPanel);

    // The first time most of the screen; later as the user left it (loadSettings). Every page's
    // controls fit into the smallest size.
    setMinimumSize(781, 566);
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
    loadSettings();
    refreshViews();
    // --- desktop: dropped files
    setAcceptDrops(true);
    qApp->installEventFilter(this);
    titleTimer_ = new QTimer(this);
    titleTimer_->setSingleShot(true);
    titleTimer_->setInterval(400);
    connect(titleTimer_, &QTimer::timeout, this, &MainWindow::updateTitle);
    formIsInFile({}, false);
}

MainWindow::~MainWindow()
{
    // --- field editor: the pages go before this object does; focus moves while they go.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The pages read the document while they lay themselves out (an open cell editor of the
    // records grid does as it is hidden): they are hidden while the document is still there.
    hide();
}

void MainWindow::buildToolStrip()
{
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("ToolStrip"));
    strip->setFixedHeight(27);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(0);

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
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, b, &QToolButton::click);
        }
        row->addWidget(b);
        return b;
    };
    newButton = makeTool(qs(DocumentTexts::kNewCaption), qs(DocumentTexts::kNewHint), Pictures::Tool::New, 121,
                      QKeySequence::New, "NewBtn");
    openButton = makeTool(qs(ShellTexts::kOpenCaption), qs(ShellTexts::kOpenHint), Pictures::Tool::Open, 121,
                            QKeySequence::Open, "SpeedButton1");
    saveButton = makeTool(qs(ShellTexts::kSaveCaption), qs(ShellTexts::kSaveHint), Pictures::Tool::SaveAs, 100,
                          QKeySequence::Save, "SaveBtn");
    saveAsButton = makeTool(qs(ShellTexts::kSaveAsCaption), qs(ShellTexts::kSaveAsHint), Pictures::Tool::SaveAs,
                            121, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "SpeedButton2");
    openOldButton = makeTool(qs(ShellTexts::kOpenOldCaption), qs(ShellTexts::kOpenOldHint), Pictures::Tool::OpenOld,
                            152, QKeySequence(), "SpeedButton3");
    row->addStretch(1);
    connect(newButton, &QToolButton::clicked, this, &MainWindow::newForm);
    connect(openButton, &QToolButton::clicked, this, &MainWindow::chooseAndOpenForm);
    connect(saveButton, &QToolButton::clicked, this, &MainWindow::saveForm);
    connect(saveAsButton, &QToolButton::clicked, this, [this] { saveFormAs(); });
    connect(openOldButton, &QToolButton::clicked, this, &MainWindow::chooseAndOpenOldForm);

    centralWidget()->layout()->addWidget(strip);
}

void MainWindow::buildPages()
{
    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("PageControl1"));
    tabs->setDocumentMode(false);

    scanPage = new ScanPage(doc_, *dialogs_);
    retouchPage = new RetouchPage(doc_, *dialogs_);
    sizePage = new SizePage(doc_, *dialogs_);
    connect(sizePage, &SizePage::formSizeTaken, this, [this] { tabs->setCurrentIndex(kPageFields); });
    // --- field editor ---
    fieldsPage = new FieldsPage(doc_, *dialogs_);
    fieldsPage->setMmPerInchX([this] { return mmPerInchX; });
    recordsPage = new RecordsPage(doc_, *dialogs_);
    printPage = new PrintPage(doc_);

    QWidget* pages[] = {scanPage, retouchPage, sizePage, fieldsPage, recordsPage, printPage};
    for (int i = 0; i < 6; ++i) {
        pages[i]->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        tabs->addTab(pages[i], Pictures::tabIcon(i), qs(ShellTexts::kTabNames[i]));
    }
    tabs->setCurrentIndex(kPageScan);
    connect(tabs, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only a move of the focus within this window enters the page (not the focus coming back
        // from a dialog or a menu), and a click on the canvas does not: a box shown during its
        // press would swallow the release of a drag.
        if (!now || !old || old->window() != this || (fieldsPage && now == fieldsPage->canvasBox))
            return;
        if (now && fieldsPage && fieldsPage->isAncestorOf(now) && !(old && fieldsPage->isAncestorOf(old)))
            onFieldsTabEntered();
    });

    // The records page: the window's file dialogs and calibrated inch.
    recordsPage->chooseFile = [this](const FileRequest& request) { return chooseFile(request); };
    recordsPage->mmPerInchX = [this] { return mmPerInchX; };
    // The too-long check measures at the current printer's resolution (600 dpi without a printer).
    recordsPage->measuringDevice = [this] {
        const int dpi = printerResolution();
        auto device = std::make_shared<PageDevice>(dpi, dpi);
        return std::shared_ptr<DeviceContext>(device, &device->dc());
    };
    // Its warnings go to the status line, not into message boxes.
    connect(recordsPage, &RecordsPage::notice, this, [this](const QString& text) {
        if (text.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(text);
    });

    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(tabs, 1);
}

void MainWindow::buildBottomBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("BottomBar"));
    bar->setFixedHeight(45);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 6, 0, 6);

    homePageButton = new QToolButton;
    homePageButton->setObjectName(QStringLiteral("wwwBtn"));
    homePageButton->setText(qs(ShellTexts::kHomePage));
    homePageButton->setToolTip(qs(ShellTexts::kHomePageHint));
    homePageButton->setIcon(QIcon(Pictures::globe(24)));
    homePageButton->setIconSize(QSize(24, 24));
    homePageButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    homePageButton->setAutoRaise(true);
    homePageButton->setMinimumWidth(137);
    homePageButton->setFixedHeight(33);
    homePageButton->setCursor(Qt::PointingHandCursor);
    connect(homePageButton, &QToolButton::clicked, this, &MainWindow::openHomePage);
    row->addWidget(homePageButton);
    row->addStretch(1);

    auto* panel = new QWidget;
    panel->setFixedSize(342, 33);
    const QColor base(160, 40, 40);
    aboutButton = new PictureButton(QStringLiteral("Info"), QSize(101, 30), base, panel);
    helpButton = new PictureButton(QStringLiteral("Hilfe"), QSize(101, 30), base, panel);
    quitButton = new PictureButton(QStringLiteral("Ende"), QSize(101, 30), base, panel);
    const struct {
        PictureButton* button;
        const char* name;
        const char* hint;
        int x;
    } buttons[] = {{aboutButton, "ueberbtn", ShellTexts::kAboutHint, 25},
                   {helpButton, "HilfeBtn", ShellTexts::kHelpHint, 129},
                   {quitButton, "EndeBtn", ShellTexts::kQuitHint, 233}};
    for (const auto& b : buttons) {
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setToolTip(qs(b.hint));
        b.button->move(b.x, 1);
    }
    connect(aboutButton, &PictureButton::clicked, this, &MainWindow::showAbout);
    connect(helpButton, &PictureButton::clicked, this, &MainWindow::showHelp);
    connect(quitButton, &PictureButton::clicked, this, &MainWindow::quitProgram);
    row->addWidget(panel);

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &MainWindow::showHelp);
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &MainWindow::quitProgram);

    centralWidget()->layout()->addWidget(bar);
}

void MainWindow::loadSettings()
{
    // What is not stored keeps the value the page starts with.
    props_.formWidthMm = sizePage->formWidthMm();
    props_.formHeightMm = sizePage->formHeightMm();
    props_.keepFormAspect = sizePage->keepAspect();
    QByteArray geometry;
    settings_->load(props_, geometry);
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    doc_.defaultFont = props_.defaultFont;
    scanPage->useScanimage->setChecked(props_.useScanimage);
    sizePage->setFormWidthMm(props_.formWidthMm);
    sizePage->setFormHeightMm(props_.formHeightMm);
    sizePage->setKeepAspect(props_.keepFormAspect);
    // --- retouching ---
    retouchPage->rotateSettings.right = props_.rotateRight;
    retouchPage->rotateSettings.angle = static_cast<RotateAngle>(props_.rotationChoice);
    retouchPage->rotateSettings.degrees = props_.freeAngleDegrees;
    retouchPage->setKeepAspect(props_.resizeKeepsAspect);
    retouchPage->interpolate = props_.resizeInterpolates;
}

void MainWindow::saveSettings()
{
    props_.defaultFont = doc_.defaultFont;
    props_.useScanimage = scanPage->useScanimage->isChecked();
    props_.formWidthMm = sizePage->formWidthMm();
    props_.formHeightMm = sizePage->formHeightMm();
    props_.keepFormAspect = sizePage->keepAspect();
    // --- retouching ---
    props_.rotateRight = retouchPage->rotateSettings.right;
    props_.rotationChoice = static_cast<int>(retouchPage->rotateSettings.angle);
    props_.freeAngleDegrees = retouchPage->rotateSettings.degrees;
    props_.resizeKeepsAspect = retouchPage->keepAspect();
    props_.resizeInterpolates = retouchPage->interpolate;
    settings_->save(props_, saveGeometry());
}

void MainWindow::refreshViews()
{
    scanPage->refresh();
    retouchPage->refresh();
    sizePage->refresh();
    fieldsPage->refresh();
    recordsPage->refresh();
    printPage->refresh();    updateTitle();
}

void MainWindow::showProgress(int percent) { progressPanel->showProgress(percent); }

bool MainWindow::event(QEvent* event)
{
    if (event->type() == AppEvents::kProgress) {
        showProgress(static_cast<ProgressEvent*>(event)->percent());
        return true;
    }
    if (event->type() == AppEvents::kScannedImage) {
        scannedImageArrived(static_cast<ScannedImageEvent*>(event)->token());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::buildScanning()
{
    scanController_ = new ScanController(this, *dialogs_, this);
    scanController_->setSettingsFile(settings_->fileName());
    scanController_->setImageLoader([](const std::string& path) { return openImageFile(path, 0, nullptr); });
    scanController_->setImageAdopter([this](Bitmap d) { showScannedImage(std::move(d)); });
    // The scanning library's image arrives as a message to the window.
    connect(scanController_, &ScanController::scannedImageReady, this,
            [this](quint32 token) { QCoreApplication::postEvent(this, new ScannedImageEvent(token)); });
    connect(scanController_, &ScanController::progressChanged, this,
            [this](int percent) { QCoreApplication::postEvent(this, new ProgressEvent(percent)); });

    connect(scanPage->scanButton, &PictureButton::clicked, this, &MainWindow::startScan);
    connect(scanPage->selectDeviceButton, &PictureButton::clicked, this, &MainWindow::chooseScanDevice);
    connect(scanPage->openPictureButton, &QPushButton::clicked, this, &MainWindow::openPicture);
    connect(scanPage->savePictureButton, &QPushButton::clicked, this, &MainWindow::savePicture);
}

// --- colour depth ---
void MainWindow::setupColourDepth()
{
    depthDialogs_ = std::make_unique<QtDepthDialogs>(this);
    connect(scanPage->coloursButton, &QPushButton::clicked, this, &MainWindow::changeColourDepth);
}

void MainWindow::changeColourDepth()
{
    QtProgressSink progress(this);
    // The size, the selection and the page stay; every view shows the new colours.
    if (::changeColourDepth(doc_.image, *depthDialogs_, &progress))
        refreshViews();
    else
        scanPage->refresh();
}

void MainWindow::scannedImageArrived(uint32_t token) { showScannedImage(takeScannedImage(token)); }

void MainWindow::showScannedImage(Bitmap image)
{
    if (adoptScannedImage(doc_, std::move(image)))
        imageAdopted(false);
}

void MainWindow::imageAdopted(bool coupleSize)
{
    scanPage->refresh();
    if (coupleSize)
        sizePage->showFormSize();
    refreshViews();
    tabs->setCurrentIndex(kPageSize);
}

void MainWindow::startScan()
{
    scanPage->scanButton->release();
    scanController_->acquireImage(scanPage->useScanimage->isChecked());
}

void MainWindow::chooseScanDevice()
{
    scanPage->selectDeviceButton->release();
    scanController_->chooseScanDevice(scanPage->useScanimage->isChecked());
}

void MainWindow::openPicture()
{
    const FileChoice choice = chooseFile({FileRequest::Kind::Open, QStringLiteral("Bild öffnen"),
                                          QString::fromUtf8(imageOpenFilter()), QString()});
    if (choice.cancelled())
        return;
    QtProgressSink progress(this);
    if (::openPicture(doc_, ss(choice.path), *dialogs_, &progress))
        imageAdopted(true);
}

void MainWindow::savePicture()
{
    const FileChoice choice = chooseFile({FileRequest::Kind::Save, QStringLiteral("Bild speichern unter"),
                                          QString::fromUtf8(imageSaveFilter()), QString()});
    if (choice.cancelled())
        return;
    QtProgressSink progress(this);
    ::savePicture(doc_.image, ss(choice.path), choice.filterIndex, *dialogs_, &progress);
}

bool MainWindow::openForm(const QString& path, bool oldEncoding)
{
    QtProgressSink progress(this);
    if (!openFormCommand(doc_, ss(path), oldEncoding, *dialogs_, &progress))
        return false;
    formOpened();
    formIsInFile(path, oldEncoding);
    return true;
}

void MainWindow::formOpened()
{
    fieldsPage->clearHistory();
    scanPage->refresh();
    sizePage->showFormSize();
    refreshViews();
}

void MainWindow::formIsInFile(const QString& file, bool oldEncoding)
{
    currentFile_ = file;
    currentFileOldEncoding_ = oldEncoding;
    savedState_.remember(doc_);
    updateTitle();
}

void MainWindow::updateTitle()
{
    setWindowTitle(qs(ShellTexts::windowTitle(ss(QFileInfo(currentFile_).fileName()))));
    setWindowModified(hasUnsavedChanges());
}

bool MainWindow::settleUnsavedChanges(FormReplacement replacement, const QString& fileName)
{
    switch (askAboutUnsavedChanges(hasUnsavedChanges(), replacement, ss(fileName), *dialogs_)) {
    case UnsavedChoice::Save: return saveForm();
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Stay: break;
    }
    return false;
}

void MainWindow::chooseAndOpenForm()
{
    if (!settleUnsavedChanges(FormReplacement::OpenForm))
        return;
    const FileChoice choice = chooseFile({FileRequest::Kind::Open, QStringLiteral("Formular öffnen"),
                                          qs(FormFileTexts::kFilter), QString()});
    if (!choice.cancelled())
        openForm(choice.path, false);
}

void MainWindow::chooseAndOpenOldForm()
{
    if (!settleUnsavedChanges(FormReplacement::OpenForm))
        return;
    const FileChoice choice = chooseFile({FileRequest::Kind::Open, QStringLiteral("Alte Formulardatei öffnen"),
                                          qs(FormFileTexts::kFilter), QString()});
    if (!choice.cancelled())
        openForm(choice.path, true);
}

bool MainWindow::saveForm()
{
    if (currentFile_.isEmpty() || currentFileOldEncoding_)
        return saveFormAs();
    QtProgressSink progress(this);
    if (!saveFormCommand(doc_, ss(currentFile_), *dialogs_, &progress))
        return false;
    formIsInFile(currentFile_, false);
    return true;
}

bool MainWindow::saveFormAs()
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

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    onShown();
}

void MainWindow::onShown()
{
    if (!commandLineHandled) {
        commandLineHandled = true;
        if (!arguments_.isEmpty()) {
            const QString name = arguments_.first();
            QtProgressSink progress(this);
            FormReadResult read = readFormFile(ss(name), false, &progress);
            if (read.form) {
                adoptForm(doc_, std::move(*read.form));
                formOpened();
                formIsInFile(name, false);
            } else {
                // Shown once the window is on the screen, so that the box has its parent.
                QTimer::singleShot(0, this, [this, name, why = read.status] {
                    dialogs_->messageBox(ShellTexts::commandLineOpenFailed(ss(name)) + "\n" + FormFileTexts::reason(why),
                                         "", MsgIcon::Error, MsgButtons::Ok);
                });
            }
        }
    }
    const Calibration calibration = printPage->currentCalibration();
    mmPerInchX = calibration.mmPerInchX();
    mmPerInchY = calibration.mmPerInchY();
}

bool MainWindow::mayClose() { return settleUnsavedChanges(FormReplacement::Quit); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    saveSettings();
    event->accept();
    if (helpWindow_)
        helpWindow_->close();
    QCoreApplication::quit();
}

void MainWindow::newForm()
{
    if (!settleUnsavedChanges(FormReplacement::NewForm))
        return;
    doc_.resetToNew();
    fieldsPage->clearHistory();
    refreshViews();
    formIsInFile({}, false);
}

void MainWindow::quitProgram()
{
    quitButton->release();
    close();
}

void MainWindow::showHelp()
{
    helpButton->release();
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(this);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void MainWindow::showAbout()
{
    aboutButton->release();
    if (!aboutBox_) {
        aboutBox_ = new AboutBox(this);
        connect(aboutBox_, &AboutBox::homePageRequested, this, &MainWindow::openHomePage);
    }
    aboutBox_->exec();
}

void MainWindow::openHomePage() { openUrl(QUrl(qs(ShellTexts::kHomePageUrl))); }

void MainWindow::onTabChanged(int index)
{
    ::onTabChanged(doc_, *dialogs_, index);
    if (index == kPageFields)
        onFieldsTabEntered();
}

void MainWindow::onFieldsTabEntered() { ::onFieldsTabEntered(doc_, *dialogs_); }

// --- printing ---
void MainWindow::setupPrinting()
{
    printProgress_ = std::make_unique<QtProgressSink>(this);
    PrintPage::Wiring wiring;
    wiring.dialogs = dialogs_;
    wiring.progress = printProgress_.get();
    // Printing every record selects one after the other; the records page shows each.
    wiring.recordShown = [this] { recordsPage->showCurrentRecord(); };
    wiring.mmPerInchX = &mmPerInchX;
    wiring.mmPerInchY = &mmPerInchY;
    wiring.programFolder = programFolder;
    wiring.userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    printPage->attach(wiring);
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, printPage, &PrintPage::printRecord);
}

int MainWindow::printerResolution() const { return printPage->printerResolution(); }

// --- retouching ---
void MainWindow::setupRetouching()
{
    retouchProgress_ = std::make_unique<QtProgressSink>(this);
    retouchPage->setProgress(retouchProgress_.get());
    connect(retouchPage, &RetouchPage::saveRequested, this, &MainWindow::savePicture);
    connect(scanPage->resizeButton, &QPushButton::clicked, retouchPage, &RetouchPage::resizePicture);
    connect(retouchPage, &RetouchPage::imageChanged, this, [this](bool sizeChanged) {
        scanPage->refresh();
        if (sizeChanged)
            sizePage->showFormSize();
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
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedLocalFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedLocalFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Questions and messages come after the drop has ended, so the program it came from is not kept
    // waiting.
    QTimer::singleShot(0, this, [this, path] { openDroppedFile(path); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (titleTimer_ && (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease))
        titleTimer_->start();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* drag = static_cast<QDropEvent*>(event);
    if (!widget || widget == this || widget->window() != this || droppedLocalFile(drag->mimeData()).isEmpty())
        return QMainWindow::eventFilter(watched, event);
    if (type == QEvent::Drop)
        dropEvent(drag);
    else
        drag->acceptProposedAction();
    return true;
}

void MainWindow::openDroppedFile(const QString& path)
{
    if (droppedFileKind(ss(path)) == DroppedFileKind::Form) {
        if (settleUnsavedChanges(FormReplacement::OpenForm, path))
            openForm(path, false);
        return;
    }
    QtProgressSink progress(this);
    if (::openPicture(doc_, ss(path), *dialogs_, &progress))
        imageAdopted(true);
}
