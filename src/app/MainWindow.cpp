// The window and its tabs: building the window, wiring the pages to one another and to the window,
// the warnings on changing tabs, the status bar and progress, the title with its change marker.

#include "app/MainWindow.h"

#include "acquire/ui/ScanPage.h"
#include "app/AboutBox.h"
#include "app/BottomBar.h"
#include "app/HelpWindow.h"
#include "app/ProgressPanel.h"
#include "app/ToolStrip.h"
#include "fields/ui/FieldCanvasBox.h"
#include "fields/ui/FieldsPage.h"
#include "geometry/ui/SizePage.h"
#include "platform/AppEvents.h"
#include "platform/PageDevice.h"
#include "platform/QtProgressSink.h"
#include "platform/QtScreenDepth.h"
#include "platform/QtText.h"
#include "platform/widgets/QtDialogs.h"
#include "print/Calibration.h"
#include "print/ui/PrintPage.h"
#include "records/ui/RecordsPage.h"
#include "retouch/DepthCommand.h"
#include "retouch/DepthDialogs.h"
#include "history/HistoryTexts.h"
#include "retouch/ui/QtDepthDialogs.h"
#include "retouch/ui/RetouchPage.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"
#include "ui/CursorTable.h"
#include "ui/PictureButton.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QAbstractSpinBox>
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
    toolStrip = new ToolStrip;
    layout->addWidget(toolStrip);
    buildPages();
    layout->addWidget(tabs, 1);
    bottomBar = new BottomBar;
    layout->addWidget(bottomBar);
    connectCommands();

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

    connectScanning();
    connectColourDepth();
    connectPrintPage();
    connectRetouchPage();
    loadSettings();
    connectHistory();
    refreshViews();
    setAcceptDrops(true);
    // Every event of the program passes eventFilter: the change marker's check and the drops.
    qApp->installEventFilter(this);
    titleTimer_ = new QTimer(this);
    titleTimer_->setSingleShot(true);
    titleTimer_->setInterval(400);
    connect(titleTimer_, &QTimer::timeout, this, &MainWindow::updateTitle);
    formIsInFile({}, false);
}

MainWindow::~MainWindow()
{
    // The pages go after this object; the focus moves while they go, and nothing may follow it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The pages read the document while they lay themselves out (an open cell editor of the
    // records grid does as it is hidden): they are hidden while the document is still there.
    hide();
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
    fieldsPage = new FieldsPage(doc_, *dialogs_);
    fieldsPage->setPrinterScale(&printerScale);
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
    recordsPage->setPrinterScale(&printerScale);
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
}

void MainWindow::connectCommands()
{
    connect(toolStrip->newButton, &QToolButton::clicked, this, &MainWindow::newForm);
    connect(toolStrip->openButton, &QToolButton::clicked, this, &MainWindow::chooseAndOpenForm);
    connect(toolStrip->saveButton, &QToolButton::clicked, this, &MainWindow::saveForm);
    connect(toolStrip->saveAsButton, &QToolButton::clicked, this, [this] { saveFormAs(); });
    connect(toolStrip->openOldButton, &QToolButton::clicked, this, &MainWindow::chooseAndOpenOldForm);

    connect(bottomBar->homePageButton, &QToolButton::clicked, this, &MainWindow::openHomePage);
    connect(bottomBar->aboutButton, &PictureButton::clicked, this, &MainWindow::showAbout);
    connect(bottomBar->helpButton, &PictureButton::clicked, this, &MainWindow::showHelp);
    connect(bottomBar->quitButton, &PictureButton::clicked, this, &MainWindow::quitProgram);
    connect(bottomBar, &BottomBar::languageChosen, this, &MainWindow::chooseLanguage);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &MainWindow::showHelp);
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &MainWindow::quitProgram);
}

void MainWindow::connectHistory()
{
    history_.setByteLimit(settings_->undoMemoryLimit());
    retouchPage->setHistory(&history_);
    sizePage->setHistory(&history_);
    fieldsPage->setHistory(&history_);
    recordsPage->setHistory(&history_);
    printPage->setHistory(&history_);
    history_.changed = [this] { showHistory(); };
    connect(toolStrip->undoButton, &QToolButton::clicked, this, &MainWindow::undoStep);
    connect(toolStrip->redoButton, &QToolButton::clicked, this, &MainWindow::redoStep);
    showHistory();
}

void MainWindow::connectColourDepth()
{
    depthDialogs_ = std::make_unique<QtDepthDialogs>(this);
    connect(scanPage->coloursButton, &QPushButton::clicked, this, &MainWindow::changeColourDepth);
}

void MainWindow::connectPrintPage()
{
    printProgress_ = std::make_unique<QtProgressSink>(this);
    PrintPage::Wiring wiring;
    wiring.dialogs = dialogs_;
    wiring.progress = printProgress_.get();
    // Printing every record selects one after the other; the records page shows each.
    wiring.recordShown = [this] { recordsPage->showCurrentRecord(); };
    wiring.printerScale = &printerScale;
    wiring.takeOverFields = [this] { recordsPage->takeOverFieldsKeepingValues(); };
    wiring.programFolder = programFolder;
    wiring.userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    printPage->attach(wiring);
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, printPage, &PrintPage::printRecord);
}

void MainWindow::connectRetouchPage()
{
    retouchProgress_ = std::make_unique<QtProgressSink>(this);
    retouchPage->setProgress(retouchProgress_.get());
    fieldsPage->fieldDetection().progress = retouchProgress_.get();
    connect(retouchPage, &RetouchPage::saveRequested, this, &MainWindow::savePicture);
    connect(scanPage->resizeButton, &QPushButton::clicked, retouchPage, &RetouchPage::resizePicture);
    connect(retouchPage, &RetouchPage::imageChanged, this, [this](bool sizeChanged) {
        scanPage->refresh();
        if (sizeChanged)
            sizePage->showFormSize();
        refreshViews();
    });
}

int MainWindow::printerResolution() const { return printPage->printerResolution(); }

void MainWindow::refreshViews()
{
    scanPage->refresh();
    retouchPage->refresh();
    sizePage->refresh();
    fieldsPage->refresh();
    recordsPage->refresh();
    printPage->refresh();
    updateTitle();
}

void MainWindow::showProgress(int percent) { progressPanel->showProgress(percent); }

void MainWindow::updateTitle()
{
    setWindowTitle(qs(ShellTexts::windowTitle(ss(QFileInfo(currentFile_).fileName()))));
    setWindowModified(hasUnsavedChanges());
}

namespace {

int pageIndex(FormPage page)
{
    switch (page) {
    case FormPage::Scan: return kPageScan;
    case FormPage::Retouch: return kPageRetouch;
    case FormPage::FormSize: return kPageSize;
    case FormPage::Fields: return kPageFields;
    case FormPage::Records: return kPageRecords;
    case FormPage::Print: return kPagePrint;
    }
    return kPageScan;
}

// The questions of "Farben...": the first answered begins the step, so that the picture before is
// kept only once the user has chosen.
class DepthDialogsBeginningStep : public DepthDialogs {
public:
    DepthDialogsBeginningStep(DepthDialogs& dialogs, std::function<void()> chosen)
        : dialogs_(dialogs), chosen_(std::move(chosen))
    {
    }
    bool askColourDepth(int& itemIndex) override
    {
        const bool ok = dialogs_.askColourDepth(itemIndex);
        if (ok)
            chosen_();
        return ok;
    }
    std::optional<DepthReductionSettings> askDepthReduction(int targetBits) override
    {
        return dialogs_.askDepthReduction(targetBits);
    }

private:
    DepthDialogs& dialogs_;
    std::function<void()> chosen_;
};

} // namespace

void MainWindow::changeColourDepth()
{
    QtProgressSink progress(this);
    bool begun = false;
    DepthDialogsBeginningStep dialogs(*depthDialogs_, [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        history_.begin(doc_, HistoryTexts::kColourDepth, FormPage::Scan, PictureEdit::Other);
        QApplication::restoreOverrideCursor();
        begun = true;
    });
    // The size, the selection and the page stay; every view shows the new colours.
    const bool changed = ::changeColourDepth(doc_.image, dialogs, &progress);
    if (begun) {
        if (changed)
            history_.commit(doc_);
        else
            history_.abandon();
    }
    if (changed)
        refreshViews();
    else
        scanPage->refresh();
}

void MainWindow::undoStep() { moveThroughHistory(true); }
void MainWindow::redoStep() { moveThroughHistory(false); }

void MainWindow::moveThroughHistory(bool back)
{
    // A value being typed is a step of its own, before the one taken back; a field being dragged
    // is no step yet.
    recordsPage->finishTyping();
    if (fieldsPage->canvas().dragging())
        return;
    std::optional<FormPage> page;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        page = back ? history_.undo(doc_) : history_.redo(doc_);
        QApplication::restoreOverrideCursor();
    }
    if (!page) {
        showHistory();
        return;
    }
    refreshViews();
    // The tab comes to the front without the reminders of a tab the user chose: they would stop
    // a run of undos in its middle, and the mark they answer stays for the next visit.
    remindersQuiet_ = true;
    tabs->setCurrentIndex(pageIndex(*page));
    remindersQuiet_ = false;
}

void MainWindow::showHistory()
{
    toolStrip->showHistoryLabels(qs(history_.undoLabel()), qs(history_.redoLabel()));
    if (titleTimer_)
        titleTimer_->start();
    std::string message;
    switch (history_.takeNotice()) {
    case HistoryNotice::None:
        break;
    case HistoryNotice::OldStepsDropped:
        message = HistoryTexts::kStepsDropped;
        break;
    case HistoryNotice::StepNotRecorded:
        message = HistoryTexts::kStepNotRecorded;
        break;
    case HistoryNotice::UndoFailed:
        message = HistoryTexts::kUndoFailed;
        break;
    }
    // Shown once the command that made it has ended, not in its middle.
    if (!message.empty())
        QTimer::singleShot(0, this, [this, message] {
            dialogs_->messageBox(message, "", MsgIcon::Information, MsgButtons::Ok);
        });
}

void MainWindow::showAbout()
{
    bottomBar->aboutButton->release();
    if (!aboutBox_) {
        aboutBox_ = new AboutBox(this);
        connect(aboutBox_, &AboutBox::homePageRequested, this, &MainWindow::openHomePage);
    }
    aboutBox_->exec();
}

void MainWindow::showHelp()
{
    bottomBar->helpButton->release();
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(this);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void MainWindow::quitProgram()
{
    bottomBar->quitButton->release();
    close();
}

void MainWindow::chooseLanguage(const QString& setting)
{
    if (setting == settings_->languageSetting())
        return;
    settings_->setLanguageSetting(setting);
    dialogs_->messageBox(ShellTexts::kLanguageAtNextStart, ShellTexts::kLanguageMenu, MsgIcon::Information,
                         MsgButtons::Ok);
}

void MainWindow::openHomePage() { openUrl(QUrl(qs(ShellTexts::kHomePageUrl))); }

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

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!commandLineHandled) {
        commandLineHandled = true;
        openCommandLineForm();
    }
    takePrinterCalibration();
}

void MainWindow::takePrinterCalibration()
{
    const Calibration calibration = printPage->currentCalibration();
    printerScale = PrinterScale{calibration.mmPerInchX(), calibration.mmPerInchY()};
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!settleUnsavedChanges(FormReplacement::Quit)) {
        event->ignore();
        return;
    }
    saveSettings();
    event->accept();
    if (helpWindow_)
        helpWindow_->close();
    QCoreApplication::quit();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (titleTimer_ && (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease))
        titleTimer_->start();
    if (type == QEvent::ShortcutOverride && leaveHistoryKeysToTheForm(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (takeDragOverChild(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::leaveHistoryKeysToTheForm(QObject* watched, QKeyEvent* event) const
{
    const bool undoKey = event->matches(QKeySequence::Undo);
    const bool redoKey = event->matches(QKeySequence::Redo) ||
                         QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
    auto* widget = qobject_cast<QWidget*>(watched);
    if ((!undoKey && !redoKey) || !widget || widget->window() != this)
        return false;
    // What is typed into the records is stored as it is typed, one step per cell: the form's
    // history takes it back.
    if (recordsPage->isAncestorOf(widget))
        return true;
    // Any other text box takes back its own typing first; with nothing of its own to take back,
    // the keys undo the form, so that they work wherever the focus happens to be.
    auto* line = qobject_cast<QLineEdit*>(widget);
    if (!line && qobject_cast<QAbstractSpinBox*>(widget))
        line = widget->findChild<QLineEdit*>();
    if (line)
        return undoKey ? !line->isUndoAvailable() : !line->isRedoAvailable();
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
        return undoKey ? !text->document()->isUndoAvailable() : !text->document()->isRedoAvailable();
    return false;
}

void MainWindow::onTabChanged(int index)
{
    if (remindersQuiet_)
        return;
    ::onTabChanged(doc_, *dialogs_, index);
    if (index == kPageFields)
        onFieldsTabEntered();
}

void MainWindow::onFieldsTabEntered()
{
    if (!remindersQuiet_)
        ::onFieldsTabEntered(doc_, *dialogs_);
}
