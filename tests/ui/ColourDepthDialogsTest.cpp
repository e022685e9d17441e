// "Farben..." on the "Scannen" tab as a user meets it: the two dialogs, their buttons, and the
// image and its read-out afterwards.

#include "app/MainWindow.h"
#include "acquire/ui/ScanPage.h"
#include "raster/ImageLibrary.h"
#include "retouch/ui/ColourDepthDialog.h"
#include "retouch/ui/DepthReductionDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModalShown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Clicks the first push button whose text matches exactly, ampersand included: "&OK" and "OK" are
// different buttons here. QFAIL leaves only this helper, so the calling code runs on after a
// failure.
void clickButton(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

// Clicks near the left edge, where the round indicator sits, because the middle of a stretched
// radio button can lie outside the area that reacts to the mouse.
void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// A 24-bit image with 40 × 30 = 1200 different colours, far more than a 16-colour palette holds.
// The largest channel values are 39 * 6 = 234 and 29 * 8 = 232, so no channel spills into the
// next.
Bitmap colourImage()
{
    Bitmap d = makeBitmap(40, 30, 24, nullptr, 0);
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x)
            setPixel(d, x, y, uint32_t(x * 6) | (uint32_t(y * 8) << 8) | (uint32_t(200) << 16));
    return d;
}

} // namespace

// The first test drives the reduction dialog alone through its buttons; the second goes through
// the main window, where one image passes from 24 bits to 4, stays there on a cancel, and returns
// to 24.
class ColourDepthDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void theReductionDialogKeepsItsButtonsConsistent()
    {
        DepthReductionDialog form;
        form.show();
        form.prepare(8);
        // The starting state for 256 colours: the halftone is tied to the standard palette and the
        // system colours to the optimised one, so only the latter can be chosen yet.
        QVERIFY(form.optimisedPaletteButton->isChecked());
        QVERIFY(form.floydSteinbergButton->isChecked());
        QVERIFY(!form.halftoneButton->isEnabled());
        QVERIFY(form.systemColoursButton->isEnabled());

        click(form.standardPaletteButton);
        QVERIFY(form.standardPaletteButton->isChecked());
        QVERIFY(form.halftoneButton->isEnabled());
        QVERIFY(!form.systemColoursButton->isEnabled());
        click(form.halftoneButton);
        QVERIFY(form.halftoneButton->isChecked());

        // A later reduction to 16 colours: still chosen, but greyed out.
        form.prepare(4);
        QVERIFY(form.halftoneButton->isChecked());
        QVERIFY(!form.halftoneButton->isEnabled());
        // The settings follow the checked button even while it is disabled.
        QCOMPARE(form.options().settings().mapping, kMappingHalftone);

        // The optimised palette lets the halftone go to Floyd–Steinberg.
        click(form.optimisedPaletteButton);
        QVERIFY(form.optimisedPaletteButton->isChecked());
        QVERIFY(form.floydSteinbergButton->isChecked());
        QVERIFY(!form.halftoneButton->isChecked());

        // 1 bit: no palette to choose.
        form.prepare(1);
        QVERIFY(!form.optimisedPaletteButton->isEnabled());
        QVERIFY(!form.standardPaletteButton->isEnabled());
        QVERIFY(!form.systemColoursButton->isEnabled());
        QVERIFY(form.nearestColourButton->isEnabled());
        click(form.nearestColourButton);
        QCOMPARE(form.options().settings(), (DepthReductionSettings{kMappingNearest, true, true}));
    }

    void coloursButtonReducesTheImageAndShowsTheNewColours()
    {
        // The settings file lies in a fresh folder, so no choices saved elsewhere affect the
        // dialogs.
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        MainWindow w({}, &dialogs, std::make_unique<MainSettings>(dir.filePath(QStringLiteral("feldwerk.ini"))));
        w.show();
        w.document().image = colourImage();
        // The image was put straight into the document, so the views have to be told.
        w.refreshViews();
        QCOMPARE(w.scanPage->coloursButton->text(), QStringLiteral("Farben..."));
        QCOMPARE(w.scanPage->coloursButton->toolTip(), QStringLiteral("Hiermit können Sie die Farbtiefe des Bildes anpassen"));
        const int page = w.tabs->currentIndex();

        // 16 colours with the standard palette and the nearest colour.
        int offered = -1;
        // The answer is set up before the click on the colours button, since that click returns
        // only when the dialogs are done. For the same reason the callback can capture local
        // variables by reference.
        whenShown<ColourDepthDialog>([&](ColourDepthDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Anzahl der Farben ändern"));
            offered = d->colourCountBox->currentIndex();
            QCOMPARE(d->colourCountBox->itemText(1), QStringLiteral("4 Bit - 16 Farben"));
            d->colourCountBox->setCurrentIndex(1);
            // Set up before OK is clicked, because that click leads to the second dialog. The
            // helper checks the dialog's type, so the colour depth dialog still on screen is not
            // taken for it.
            whenShown<DepthReductionDialog>([](DepthReductionDialog* down) {
                QCOMPARE(down->windowTitle(), QStringLiteral("Farbtiefe verkleinern..."));
                click(down->standardPaletteButton);
                click(down->nearestColourButton);
                clickButton(down, QStringLiteral("&OK"));
            });
            clickButton(d, QStringLiteral("OK"));
        });
        QTest::mouseClick(w.scanPage->coloursButton, Qt::LeftButton);
        // Entry 3 stands for the image's 24 bits; -1 would mean that the callback never ran.
        QCOMPARE(offered, 3);
        QCOMPARE(bitmapBitsPerPixel(w.document().image), 4);
        QCOMPARE(bitmapWidth(w.document().image), 40);
        // The read-out gives the number of possible colours, 2^4 = 16, not the bits.
        QCOMPARE(w.scanPage->coloursReadout->text(), QStringLiteral("16"));
        QCOMPARE(w.tabs->currentIndex(), page);

        // Cancelling the reduction to 1 bit changes nothing; the dialog keeps the last choices.
        whenShown<ColourDepthDialog>([](ColourDepthDialog* d) {
            // The list opens at the image's present depth, now 4 bits.
            QCOMPARE(d->colourCountBox->currentIndex(), 1);
            d->colourCountBox->setCurrentIndex(0);
            whenShown<DepthReductionDialog>([](DepthReductionDialog* down) {
                QVERIFY(down->nearestColourButton->isChecked());
                // Still checked although a reduction to 1 bit leaves no palette to choose.
                QVERIFY(down->standardPaletteButton->isChecked());
                clickButton(down, QStringLiteral("A&bbrechen"));
            });
            clickButton(d, QStringLiteral("OK"));
        });
        QTest::mouseClick(w.scanPage->coloursButton, Qt::LeftButton);
        QCOMPARE(bitmapBitsPerPixel(w.document().image), 4);
        QCOMPARE(w.scanPage->coloursReadout->text(), QStringLiteral("16"));

        // Raising asks nothing more.
        whenShown<ColourDepthDialog>([](ColourDepthDialog* d) {
            // No answer is set up for a reduction dialog here: if one opened, nothing would close
            // it and the click below would keep waiting.
            d->colourCountBox->setCurrentIndex(3);
            clickButton(d, QStringLiteral("OK"));
        });
        QTest::mouseClick(w.scanPage->coloursButton, Qt::LeftButton);
        QCOMPARE(bitmapBitsPerPixel(w.document().image), 24);
        // 2^24 = 16777216; the depth is back, which says nothing about the original colours.
        QCOMPARE(w.scanPage->coloursReadout->text(), QStringLiteral("16777216"));
        // None of the three runs put up a message through the scripted dialogs.
        QVERIFY(dialogs.shown.empty());
    }
};

QTEST_MAIN(ColourDepthDialogsTest)
#include "ColourDepthDialogsTest.moc"
