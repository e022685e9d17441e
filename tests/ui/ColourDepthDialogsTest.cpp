// "Farben..." on the "Scannen" tab as a user meets it: the two dialogs, their buttons, and the
// image and its read-out afterwards.

#include "app/MainUnit.h"
#include "acquire/ui/ScanPage.h"
#include "raster/Pixkern3.h"
#include "retouch/ui/DepthChFUnit.h"
#include "retouch/ui/DepthDownUnit.h"
#include "support/ScriptedDialogs.h"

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

// Runs `act` on the modal dialog of type T as soon as it is shown.
template <typename T>
void whenShown(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start(20);
}

void clickButton(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

dib colourImage()
{
    dib d = newdib(40, 30, 24, nullptr, 0);
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x)
            setpixel(d, x, y, uint32_t(x * 6) | (uint32_t(y * 8) << 8) | (uint32_t(200) << 16));
    return d;
}

} // namespace

class ColourDepthDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void theReductionDialogKeepsItsButtonsConsistent()
    {
        TDepthDownForm form;
        form.show();
        form.prepare(8);
        QVERIFY(form.OptPalCheck->isChecked());
        QVERIFY(form.FSErrCheck->isChecked());
        QVERIFY(!form.DitherCheck->isEnabled());
        QVERIFY(form.WinColCheck->isEnabled());

        click(form.StdPalCheck);
        QVERIFY(form.StdPalCheck->isChecked());
        QVERIFY(form.DitherCheck->isEnabled());
        QVERIFY(!form.WinColCheck->isEnabled());
        click(form.DitherCheck);
        QVERIFY(form.DitherCheck->isChecked());

        // A later reduction to 16 colours: still chosen, but greyed out.
        form.prepare(4);
        QVERIFY(form.DitherCheck->isChecked());
        QVERIFY(!form.DitherCheck->isEnabled());
        QCOMPARE(form.options().settings().rolmod, kRolmodHalftone);

        // The optimised palette lets the halftone go to Floyd–Steinberg.
        click(form.OptPalCheck);
        QVERIFY(form.OptPalCheck->isChecked());
        QVERIFY(form.FSErrCheck->isChecked());
        QVERIFY(!form.DitherCheck->isChecked());

        // 1 bit: no palette to choose.
        form.prepare(1);
        QVERIFY(!form.OptPalCheck->isEnabled());
        QVERIFY(!form.StdPalCheck->isEnabled());
        QVERIFY(!form.WinColCheck->isEnabled());
        QVERIFY(form.NearCheck->isEnabled());
        click(form.NearCheck);
        QCOMPARE(form.options().settings(), (DepthDownSettings{kRolmodNearest, true, true}));
    }

    void farbenReducesTheImageAndShowsTheNewColours()
    {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        TMainForm w({}, &dialogs, std::make_unique<MainSettings>(dir.filePath(QStringLiteral("feldwerk.ini"))));
        w.show();
        w.document().di = colourImage();
        w.refreshViews();
        QCOMPARE(w.scanPage->FTiefeBtn->text(), QStringLiteral("Farben..."));
        QCOMPARE(w.scanPage->FTiefeBtn->toolTip(), QStringLiteral("Hiermit können Sie die Farbtiefe des Bildes anpassen"));
        const int page = w.PageControl1->currentIndex();

        // 16 colours with the standard palette and the nearest colour.
        int offered = -1;
        whenShown<TDepthChangeForm>([&](TDepthChangeForm* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Anzahl der Farben ändern"));
            offered = d->ColorBox->currentIndex();
            QCOMPARE(d->ColorBox->itemText(1), QStringLiteral("4 Bit - 16 Farben"));
            d->ColorBox->setCurrentIndex(1);
            whenShown<TDepthDownForm>([](TDepthDownForm* down) {
                QCOMPARE(down->windowTitle(), QStringLiteral("Farbtiefe verkleinern..."));
                click(down->StdPalCheck);
                click(down->NearCheck);
                clickButton(down, QStringLiteral("&OK"));
            });
            clickButton(d, QStringLiteral("OK"));
        });
        QTest::mouseClick(w.scanPage->FTiefeBtn, Qt::LeftButton);
        QCOMPARE(offered, 3);
        QCOMPARE(DibTief(w.document().di), 4);
        QCOMPARE(DibBreit(w.document().di), 40);
        QCOMPARE(w.scanPage->Tief->text(), QStringLiteral("16"));
        QCOMPARE(w.PageControl1->currentIndex(), page);

        // Cancelling the reduction to 1 bit changes nothing; the dialog keeps the last choices.
        whenShown<TDepthChangeForm>([](TDepthChangeForm* d) {
            QCOMPARE(d->ColorBox->currentIndex(), 1);
            d->ColorBox->setCurrentIndex(0);
            whenShown<TDepthDownForm>([](TDepthDownForm* down) {
                QVERIFY(down->NearCheck->isChecked());
                QVERIFY(down->StdPalCheck->isChecked());
                clickButton(down, QStringLiteral("A&bbrechen"));
            });
            clickButton(d, QStringLiteral("OK"));
        });
        QTest::mouseClick(w.scanPage->FTiefeBtn, Qt::LeftButton);
        QCOMPARE(DibTief(w.document().di), 4);
        QCOMPARE(w.scanPage->Tief->text(), QStringLiteral("16"));

        // Raising asks nothing more.
        whenShown<TDepthChangeForm>([](TDepthChangeForm* d) {
            d->ColorBox->setCurrentIndex(3);
            clickButton(d, QStringLiteral("OK"));
        });
        QTest::mouseClick(w.scanPage->FTiefeBtn, Qt::LeftButton);
        QCOMPARE(DibTief(w.document().di), 24);
        QCOMPARE(w.scanPage->Tief->text(), QStringLiteral("16777216"));
        QVERIFY(dialogs.shown.empty());
    }
};

QTEST_MAIN(ColourDepthDialogsTest)
#include "ColourDepthDialogsTest.moc"
