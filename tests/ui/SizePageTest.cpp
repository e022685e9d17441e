// The "Größe festlegen" page used like a person: typing sizes, taking them over, choosing a point,
// clicking it on the view and typing its millimetres.

#include "app/MainUnit.h"
#include "document/FormDocument.h"
#include "document/FormFile.h"
#include "geometry/ImageFit.h"
#include "geometry/ui/SizePage.h"
#include "raster/Pixkern3.h"
#include "shell/TabWarnings.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class SizePageTest : public QObject {
    Q_OBJECT

private:
    template <typename T>
    T* child(SizePage& page, const char* name)
    {
        T* w = page.findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    static void typeInto(QDoubleSpinBox* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

private slots:
    void easyModeCouplesTheSizesAndTakesThemOver()
    {
        FormDocument doc;   // the blank 320 × 200 start image
        ScriptedDialogs dialogs;
        SizePage page(doc, dialogs);
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        auto* width = child<QDoubleSpinBox>(page, "FBreitEd");
        auto* height = child<QDoubleSpinBox>(page, "FHochEd");
        auto* keep = child<QCheckBox>(page, "AutoSverhCheck");
        QVERIFY(keep->isChecked());
        QCOMPARE(height->value(), 131.25);   // the start-up coupling: 210 mm × 200 / 320

        typeInto(width, QStringLiteral("160"));
        QCOMPARE(height->value(), 100.0);
        typeInto(height, QStringLiteral("50"));
        QCOMPARE(width->value(), 80.0);

        QTest::mouseClick(keep, Qt::LeftButton);   // untick: the sizes stay and go their own ways
        QVERIFY(!page.AutoSverhCheckChecked());
        typeInto(width, QStringLiteral("210"));
        QCOMPARE(height->value(), 50.0);
        QTest::mouseClick(keep, Qt::LeftButton);   // tick: the height follows at once
        QCOMPARE(height->value(), 131.25);

        // Point 2 selected on the other page: its mirror edits must follow the new geometry.
        child<QRadioButton>(page, "Op3Check")->click();   // the page is hidden behind "Easy Modus"
        QSignalSpy taken(&page, &SizePage::formSizeTaken);
        QTest::mouseClick(child<QPushButton>(page, "EasyOvertakeBtn"), Qt::LeftButton);
        QCOMPARE(taken.count(), 1);
        QCOMPARE(doc.Point1, (TPoint{0, 0}));
        QCOMPARE(doc.Point2, (TPoint{320, 200}));
        QCOMPARE(doc.Ax2Ed, 210.0);
        QCOMPARE(doc.AY2Ed, 131.25);
        QCOMPARE(child<QDoubleSpinBox>(page, "AbstXED")->value(), 210.0);
        QCOMPARE(child<QDoubleSpinBox>(page, "AbstYED")->value(), 131.25);
        QVERIFY(page.IsFormSizeOk(true));
        QVERIFY(dialogs.shown.empty());
    }

    void profiModePlacesTheClickedPointAndMirrorsItsMillimetres()
    {
        FormDocument doc;
        doc.Ax2Ed = 180.5;
        doc.AY2Ed = 270.25;
        ScriptedDialogs dialogs;
        SizePage page(doc, dialogs);
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        child<QTabWidget>(page, "SizeTabs")->setCurrentIndex(1);
        QTest::qWait(0);

        auto* x = child<QDoubleSpinBox>(page, "AbstXED");
        auto* y = child<QDoubleSpinBox>(page, "AbstYED");
        QCOMPARE(x->value(), 0.0);   // point 1 is selected at start
        QCOMPARE(y->value(), 0.0);

        QTest::mouseClick(child<QRadioButton>(page, "Op3Check"), Qt::LeftButton);
        QCOMPARE(x->value(), 180.5);
        QCOMPARE(y->value(), 270.25);

        // The view fills the scroll box at zoom 1 and shows the image at full width.
        auto* scroll = child<QScrollArea>(page, "EditScrollBox");
        QWidget* view = child<QWidget>(page, "PaintBox2");
        QCOMPARE(view->size(), scroll->viewport()->size());
        const ImageFit fit = fitImage(view->width(), view->height(), 320, 200);
        QVERIFY(fit.yy < view->height());

        // Click on the image, then in the grey area below it.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(fit.xx / 2, fit.yy / 4));
        QCOMPARE(doc.Point2.X, 160);
        QCOMPARE(doc.Point2.Y, 50);
        QCOMPARE(doc.Point1, (TPoint{0, 0}));
        QTest::mouseClick(view, Qt::RightButton, {}, QPoint(10, view->height() - 2));
        QVERIFY(doc.Point2.Y > 200);
        QCOMPARE(page.cutsx(), fit.scaleX);

        // The marker: its diagonals invert the white blank page, the cross's centre twice.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(fit.xx / 2, fit.yy / 2));
        const QImage shot = view->grab().toImage();
        const QPoint centre(static_cast<int>(doc.Point2.X * fit.scaleX), static_cast<int>(doc.Point2.Y * fit.scaleY));
        QCOMPARE(QColor(shot.pixel(centre + QPoint(5, 5))), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(centre + QPoint(5, -5))), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(centre + QPoint(5, 0))), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(centre + QPoint(40, 40))), QColor(Qt::white));

        // Typing a distance changes only the selected point's millimetres; the mirror still shows it.
        typeInto(x, QStringLiteral("190"));
        QCOMPARE(doc.Ax2Ed, 190.0);
        QCOMPARE(doc.AY2Ed, 270.25);
        QCOMPARE(doc.Ax1ED, 0.0);
        QTest::mouseClick(child<QRadioButton>(page, "Op2Check"), Qt::LeftButton);
        QCOMPARE(x->value(), 0.0);
        QTest::mouseClick(child<QRadioButton>(page, "Op3Check"), Qt::LeftButton);
        QCOMPARE(x->value(), 190.0);

        // Zoom 2 makes the view twice the visible area, and the scroll box scrolls.
        child<QDoubleSpinBox>(page, "ZoomEd2")->setValue(2.0);
        QTest::qWait(0);
        const QSize client = scroll->viewport()->size();
        const ViewSize zoomed = zoomedViewSize(2.0, client.width(), client.height());
        QCOMPARE(view->size(), QSize(zoomed.width, zoomed.height));

        // "Neu" elsewhere, then the main window refreshes the page.
        doc.resetToNew();
        page.refresh();
        QCOMPARE(x->value(), 1.0);
        QCOMPARE(y->value(), 1.0);
        QVERIFY(!page.IsFormSizeOk(false));
        QVERIFY(dialogs.shown.empty());
    }

    void easyModeShowsTheOpenFormsOwnSizeAndTakingItOverChangesNothing()
    {
        // A form set in "Easy Modus" to 105 x 148 mm on a 620 x 874 picture, saved to a file.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a6.frm"));
        {
            FormDocument form;
            form.di = newdib(620, 874, 8, nullptr, 0);
            form.Point1 = TPoint{0, 0};
            form.Point2 = TPoint{620, 874};
            form.Ax1ED = form.AY1ED = 0.0;
            form.Ax2Ed = 105.0;
            form.AY2Ed = 148.0;
            QVERIFY(SaveFORM(form, file.toStdString(), nullptr) == FormFileStatus::Ok);
        }

        ScriptedDialogs dialogs;
        TMainForm w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir.filePath(QStringLiteral("f.ini"))));
        w.resize(1000, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.PageControl1->setCurrentIndex(kPageSize);
        SizePage& page = *w.sizePage;
        auto* width = child<QDoubleSpinBox>(page, "FBreitEd");
        auto* height = child<QDoubleSpinBox>(page, "FHochEd");
        typeInto(width, QStringLiteral("210"));   // the user's last numbers, for another paper
        QVERIFY(height->value() != 148.0);

        QVERIFY(w.openForm(file, false));
        QCOMPARE(width->value(), 105.0);
        QCOMPARE(height->value(), 148.0);

        FormDocument& doc = w.document();
        QTest::mouseClick(child<QPushButton>(page, "EasyOvertakeBtn"), Qt::LeftButton);
        QCOMPARE(doc.Point1, (TPoint{0, 0}));
        QCOMPARE(doc.Point2, (TPoint{620, 874}));
        QCOMPARE(doc.Ax1ED, 0.0);
        QCOMPARE(doc.AY1ED, 0.0);
        QCOMPARE(doc.Ax2Ed, 105.0);
        QCOMPARE(doc.AY2Ed, 148.0);

        // A new scan of the same paper at twice the resolution: the form's scale, not the old
        // picture's proportions nor the typed numbers.
        w.PageControl1->setCurrentIndex(kPageSize);
        w.UseScannedDIB(newdib(1240, 1748, 8, nullptr, 0));
        QCOMPARE(width->value(), 210.0);
        QCOMPARE(height->value(), 296.0);

        // "Neu": no geometry; the width stays, the height follows the new page's proportions.
        w.newForm();
        QCOMPARE(width->value(), 210.0);
        QCOMPARE(page.FHochEdValue(), 210.0 * DibHoch(doc.di) / DibBreit(doc.di));
    }

    void storedSettingsComeBackWithoutCoupling()
    {
        FormDocument doc;
        ScriptedDialogs dialogs;
        SizePage page(doc, dialogs);
        page.setAutoSverhCheckChecked(true);
        page.setFBreitEdValue(100.0);
        page.setFHochEdValue(400.0);
        QCOMPARE(page.FBreitEdValue(), 100.0);
        QCOMPARE(page.FHochEdValue(), 400.0);
        QCOMPARE(child<QDoubleSpinBox>(page, "FHochEd")->value(), 400.0);
        // A new image re-runs the coupling when the main window says so.
        doc.di = newdib(200, 100, 8, nullptr, 0);
        page.FBreitEdChange();
        QCOMPARE(page.FHochEdValue(), 50.0);
        QCOMPARE(child<QDoubleSpinBox>(page, "FHochEd")->value(), 50.0);
    }
};

QTEST_MAIN(SizePageTest)
#include "SizePageTest.moc"
