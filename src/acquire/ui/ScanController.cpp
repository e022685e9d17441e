/*
 * Runs scans by two routes and brings their results to the window's thread. The first route calls
 * startScan() with this object as its host, which reports back through the post functions; the
 * second runs scanImageNow() on a thread of its own. Work for the window is either queued, when
 * the worker need not wait, or sent through onUiThread(), which blocks the worker until it is
 * done. Both routes share the progress window, cancelScan() and endScan(). The scanner and the
 * last scan's settings are kept in an INI file.
 */
#include "acquire/ui/ScanController.h"

#include "acquire/AcquireTexts.h"
#include "platform/QtText.h"
#include "acquire/ui/ScanDeviceDialog.h"
#include "acquire/ui/ScanSettingsDialog.h"
#include "ports/Dialogs.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>

namespace {
// Keys of the settings file: the chosen scanner, and the settings of the last scan (the scanner
// they belong to, then one key per setting, named as the driver names it).
constexpr const char* kScannerSetting = "Scanner/Geraet";
constexpr const char* kSettingsScannerSetting = "Scanner/EinstellungenGeraet";
// The settings become keys below this group. The scanner they belong to has its key outside the
// group, so clearing the group leaves that key alone.
constexpr const char* kSettingsGroup = "Scanner/Einstellungen";
}

ScanController::ScanController(QWidget* window, Dialogs& dialogs, QObject* parent)
    : QObject(parent), window_(window), dialogs_(dialogs), program_(std::make_unique<ScanimageProgram>())
{
}

ScanController::~ScanController()
{
    // Cancel first, then wait: both workers refer to this object and must have ended before its
    // members go.
    cancelScan();
    if (job_)
        job_->wait();
    // The second route's worker may wait for this thread: keep serving it until it has ended.
    while (scanimageThread_.joinable() && busy_) {
        // A plain join() could deadlock, since the worker may be blocked in onUiThread() until
        // this thread handles its call. Once busy_ is false the worker makes no more such calls
        // and can be joined.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    if (scanimageThread_.joinable())
        scanimageThread_.join();
}

void ScanController::setScanimageProgram(const std::string& program)
{
    program_ = std::make_unique<ScanimageProgram>(program);
}

template <typename F>
void ScanController::onUiThread(F&& f)
{
    // A blocking queued call to the own thread would wait for itself forever, so there `f` is
    // called directly.
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

AcquireActions ScanController::actionsForWorker()
{
    AcquireActions a;
    a.dialogs = nullptr; // messages go through onUiThread below
    a.chooseDevice = [this](const std::vector<ScanDeviceInfo>& devices) {
        std::optional<std::string> chosen;
        // The call returns only after the dialog has closed, so the lambda may capture locals by
        // reference.
        onUiThread([&] { chosen = ScanDeviceDialog::choose(window_, devices, {}); });
        return chosen;
    };
    // The loader runs on the worker itself, not on the window's thread, so it must not touch
    // widgets. Without a loader the result is an empty Bitmap.
    a.loadImage = [this](const std::string& path) { return loader_ ? loader_(path) : Bitmap{}; };
    a.adoptImage = [this](Bitmap d) {
        auto image = std::make_shared<Bitmap>(std::move(d));
        onUiThread([&] {
            if (adoptImage_)
                adoptImage_(std::move(*image));
        });
    };
    // Queued rather than blocking: the worker goes on at once, and the first route starts on the
    // window's thread when its event loop gets there.
    a.scanWithSane = [this] { QMetaObject::invokeMethod(this, [this] { startScan(*this); }, Qt::QueuedConnection); };
    a.selectWithSane = [this] {
        QMetaObject::invokeMethod(this, [this] { selectScanner(*this); }, Qt::QueuedConnection);
    };
    a.progress = [this](int p) { postProgress(p); };
    return a;
}

namespace {
// Message boxes of the worker's flow, shown on the window's thread.
class ForwardingDialogs : public Dialogs {
public:
    explicit ForwardingDialogs(std::function<MsgResult(const std::string&, const std::string&, MsgIcon, MsgButtons)> f)
        : f_(std::move(f))
    {
    }
    MsgResult messageBox(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons) override
    {
        return f_(text, caption, icon, buttons);
    }

private:
    std::function<MsgResult(const std::string&, const std::string&, MsgIcon, MsgButtons)> f_;
};
} // namespace

void ScanController::acquireImage(bool useScanimage)
{
    if (busy_) {
        showMessage(AcquireTexts::kScanAlreadyRunning);
        return;
    }
    if (!useScanimage) {
        startScan(*this);
        return;
    }
    // The previous worker is past its work when busy_ is false but still has to be joined:
    // assigning to a joinable std::thread ends the program.
    if (scanimageThread_.joinable())
        scanimageThread_.join();
    // Set before the thread starts, so that a worker that finishes quickly cannot have its reset
    // to false overwritten.
    busy_ = true;
    showProgressWindow();
    scanimageThread_ = std::thread([this, actions = actionsForWorker()]() mutable {
        ForwardingDialogs forward([this](const std::string& text, const std::string& caption, MsgIcon icon,
                                         MsgButtons buttons) {
            MsgResult r = MsgResult::Ok;
            onUiThread([&] { r = dialogs_.messageBox(text, caption, icon, buttons); });
            return r;
        });
        // `forward` lives on the worker's stack and lasts for the whole call below. The lambda is
        // mutable because its own copy of the actions is changed here.
        actions.dialogs = &forward;
        scanImageNow(true, *program_, actions);
        // endScan() touches widgets and is therefore queued. busy_ is cleared last, as the
        // destructor takes it as the sign that nothing more is needed from this thread.
        QMetaObject::invokeMethod(this, [this] { endScan(); }, Qt::QueuedConnection);
        busy_ = false;
    });
}

void ScanController::chooseScanDevice(bool useScanimage)
{
    if (!useScanimage) {
        selectScanner(*this);
        return;
    }
    // Listing through the program is quick; a missing program falls back at once.
    AcquireActions a;
    // This runs on the window's thread already, so the dialogs and selectScanner() are called
    // directly, without the detours of actionsForWorker().
    a.dialogs = &dialogs_;
    a.chooseDevice = [this](const std::vector<ScanDeviceInfo>& devices) {
        return ScanDeviceDialog::choose(window_, devices, {});
    };
    a.selectWithSane = [this] { selectScanner(*this); };
    ScanimageProgram program;
    selectScanDevice(true, program, a);
}

void ScanController::cancelScan()
{
    // Whichever route is running is asked to stop. This does not wait for the end; the destructor
    // does that.
    if (job_)
        job_->cancel();
    if (program_)
        program_->cancel();
}

void ScanController::showProgressWindow()
{
    // The QPointer becomes null if the parent window deletes the dialog; otherwise the same dialog
    // is reused for the next scan.
    if (!progressWindow_) {
        progressWindow_ = new QProgressDialog(qs(AcquireTexts::kScanning),
                                              qs(AcquireTexts::kCancelButton), 0, 100, window_);
        progressWindow_->setWindowTitle(qs(AcquireTexts::kScannerCaption));
        progressWindow_->setWindowModality(Qt::NonModal);
        progressWindow_->setMinimumDuration(0);
        // Without these two the dialog would reset and hide itself at 100 percent, before the scan
        // has really ended; endScan() hides it instead.
        progressWindow_->setAutoReset(false);
        progressWindow_->setAutoClose(false);
        connect(progressWindow_, &QProgressDialog::canceled, this, [this] { cancelScan(); });
    }
    progressWindow_->setValue(0);
    progressWindow_->show();
}

void ScanController::endScan()
{
    if (progressWindow_)
        progressWindow_->hide();
    // Back to 0 first, so that listeners clear their progress display before they hear that the
    // scan has ended.
    emit progressChanged(0);
    emit scanEnded();
}

std::optional<std::string> ScanController::chooseScanner(const std::vector<ScanDeviceInfo>& devices,
                                                         const std::string& current)
{
    return ScanDeviceDialog::choose(window_, devices, current);
}

bool ScanController::editScanSettings(ScanDevice& device)
{
    ScanSettingsDialog dialog(device, window_);
    return dialog.exec() == QDialog::Accepted;
}

void ScanController::showMessage(const std::string& text)
{
    dialogs_.messageBox(text, AcquireTexts::kScannerCaption, MsgIcon::Warning, MsgButtons::Ok);
}

std::string ScanController::rememberedScanner()
{
    const QSettings settings(settingsFile_, QSettings::IniFormat);
    return settings.value(QString::fromLatin1(kScannerSetting)).toString().toStdString();
}

void ScanController::rememberScanner(const std::string& name)
{
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.setValue(QString::fromLatin1(kScannerSetting), QString::fromStdString(name));
}

std::optional<ScanSettingsMemory> ScanController::rememberedSettings()
{
    // The file is read once, and the flag is set even if nothing was found. As long as no file is
    // set the flag stays false, so a file named later is still read.
    if (!lastSettingsRead_ && !settingsFile_.isEmpty()) {
        lastSettingsRead_ = true;
        QSettings settings(settingsFile_, QSettings::IniFormat);
        const QString device = settings.value(QString::fromLatin1(kSettingsScannerSetting)).toString();
        if (!device.isEmpty()) {
            settings.beginGroup(QString::fromLatin1(kSettingsGroup));
            std::vector<ScanSettingsMemory::Entry> entries;
            for (const QString& key : settings.childKeys())
                entries.emplace_back(key.toStdString(), settings.value(key).toString().toStdString());
            lastSettings_ = ScanSettingsMemory(device.toStdString(), std::move(entries));
        }
    }
    return lastSettings_;
}

void ScanController::rememberSettings(const ScanSettingsMemory& kept)
{
    lastSettings_ = kept;
    // Marks the memory as current, so that rememberedSettings() does not replace it with older
    // values from the file.
    lastSettingsRead_ = true;
    if (settingsFile_.isEmpty())
        return;
    QSettings settings(settingsFile_, QSettings::IniFormat);
    // Removes the old group first; otherwise a setting that the previous scanner had and this one
    // lacks would remain and be read back as its own.
    settings.remove(QString::fromLatin1(kSettingsGroup));
    // Must be written before beginGroup(), which would put the group's name in front of this key.
    settings.setValue(QString::fromLatin1(kSettingsScannerSetting), QString::fromStdString(kept.deviceName()));
    settings.beginGroup(QString::fromLatin1(kSettingsGroup));
    for (const ScanSettingsMemory::Entry& e : kept.entries())
        settings.setValue(QString::fromStdString(e.first), QString::fromStdString(e.second));
}

void ScanController::scanStarted(std::shared_ptr<ScanJob> job)
{
    // Keeps the job alive for cancelScan() and for the destructor's wait; the next scan replaces
    // it.
    job_ = std::move(job);
    showProgressWindow();
}

void ScanController::postProgress(int percent)
{
    QMetaObject::invokeMethod(
        this,
        [this, percent] {
            // A value that arrives after the window was hidden changes nothing there, but the
            // signal is still sent.
            if (progressWindow_ && progressWindow_->isVisible())
                progressWindow_->setValue(percent);
            emit progressChanged(percent);
        },
        Qt::QueuedConnection);
}

void ScanController::postImage(uint32_t id)
{
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            // The progress window goes away before the receivers of the signal start working on
            // the image.
            endScan();
            emit scannedImageReady(id);
        },
        Qt::QueuedConnection);
}

void ScanController::postFailure(const std::string& text)
{
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            // Ends the scan first, so the progress window is not left standing behind the message
            // box while that waits for an answer.
            endScan();
            showMessage(text);
        },
        Qt::QueuedConnection);
}
