// The scan buttons' controller with SANE's test scanner: the settings dialog with its preview, the
// scan on the worker thread, and the image handed to the window.

#include "acquire/Scanbrug2.h"
#include "acquire/ui/ScanController.h"
#include "acquire/ui/ScanSettingsDialog.h"
#include "acquire/ui/ScanDeviceDialog.h"
#include "raster/ImageFiles.h"
#include "raster/Pixkern3.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <QTemporaryDir>

namespace {

// Clicks the button with `text` in the active modal dialog of type T once it is shown.
template <typename T>
void clickInDialogWhenShown(const QString& text, std::function<void(T*)> before = {})
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, text, before] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        if (before)
            before(dialog);
        for (QPushButton* b : dialog->template findChildren<QPushButton*>())
            if (b->text() == text) {
                b->click();
                return;
            }
    });
    timer->start(20);
}

dib loadWithImageLibrary(const std::string& path) { return OpenDib(path, 0, nullptr); }

} // namespace

class ScanControllerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("SANE_CONFIG_DIR", FELDWERK_SOURCE_DIR "/tests/acquire/sane");
        QStandardPaths::setTestModeEnabled(true);
    }

private:
    QTemporaryDir settingsDir_;
    QString settingsFile() const { return settingsDir_.filePath("feldwerk.ini"); }

private slots:

    void firstRouteScansWithTheDeviceSettingsAndHandsTheImageOver()
    {
        QWidget window;
        ScriptedDialogs dialogs;
        ScanController controller(&window, dialogs);
        controller.setSettingsFile(settingsFile());
        QSignalSpy ready(&controller, &ScanController::scannedImageReady);
        QSignalSpy progress(&controller, &ScanController::progressChanged);

        // Two test devices: the list comes first, then the settings with a preview, then the scan.
        // The dialogs are modal, so timers do the clicking.
        bool previewShown = false;
        clickInDialogWhenShown<ScanDeviceDialog>("OK", [&](ScanDeviceDialog* d) {
            d->findChild<QListWidget*>()->setCurrentRow(1);
            clickInDialogWhenShown<ScanSettingsDialog>("&Vorschau", [&](ScanSettingsDialog* settings) {
                auto* poll = new QTimer(settings);
                QObject::connect(poll, &QTimer::timeout, settings, [&, settings, poll] {
                    for (QPushButton* b : settings->findChildren<QPushButton*>())
                        if (b->text() == "&Scannen" && b->isEnabled()) {
                            poll->stop();
                            previewShown = true;
                            b->click();
                        }
                });
                QTimer::singleShot(50, poll, [poll] { poll->start(20); });
            });
        });
        controller.ScanImageNow(false);
        QVERIFY(previewShown);

        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
        dib image = GetScanedDib(ready.at(0).at(0).toUInt());
        QVERIFY(image.hasPixels());
        QCOMPARE(DibBreit(image), 413); // grey, 50 dpi, A4: the test device's defaults
        QCOMPARE(DibHoch(image), 584);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toInt(), 0);
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Scanner/Geraet").toString(), QString("test:1"));
        QVERIFY(dialogs.shown.empty());
    }

    void secondRouteAdoptsTheProgramsImage()
    {
        QWidget window;
        ScriptedDialogs dialogs;
        ScanController controller(&window, dialogs);
        controller.setSettingsFile(settingsFile());
        controller.setImageLoader(loadWithImageLibrary);
        std::vector<dib> adopted;
        controller.setUseScannedDib([&](dib d) { adopted.push_back(std::move(d)); });
        QSignalSpy ended(&controller, &ScanController::scanEnded);

        clickInDialogWhenShown<ScanDeviceDialog>("OK");
        controller.ScanImageNow(true);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
        QCOMPARE(adopted.size(), std::size_t{1});
        QCOMPARE(DibBreit(adopted[0]), 413);
        QVERIFY(dialogs.shown.empty());
    }
};

QTEST_MAIN(ScanControllerTest)
#include "ScanControllerTest.moc"
