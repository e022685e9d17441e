// The "Größe festlegen" page used like a person: typing sizes, taking them over, choosing a point,
// clicking it on the view and typing its millimetres.

#include "app/MainWindow.h"
#include "document/FormDocument.h"
#include "document/FormFile.h"
#include "geometry/ZoomableView.h"
#include "geometry/ui/SizePage.h"
#include "raster/ImageLibrary.h"
#include "shell/TabWarnings.h"
#include "support/Patience.h"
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
        QVERIFY(QTest::qWaitForWindowExposed(&page, kPatientMs));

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
        QVERIFY(!page.keepAspect());
        typeInto(width, QStringLiteral("210"));
        QCOMPARE(height->value(), 50.0);
        QTest::mouseClick(keep, Qt::LeftButton);   // tick: the height follows at once
        QCOMPARE(height->value(), 131.25);

        // Point 2 selected on the other page: its mirror edits must follow the new geometry.
        child<QRadioButton>(page, "Op3Check")->click();   // the page is hidden behind "Easy Modus"
        QSignalSpy taken(&page, &SizePage::formSizeTaken);
        QTest::mouseClick(child<QPushButton>(page, "EasyOvertakeBtn"), Qt::LeftButton);
        QCOMPARE(taken.count(), 1);
        QCOMPARE(doc.point1, (Point{0, 0}));
        QCOMPARE(doc.point2, (Point{320, 200}));
        QCOMPARE(doc.point2LeftMm, 210.0);
        QCOMPARE(doc.point2TopMm, 131.25);
        QCOMPARE(child<QDoubleSpinBox>(page, "AbstXED")->value(), 210.0);
        QCOMPARE(child<QDoubleSpinBox>(page, "AbstYED")->value(), 131.25);
        QVERIFY(page.checkReferenceGeometry(true));
        QVERIFY(dialogs.shown.empty());
    }

    void profiModePlacesTheClickedPointAndMirrorsItsMillimetres()
    {
        FormDocument doc;
        doc.point2LeftMm = 180.5;
        doc.point2TopMm = 270.25;
        ScriptedDialogs dialogs;
        SizePage page(doc, dialogs);
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kPatientMs));
        child<QTabWidget>(page, "SizeTabs")->setCurrentIndex(1);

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
        TRY_COMPARE(view->size(), scroll->viewport()->size());
        const ImageFit fit = fitImage(view->width(), view->height(), 320, 200);
        QVERIFY(fit.drawnHeight < view->height());

        // Click on the image, then in the grey area below it.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(fit.drawnWidth / 2, fit.drawnHeight / 4));
        QCOMPARE(doc.point2.x, 160);
        QCOMPARE(doc.point2.y, 50);
        QCOMPARE(doc.point1, (Point{0, 0}));
        QTest::mouseClick(view, Qt::RightButton, {}, QPoint(10, view->height() - 2));
        QVERIFY(doc.point2.y > 200);
        QCOMPARE(page.scaleX(), fit.scaleX);

        // The marker: its diagonals invert the white blank page, the cross's centre twice.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(fit.drawnWidth / 2, fit.drawnHeight / 2));
        const QImage shot = view->grab().toImage();
        const QPoint centre(static_cast<int>(doc.point2.x * fit.scaleX), static_cast<int>(doc.point2.y * fit.scaleY));
        QCOMPARE(QColor(shot.pixel(centre + QPoint(5, 5))), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(centre + QPoint(5, -5))), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(centre + QPoint(5, 0))), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(centre + QPoint(40, 40))), QColor(Qt::white));

        // Typing a distance changes only the selected point's millimetres; the mirror still shows it.
        typeInto(x, QStringLiteral("190"));
        QCOMPARE(doc.point2LeftMm, 190.0);
        QCOMPARE(doc.point2TopMm, 270.25);
        QCOMPARE(doc.point1LeftMm, 0.0);
        QTest::mouseClick(child<QRadioButton>(page, "Op2Check"), Qt::LeftButton);
        QCOMPARE(x->value(), 0.0);
        QTest::mouseClick(child<QRadioButton>(page, "Op3Check"), Qt::LeftButton);
        QCOMPARE(x->value(), 190.0);

        // Zoom 2 makes the view twice the visible area, and the scroll box scrolls.
        child<QDoubleSpinBox>(page, "ZoomEd2")->setValue(2.0);
        const auto zoomedSize = [&] {
            const QSize client = scroll->viewport()->size();
            const ViewSize zoomed = zoomedViewSize(2.0, client.width(), client.height());
            return QSize(zoomed.width, zoomed.height);
        };
        TRY_COMPARE(view->size(), zoomedSize());

        // "Neu" elsewhere, then the main window refreshes the page.
        doc.resetToNew();
        page.refresh();
        QCOMPARE(x->value(), 1.0);
        QCOMPARE(y->value(), 1.0);
        QVERIFY(!page.checkReferenceGeometry(false));
        QVERIFY(dialogs.shown.empty());
    }

    void easyModeShowsTheOpenFormsOwnSizeAndTakingItOverChangesNothing()
    {
        // A form set in "Easy Modus" to 105 x 148 mm on a 620 x 874 picture, saved to a file.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a6.frm"));
        {
            FormDocument form;
            form.image = makeBitmap(620, 874, 8, nullptr, 0);
            form.point1 = Point{0, 0};
            form.point2 = Point{620, 874};
            form.point1LeftMm = form.point1TopMm = 0.0;
            form.point2LeftMm = 105.0;
            form.point2TopMm = 148.0;
            QVERIFY(writeFormFile(form, file.toStdString(), nullptr) == FormFileStatus::Ok);
        }

        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir.filePath(QStringLiteral("f.ini"))));
        w.resize(1000, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        w.tabs->setCurrentIndex(kPageSize);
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
        QCOMPARE(doc.point1, (Point{0, 0}));
        QCOMPARE(doc.point2, (Point{620, 874}));
        QCOMPARE(doc.point1LeftMm, 0.0);
        QCOMPARE(doc.point1TopMm, 0.0);
        QCOMPARE(doc.point2LeftMm, 105.0);
        QCOMPARE(doc.point2TopMm, 148.0);

        // A new scan of the same paper at twice the resolution: the form's scale, not the old
        // picture's proportions nor the typed numbers.
        w.tabs->setCurrentIndex(kPageSize);
        w.showScannedImage(makeBitmap(1240, 1748, 8, nullptr, 0));
        QCOMPARE(width->value(), 210.0);
        QCOMPARE(height->value(), 296.0);

        // "Neu": no geometry; the width stays, the height follows the new page's proportions.
        w.newForm();
        QCOMPARE(width->value(), 210.0);
        QCOMPARE(page.formHeightMm(), 210.0 * bitmapHeight(doc.image) / bitmapWidth(doc.image));
    }

    void storedSettingsComeBackWithoutCoupling()
    {
        FormDocument doc;
        ScriptedDialogs dialogs;
        SizePage page(doc, dialogs);
        page.setKeepAspect(true);
        page.setFormWidthMm(100.0);
        page.setFormHeightMm(400.0);
        QCOMPARE(page.formWidthMm(), 100.0);
        QCOMPARE(page.formHeightMm(), 400.0);
        QCOMPARE(child<QDoubleSpinBox>(page, "FHochEd")->value(), 400.0);
        // A new image re-runs the coupling when the main window says so.
        doc.image = makeBitmap(200, 100, 8, nullptr, 0);
        page.showFormSize();
        QCOMPARE(page.formHeightMm(), 50.0);
        QCOMPARE(child<QDoubleSpinBox>(page, "FHochEd")->value(), 50.0);
    }
};

QTEST_MAIN(SizePageTest)
#include "SizePageTest.moc"
