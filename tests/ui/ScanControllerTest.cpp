// The scan buttons' controller with SANE's test scanner: the settings dialog with its preview, the
// scan on the worker thread, and the image handed to the window.

#include "acquire/AcquireTexts.h"
#include "acquire/SaneTranslations.h"
#include "acquire/ScanDevice.h"
#include "acquire/ScannerService.h"
#include "acquire/ui/ScanController.h"
#include "acquire/ui/ScanSettingsDialog.h"
#include "acquire/ui/ScanDeviceDialog.h"
#include "platform/QtText.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "support/Patience.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <QTemporaryDir>

namespace {

// Clicks the button with `text` in the active modal dialog of type T once it is shown.
template <typename T>
void clickInDialogWhenShown(const QString& text, std::function<void(T*)> before = {})
{
    // The timer has no parent; it polls every 20 ms until a dialog of type T is the active modal
    // widget, then ends itself. It has to be armed before the call that opens the dialog, because
    // that call blocks in the dialog's own event loop, where the timer fires.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, text, before] {
        // A modal dialog of another type gives null here and is left alone, so a helper can be
        // armed early and wait for its own dialog.
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the callback and the click, since both may run the event loop again, and
        // another tick would then handle the same dialog twice. deleteLater is needed because the
        // timer is still emitting the signal this lambda serves.
        timer->stop();
        timer->deleteLater();
        if (before)
            before(dialog);
        // The text must match exactly, including the "&" of the mnemonic. Without a match nothing
        // is clicked and, the timer being stopped, the dialog stays open.
        for (QPushButton* b : dialog->template findChildren<QPushButton*>())
            if (b->text() == text) {
                b->click();
                return;
            }
    });
    timer->start(20);
}

Bitmap loadWithImageLibrary(const std::string& path) { return openImageFile(path, nullptr); }

// The editor of a setting in the dialog's first group, found by its label.
template <typename T>
T* editorLabelled(QWidget* dialog, const QString& label)
{
    // The first label with this text decides: its buddy is returned, or null if it has none or the
    // buddy is not a T. Callers pass the text exactly as displayed.
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->text() == label)
            return qobject_cast<T*>(l->buddy());
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, after initTestCase. Tests that drive
// a ScanController arm their clicks first and then call acquireImage; the last two show a
// ScanSettingsDialog directly on an opened device and need no timers.
class ScanControllerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Set before a test touches SANE, so that the library takes its configuration from the
        // source tree and not from the machine.
        qputenv("SANE_CONFIG_DIR", FELDWERK_SOURCE_DIR "/tests/acquire/sane");
        QStandardPaths::setTestModeEnabled(true);
    }

private:
    // One directory for the whole run, removed with the object. What one test stores through
    // settingsFile() is still there for the next test using it; tests that need a known start make
    // their own directory.
    QTemporaryDir settingsDir_;
    QString settingsFile() const { return settingsDir_.filePath("feldwerk.ini"); }

private slots:

    void saneRouteScansWithTheDeviceSettingsAndHandsTheImageOver()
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
        // Row 1 is the second entry, the "test:1" expected in the settings file below. The helper
        // for the settings dialog is armed here, before "OK" is clicked, so it is already waiting
        // when that dialog opens.
        clickInDialogWhenShown<ScanDeviceDialog>("OK", [&](ScanDeviceDialog* d) {
            d->findChild<QListWidget*>()->setCurrentRow(1);
            clickInDialogWhenShown<ScanSettingsDialog>("&Vorschau", [&](ScanSettingsDialog* settings) {
                // Being a child of the dialog, this timer cannot outlive it. It waits for
                // "&Scannen" to be enabled, as a click on a disabled button does nothing.
                auto* poll = new QTimer(settings);
                QObject::connect(poll, &QTimer::timeout, settings, [&, settings, poll] {
                    for (QPushButton* b : settings->findChildren<QPushButton*>())
                        if (b->text() == "&Scannen" && b->isEnabled()) {
                            poll->stop();
                            previewShown = true;
                            b->click();
                        }
                });
                poll->start(20);
            });
        });
        // Returns once the dialogs are done, so previewShown can be checked at once, while the
        // image arrives later and has to be waited for.
        controller.acquireImage(false);
        QVERIFY(previewShown);

        TRY_COMPARE(ready.count(), 1);
        // The signal carries only a number, which takeScannedImage turns into the bitmap.
        Bitmap image = takeScannedImage(ready.at(0).at(0).toUInt());
        QVERIFY(image.hasPixels());
        // 210 mm / 25.4 × 50 dpi = 413.4 and 297 mm / 25.4 × 50 dpi = 584.6; both lose their
        // fraction.
        QCOMPARE(bitmapWidth(image), 413); // grey, 50 dpi, A4: the test device's defaults
        QCOMPARE(bitmapHeight(image), 584);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toInt(), 0);
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Scanner/Geraet").toString(), QString("test:1"));
        QVERIFY(dialogs.shown.empty());
    }

    void theNextScanStartsWithTheSettingsOfTheLastOneAlsoInTheNextRun()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("feldwerk.ini"));
        // The temporary QSettings writes the file when it is destroyed at the end of this
        // statement, before the controller is given it. With a device stored, no device list is
        // expected, so only the settings dialog gets a helper.
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("Scanner/Geraet"), QStringLiteral("test:0"));
        QWidget window;
        ScriptedDialogs dialogs;
        // Held by pointer so that it can be destroyed in mid-test, as at the end of a program run.
        auto controller = std::make_unique<ScanController>(&window, dialogs);
        controller->setSettingsFile(file);
        QSignalSpy ready(controller.get(), &ScanController::scannedImageReady);

        // Mode, resolution and area come first; the device's other groups wait under "Erweitert".
        bool folded = false;
        bool unfolded = false;
        clickInDialogWhenShown<ScanSettingsDialog>("&Scannen", [&](ScanSettingsDialog* d) {
            // A failing QVERIFY or QCOMPARE in here marks the test as failed but returns only from
            // this lambda; the helper still clicks "&Scannen" and acquireImage can return.
            QVERIFY(editorLabelled<QComboBox>(d, qs(AcquireTexts::kModeLabel))->isVisible());
            QDoubleSpinBox* resolution = editorLabelled<QDoubleSpinBox>(d, qs(AcquireTexts::kResolutionLabel));
            QVERIFY(resolution && resolution->isVisible());
            QCOMPARE(resolution->value(), 50.0);
            QWidget* advanced = d->findChild<QWidget*>(QStringLiteral("AdvancedSettings"));
            QVERIFY(advanced);
            folded = !advanced->isVisible();
            QTest::mouseClick(d->findChild<QToolButton*>(QStringLiteral("AdvancedButton")), Qt::LeftButton);
            unfolded = advanced->isVisible();
            // The resolution typed as a person does (in the active dialog, so that leaving the box
            // with Tab finishes the edit), then "Scannen".
            d->activateWindow();
            QVERIFY(waitUntilActive(d));
            resolution->setFocus();
            resolution->selectAll();
            // The whole text is selected, so these keys replace the old value instead of adding to
            // it.
            QTest::keyClicks(resolution, QStringLiteral("75"));
            QTest::keyClick(resolution, Qt::Key_Tab);
        });
        controller->acquireImage(false);
        QVERIFY(folded);
        QVERIFY(unfolded);
        TRY_COMPARE(ready.count(), 1);
        QCOMPARE(bitmapWidth(takeScannedImage(ready.at(0).at(0).toUInt())), 620);   // 210 mm at 75 dpi

        // The dialog again: still 75 dpi, and scanning as it stands scans at 75 dpi.
        double shown = 0.0;
        clickInDialogWhenShown<ScanSettingsDialog>("&Scannen", [&](ScanSettingsDialog* d) {
            shown = editorLabelled<QDoubleSpinBox>(d, qs(AcquireTexts::kResolutionLabel))->value();
        });
        controller->acquireImage(false);
        QCOMPARE(shown, 75.0);
        // The spy keeps counting across scans, so the second image is the entry at index 1.
        TRY_COMPARE(ready.count(), 2);
        QCOMPARE(bitmapWidth(takeScannedImage(ready.at(1).at(0).toUInt())), 620);

        // The next run reads them from the settings file.
        controller.reset();
        // The first controller is gone by now, so the 75 dpi can reach this one only through the
        // file.
        ScanController nextRun(&window, dialogs);
        nextRun.setSettingsFile(file);
        // Cleared so that the 75 left from the dialog before cannot satisfy the check below.
        shown = 0.0;
        clickInDialogWhenShown<ScanSettingsDialog>("&Abbrechen", [&](ScanSettingsDialog* d) {
            shown = editorLabelled<QDoubleSpinBox>(d, qs(AcquireTexts::kResolutionLabel))->value();
        });
        nextRun.acquireImage(false);
        QCOMPARE(shown, 75.0);
        QVERIFY(dialogs.shown.empty());
    }

    void scanimageRouteAdoptsTheProgramsImage()
    {
        QWidget window;
        ScriptedDialogs dialogs;
        ScanController controller(&window, dialogs);
        controller.setSettingsFile(settingsFile());
        controller.setImageLoader(loadWithImageLibrary);
        std::vector<Bitmap> adopted;
        // On this route the test receives the image through the adopter and waits for scanEnded,
        // not for scannedImageReady.
        controller.setImageAdopter([&](Bitmap d) { adopted.push_back(std::move(d)); });
        QSignalSpy ended(&controller, &ScanController::scanEnded);

        clickInDialogWhenShown<ScanDeviceDialog>("OK");
        controller.acquireImage(true);
        TRY_COMPARE(ended.count(), 1);
        QCOMPARE(adopted.size(), std::size_t{1});
        QCOMPARE(bitmapWidth(adopted[0]), 413);
        QVERIFY(dialogs.shown.empty());
    }

    void settingsShowTheDriversTextsInGermanAndSetTheDriversValues()
    {
        std::string error;
        std::unique_ptr<ScanDevice> device = ScanDevice::open("test:0", &error);
        QVERIFY2(device, error.c_str());
        // The dialog works on the device by reference; declared after it, it is destroyed first.
        ScanSettingsDialog dialog(*device, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kPatientMs));

        const SaneTranslations& german = SaneTranslations::german();
        // Expected texts come from the same translation table as the dialog's, so the comparisons
        // do not depend on its wording. Only the check that "Gray" looks different needs a filled
        // table.
        auto shown = [&](const char* original) { return QString::fromStdString(german.translate(original)); };
        // Finds the box by the driver's value in the item data, which does not change with the
        // language. It is searched for again after the mode changes, and null is accepted while
        // waiting, so the test does not rely on the old box still being there.
        auto modeBox = [&]() -> QComboBox* {
            for (QComboBox* c : dialog.findChildren<QComboBox*>())
                if (c->findData(QString("Color")) >= 0)
                    return c;
            return nullptr;
        };
        QComboBox* mode = modeBox();
        QVERIFY(mode);
        QCOMPARE(mode->currentData().toString(), QString("Gray"));
        QCOMPARE(mode->currentText(), shown("Gray"));
        bool groupShown = false;
        for (QGroupBox* g : dialog.findChildren<QGroupBox*>())
            groupShown = groupShown || g->title() == shown("Scan Mode");
        QVERIFY(groupShown);
        bool titleShown = false;
        for (QLabel* l : dialog.findChildren<QLabel*>())
            titleShown = titleShown || l->text() == shown("Top-left x") + ":";
        QVERIFY(titleShown);
        if (!german.empty())
            QVERIFY(mode->currentText() != "Gray");

        // Choosing the German entry sets the driver's own value.
        const int color = mode->findData(QString("Color"));
        mode->setCurrentIndex(color);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test emits it itself.
        emit mode->activated(color);
        TRY_COMPARE(QString::fromStdString(device->option("mode")->text), QString("Color"));
        TRY_VERIFY(modeBox() && modeBox()->currentText() == shown("Color"));
    }

    void settingsColumnFitsWithoutScrollingSideways()
    {
        std::string error;
        std::unique_ptr<ScanDevice> device = ScanDevice::open("test:0", &error);
        QVERIFY2(device, error.c_str());
        ScanSettingsDialog dialog(*device, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kPatientMs));

        auto* scroll = dialog.findChild<QScrollArea*>();
        QVERIFY(scroll && scroll->widget());
        // Once the layout has settled.
        TRY_VERIFY(scroll->widget()->width() <= scroll->viewport()->width());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        // Every editor lies wholly inside the visible width of the column.
        for (QWidget* w : scroll->widget()->findChildren<QWidget*>()) {
            // Hidden editors are skipped, as their position says nothing about what the user sees.
            if (!w->isVisible() || !(qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)))
                continue;
            // Mapped to the viewport, because a position within the parent would miss the offsets
            // of the widgets between.
            const QRect r(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
            // QRect::right() is the last pixel inside, x + width - 1: in a viewport 300 wide, an
            // editor at 100 with width 200 ends at 299 and passes, one pixel more fails.
            QVERIFY2(r.right() < scroll->viewport()->width(), w->metaObject()->className());
        }
        // The dialog opens on the screen, and not as a small box.
        const QRect room = dialog.screen()->availableGeometry();
        QVERIFY(dialog.width() <= room.width() && dialog.height() <= room.height());
        QVERIFY(dialog.width() >= 500 && dialog.height() >= 400);
    }
};

QTEST_MAIN(ScanControllerTest)
#include "ScanControllerTest.moc"
