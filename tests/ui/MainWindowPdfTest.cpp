// PDF files opened through the window as a user opens them: "Öffnen..." with the page chooser
// answered like a person answers it, "Bild öffnen..." replacing only the picture (and undone), a
// dropped and a command-line PDF, and unusable files that leave the open form as it was.

#include "acquire/ui/PdfPageDialog.h"
#include "acquire/ui/ScanPage.h"
#include "app/MainWindow.h"
#include "app/ToolStrip.h"
#include "document/ChangeTracker.h"
#include "platform/PdfDocument.h"
#include "raster/ImageLibrary.h"
#include "shell/TabWarnings.h"
#include "fields/ui/FieldsPage.h"
#include "fields/ui/PdfFieldsDialog.h"
#include "support/Patience.h"
#include "support/PdfFormFixtures.h"
#include "support/PdfPageWriter.h"
#include "support/PeerTool.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModalShown.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <fstream>

// Sends PDF files made on the spot through the tool strip, the picture button, a drop and the
// command line, and checks what becomes of the open form. chooseFile supplies the file; the page
// is chosen either by a replaced choosePdfPage hook or by operating the real modal dialog from a
// callback registered with whenShown beforehand. Opened as a form, a PDF replaces the document;
// opened as a picture, it leaves fields and records alone, and Held snapshots taken before and
// after show what must be unchanged. Expected pixel sizes are points × dpi / 72, rounded up.
class MainWindowPdfTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    const QString example_ = QStringLiteral(FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm");

    // Page 1: the A4 test form; page 2: A4 landscape.
    QString twoPagePdf() const
    {
        PdfTestPage landscape;
        // Wider than high, unlike page 1, so the picture's size later tells which page was taken.
        landscape.widthPoints = 842;
        landscape.heightPoints = 595;
        landscape.boxes = {{10, 10, 20, 20}};
        // The blank in the name takes such a path through opening and through the stored source as
        // well. Each call writes the file anew.
        const QString file = path("zwei Seiten.pdf");
        writePdfOfPages(file.toStdString(), {testFormPage(), landscape});
        return file;
    }
    std::unique_ptr<MainWindow> windowWithTheExample(ScriptedDialogs& dialogs, QStringList arguments = {})
    {
        auto w = std::make_unique<MainWindow>(arguments, &dialogs,
                                             std::make_unique<MainSettings>(path("feldwerk.ini")));
        w->show();
        // With arguments, the window opens its file by itself after being shown. The example is
        // loaded directly, so no file request or scripted answer is used up.
        if (arguments.isEmpty())
            w->openForm(example_, false);
        return w;
    }
    static void answerFileDialog(MainWindow& w, const QString& file)
    {
        // Gives the same file to every request, so one call serves several clicks. The name is
        // captured by value and may go out of scope in the caller.
        w.chooseFile = [file](const FileRequest&) { return FileChoice{file, 1}; };
    }
    // The page chooser answered without showing it; counts how often it was asked.
    static void answerPageChooser(MainWindow& w, PdfRenderRequest answer, int* asked)
    {
        // The answer is copied into the hook, but the counter is reached through its pointer, so
        // the caller's int has to live as long as the window can ask.
        w.choosePdfPage = [answer, asked](const Poppler::Document&, QWidget*) -> std::optional<PdfRenderRequest> {
            ++*asked;
            return answer;
        };
    }

    // What the form holds that an unusable file must not touch.
    struct Held {
        // A digest stands in for the pixels: equal digests are taken to mean an unchanged picture.
        uint64_t picture;
        int fields, records;
        Point point2;
        SourcePdf source;
        QString file;
    };
    static Held held(MainWindow& w)
    {
        const FormDocument& d = w.document();
        // The values are copied, so later changes to the document do not reach the snapshot. Their
        // order has to match the members of Held.
        return {imageDigest(d.image), d.fieldCount(), d.recordCount(), d.point2, d.sourcePdf, w.currentFile()};
    }
    // A failing QCOMPARE leaves this helper and marks the test as failed, but the calling slot
    // carries on with its next statement.
    static void compareHeld(const Held& a, const Held& b)
    {
        QCOMPARE(a.picture, b.picture);
        QCOMPARE(a.fields, b.fields);
        QCOMPARE(a.records, b.records);
        QVERIFY(a.point2 == b.point2);
        QVERIFY(a.source == b.source);
        QCOMPARE(a.file, b.file);
    }

private slots:
    void openingATwoPagePdfMakesANewFormOfTheChosenPage()
    {
        ScriptedDialogs dialogs;
        auto w = windowWithTheExample(dialogs);
        QCOMPARE(w->document().fieldCount(), 12);
        const QString pdf = twoPagePdf();
        answerFileDialog(*w, pdf);

        bool chooserSeen = false;
        // Registered before the click, because the chooser is modal and click() does not return
        // until it is closed; the callback runs in the meantime. chooserSeen records that it ran
        // at all, as its checks would otherwise be skipped without notice.
        whenShown<PdfPageDialog>([&](PdfPageDialog* chooser) {
            chooserSeen = true;
            QCOMPARE(chooser->windowTitle(), QStringLiteral("Seite wählen"));
            QCOMPARE(chooser->pages->count(), 2);
            // The values the chooser starts with, read before anything is changed: these are what
            // a plain Return accepts.
            QCOMPARE(chooser->resolution->currentText(), QStringLiteral("300 dpi"));
            QCOMPARE(chooser->colours->currentText(), QStringLiteral("Farbig (24 Bit)"));
            QCOMPARE(chooser->resolution->count(), 4);
            QCOMPARE(chooser->colours->count(), 3);
            // The second page, 150 dpi, grey: clicked and chosen as a person does.
            QListWidgetItem* second = chooser->pages->item(1);
            QVERIFY(second->text().startsWith(QStringLiteral("Seite 2")));
            // visualItemRect gives viewport coordinates, so the click has to go to the viewport
            // and not to the list widget itself.
            QTest::mouseClick(chooser->pages->viewport(), Qt::LeftButton, {},
                              chooser->pages->visualItemRect(second).center());
            // Chosen by visible text, so the test does not depend on the order of the entries.
            chooser->resolution->setCurrentIndex(chooser->resolution->findText(QStringLiteral("150 dpi")));
            chooser->colours->setCurrentIndex(chooser->colours->findText(QStringLiteral("Graustufen (8 Bit)")));
            // Must come last: it ends the modal dialog and lets the click on the tool strip
            // return.
            chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        w->toolStrip->openButton->click();
        QVERIFY(chooserSeen);
        QVERIFY(dialogs.shown.empty());

        const FormDocument& doc = w->document();
        // 842 × 150 / 72 = 1754.2 becomes 1755, and 595 × 150 / 72 = 1239.6 becomes 1240: partial
        // pixels are rounded up.
        QCOMPARE(bitmapWidth(doc.image), 1755);
        QCOMPARE(bitmapHeight(doc.image), 1240);
        QCOMPARE(bitmapBitsPerPixel(doc.image), 8);
        QCOMPARE(doc.fieldCount(), 0);
        QCOMPARE(doc.recordCount(), 0);
        QVERIFY((doc.point1 == Point{0, 0}));
        // The two reference points span the whole picture, from its origin to its width and
        // height.
        QVERIFY((doc.point2 == Point{1755, 1240}));
        // The millimetres come from the page's points, about 297.04 by 209.90. Worked back from
        // the rounded pixels, 1755 × 25.4 / 150 would give 297.18.
        QCOMPARE(doc.point2LeftMm, 842 * 25.4 / 72);
        QCOMPARE(doc.point2TopMm, 595 * 25.4 / 72);
        QCOMPARE(QString::fromStdString(doc.sourcePdf.path), pdf);
        QCOMPARE(doc.sourcePdf.page, 2);
        // A new form in no file, with changes to save; nothing to undo; "Größe festlegen" shows it.
        QVERIFY(w->currentFile().isEmpty());
        // Nothing was edited, but the new form exists in no file yet, so it counts as unsaved.
        QVERIFY(w->hasUnsavedChanges());
        QVERIFY(!w->history().canUndo());
        QCOMPARE(w->tabs->currentIndex(), kPageSize);
        QVERIFY(w->statusBar()->currentMessage().startsWith(QStringLiteral("Seite 2 von 2")));
    }

    void returnTakesPageOneAt300DpiInColourForADroppedPdf()
    {
        ScriptedDialogs dialogs({MsgResult::No});   // the typed change is not saved
        auto w = windowWithTheExample(dialogs);
        // This edit is what makes the drop ask its question; without it, the scripted "Nein" would
        // go unused.
        w->document().record(1).values[0].text = "geändert";
        PdfTestPage page = testFormPage();
        writePdfOfPages(path("eine.pdf").toStdString(), {page});
        bool chooserSeen = false;
        whenShown<PdfPageDialog>([&](PdfPageDialog* chooser) {
            chooserSeen = true;
            QCOMPARE(chooser->pages->count(), 1);
            // Return accepts the chooser as it stands: first page, 300 dpi, colour.
            QTest::keyClick(chooser, Qt::Key_Return);
        });
        w->openDroppedFile(path("eine.pdf"));
        QVERIFY(chooserSeen);
        QCOMPARE(dialogs.shown.size(), size_t{1});   // the question about the changes, nothing else
        // A4 is 595 by 842 points: 595 × 300 / 72 = 2479.2 becomes 2480, and 842 × 300 / 72 =
        // 3508.3 becomes 3509.
        QCOMPARE(bitmapWidth(w->document().image), 2480);
        QCOMPARE(bitmapHeight(w->document().image), 3509);
        QCOMPARE(bitmapBitsPerPixel(w->document().image), 24);
        QCOMPARE(w->document().fieldCount(), 0);
        QCOMPARE(w->document().sourcePdf.page, 1);
    }

    void aPdfAsPictureReplacesOnlyThePictureAndUndoBringsThePreviousOneBack()
    {
        ScriptedDialogs dialogs;
        auto w = windowWithTheExample(dialogs);
        const Held before = held(*w);
        // Held covers point2 alone, so the first point and the millimetres need a snapshot of
        // their own.
        const ReferenceGeometry geometryBefore = ReferenceGeometry::of(w->document());
        int asked = 0;
        answerPageChooser(*w, {1, 150, PdfColours::BlackAndWhite}, &asked);
        FileRequest request;
        const QString pdf = twoPagePdf();
        // Written out here instead of using answerFileDialog, because the request is kept for
        // checking its filter.
        w->chooseFile = [&](const FileRequest& r) {
            request = r;
            return FileChoice{pdf, 1};
        };
        w->scanPage->openPictureButton->click();
        QCOMPARE(asked, 1);
        QVERIFY(dialogs.shown.empty());
        // The dialog offers PDF files among all pictures and as an entry of their own.
        const QStringList filter = request.filter.split(QLatin1Char('|'));
        // Index 1 is the pattern of the first entry. Each entry takes two parts, so size - 4 and
        // size - 3 are the label and pattern of the last entry but one.
        QVERIFY(filter.value(1).endsWith(QStringLiteral(";*.pdf")));
        QCOMPARE(filter.value(filter.size() - 4), QStringLiteral("PDF-Dateien (*.pdf)"));
        QCOMPARE(filter.value(filter.size() - 3), QStringLiteral("*.pdf"));

        const FormDocument& doc = w->document();
        // The portrait page at 150 dpi is 1240 wide, and black and white means 1 bit per pixel.
        QCOMPARE(bitmapWidth(doc.image), 1240);
        QCOMPARE(bitmapBitsPerPixel(doc.image), 1);
        QCOMPARE(doc.fieldCount(), 12);
        QCOMPARE(doc.recordCount(), 3);
        // The second reference point has moved to the new picture's far corner, although fields
        // and records stayed.
        QVERIFY((doc.point2 == Point{1240, 1755}));
        QCOMPARE(doc.sourcePdf.page, 1);
        QCOMPARE(w->currentFile(), example_);

        // One step: undo brings back the picture, the geometry and no source; redo the page again.
        QVERIFY(w->toolStrip->undoButton->isEnabled());
        w->toolStrip->undoButton->click();
        compareHeld(held(*w), before);
        const ReferenceGeometry geometryAfterUndo = ReferenceGeometry::of(w->document());
        QCOMPARE(geometryAfterUndo.point2LeftMm, geometryBefore.point2LeftMm);
        QVERIFY(geometryAfterUndo.point1 == geometryBefore.point1);
        // Undo leads back to the state last read from the file, so there is nothing left to save.
        QVERIFY(!w->hasUnsavedChanges());
        w->redoStep();
        QCOMPARE(bitmapWidth(w->document().image), 1240);
        QCOMPARE(w->document().sourcePdf.page, 1);
    }

    void unusableFilesAndACancelledChooserLeaveTheFormAsItWas()
    {
        const std::string bytes = pdfOfPages({testFormPage()});
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is opened. The next line creates an empty file in the same way, by
        // opening it and writing nothing.
        std::ofstream(path("abgeschnitten.pdf").toStdString(), std::ios::binary) << bytes.substr(0, bytes.size() / 3);
        std::ofstream(path("leer.pdf").toStdString(), std::ios::binary);
        QStringList files{path("abgeschnitten.pdf"), path("leer.pdf")};
        PdfTestPage a0;
        a0.widthPoints = 2384;
        a0.heightPoints = 3370;
        writePdfOfPages(path("a0.pdf").toStdString(), {a0});
        // The locked file is tested where qpdf is available; elsewhere the loop runs with the
        // other two files.
        if (peerAvailable("qpdf")) {
            writePdfOfPages(path("offen.pdf").toStdString(), {testFormPage()});
            // qpdf expects the user password, the owner password and the key length before "--".
            // With a user password set, the file cannot be read without it.
            QCOMPARE(runPeer({"qpdf", "--encrypt", "user", "owner", "256", "--", path("offen.pdf").toStdString(),
                              path("verschlossen.pdf").toStdString()})
                         .exitCode,
                     0);
            files << path("verschlossen.pdf");
        }

        for (const QString& file : files) {
            ScriptedDialogs dialogs;
            auto w = windowWithTheExample(dialogs);
            const Held before = held(*w);
            int asked = 0;
            // The empty answer is not meant to be used: asked has to stay 0, since these files
            // must be turned away before a page can be chosen.
            answerPageChooser(*w, {}, &asked);
            answerFileDialog(*w, file);
            // Through "Öffnen..." and through "Bild öffnen...".
            w->toolStrip->openButton->click();
            w->scanPage->openPictureButton->click();
            QCOMPARE(asked, 0);
            compareHeld(held(*w), before);
            QVERIFY(!w->history().canUndo());
            // One message for each of the two ways in.
            QCOMPARE(dialogs.shown.size(), size_t{2});
            if (file.endsWith(QStringLiteral("abgeschnitten.pdf")) || file.endsWith(QStringLiteral("verschlossen.pdf"))) {
                const OpenedPdf opened = openPdf(file);
                // The expected text is built from the status openPdf reports, so the test follows
                // the program's own wording.
                QCOMPARE(dialogs.shown[0].text, pdfOpenMessage(opened.status, file.toStdString()));
                QCOMPARE(dialogs.shown[1].text, dialogs.shown[0].text);
            }
        }

        // A page too large at the chosen resolution, and a chooser cancelled.
        ScriptedDialogs dialogs;
        auto w = windowWithTheExample(dialogs);
        const Held before = held(*w);
        int asked = 0;
        // 2384 by 3370 points at 600 dpi would be 19867 by 28084 pixels, at 24 bits about 1.67
        // thousand million bytes.
        answerPageChooser(*w, {1, 600, PdfColours::Colour}, &asked);
        answerFileDialog(*w, path("a0.pdf"));
        w->toolStrip->openButton->click();
        QCOMPARE(dialogs.shown.size(), size_t{1});
        QVERIFY(dialogs.shown[0].text.find("zu groß für ein Bild") != std::string::npos);
        // An empty optional stands for a cancelled chooser. The message count stays at 1 because
        // cancelling is not an error.
        w->choosePdfPage = [](const Poppler::Document&, QWidget*) { return std::optional<PdfRenderRequest>(); };
        w->scanPage->openPictureButton->click();
        QCOMPARE(dialogs.shown.size(), size_t{1});
        compareHeld(held(*w), before);
        QVERIFY(!w->history().canUndo());
    }

    void aPdfNamedOnTheCommandLineOpensAsANewForm()
    {
        ScriptedDialogs dialogs;
        const QString pdf = twoPagePdf();
        // Built by hand because the page chooser must be replaced before show(), which sets the
        // opening going; windowWithTheExample shows the window straight away.
        auto w = std::make_unique<MainWindow>(QStringList{pdf}, &dialogs,
                                             std::make_unique<MainSettings>(path("feldwerk.ini")));
        int asked = 0;
        answerPageChooser(*w, {2, 200, PdfColours::Colour}, &asked);
        w->show();
        TRY_COMPARE(asked, 1);
        QVERIFY(dialogs.shown.empty());
        // 842 × 200 / 72 = 2338.9 becomes 2339, and 595 × 200 / 72 = 1652.8 becomes 1653, so the
        // landscape page was taken.
        QCOMPARE(bitmapWidth(w->document().image), 2339);
        QCOMPARE(bitmapHeight(w->document().image), 1653);
        QCOMPARE(w->document().sourcePdf.page, 2);
        QVERIFY(w->hasUnsavedChanges());
    }

    // A fillable PDF: its page's own fields are offered as soon as the page is open, and the kept
    // ones are the form's fields, in their boxes on the picture.
    void theFieldsOfAFillablePdfAreOfferedWhenItOpens()
    {
        ScriptedDialogs dialogs;
        const QString pdf = path("ausfuellbar.pdf");
        QVERIFY(writePdfFixture(pdf.toStdString(), everyKindOfField()));
        auto w = std::make_unique<MainWindow>(QStringList{pdf}, &dialogs,
                                             std::make_unique<MainSettings>(path("feldwerk.ini")));
        int asked = 0;
        answerPageChooser(*w, {1, 150, PdfColours::Colour}, &asked);
        int offered = 0;
        // Registered before show(), since the dialog comes up while the file is being opened. The
        // rows are counted before Return closes it.
        whenShown<PdfFieldsDialog>([&](PdfFieldsDialog* dialog) {
            offered = dialog->table->rowCount();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        w->show();
        TRY_COMPARE(asked, 1);
        TRY_VERIFY(offered > 0);
        const FormDocument& doc = w->document();
        // As many fields as rows: Return keeps every field offered.
        TRY_COMPARE(doc.fieldCount(), offered);
        bool named = false;
        for (const FieldDef& field : doc.fields) {
            // A PDF joins the names of nested fields with dots, and the form's field carries that
            // full name.
            named = named || field.name == "Kunde.Name";
            // Boxes are in picture pixels; right and bottom may equal the picture's size, so a
            // field may reach the edge.
            QVERIFY(field.box.left >= 0 && field.box.right <= bitmapWidth(doc.image));
            QVERIFY(field.box.top >= 0 && field.box.bottom <= bitmapHeight(doc.image));
        }
        QVERIFY(named);
        // The first record comes with the fields, so that values can be typed or imported at once.
        QCOMPARE(doc.recordCount(), 1);
        QCOMPARE(doc.record(1).valueCount(), offered);
        // "PDF-Felder übernehmen…" on "Formularfelder" offers them again.
        QVERIFY(w->fieldsPage->pdfFieldsButton->isEnabled());
        int again = 0;
        whenShown<PdfFieldsDialog>([&](PdfFieldsDialog* dialog) {
            again = dialog->table->rowCount();
            // Rejecting must change nothing, which the unchanged field count below confirms.
            dialog->reject();
        });
        w->fieldsPage->pdfFieldsButton->click();
        QCOMPARE(again, offered);
        QCOMPARE(doc.fieldCount(), offered);
    }
};

// Runs the slots under a QApplication, which the windows and modal dialogs above need.
QTEST_MAIN(MainWindowPdfTest)
#include "MainWindowPdfTest.moc"
