// "Felder erkennen…" on the page "Formularfelder" as a person uses it: the proposals listed beside the
// picture and framed in orange on it; one unchecked, one renamed, OK keeps the rest as one step that
// Ctrl+Z takes back; Abbrechen keeps none; a picture without boxes or without pixels is said in a
// message; and on a generated scan the program's own finder proposes its boxes.

#include "app/MainWindow.h"
#include "app/ToolStrip.h"
#include "fields/FieldDetectionTexts.h"
#include "fields/ui/DetectedFieldsDialog.h"
#include "fields/ui/FieldCanvasBox.h"
#include "fields/ui/FieldsPage.h"
#include "platform/QtText.h"
#include "raster/ImageLibrary.h"
#include "shell/TabWarnings.h"
#include "support/Patience.h"
#include "support/PrintedForm.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModalShown.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A reader of words that knows one label, or none when not installed.
class FakeRecognition : public TextRecognition {
public:
    bool installed = true;
    std::vector<RecognizedWord> words;
    bool available() override { return installed; }
    std::vector<RecognizedWord> recognizeWords(const uint8_t*, int32_t, int32_t, double, ProgressSink*) override
    {
        return words;
    }
};

// Three places to write in on an 800 × 600 picture: a box, a comb row of six cells, a write-on line.
const std::vector<PrintedBox> kThreeBoxes = {
    {PrintedBoxKind::Box, Rect{200, 50, 500, 90}, 0},
    {PrintedBoxKind::CombRow, Rect{200, 150, 440, 190}, 6},
    {PrintedBoxKind::WriteOnLine, Rect{400, 300, 700, 330}, 0},
};

QString q(const std::string& s) { return QString::fromStdString(s); }

// Closes the list when a check inside the callback fails, so that the test ends instead of waiting.
struct CloseWhenLeft {
    QDialog* dialog;
    ~CloseWhenLeft()
    {
        if (dialog->isVisible())
            dialog->reject();
    }
};

} // namespace

class DetectFieldsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    FakeRecognition reader_;

    // The window on the page "Formularfelder" with an 800 × 600 picture whose boxes `boxes` are
    // found; the words read name the first one "Betrag".
    std::unique_ptr<MainWindow> windowWithBoxes(ScriptedDialogs& dialogs, const char* settingsFile,
                                                std::vector<PrintedBox> boxes)
    {
        auto w = std::make_unique<MainWindow>(QStringList{}, &dialogs,
                                              std::make_unique<MainSettings>(dir_.filePath(QString::fromUtf8(settingsFile))));
        w->resize(1000, 760);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get(), kPatientMs))
            return nullptr;
        w->document().image = makeBitmap(800, 600, 24, nullptr, 0);
        w->refreshViews();
        w->tabs->setCurrentIndex(kPageFields);
        reader_.words = {RecognizedWord{"Betrag", Rect{100, 60, 180, 80}}};
        FieldDetectionTools& tools = w->fieldsPage->fieldDetection();
        tools.recognition = &reader_;
        tools.finder = [boxes](const Bitmap&, double, ProgressSink*) { return boxes; };
        return w;
    }

private slots:
    void uncheckedStayOutRenamedKeepTheirNameAndOneUndoTakesThemBack()
    {
        ScriptedDialogs dialogs;
        const auto window = windowWithBoxes(dialogs, "a.ini", kThreeBoxes);
        QVERIFY(window);
        MainWindow& w = *window;
        FieldsPage* page = w.fieldsPage;
        FormDocument& doc = w.document();

        bool shown = false;
        whenShown<DetectedFieldsDialog>([&](DetectedFieldsDialog* list) {
            const CloseWhenLeft guard{list};
            shown = true;
            QCOMPARE(list->windowTitle(), qs(FieldDetectionTexts::kDialogTitle));
            QTableWidget* table = list->table;
            QCOMPARE(table->rowCount(), 3);
            QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Betrag"));
            QCOMPARE(table->item(1, 0)->text(), q(text(FieldDetectionTexts::kNumberedName, {"1"})));
            QVERIFY(table->item(1, 2)->text().contains(QStringLiteral("(6)")));
            QVERIFY(!list->findChild<QLabel*>(QStringLiteral("NamesNumberedNote"))->isVisible());
            for (int row = 0; row < 3; ++row)
                QCOMPARE(table->item(row, 0)->checkState(), Qt::Checked);
            // The canvas frames every proposal; the list leaves most of the picture in sight.
            QCOMPARE(page->canvas().proposals().size(), 3u);
            QVERIFY(page->canvas().proposals()[1].kept);
            const QRect picture(page->scrollArea->viewport()->mapToGlobal(QPoint(0, 0)),
                                page->scrollArea->viewport()->size());
            QVERIFY(!list->frameGeometry().contains(picture));
            QVERIFY(list->frameGeometry().intersected(picture).width() < picture.width() * 2 / 3);

            // The comb row is unchecked with a click on its check box.
            const QRect second = table->visualItemRect(table->item(1, 0));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(second.left() + 10, second.center().y()));
            QCOMPARE(table->item(1, 0)->checkState(), Qt::Unchecked);
            QVERIFY(!page->canvas().proposals()[1].kept);
            // The write-on line is renamed in place (picked, then F2 opens its name).
            const QRect third = table->visualItemRect(table->item(2, 0));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, third.center());
            QTest::keyClick(table, Qt::Key_F2);
            auto* editor = table->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("Ort, Datum"));
            QTest::keyClick(editor, Qt::Key_Return);
            TRY_COMPARE(table->item(2, 0)->text(), QStringLiteral("Ort, Datum"));
            QVERIFY(page->canvas().proposals()[2].picked);
            // Picking the first row shows which box it is.
            const QRect first = table->visualItemRect(table->item(0, 2));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first.center());
            QVERIFY(page->canvas().proposals()[0].picked);
            QVERIFY(!page->canvas().proposals()[2].picked);
            QTest::mouseClick(list->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(page->detectFieldsButton, Qt::LeftButton);
        QVERIFY(shown);

        QCOMPARE(doc.fieldCount(), 2);
        QCOMPARE(doc.field(1).name, std::string("Betrag"));
        QCOMPARE(doc.field(1).box, kThreeBoxes[0].area);
        QCOMPARE(doc.field(2).name, std::string("Ort, Datum"));
        QCOMPARE(doc.field(2).box, kThreeBoxes[2].area);
        QVERIFY(page->canvas().proposals().empty());
        QVERIFY(w.toolStrip->undoButton->toolTip().contains(qs(FieldDetectionTexts::kKeepStep)));

        w.activateWindow();
        QVERIFY(waitUntilActive(&w));
        page->canvasBox->setFocus();
        QTest::keyClick(page->canvasBox, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc.fieldCount(), 0);
        QVERIFY(!w.toolStrip->undoButton->isEnabled());
    }

    void cancelAndNoneKeepNothing()
    {
        ScriptedDialogs dialogs;
        const auto window = windowWithBoxes(dialogs, "b.ini", kThreeBoxes);
        QVERIFY(window);
        MainWindow& w = *window;
        FieldsPage* page = w.fieldsPage;
        reader_.installed = false;
        whenShown<DetectedFieldsDialog>([&](DetectedFieldsDialog* list) {
            const CloseWhenLeft guard{list};
            // Without a reader the names are numbered, and the list says why.
            QCOMPARE(list->table->item(0, 0)->text(), q(text(FieldDetectionTexts::kNumberedName, {"1"})));
            QVERIFY(list->findChild<QLabel*>(QStringLiteral("NamesNumberedNote"))->isVisible());
            QTest::mouseClick(list->cancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(page->detectFieldsButton, Qt::LeftButton);
        QCOMPARE(w.document().fieldCount(), 0);
        QVERIFY(page->canvas().proposals().empty());

        whenShown<DetectedFieldsDialog>([&](DetectedFieldsDialog* list) {
            const CloseWhenLeft guard{list};
            QTest::mouseClick(list->noneButton, Qt::LeftButton);
            QVERIFY(!page->canvas().proposals()[0].kept);
            QTest::mouseClick(list->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(page->detectFieldsButton, Qt::LeftButton);
        QCOMPARE(w.document().fieldCount(), 0);
        QVERIFY(!w.toolStrip->undoButton->isEnabled());
        QVERIFY(dialogs.shown.empty());
        reader_.installed = true;
    }

    void nothingFoundAndNoPictureAreSaid()
    {
        ScriptedDialogs dialogs;
        const auto window = windowWithBoxes(dialogs, "c.ini", {});
        QVERIFY(window);
        MainWindow& w = *window;
        QTest::mouseClick(w.fieldsPage->detectFieldsButton, Qt::LeftButton);
        w.document().image = Bitmap{};
        QTest::mouseClick(w.fieldsPage->detectFieldsButton, Qt::LeftButton);
        QCOMPARE(dialogs.shownTexts(), (std::vector<std::string>{FieldDetectionTexts::kNothingFound,
                                                                 FieldDetectionTexts::kNoPicture}));
        QCOMPARE(w.document().fieldCount(), 0);
    }

    void theProgramsFinderProposesTheBoxesOfAScan()
    {
        ScriptedDialogs dialogs;
        const auto window = windowWithBoxes(dialogs, "d.ini", {});
        QVERIFY(window);
        MainWindow& w = *window;
        PrintedFormScan scan = scanPrintedForm(FormScanSetup{150, 8, 6, 0, 5});
        w.document().image = std::move(scan.picture);
        w.refreshViews();
        FieldDetectionTools& tools = w.fieldsPage->fieldDetection();
        tools.finder = findPrintedBoxes;
        reader_.installed = false;
        int listed = 0;
        whenShown<DetectedFieldsDialog>([&](DetectedFieldsDialog* list) {
            const CloseWhenLeft guard{list};
            listed = list->table->rowCount();
            QTest::keyClick(list->table, Qt::Key_Return);
        });
        QTest::mouseClick(w.fieldsPage->detectFieldsButton, Qt::LeftButton);
        reader_.installed = true;
        // Every place to write in of the scan, give or take one.
        QVERIFY2(std::abs(listed - static_cast<int>(scan.expected.size())) <= 1, qPrintable(QString::number(listed)));
        QCOMPARE(w.document().fieldCount(), listed);
    }
};

QTEST_MAIN(DetectFieldsTest)
#include "DetectFieldsTest.moc"
