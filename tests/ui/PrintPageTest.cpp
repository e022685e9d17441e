// The "Drucken" page used like a person: printing the selected record and every record into a PDF,
// the preview, and the calibration dialog that keeps what was typed however it is closed.

#include "document/FormDocument.h"
#include "document/FormFile.h"
#include "platform/QtPrinter.h"
#include "print/Calibration.h"
#include "print/PrintTexts.h"
#include "print/ui/KalibrateUnit1.h"
#include "print/ui/PreviewFUnit.h"
#include "print/ui/PrintPage.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "ui/PictureButton.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

class PrintPageTest : public QObject {
    Q_OBJECT

private:
    struct Setup {
        FormDocument doc;
        ScriptedDialogs dialogs;
        TempDir dir;
        QtPrinter printer;
        double zoll2mmX = 0, zoll2mmY = 0;
        int shown = 0;
        PrintPage page{doc};

        Setup()
        {
            FormReadResult read = OpenFORM(FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm", false, nullptr);
            if (!read)
                qFatal("example form missing");
            adoptForm(doc, std::move(*read.form));
            PrintPage::Wiring w;
            w.dialogs = &dialogs;
            w.recordShown = [this] { ++shown; };
            w.zoll2mmX = &zoll2mmX;
            w.zoll2mmY = &zoll2mmY;
            w.programFolder = QString::fromStdString(dir.path().string());
            page.setPrinter(&printer);
            page.attach(w);
            page.refresh();
            page.resize(800, 500);
            page.show();
        }
        std::filesystem::path pdf(const char* name)
        {
            const auto file = dir.file(name);
            printer.usePdfFile(QString::fromStdString(file.string()));
            return file;
        }
    };

    static void closeWhenShown(QWidget* dialog, std::function<void()> then = {})
    {
        QTimer::singleShot(0, dialog, [dialog, then] {
            if (then)
                then();
            dialog->close();
        });
    }

private slots:
    void printsTheSelectedRecordAndThenEveryRecord()
    {
        Setup s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.page));
        // The shift mirrors the document.
        s.page.VerschX->setValue(2.5);
        QCOMPARE(s.doc.VerschX, 2.5);

        s.doc.DSatzED = 2;
        const auto one = s.pdf("eins.pdf");
        QTest::mouseClick(s.page.GoBtn1, Qt::LeftButton);
        const auto words = pdfWords(one);
        QVERIFY(!words.empty());
        QVERIFY(s.dialogs.shown.empty());
        QCOMPARE(s.zoll2mmX, 25.39995);

        s.doc.DSatzED = 9;
        QTest::mouseClick(s.page.GoBtn1, Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(s.dialogs.shown[0].text, std::string(PrintTexts::kInvalidRecord));

        const auto all = s.pdf("alle.pdf");
        s.page.NameDCheck->setChecked(true);
        QTest::mouseClick(s.page.PrintAllBtn, Qt::LeftButton);
        const auto names = pdfWords(all);
        int pages = 0;
        for (const PdfWord& w : names)
            pages = std::max(pages, w.page);
        QCOMPARE(pages, 3);
        QCOMPARE(s.doc.DSatzED, 3);
        QCOMPARE(s.shown, 3);
    }

    void previewShowsThePageAtTrueSizeOrEnlarged()
    {
        Setup s;
        s.pdf("vorschau.pdf");
        s.page.RadioButton2->setChecked(true);
        QSize trueSize, enlarged;
        closeWhenShown(s.page.PrevForm, [&] {
            trueSize = s.page.PrevForm->PaintBox1->size();
            s.page.PrevForm->EveryPixelCheck->setChecked(true);
            enlarged = s.page.PrevForm->PaintBox1->size();
        });
        QTest::mouseClick(s.page.PrevBtn, Qt::LeftButton);
        // A4 at 150 dpi, the whole sheet of a PDF.
        QCOMPARE(enlarged, QSize(1239, 1754));  // Qt's A4 is 595 x 842 points
        const double zoom = s.page.screen()->logicalDotsPerInchX() / 150.0;
        QCOMPARE(trueSize, QSize(static_cast<int>(1239 * zoom), static_cast<int>(1754 * zoom)));
    }

    void calibrationKeepsTheValuesHoweverTheDialogCloses()
    {
        Setup s;
        closeWhenShown(s.page.KalForm, [&] {
            s.page.KalForm->LinksEd->setValue(7);  // beyond the range: 6
            s.page.KalForm->BreitEd->setValue(101);
        });
        QTest::mouseClick(s.page.KalPrinterBtn, Qt::LeftButton);
        CalibrationStore stored(s.dir.path());
        stored.load();
        QCOMPARE(stored.installation().LinksEd, 6.0);
        QCOMPARE(stored.installation().BreitEd, 101.0);
        QVERIFY(std::filesystem::file_size(s.dir.file(kOptionsFileName)) == 32);
    }
};

QTEST_MAIN(PrintPageTest)
#include "PrintPageTest.moc"
