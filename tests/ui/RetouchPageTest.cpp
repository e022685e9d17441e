// The "Retuschieren" tab as a person uses it: a selection spanned with the mouse and cropped from
// the "Retusche" menu, a turn through the rotation dialog, the resize dialog's aspect lock, and
// brightness previewed and cancelled; the dialogs' settings kept between runs; a crooked scan
// straightened and cut to its paper, each one step to take back.

#include "acquire/ui/ScanPage.h"
#include "app/MainWindow.h"
#include "fields/ui/FieldsPage.h"
#include "raster/ImageLibrary.h"
#include "retouch/RetouchTexts.h"
#include "retouch/ui/RetouchDialogsUi.h"
#include "retouch/ui/RetouchPage.h"
#include "retouch/ui/RetouchViewBox.h"
#include "shell/TabWarnings.h"
#include "support/Patience.h"
#include "support/ScannedPage.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModalShown.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>

// Drives a complete MainWindow whose message boxes are answered by ScriptedDialogs, and checks
// that picture, selection, field boxes, readouts and undo history change together. Each test
// writes a picture straight into the window's document, calls refreshViews so that the pages take
// it up, and then works through mouse events, menu items and buttons. Where a dialog is needed,
// its script is armed with whenShown before the action that opens it. Results are read back from
// the document and from the label of the latest undo step.
class RetouchPageTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests, but each of them names its own settings file in it, so settings kept by
    // one do not reach another. Only the rotation and resize test opens the same file twice, on
    // purpose.
    QTemporaryDir dir_;

    // Gives every pixel its own value, so comparing a single pixel is enough to tell where it came
    // from: x = 3, y = 2 gives 3 + 2 * 400 = 803. The largest value, 119999, still fits into 24
    // bits.
    static Bitmap picture()
    {
        Bitmap d = makeBitmap(400, 300, 24, nullptr, 0);
        for (int32_t y = 0; y < 300; ++y)
            for (int32_t x = 0; x < 400; ++x)
                setPixel(d, x, y, static_cast<uint32_t>(x + y * 400));
        return d;
    }

    // Runs `act` on the dialog that opens next, once it is shown.
    template <class Dialog, class F> static void whenShown(Dialog* dialog, F act)
    {
        // Both the dialog pointer and the action are captured by value, because the action runs
        // after this function has returned.
        whenVisible(dialog, [dialog, act] { act(dialog); });
    }

private slots:
    void spanASelectionAndCropIt()
    {
        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("a.ini"))));
        w.resize(1000, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        FormDocument& doc = w.document();
        doc.image = picture();
        doc.resetRetouchSelection();
        doc.point1 = Point{5, 6};
        w.refreshViews();
        w.tabs->setCurrentIndex(kPageRetouch);
        RetouchPage* page = w.retouchPage;
        RetouchViewBox* box = page->viewBox;
        // The scale read below depends on the size of the view, so the layout has to be settled
        // first.
        TRY_VERIFY(box->width() > 200);
        RetouchView& view = page->view();
        const double s = view.scaleX();
        // Turns a view coordinate into an image pixel; at a scale of 0.5, view position 50 is
        // pixel 100. The scale is captured by value, so the expectations after the crop still use
        // the scale at which the mouse was moved, even if the view fits the smaller picture
        // differently.
        auto img = [s](int v) { return static_cast<int32_t>(std::nearbyint(v / s)); };

        QTest::mouseMove(box, QPoint(50, 40));
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(50, 40));
        QTest::mouseMove(box, QPoint(120, 90));
        QTest::mouseMove(box, QPoint(200, 150));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(doc.retouchSelection, (Rect{img(50), img(40), img(200), img(150)}));

        // The corner under the pointer shows the diagonal cursor.
        QTest::mouseMove(box, QPoint(view.selectionInView().right - 1, view.selectionInView().bottom - 1));
        QCOMPARE(box->cursor().shape(), Qt::SizeFDiagCursor);

        // Pixel rows count from the bottom while the selection counts from the top, hence 299
        // minus the selection's top edge: a top of 40 is row 259. The value has to be read before
        // the crop replaces the picture; afterwards the same pixel is expected in the top left
        // corner, which is row height - 1.
        const uint32_t corner = getPixel(doc.image, img(50), 299 - img(40));
        page->cropItem->trigger();
        QCOMPARE(bitmapWidth(doc.image), img(200) - img(50));
        QCOMPARE(bitmapHeight(doc.image), img(150) - img(40));
        QCOMPARE(getPixel(doc.image, 0, bitmapHeight(doc.image) - 1), corner);
        // After the crop the selection spans the whole new picture instead of keeping its old
        // coordinates.
        QCOMPARE(doc.retouchSelection, (Rect{0, 0, bitmapWidth(doc.image), bitmapHeight(doc.image)}));
        // The reference point went with the picture.
        QCOMPARE(doc.point1, (Point{5 - img(50), 6 - img(40)}));
        QCOMPARE(w.scanPage->widthReadout->text(), QStringLiteral("%1 Pixels").arg(bitmapWidth(doc.image)));
        QVERIFY(dialogs.shown.empty());
    }

    void straightenACrookedScanAndCropItToItsPaper()
    {
        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("c.ini"))));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        FormDocument& doc = w.document();
        ScanSetup setup;
        setup.angle = 1.7;
        setup.bed = 90;
        ScannedPage scan = scanPage(setup);
        // Only the picture is moved out of the scan; its paper size is still needed for the
        // comparison after the crop.
        doc.image = std::move(scan.picture);
        doc.resetRetouchSelection();
        doc.fields.resize(1);
        doc.fields[0].name = "Name";
        doc.fields[0].box = Rect{300, 400, 500, 440};
        w.refreshViews();
        w.tabs->setCurrentIndex(kPageRetouch);
        RetouchPage* page = w.retouchPage;
        // A copy of its own, since the steps below change the document's picture and the undo is
        // checked against this one byte by byte.
        const Bitmap crooked = doc.image.clone();

        page->straightenItem->trigger();
        QCOMPARE(w.history().undoLabel(), std::string("Gerade ausrichten"));
        QVERIFY(bitmapWidth(doc.image) > bitmapWidth(crooked));   // turned: the corners grew
        // The field may move with the turned picture but keeps its size: 500 - 300 = 200.
        QCOMPARE(doc.fields[0].box.width(), 200);
        page->cropToPaperItem->trigger();
        QCOMPARE(w.history().undoLabel(), std::string("Auf Papierkante zuschneiden"));
        // The paper edge is found in a turned picture, so two pixels of difference are allowed in
        // each direction.
        QVERIFY(std::abs(bitmapWidth(doc.image) - scan.paperWidth) <= 2);
        QVERIFY(std::abs(bitmapHeight(doc.image) - scan.paperHeight) <= 2);
        QCOMPARE(w.scanPage->widthReadout->text(), QStringLiteral("%1 Pixels").arg(bitmapWidth(doc.image)));
        QVERIFY(dialogs.shown.empty());

        // Nothing more to cut: the user is told, and no step is added.
        page->cropToPaperItem->trigger();
        QCOMPARE(dialogs.shownTexts(), (std::vector<std::string>{RetouchTexts::kNoPaperEdge}));
        QCOMPARE(w.history().undoLabel(), std::string("Auf Papierkante zuschneiden"));

        // Two undos have to be enough to reach the crooked scan. This also proves that the refused
        // third action added no step, which the label alone could not show, as a second crop would
        // carry the same one.
        w.undoStep();
        w.undoStep();
        QCOMPARE(bitmapWidth(doc.image), bitmapWidth(crooked));
        QCOMPARE(std::memcmp(doc.image.pixelData, crooked.pixelData,
                             static_cast<std::size_t>(crooked.stride) * static_cast<std::size_t>(bitmapHeight(crooked))),
                 0);
        QCOMPARE(doc.fields[0].box, (Rect{300, 400, 500, 440}));
        // Assigned in place because the window holds a pointer to this very object; the new answer
        // has to be there before close().
        dialogs = ScriptedDialogs({MsgResult::No});   // the changes are let go at the end
        w.close();
    }

    void rotateResizeAndBrightness()
    {
        const QString ini = dir_.filePath(QStringLiteral("b.ini"));
        {
            // The inner block ends the first window before the second one is built on the same
            // settings file.
            ScriptedDialogs dialogs;
            MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(ini));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
            FormDocument& doc = w.document();
            doc.image = picture();
            w.refreshViews();
            RetouchPage* page = w.retouchPage;

            // "90" with "Rechts".
            RotateDialog* rotate = page->rotateDialog();
            whenShown(rotate, [](RotateDialog* d) {
                QVERIFY(d->colourButton->isVisible());
                d->directionRightButton->setChecked(true);
                d->angle90Button->setChecked(true);
                d->accept();
            });
            page->RotateItem->trigger();
            QCOMPARE(bitmapWidth(doc.image), 300);
            QCOMPARE(bitmapHeight(doc.image), 400);
            QCOMPARE(w.scanPage->widthReadout->text(), QStringLiteral("300 Pixels"));

            // A field with a value, and a step of the field editor to take back.
            doc.fields.resize(1);
            doc.fields[0].name = "Betrag";
            doc.fields[0].box = Rect{30, 40, 90, 60};
            doc.records.resize(1);
            // The value is made from the field after its box is set, so both start with the same
            // rectangle and can be compared after the resize.
            doc.records[0].values = {valueFromField(doc.fields[0])};
            doc.selectField(1);
            w.refreshViews();
            // Puts a step of another page into the history, so the checks below show that picture
            // changes and field changes share one order of steps.
            w.fieldsPage->canvas().toggleFieldMultiline();
            QCOMPARE(w.history().undoLabel(), std::string("Mehrzeilig ändern"));

            // The aspect lock: width 150 gives height 200.
            ResizeDialog* resize = page->resizeDialog();
            // The picture is 300 by 400 after the turn, so a width of 150 asks for 400 * 150 / 300
            // = 200. Switching interpolation off here is what the last check of this test looks
            // for in the second window.
            whenShown(resize, [](ResizeDialog* d) {
                d->widthEdit->setValue(150);
                QCOMPARE(d->heightEdit->value(), 200);
                d->interpolateCheck->setChecked(false);
                d->accept();
            });
            // The button is on the scan page, yet it opens the retouch page's own resize dialog,
            // the one scripted above.
            w.scanPage->resizeButton->click();
            QCOMPARE(bitmapWidth(doc.image), 150);
            QCOMPARE(bitmapHeight(doc.image), 200);
            // "Größe..." of "Scannen" takes the field and its value along, as one step that puts
            // picture, field and value back together.
            QCOMPARE(doc.fields[0].box, (Rect{15, 20, 45, 30}));
            // Both directions are halved, so {30, 40, 90, 60} becomes {15, 20, 45, 30}, in the
            // record's value as well as in the field.
            QCOMPARE(doc.records[0].values[0].box, (Rect{15, 20, 45, 30}));
            QCOMPARE(w.history().undoLabel(), std::string("Größe ändern"));
            w.undoStep();
            QCOMPARE(bitmapWidth(doc.image), 300);
            QCOMPARE(doc.fields[0].box, (Rect{30, 40, 90, 60}));
            QCOMPARE(doc.records[0].values[0].box, (Rect{30, 40, 90, 60}));
            QCOMPARE(w.tabs->currentIndex(), kPageRetouch);
            // The redo makes the resize the latest step again; the brightness checks below rely on
            // that label and on the height of 200.
            w.redoStep();
            QCOMPARE(bitmapWidth(doc.image), 150);
            QCOMPARE(doc.fields[0].box, (Rect{15, 20, 45, 30}));

            // A preview, then Cancel: exactly the image of before.
            const Bitmap before = doc.image.clone();
            BrightnessContrastDialog* hk = page->brightnessContrastDialog();
            whenShown(hk, [&doc, &before](BrightnessContrastDialog* d) {
                d->brightnessSlider->setValue(100);
                d->previewButton->click();
                // The preview writes into the document's picture itself, so it can be seen here
                // while the dialog is still open. The compared length is the stride times the 200
                // rows left after the resize.
                QVERIFY(std::memcmp(doc.image.pixelData, before.pixelData, static_cast<std::size_t>(before.stride) * 200) != 0);
                d->cancelButton->click();
            });
            page->brightnessContrastItem->trigger();
            QCOMPARE(std::memcmp(doc.image.pixelData, before.pixelData, static_cast<std::size_t>(before.stride) * 200), 0);
            // A cancelled preview adds no step, so the resize is still the latest one.
            QCOMPARE(w.history().undoLabel(), std::string("Größe ändern"));

            // Two previews, then OK: one step, which brings the picture of before back.
            whenShown(hk, [](BrightnessContrastDialog* d) {
                d->brightnessSlider->setValue(60);
                d->previewButton->click();
                d->brightnessSlider->setValue(90);
                d->previewButton->click();
                d->accept();
            });
            page->brightnessContrastItem->trigger();
            QCOMPARE(w.history().undoLabel(), std::string("Helligkeit und Kontrast"));
            QVERIFY(std::memcmp(doc.image.pixelData, before.pixelData, static_cast<std::size_t>(before.stride) * 200) != 0);
            // One undo has to go back past both previews, so the step must hold the picture from
            // before the first preview and not the one between them.
            w.undoStep();
            QCOMPARE(std::memcmp(doc.image.pixelData, before.pixelData, static_cast<std::size_t>(before.stride) * 200), 0);
            QCOMPARE(w.history().undoLabel(), std::string("Größe ändern"));
            dialogs = ScriptedDialogs({MsgResult::No});   // the changes are let go at the end
            w.close();
        }
        // The dialogs' settings came back.
        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(ini));
        // The window is never shown here: the settings have to be in place once it is constructed.
        QVERIFY(w.retouchPage->rotateSettings.right);
        QCOMPARE(w.retouchPage->rotateSettings.angle, RotateAngle::Deg90);
        QVERIFY(!w.retouchPage->interpolate);
    }
};

QTEST_MAIN(RetouchPageTest)
#include "RetouchPageTest.moc"
