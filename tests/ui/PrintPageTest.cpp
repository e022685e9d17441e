// The "Drucken" page used like a person: printing the selected record and every record into a PDF,
// each after the print dialog and never over a PDF file without asking, the preview, and the
// calibration dialog that keeps what was typed only on OK.

#include "document/FormDocument.h"
#include "document/FormFile.h"
#include "platform/QtPrinter.h"
#include "print/Calibration.h"
#include "print/PrintTexts.h"
#include "print/ui/CalibrationDialog.h"
#include "print/ui/PrintPreviewDialog.h"
#include "print/ui/PrintPage.h"
#include "support/Patience.h"
#include "support/PdfFormFixtures.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModalShown.h"
#include "support/TempDir.h"
#include "ui/PictureButton.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <poppler-form.h>
#include <poppler-qt6.h>

#include <deque>
#include <fstream>
#include <iterator>

namespace {
// The program's printer with its print dialog answered from a script (OK when the script has run
// out), counting how often it was shown.
class ScriptedPrinter : public QtPrinter {
public:
    std::deque<bool> answers;
    int printDialogs = 0;

    bool printDialog() override
    {
        ++printDialogs;
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

std::string fileBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int pageCount(const std::vector<PdfWord>& words)
{
    int pages = 0;
    for (const PdfWord& w : words)
        pages = std::max(pages, w.page);
    return pages;
}
} // namespace

class PrintPageTest : public QObject {
    Q_OBJECT

private:
    struct Setup {
        FormDocument doc;
        ScriptedDialogs dialogs;
        TempDir dir;
        ScriptedPrinter printer;
        PrinterScale printerScale{0, 0};
        int shown = 0;
        PrintPage::Wiring wiring;
        PrintPage page{doc};

        Setup()
        {
            FormReadResult read = readFormFile(FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm", false, nullptr);
            if (!read)
                qFatal("example form missing");
            adoptForm(doc, std::move(*read.form));
            PrintPage::Wiring& w = wiring;
            w.dialogs = &dialogs;
            w.recordShown = [this] { ++shown; };
            w.printerScale = &printerScale;
            w.programFolder = QString::fromStdString(dir.path().string());
            page.setPrinter(&printer);
            page.attach(w);
            page.refresh();
            page.resize(800, 500);
            page.show();
        }
        QPushButton* fillPdfButton() { return page.fillPdfButton; }
        std::filesystem::path pdf(const char* name)
        {
            const auto file = dir.file(name);
            printer.usePdfFile(QString::fromStdString(file.string()));
            return file;
        }
    };

    static void closeWhenShown(QWidget* dialog, std::function<void()> then = {})
    {
        whenVisible(dialog, [dialog, then] {
            if (then)
                then();
            dialog->close();
        });
    }

private slots:
    void printsTheSelectedRecordAndThenEveryRecord()
    {
        Setup s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.page, kPatientMs));
        // The shift mirrors the document.
        s.page.shiftRightBox->setValue(2.5);
        QCOMPARE(s.doc.printShiftRightMm, 2.5);

        s.doc.selectRecord(2);
        const auto one = s.pdf("eins.pdf");
        QTest::mouseClick(s.page.printButton, Qt::LeftButton);
        const auto words = pdfWords(one);
        QVERIFY(!words.empty());
        QVERIFY(s.dialogs.shown.empty());
        QCOMPARE(s.printerScale.mmPerInchX, 25.39995);

        s.doc.selectRecord(9);
        QTest::mouseClick(s.page.printButton, Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(s.dialogs.shown[0].text, std::string(PrintTexts::kInvalidRecord));

        const auto all = s.pdf("alle.pdf");
        s.page.fieldNamesButton->setChecked(true);
        s.doc.selectRecord(2);
        s.shown = 0;
        s.printer.printDialogs = 0;
        QTest::mouseClick(s.page.printAllButton, Qt::LeftButton);
        QCOMPARE(s.printer.printDialogs, 1);
        QCOMPARE(pageCount(pdfWords(all)), 3);
        // Each record was shown as it printed; the one selected before is selected again.
        QCOMPARE(s.doc.currentRecordNumber(), 2);
        QCOMPARE(s.shown, 4);
    }

    // A finished PDF is never replaced silently: "Alle Datensätze drucken...", "Drucken" and
    // "Testrechteck drucken..." open the print dialog and ask before they write over it.
    void pdfThatExistsIsReplacedOnlyAfterAsking()
    {
        Setup s;
        const auto finished = s.pdf("fertig.pdf");
        s.doc.selectRecord(2);
        QTest::mouseClick(s.page.printAllButton, Qt::LeftButton);
        QCOMPARE(pageCount(pdfWords(finished)), 3);
        QVERIFY(s.dialogs.shown.empty());
        const std::string threePages = fileBytes(finished);

        // Print dialog cancelled: nothing asked, nothing printed.
        s.printer.answers = {false};
        QTest::mouseClick(s.page.printAllButton, Qt::LeftButton);
        QVERIFY(s.dialogs.shown.empty());
        QCOMPARE(s.printer.printDialogs, 2);

        // The question answered "Nein", from every command that prints.
        s.dialogs = ScriptedDialogs({MsgResult::No, MsgResult::No, MsgResult::No});
        QTest::mouseClick(s.page.printAllButton, Qt::LeftButton);
        QTest::mouseClick(s.page.printButton, Qt::LeftButton);
        closeWhenShown(s.page.calibrationDialog, [&] { QTest::mouseClick(s.page.calibrationDialog->printSquareButton, Qt::LeftButton); });
        QTest::mouseClick(s.page.calibrateButton, Qt::LeftButton);
        QCOMPARE(s.printer.printDialogs, 5);
        QCOMPARE(s.dialogs.shownTexts(), std::vector<std::string>(3, PrintTexts::replacePdf(finished.string())));
        QCOMPARE(s.dialogs.shown[0].buttons, MsgButtons::YesNo);
        QVERIFY(fileBytes(finished) == threePages);
        QCOMPARE(s.doc.currentRecordNumber(), 2);

        // "Ja": the test square takes the file's place.
        s.dialogs = ScriptedDialogs({MsgResult::Yes});
        closeWhenShown(s.page.calibrationDialog, [&] { QTest::mouseClick(s.page.calibrationDialog->printSquareButton, Qt::LeftButton); });
        QTest::mouseClick(s.page.calibrateButton, Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.size(), std::size_t{1});
        QVERIFY(fileBytes(finished) != threePages);
        QVERIFY(pdfWords(finished).empty());
    }

    // A value that does not fit its box: "Drucken" names it and prints only when told to; the
    // preview frames it in red.
    void aValueThatDoesNotFitIsNamedBeforePrintingAndFramedInThePreview()
    {
        Setup s;
        s.doc.selectRecord(1);
        auto redPixels = [&] {
            int red = 0;
            closeWhenShown(s.page.previewDialog, [&] {
                s.page.previewDialog->enlargeCheckBox->setChecked(true);
                const QImage shown = s.page.previewDialog->pageView->grab().toImage();
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x) {
                        const QColor c = shown.pixelColor(x, y);
                        red += c.red() > 180 && c.green() < 60 && c.blue() < 60;
                    }
            });
            QTest::mouseClick(s.page.previewButton, Qt::LeftButton);
            return red;
        };
        s.pdf("vorschau.pdf");
        QCOMPARE(redPixels(), 0);

        for (FieldValue& value : s.doc.record(1).values)
            if (value.name == "Verwendungszweck")
                value.text = "Erste Zeile\nZweite Zeile\nDritte Zeile";
        const auto file = s.pdf("zweck.pdf");
        s.dialogs = ScriptedDialogs({MsgResult::No});
        QTest::mouseClick(s.page.printButton, Qt::LeftButton);
        QCOMPARE(s.dialogs.shownTexts(),
                 std::vector<std::string>{PrintTexts::doNotFitQuestion({"Datensatz 1: „Verwendungszweck“"}, 1)});
        QVERIFY(!std::filesystem::exists(file));
        s.dialogs = ScriptedDialogs({MsgResult::Yes});
        QTest::mouseClick(s.page.printButton, Qt::LeftButton);
        QVERIFY(findWord(pdfWords(file), "Dritte"));
        QVERIFY(redPixels() > 100);
    }

    // A form that came from a PDF prints onto that PDF's page when asked to; any other form cannot.
    void aFormFromAPdfPrintsOntoItsPage()
    {
        Setup s;
        QVERIFY(!s.page.ontoSourceButton->isEnabled());
        // The source: the form's own picture with the field names, as a PDF.
        const auto source = s.pdf("vorlage.pdf");
        s.page.withImageButton->setChecked(true);
        s.page.fieldNamesButton->setChecked(true);
        QTest::mouseClick(s.page.printButton, Qt::LeftButton);
        QVERIFY(findWord(pdfWords(source), "Verwendungszweck"));

        s.doc.sourcePdf = SourcePdf{source.string(), 1};
        s.page.refresh();
        QVERIFY(s.page.ontoSourceButton->isEnabled());
        s.page.ontoSourceButton->setChecked(true);
        s.page.currentRecordButton->setChecked(true);
        s.doc.selectRecord(1);
        const auto onto = s.pdf("auf-vorlage.pdf");
        QTest::mouseClick(s.page.printButton, Qt::LeftButton);
        QVERIFY(s.dialogs.shown.empty());
        const auto words = pdfWords(onto);
        QVERIFY(findWord(words, "Verwendungszweck"));
        QVERIFY(findWord(words, "Stadtwerke"));
        QCOMPARE(pdfImageCount(onto), 1);

        // Another form (or "Neu"): the choice is gone, and printing is as before.
        s.doc.sourcePdf = SourcePdf{};
        s.page.refresh();
        QVERIFY(!s.page.ontoSourceButton->isEnabled());
        QVERIFY(s.page.valuesOnlyButton->isChecked());
    }

    // "PDF-Formular ausfüllen...": the current record into the source PDF's own fields, as a new
    // file; the names the PDF has no field of are named.
    void theCurrentRecordFillsTheSourcePdfsFields()
    {
        Setup s;
        QVERIFY(!s.fillPdfButton()->isEnabled());
        const auto source = s.dir.file("ausfuellbar.pdf");
        QVERIFY(writePdfFixture(source, everyKindOfField()));
        s.doc.sourcePdf = SourcePdf{source.string(), 1};
        s.page.refresh();
        QVERIFY(s.fillPdfButton()->isEnabled());
        s.doc.selectRecord(1);
        s.doc.record(1).values[0].name = "Kunde.Name";
        s.doc.record(1).values[0].text = "Jürgen Müller „Süd“ €";
        const auto filled = s.dir.file("gefuellt.pdf");
        QString suggested;
        s.wiring.chooseFilledPdf = [&](const QString& offered) {
            suggested = offered;
            return QString::fromStdString(filled.string());
        };
        s.page.attach(s.wiring);
        QTest::mouseClick(s.fillPdfButton(), Qt::LeftButton);
        QCOMPARE(suggested, QString::fromStdString(s.dir.file("ausfuellbar-ausgefuellt.pdf").string()));
        QCOMPARE(s.dialogs.shown.size(), std::size_t{1});
        QVERIFY(s.dialogs.shown[0].text.rfind(PrintTexts::filledPdfSaved(filled.string()), 0) == 0);
        QVERIFY(s.dialogs.shown[0].text.find("Empfänger-IBAN") != std::string::npos);  // no such field

        const auto document = Poppler::Document::load(QString::fromStdString(filled.string()));
        QVERIFY(document);
        QString value;
        for (const auto& field : document->page(0)->formFields())
            if (field->fullyQualifiedName() == QStringLiteral("Kunde.Name"))
                value = static_cast<Poppler::FormFieldText*>(field.get())->text();
        QCOMPARE(value, QStringLiteral("Jürgen Müller „Süd“ €"));
    }

    // Without fields or records, "PDF-Formular ausfüllen..." says what is missing and where to get it.
    void fillingWithoutFieldsOrRecordsSaysHowToGetThem()
    {
        Setup s;
        const auto source = s.dir.file("ausfuellbar.pdf");
        QVERIFY(writePdfFixture(source, everyKindOfField()));
        s.doc.sourcePdf = SourcePdf{source.string(), 1};
        s.doc.clearRecords();
        s.page.refresh();
        bool asked = false;
        s.wiring.chooseFilledPdf = [&](const QString&) {
            asked = true;
            return QString();
        };
        s.page.attach(s.wiring);
        QTest::mouseClick(s.fillPdfButton(), Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(s.dialogs.shown[0].text, std::string(PrintTexts::kFillPdfWithoutRecord));
        s.doc.clearFields();
        QTest::mouseClick(s.fillPdfButton(), Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.size(), std::size_t{2});
        QCOMPARE(s.dialogs.shown[1].text, std::string(PrintTexts::kFillPdfWithoutFields));
        QVERIFY(s.dialogs.shown[1].text.find("PDF-Felder übernehmen") != std::string::npos);
        QVERIFY2(!asked, "no file is asked for");
    }

    void previewShowsThePageAtTrueSizeOrEnlarged()
    {
        Setup s;
        s.pdf("vorschau.pdf");
        s.page.withImageButton->setChecked(true);
        QSize shown, enlarged, viewport, window;
        closeWhenShown(s.page.previewDialog, [&] {
            shown = s.page.previewDialog->pageView->size();
            viewport = s.page.previewDialog->scrollArea->viewport()->size();
            window = s.page.previewDialog->frameGeometry().size();
            s.page.previewDialog->enlargeCheckBox->setChecked(true);
            enlarged = s.page.previewDialog->pageView->size();
        });
        QTest::mouseClick(s.page.previewButton, Qt::LeftButton);
        // A4 (210 x 297 mm) at 150 dpi, the whole sheet of a PDF.
        QCOMPARE(enlarged, QSize(1240, 1753));
        // It opens showing the whole page: at true size where the screen has room, else as large as
        // fits, never cut off and never beyond the screen.
        const double zoom = s.page.screen()->logicalDotsPerInchX() / 150.0;
        const QSize trueSize(static_cast<int>(1240 * zoom), static_cast<int>(1753 * zoom));
        QVERIFY(shown.width() <= viewport.width() && shown.height() <= viewport.height());
        QVERIFY(window.width() <= s.page.screen()->availableGeometry().width());
        QVERIFY(window.height() <= s.page.screen()->availableGeometry().height());
        QVERIFY(shown.width() <= trueSize.width() && shown.height() <= trueSize.height());
        QVERIFY(shown == trueSize || shown.height() >= viewport.height() - 1 || shown.width() >= viewport.width() - 1);
        QVERIFY(qAbs(static_cast<double>(shown.width()) / shown.height() - 1240.0 / 1753) < 0.01);
    }

    void previewOfAPageThatFitsOpensAtTrueSize()
    {
        PrintPreviewDialog preview;
        QImage page(300, 420, QImage::Format_RGB32);
        page.fill(Qt::white);
        preview.setPrint(page, 1.0);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview, kPatientMs));
        QCOMPARE(preview.pageView->size(), QSize(300, 420));
        QVERIFY(preview.scrollArea->viewport()->width() >= 300);
        QVERIFY(preview.scrollArea->viewport()->height() >= 420);
    }

    void calibrationIsSavedOnlyOnOk()
    {
        Setup s;
        const auto stored = [&] {
            CalibrationStore store(s.dir.path());
            store.load();
            return store.installation();
        };
        // OK: the values hold at once and are saved.
        closeWhenShown(s.page.calibrationDialog, [&] {
            s.page.calibrationDialog->marginLeftMm->setValue(7);  // beyond the range: 6
            s.page.calibrationDialog->squareWidthMm->setValue(101);
            QTest::mouseClick(s.page.calibrationDialog->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(s.page.calibrateButton, Qt::LeftButton);
        QCOMPARE(stored().marginLeftMm, 6.0);
        QCOMPARE(stored().squareWidthMm, 101.0);
        QCOMPARE(s.page.calibrations().installation().squareWidthMm, 101.0);
        QVERIFY(std::filesystem::file_size(s.dir.file(kOptionsFileName)) == 32);
        const std::string saved = fileBytes(s.dir.file(kOptionsFileName));

        // "Abbrechen", or closing the window: the old calibration in memory and on disk, and the
        // dialog shows it again next time.
        for (bool cancelButton : {true, false}) {
            double shownWidth = 0;
            closeWhenShown(s.page.calibrationDialog, [&] {
                shownWidth = s.page.calibrationDialog->squareWidthMm->value();
                s.page.calibrationDialog->marginLeftMm->setValue(1);
                s.page.calibrationDialog->squareWidthMm->setValue(96);
                if (cancelButton)
                    QTest::mouseClick(s.page.calibrationDialog->cancelButton, Qt::LeftButton);
            });
            QTest::mouseClick(s.page.calibrateButton, Qt::LeftButton);
            QCOMPARE(shownWidth, 101.0);
            QCOMPARE(s.page.calibrations().installation().squareWidthMm, 101.0);
            QVERIFY(fileBytes(s.dir.file(kOptionsFileName)) == saved);
        }
        QCOMPARE(s.page.calibrationDialog->okButton->text(), QStringLiteral("OK"));
        QCOMPARE(s.page.calibrationDialog->cancelButton->text(), QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(PrintPageTest)
#include "PrintPageTest.moc"
