// The "Retuschieren" tab as a person uses it: a selection spanned with the mouse and cropped from
// the "Retusche" menu, a turn through the rotation dialog, the resize dialog's aspect lock, and
// brightness previewed and cancelled; the dialogs' settings kept between runs.

#include "acquire/ui/ScanPage.h"
#include "app/MainUnit.h"
#include "fields/ui/FieldsPage.h"
#include "raster/Pixkern3.h"
#include "retouch/ui/RetouchDialogsUi.h"
#include "retouch/ui/RetouchPage.h"
#include "retouch/ui/RetouchViewBox.h"
#include "shell/TabWarnings.h"
#include "support/ScriptedDialogs.h"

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

class RetouchPageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    static dib picture()
    {
        dib d = newdib(400, 300, 24, nullptr, 0);
        for (int32_t y = 0; y < 300; ++y)
            for (int32_t x = 0; x < 400; ++x)
                setpixel(d, x, y, static_cast<uint32_t>(x + y * 400));
        return d;
    }

    // Runs `act` on the dialog that opens next, once it is shown.
    template <class Dialog, class F> static void whenShown(Dialog* dialog, F act)
    {
        QTimer::singleShot(0, dialog, [dialog, act] {
            QTRY_VERIFY(dialog->isVisible());
            act(dialog);
        });
    }

private slots:
    void spanASelectionAndCropIt()
    {
        ScriptedDialogs dialogs;
        TMainForm w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("a.ini"))));
        w.resize(1000, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FormDocument& doc = w.document();
        doc.di = picture();
        doc.resetCuting();
        doc.Point1 = TPoint{5, 6};
        w.refreshViews();
        w.PageControl1->setCurrentIndex(kPageRetouch);
        RetouchPage* page = w.retouchPage;
        RetouchViewBox* box = page->RetuschPaint;
        QTRY_VERIFY(box->width() > 200);
        RetouchView& view = page->view();
        const double s = view.cutsx();
        auto img = [s](int v) { return static_cast<int32_t>(std::nearbyint(v / s)); };

        QTest::mouseMove(box, QPoint(50, 40));
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(50, 40));
        QTest::mouseMove(box, QPoint(120, 90));
        QTest::mouseMove(box, QPoint(200, 150));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(doc.cuting, (TRect{img(50), img(40), img(200), img(150)}));

        // The corner under the pointer shows the diagonal cursor.
        QTest::mouseMove(box, QPoint(view.cutreal().Right - 1, view.cutreal().Bottom - 1));
        QCOMPARE(box->cursor().shape(), Qt::SizeFDiagCursor);

        const uint32_t corner = getpixel(doc.di, img(50), 299 - img(40));
        page->SchnittItem->trigger();
        QCOMPARE(DibBreit(doc.di), img(200) - img(50));
        QCOMPARE(DibHoch(doc.di), img(150) - img(40));
        QCOMPARE(getpixel(doc.di, 0, DibHoch(doc.di) - 1), corner);
        QCOMPARE(doc.cuting, (TRect{0, 0, DibBreit(doc.di), DibHoch(doc.di)}));
        // The reference point went with the picture.
        QCOMPARE(doc.Point1, (TPoint{5 - img(50), 6 - img(40)}));
        QCOMPARE(w.scanPage->BreitED->text(), QStringLiteral("%1 Pixels").arg(DibBreit(doc.di)));
        QVERIFY(dialogs.shown.empty());
    }

    void rotateResizeAndBrightness()
    {
        const QString ini = dir_.filePath(QStringLiteral("b.ini"));
        {
            ScriptedDialogs dialogs;
            TMainForm w(QStringList{}, &dialogs, std::make_unique<MainSettings>(ini));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            FormDocument& doc = w.document();
            doc.di = picture();
            w.refreshViews();
            RetouchPage* page = w.retouchPage;

            // "90" with "Rechts".
            TRotateForm* rotate = page->rotateForm();
            whenShown(rotate, [](TRotateForm* d) {
                QVERIFY(d->ColorBtn->isVisible());
                d->RotRightCheck->setChecked(true);
                d->Grad90Check->setChecked(true);
                d->accept();
            });
            page->RotateItem->trigger();
            QCOMPARE(DibBreit(doc.di), 300);
            QCOMPARE(DibHoch(doc.di), 400);
            QCOMPARE(w.scanPage->BreitED->text(), QStringLiteral("300 Pixels"));

            // A field with a value, and a step of the field editor to take back.
            doc.Edits.resize(1);
            doc.Edits[0].name = "Betrag";
            doc.Edits[0].rre = TRect{30, 40, 90, 60};
            doc.Data.resize(1);
            doc.Data[0].Fields = {valueFromField(doc.Edits[0])};
            doc.EditNr = 1;
            w.refreshViews();
            w.fieldsPage->canvas().toggleFieldMultiline();
            QVERIFY(w.fieldsPage->canvas().canUndo());

            // The aspect lock: width 150 gives height 200.
            TResizeForm* resize = page->resizeForm();
            whenShown(resize, [](TResizeForm* d) {
                d->BreitEdit->setValue(150);
                QCOMPARE(d->HochEdit->value(), 200);
                d->InterpolCheck->setChecked(false);
                d->accept();
            });
            w.scanPage->SizeBtn->click();
            QCOMPARE(DibBreit(doc.di), 150);
            QCOMPARE(DibHoch(doc.di), 200);
            // "Größe..." of "Scannen" takes the field and its value along; the field editor's old
            // steps, made on the picture of before, are gone.
            QCOMPARE(doc.Edits[0].rre, (TRect{15, 20, 45, 30}));
            QCOMPARE(doc.Data[0].Fields[0].rre, (TRect{15, 20, 45, 30}));
            QVERIFY(!w.fieldsPage->canvas().canUndo());

            // A preview, then Cancel: exactly the image of before.
            const dib before = doc.di.clone();
            THKForm* hk = page->hkForm();
            whenShown(hk, [&doc, &before](THKForm* d) {
                d->TrackBar1->setValue(100);
                d->VschauBitBtn4->click();
                QVERIFY(std::memcmp(doc.di.poi, before.poi, static_cast<std::size_t>(before.bytew) * 200) != 0);
                d->CancelBitBtn2->click();
            });
            page->HellpItem->trigger();
            QCOMPARE(std::memcmp(doc.di.poi, before.poi, static_cast<std::size_t>(before.bytew) * 200), 0);
            dialogs = ScriptedDialogs({MsgResult::No});   // the changes are let go at the end
            w.close();
        }
        // The dialogs' settings came back.
        ScriptedDialogs dialogs;
        TMainForm w(QStringList{}, &dialogs, std::make_unique<MainSettings>(ini));
        QVERIFY(w.retouchPage->rotateSettings.right);
        QCOMPARE(w.retouchPage->rotateSettings.angle, RotateAngle::Deg90);
        QVERIFY(!w.retouchPage->interpol);
    }
};

QTEST_MAIN(RetouchPageTest)
#include "RetouchPageTest.moc"
