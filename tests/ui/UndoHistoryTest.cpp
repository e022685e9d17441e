// The one undo history through the window, as a person uses it on the example form: a crop, a free
// turn, 16 colours, a typed value, a deleted record, a moved field and a new form width, each taken
// back with the tool strip's button (the tab it was made on comes to the front) until the form is
// the one opened, byte for byte in its saved file; then done again to the changed form.

#include "acquire/ui/ScanPage.h"
#include "app/MainWindow.h"
#include "app/ToolStrip.h"
#include "fields/ui/FieldsPage.h"
#include <QLineEdit>
#include "geometry/ui/SizePage.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "retouch/RetouchFixtures.h"
#include "records/ui/RecordsPage.h"
#include "retouch/ui/ColourDepthDialog.h"
#include "retouch/ui/RetouchDialogsUi.h"
#include "retouch/ui/RetouchPage.h"
#include "shell/TabWarnings.h"
#include "support/Patience.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModalShown.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

const QString kExample = QStringLiteral(FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class UndoHistoryTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // Saves the form under `name` in the test folder and returns the file's bytes.
    QByteArray savedAs(MainWindow& w, const QString& name)
    {
        const QString path = dir_.filePath(name);
        w.chooseFile = [path](const FileRequest&) { return FileChoice{path, 1}; };
        if (!w.saveFormAs())
            return {};
        return fileBytes(path);
    }

private slots:
    void everyChangeOfTheExampleIsUndoneAndRedoneExactly()
    {
        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("u.ini"))));
        w.resize(1000, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        QVERIFY(w.openForm(kExample, false));
        FormDocument& doc = w.document();
        const QByteArray opened = savedAs(w, QStringLiteral("geoeffnet.frm"));
        QVERIFY(!opened.isEmpty());
        QVERIFY(!w.toolStrip->undoButton->isEnabled());

        struct Step {
            QString label;
            int page;
        };
        std::vector<Step> steps;
        auto made = [&](const char* label, int page) {
            QCOMPARE(w.history().undoLabel(), std::string(label));
            QVERIFY(w.toolStrip->undoButton->toolTip().startsWith(QStringLiteral("Rückgängig: ") + QString::fromUtf8(label)));
            steps.push_back({QString::fromUtf8(label), page});
        };

        // The picture: a crop, a free turn by 1.5°, 16 colours.
        w.tabs->setCurrentIndex(kPageRetouch);
        doc.retouchSelection = Rect{20, 10, 1200, 600};
        w.retouchPage->cropToSelection();
        QCOMPARE(bitmapWidth(doc.image), 1180);
        made("Zuschneiden", kPageRetouch);

        whenShown<RotateDialog>([](RotateDialog* d) {
            d->freeAngleButton->setChecked(true);
            d->freeAngleEdit->setValue(1.5);
            d->accept();
        });
        w.retouchPage->RotateItem->trigger();
        QVERIFY(bitmapWidth(doc.image) > 1180);
        made("Um Winkel drehen", kPageRetouch);

        w.tabs->setCurrentIndex(kPageScan);
        whenShown<ColourDepthDialog>([](ColourDepthDialog* d) {
            d->colourCountBox->setCurrentIndex(1);
            d->accept();
        });
        QTest::mouseClick(w.scanPage->coloursButton, Qt::LeftButton);
        QCOMPARE(bitmapBitsPerPixel(doc.image), 4);
        made("Farbtiefe ändern", kPageScan);

        // The records: a value typed (one step however many keys), the record after it deleted.
        w.tabs->setCurrentIndex(kPageRecords);
        w.recordsPage->valueBox->setFocus();
        w.recordsPage->valueBox->moveCursor(QTextCursor::End);
        QTest::keyClicks(w.recordsPage->valueBox, QStringLiteral(" und Soehne"));
        QApplication::processEvents();
        QVERIFY(doc.record(1).values[0].text.ends_with("und Soehne"));
        made("Eintrag ändern", kPageRecords);
        w.recordsPage->recordNumberBox->setValue(2);
        QTest::mouseClick(w.recordsPage->deleteRecordButton, Qt::LeftButton);
        QCOMPARE(doc.recordCount(), 2);
        made("Datensatz löschen", kPageRecords);

        // A field nudged right three times: one step.
        w.tabs->setCurrentIndex(kPageFields);
        doc.selectField(2);
        const Rect fieldBox = doc.field(2).box;
        for (int i = 0; i < 3; ++i)
            w.fieldsPage->canvas().keyPress(CanvasKey::Right, false);
        QCOMPARE(doc.field(2).box.left, fieldBox.left + 3);
        made("Feld verschieben", kPageFields);

        // The form 200 mm wide.
        w.tabs->setCurrentIndex(kPageSize);
        w.sizePage->findChild<QDoubleSpinBox*>(QStringLiteral("FBreitEd"))->setValue(200.0);
        w.sizePage->findChild<QPushButton*>(QStringLiteral("EasyOvertakeBtn"))->click();
        QCOMPARE(doc.point2LeftMm, 200.0);
        made("Formulargröße ändern", kPageSize);

        QVERIFY(w.hasUnsavedChanges());
        const QByteArray changed = savedAs(w, QStringLiteral("geaendert.frm"));
        QVERIFY(!changed.isEmpty());
        QVERIFY(changed != opened);
        QVERIFY(!w.hasUnsavedChanges());

        // Undone one by one, each on its own tab, without the reminders of a tab chosen by hand;
        // then nothing is left to undo.
        w.tabs->setCurrentIndex(kPagePrint);
        const std::size_t boxesShown = dialogs.shown.size();
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            QVERIFY(w.toolStrip->undoButton->isEnabled());
            QVERIFY(w.toolStrip->undoButton->toolTip().startsWith(QStringLiteral("Rückgängig: ") + step->label));
            w.toolStrip->undoButton->click();
            QCOMPARE(w.tabs->currentIndex(), step->page);
            QVERIFY(w.toolStrip->redoButton->toolTip().startsWith(QStringLiteral("Wiederholen: ") + step->label));
        }
        QVERIFY(!w.toolStrip->undoButton->isEnabled());
        QCOMPARE(savedAs(w, QStringLiteral("zurueck.frm")), opened);

        // The saved state follows the history: one step away has changes, back again has none.
        w.redoStep();
        QVERIFY(w.hasUnsavedChanges());
        w.undoStep();
        QVERIFY(!w.hasUnsavedChanges());

        // Ctrl+Y on any tab does all again, the random palette of the raised depth included.
        // The window has the keys (a dialog closed a moment ago may still count as active).
        w.activateWindow();
        TRY_COMPARE(QApplication::activeWindow(), &w);
        for (std::size_t i = 0; i < steps.size(); ++i)
            QTest::keyClick(w.tabs, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!w.toolStrip->redoButton->isEnabled());
        QCOMPARE(savedAs(w, QStringLiteral("wieder.frm")), changed);
        QCOMPARE(dialogs.shown.size(), boxesShown);
    }

    // The print shift typed into its box is one step, the other box another; undone from another
    // tab, "Drucken" comes to the front and its boxes show the shift of before.
    void printShiftIsAStepOfTheForm()
    {
        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("p.ini"))));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        QVERIFY(w.openForm(kExample, false));
        w.tabs->setCurrentIndex(kPagePrint);
        auto* right = w.findChild<QDoubleSpinBox*>(QStringLiteral("VerschX"));
        auto* down = w.findChild<QDoubleSpinBox*>(QStringLiteral("VerschY"));
        QVERIFY(right && down);
        for (double mm : {1.0, 1.5, 2.5})
            right->setValue(mm);
        down->setValue(-3.0);
        QCOMPARE(w.document().printShiftRightMm, 2.5);
        QCOMPARE(w.history().undoLabel(), std::string("Druckverschiebung ändern"));
        w.tabs->setCurrentIndex(kPageScan);
        w.undoStep();
        QCOMPARE(w.tabs->currentIndex(), kPagePrint);
        QCOMPARE(down->value(), 0.0);
        QCOMPARE(right->value(), 2.5);
        w.undoStep();
        QCOMPARE(right->value(), 0.0);
        QVERIFY(!w.history().canUndo());
        QVERIFY(!w.hasUnsavedChanges());
    }

    // Ctrl+Z with the focus in a text box: the records' value box hands it to the form (what it
    // holds is stored as typed); the field name box undoes its own typing first, then the form.
    void undoKeysReachTheFormFromTextBoxes()
    {
        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("k.ini"))));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        // The window has the keys (a dialog closed a moment ago may still count as active).
        w.activateWindow();
        TRY_COMPARE(QApplication::activeWindow(), &w);
        QVERIFY(w.openForm(kExample, false));
        FormDocument& doc = w.document();
        const std::string first = doc.record(1).values[0].text;

        w.tabs->setCurrentIndex(kPageRecords);
        QPlainTextEdit* valueBox = w.recordsPage->valueBox;
        valueBox->setFocus();
        valueBox->moveCursor(QTextCursor::End);
        QTest::keyClicks(valueBox, QStringLiteral("xyz"));
        QApplication::processEvents();
        QCOMPARE(doc.record(1).values[0].text, first + "xyz");
        QTest::keyClick(valueBox, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc.record(1).values[0].text, first);
        QCOMPARE(valueBox->toPlainText(), QString::fromStdString(first));
        QTest::keyClick(valueBox, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(doc.record(1).values[0].text, first + "xyz");

        w.tabs->setCurrentIndex(kPageFields);
        doc.selectField(2);
        w.fieldsPage->canvas().keyPress(CanvasKey::Down, false);
        const Rect moved = doc.field(2).box;
        w.fieldsPage->canvas().updateNameBox();
        QLineEdit* nameBox = w.fieldsPage->nameEdit;
        nameBox->setFocus();
        nameBox->end(false);
        QTest::keyClicks(nameBox, QStringLiteral("abc"));
        QTest::keyClick(nameBox, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!nameBox->text().endsWith(QStringLiteral("abc")));
        QCOMPARE(doc.field(2).box, moved);
        while (nameBox->isUndoAvailable())
            nameBox->undo();
        QTest::keyClick(nameBox, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc.field(2).box.top, moved.top - 1);
    }

    // A picture opened or scanned is a step that brings the one before back. With little memory
    // for the history ("SpeicherMB" of "Verlauf") the oldest picture steps go, and the user is told
    // once.
    void newPicturesAreStepsAndTheMemoryLimitIsToldOnce()
    {
        const QString ini = dir_.filePath(QStringLiteral("m.ini"));
        {
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Verlauf/SpeicherMB"), 2);
        }
        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(ini));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        QVERIFY(w.openForm(kExample, false));
        FormDocument& doc = w.document();

        // Noise packs badly: each kept picture costs about its 1.44 MB.
        const QString dropped = dir_.filePath(QStringLiteral("rauschen.bmp"));
        const Bitmap noise = patterned(800, 600, 24, 1);
        QVERIFY(saveImageFile(noise, dropped.toStdString(), 3, nullptr).ok());
        w.openDroppedFile(dropped);
        QCOMPARE(w.history().undoLabel(), std::string("Bild öffnen"));
        w.showScannedImage(patterned(800, 600, 24, 2));
        QCOMPARE(w.history().undoLabel(), std::string("Scannen"));
        QApplication::processEvents();
        QVERIFY(dialogs.shown.empty());

        // A third picture: beyond 2 MB the opening and the first scan go.
        w.showScannedImage(patterned(800, 600, 24, 3));
        w.showScannedImage(patterned(800, 600, 24, 4));
        QApplication::processEvents();
        QCOMPARE(dialogs.shownTexts(),
                 std::vector<std::string>{"Der Speicher für das Rückgängigmachen ist voll: die ältesten Änderungen "
                                          "am Bild können nicht mehr rückgängig gemacht werden."});
        w.undoStep();
        QVERIFY(sameImage(doc.image, patterned(800, 600, 24, 3)));
        QVERIFY(!w.history().canUndo());
    }

    void newAndOpeningClearTheHistory()
    {
        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("n.ini"))));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        QVERIFY(w.openForm(kExample, false));
        w.tabs->setCurrentIndex(kPagePrint);
        w.document().selectField(1);
        w.fieldsPage->canvas().deleteField();
        QVERIFY(w.history().canUndo());
        QVERIFY(w.openForm(kExample, false));
        QVERIFY(!w.history().canUndo());
        w.document().selectField(1);
        w.fieldsPage->canvas().deleteField();
        w.undoStep();
        QVERIFY(w.history().canRedo());
        // Undone back to the file: "Neu" has nothing to ask.
        w.newForm();
        QVERIFY(dialogs.shown.empty());
        QVERIFY(!w.history().canUndo());
        QVERIFY(!w.history().canRedo());
        QVERIFY(!w.toolStrip->redoButton->isEnabled());
    }
};

QTEST_MAIN(UndoHistoryTest)
#include "UndoHistoryTest.moc"
