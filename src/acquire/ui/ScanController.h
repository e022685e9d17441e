#pragma once
// What the picture buttons of the "Scannen" page call: both scan routes with their dialogs, the
// progress of a running scan with a cancel button, and the hand-over of finished images.
//
// Wiring (in the page / main window):
//   controller = new ScanController(mainWindow, dialogs, mainWindow);
//   controller->setImageLoader([](const std::string& p) { return openImageFile(p, nullptr); });
//   controller->setImageAdopter([this](Bitmap d) { showScannedImage(std::move(d)); });       // second route
//   connect(controller, &ScanController::scannedImageReady, this, &X::scannedImageArrived);          // $0401
//   connect(controller, &ScanController::progressChanged, this, &X::showProgress);       // $0400
//   startScan:   restore the picture, then controller->acquireImage(checkBox->isChecked());
//   chooseScanDevice: restore the picture, then controller->chooseScanDevice(checkBox->isChecked());
//   scannedImageArrived(quint32 id): showScannedImage(takeScannedImage(id));

#include "acquire/AcquireFlow.h"
#include "acquire/ScannerService.h"
#include "acquire/ScanimageProgram.h"

#include <QObject>
#include <QPointer>
#include <QSettings>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class Dialogs;
class QProgressDialog;
class QWidget;

class ScanController : public QObject, private ScanHost {
    Q_OBJECT
public:
    // `window` owns the dialogs; `dialogs` shows message boxes.
    ScanController(QWidget* window, Dialogs& dialogs, QObject* parent = nullptr);
    // Cancels a running scan and waits for it.
    ~ScanController() override;

    // How the second route reads its file (the image library's openImageFile) and hands the image over.
    void setImageLoader(std::function<Bitmap(const std::string&)> loader) { loader_ = std::move(loader); }
    void setImageAdopter(std::function<void(Bitmap)> use) { adoptImage_ = std::move(use); }
    // The settings file in which the chosen scanner and the settings of the last scan are
    // remembered between runs.
    void setSettingsFile(const QString& file) { settingsFile_ = file; }

    // The scanimage program of the second route (tests point it elsewhere).
    void setScanimageProgram(const std::string& program);

    // acquireImage / chooseScanDevice after the picture button was restored.
    void acquireImage(bool useScanimage);
    void chooseScanDevice(bool useScanimage);
    // A scan (either route) is running.
    bool busy() const { return busy_; }
    // Ends a running scan (the cancel button of the progress window does the same).
    void cancelScan();

signals:
    void progressChanged(int percent);   // $0400: showProgress(percent)
    void scannedImageReady(quint32 id);  // $0401: scannedImageArrived → showScannedImage(takeScannedImage(id))
    void scanEnded();                    // either route is done (image or not)

private:
    // ScanHost, on this thread:
    std::optional<std::string> chooseScanner(const std::vector<ScanDeviceInfo>& devices,
                                             const std::string& current) override;
    bool editScanSettings(ScanDevice& device) override;
    void showMessage(const std::string& text) override;
    std::string rememberedScanner() override;
    void rememberScanner(const std::string& name) override;
    std::optional<ScanSettingsMemory> rememberedSettings() override;
    void rememberSettings(const ScanSettingsMemory& settings) override;
    void scanStarted(std::shared_ptr<ScanJob> job) override;
    // ScanHost, from the library's worker thread:
    void postProgress(int percent) override;
    void postImage(uint32_t id) override;
    void postFailure(const std::string& text) override;

    void showProgressWindow();
    void endScan();
    AcquireActions actionsForWorker();
    // Runs `f` on this object's thread and waits for it (from the second route's worker).
    template <typename F>
    void onUiThread(F&& f);

    QWidget* window_;
    Dialogs& dialogs_;
    QString settingsFile_;
    std::function<Bitmap(const std::string&)> loader_;
    std::function<void(Bitmap)> adoptImage_;
    std::unique_ptr<ScanimageProgram> program_;
    std::shared_ptr<ScanJob> job_;
    std::thread scanimageThread_;
    std::atomic<bool> busy_{false};
    QPointer<QProgressDialog> progressWindow_;
    // The settings of the last scan in this run; read from the settings file at the first scan.
    std::optional<ScanSettingsMemory> lastSettings_;
    bool lastSettingsRead_ = false;
};
