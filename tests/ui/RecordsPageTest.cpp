// "Daten eingeben" as a person uses it: the example form's records in the grid, typing into cells
// and into the value box while moving between records and tabs, the too-long warning without a
// printer, and records sent out to a CSV file, edited there and read back.

#include "app/MainUnit.h"
#include "document/FormFile.h"
#include "raster/Pixkern3.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"
#include "records/ui/RecordGrid.h"
#include "records/ui/RecordsPage.h"
#include "platform/widgets/QtDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kExample = QStringLiteral(FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm");

// Three fields an inch wide, two records; one image pixel is one pixel of a 600-dpi page.
FormDocument smallForm()
{
    FormDocument doc;
    doc.di = newdib(1000, 1000, 1, nullptr, 0);
    doc.Point1 = {0, 0};
    doc.Point2 = {600, 600};
    doc.Ax2Ed = kMmPerInch;
    doc.AY2Ed = kMmPerInch;
    for (int i = 1; i <= 3; ++i) {
        doc.AddNewField();
        doc.edit(i).name = "F" + std::to_string(i);
        doc.edit(i).rre = TRect{0, 0, 600, 20};
    }
    for (const char* prefix : {"a", "b"}) {
        TDatensatz r = recordFromFields(doc.Edits);
        for (int i = 0; i < 3; ++i)
            r.Fields[static_cast<std::size_t>(i)].text = prefix + std::to_string(i + 1);
        doc.Data.push_back(r);
    }
    return doc;
}

// Lets the event loop run as it does between a user's keystrokes: a typed edit reaches the record
// right after its keystroke.
void settle() { QCoreApplication::processEvents(); }

std::string value(const FormDocument& doc, int record, int field)
{
    return doc.record(record).Fields[static_cast<std::size_t>(field - 1)].text;
}

// Types characters a keyboard layout may not have keys for.
void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString cellText(RecordsPage& page, int row)
{
    return page.StringGrid->model()->index(row - 1, 1).data().toString();
}

} // namespace

class RecordsPageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    static void showActive(QWidget& w)
    {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    // Opens the editor of the value in `row` with the cursor at its end.
    static QLineEdit* editCell(RecordsPage& page, int row)
    {
        page.StringGrid->setFocus();
        page.StringGrid->setCurrentIndex(page.StringGrid->model()->index(row - 1, 1));
        QTest::keyClick(page.StringGrid, Qt::Key_F2);
        QLineEdit* editor = page.StringGrid->valueDelegate()->openEditor();
        if (editor)
            editor->end(false);
        return editor;
    }

private slots:
    void theExampleFormsRecordsShowOneAtATime()
    {
        ScriptedDialogs dialogs;
        TMainForm w({kExample}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("a.ini"))));
        w.show();
        QCoreApplication::processEvents();
        w.PageControl1->setCurrentIndex(4);
        RecordsPage& page = *w.recordsPage;
        QCOMPARE(page.DanzLabel->text(), QStringLiteral("3 Datensätze"));
        QCOMPARE(page.DSatzED->value(), 1);
        QCOMPARE(page.StringGrid->model()->rowCount(), 12);
        QCOMPARE(page.StringGrid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Feldname"));
        QCOMPARE(page.StringGrid->model()->index(0, 0).data().toString(),
                 QString::fromStdString(w.document().record(1).Fields[0].name));
        QCOMPARE(page.Memo2->toPlainText(), QString::fromStdString(value(w.document(), 1, 1)));

        page.DSatzED->setValue(3);
        QCOMPARE(cellText(page, 7), QStringLiteral("Özdemir Bäckerei GbR, Düsseldorf"));
        page.DSatzED->setValue(9);   // snaps back to the count
        QCOMPARE(page.DSatzED->value(), 3);
        QCOMPARE(w.document().DSatzED, 3);
        QVERIFY(dialogs.shown.empty());

        // "Neu": no records, nothing to type into.
        dialogs = ScriptedDialogs({MsgResult::Yes});
        w.NewBtnClick();
        QCOMPARE(page.DanzLabel->text(), QStringLiteral("von 0 Datensätzen"));
        QCOMPARE(page.StringGrid->model()->rowCount(), 1);
        QVERIFY(page.Memo2->isReadOnly());
        QVERIFY(page.Memo2->toPlainText().isEmpty());
    }

    // Every keystroke is in the record at once; changing the record or the tab in the middle of an
    // edit loses nothing and writes nothing into the other record.
    void typingInACellKeepsEveryKeystroke()
    {
        ScriptedDialogs dialogs;
        TMainForm w({}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("b.ini"))));
        w.document() = smallForm();
        w.refreshViews();
        w.PageControl1->setCurrentIndex(4);
        showActive(w);
        RecordsPage& page = *w.recordsPage;
        FormDocument& doc = w.document();

        QLineEdit* editor = editCell(page, 2);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_X);
        settle();
        QCOMPARE(value(doc, 1, 2), std::string("a2x"));
        QCOMPARE(page.Memo2->toPlainText(), QStringLiteral("a2x"));
        QTest::keyClick(editor, Qt::Key_Y);
        // The record changes while the editor is still open.
        page.DSatzED->setValue(2);
        QVERIFY(!page.StringGrid->editing());   // no editor of record 1 left over record 2
        QCOMPARE(value(doc, 1, 2), std::string("a2xy"));
        QCOMPARE(value(doc, 2, 2), std::string("b2"));
        QCOMPARE(cellText(page, 2), QStringLiteral("b2"));

        editor = editCell(page, 3);
        QVERIFY(editor);
        typeText(editor, QStringLiteral("ü€"));
        w.PageControl1->setCurrentIndex(5);
        w.PageControl1->setCurrentIndex(4);
        QCOMPARE(value(doc, 2, 3), std::string("b3ü€"));
        QCOMPARE(value(doc, 1, 3), std::string("a3"));
        QVERIFY(dialogs.shown.empty());
    }

    void typingInTheValueBoxFillsTheSelectedCell()
    {
        FormDocument doc = smallForm();
        doc.edit(1).multiline = 1;
        doc.Data.clear();
        ScriptedDialogs dialogs;
        RecordsPage page(doc, dialogs);
        page.OvertakeBtn->click();   // no records yet: one empty record, no question
        QCOMPARE(doc.AnzData(), 1);
        showActive(page);
        page.Memo2->setFocus();
        QTest::keyClicks(page.Memo2, "Zeile 1");
        QTest::keyClick(page.Memo2, Qt::Key_Return);
        QTest::keyClicks(page.Memo2, "Zeile 2");
        settle();
        QCOMPARE(value(doc, 1, 1), std::string("Zeile 1\nZeile 2"));
        QCOMPARE(cellText(page, 1), QStringLiteral("Zeile 1\nZeile 2"));

        // Another cell: the box shows it, no record changes.
        page.StringGrid->setCurrentIndex(page.StringGrid->model()->index(1, 1));
        QVERIFY(page.Memo2->toPlainText().isEmpty());
        QCOMPARE(value(doc, 1, 1), std::string("Zeile 1\nZeile 2"));
        QCOMPARE(value(doc, 1, 2), std::string());

        page.NewDSatzBtn->click();
        QCOMPARE(page.DanzLabel->text(), QStringLiteral("2 Datensätze"));
        QCOMPARE(page.DSatzED->value(), 2);
        page.StringGrid->setCurrentIndex(page.StringGrid->model()->index(0, 1));
        page.PopupMenu1->actions().first()->trigger();
        QCOMPARE(value(doc, 2, 1), std::string("Zeile 1\nZeile 2"));
        QCOMPARE(page.Memo2->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
        QVERIFY(dialogs.shown.empty());
    }

    // Without a printer the value is measured on a 600-dpi page: the inch of the box holds a few
    // characters of a 10-point font, not forty.
    void aTooLongValueWarnsWithoutAPrinterAndIsStored()
    {
        FormDocument doc = smallForm();
        ScriptedDialogs dialogs;
        RecordsPage page(doc, dialogs);
        showActive(page);
        QLineEdit* editor = editCell(page, 1);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_I);
        settle();
        QVERIFY(dialogs.shown.empty());
        QTest::keyClicks(editor, QStringLiteral("x").repeated(40));
        settle();
        QVERIFY(!dialogs.shown.empty());
        QCOMPARE(QString::fromStdString(dialogs.shown[0].text), QStringLiteral("Der eingegebene Text ist zu lang und paßt nicht mehr in das Textfeld!"));
        QCOMPARE(value(doc, 1, 1), "a1i" + std::string(40, 'x'));
    }

    // The warning is a real message box: it takes the focus while the editor is in the middle of a
    // keystroke. Typing goes on in the same editor afterwards, and every key is in the value.
    void typingGoesOnAfterTheTooLongBox()
    {
        FormDocument doc = smallForm();
        QtDialogs boxes;
        RecordsPage page(doc, boxes);
        showActive(page);
        int answered = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++answered;
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        answer.start(10);
        const QPointer<QLineEdit> editor = editCell(page, 1);
        QVERIFY(editor);
        for (int i = 0; i < 30; ++i) {
            QVERIFY(editor && page.StringGrid->valueDelegate()->openEditor() == editor);
            QTest::keyClick(editor, Qt::Key_X);
            settle();
        }
        QVERIFY(answered > 0);
        QCOMPARE(value(doc, 1, 1), "a1" + std::string(30, 'x'));
        QVERIFY(page.StringGrid->editing());
    }

    void theFontButtonChangesOnlyTheGridsDisplay()
    {
        FormDocument doc = smallForm();
        const std::vector<TDatensatz> records = doc.Data;
        ScriptedDialogs dialogs;
        FieldFont chosen;
        chosen.name = "Courier New";
        chosen.size = 14;
        dialogs.fonts = {std::nullopt, chosen};
        RecordsPage page(doc, dialogs);
        const QFont start = page.StringGrid->font();
        page.FontBtn->click();   // cancelled
        QCOMPARE(page.StringGrid->font(), start);
        page.FontBtn->click();
        QCOMPARE(page.StringGrid->font().pointSize(), 14);
        QCOMPARE(dialogs.fontDialogsShown.back().name, std::string("MS Sans Serif"));
        QVERIFY(doc.Data == records);   // the values' fonts are not the grid's
    }

    // Out to a file, changed in a text editor, read back: nothing lost on the way.
    void recordsTravelThroughACsvFile()
    {
        FormDocument doc = smallForm();
        doc.record(2).Fields[0].text = "sag \"hallo\"";
        doc.record(2).Fields[1].text = "C:\\rechnungen\\2024";
        doc.record(2).Fields[2].text = "Zeile 1\nZeile 2 mit 12,50 €; Ärger";
        ScriptedDialogs dialogs;
        RecordsPage page(doc, dialogs);
        const QString file = dir_.filePath(QStringLiteral("termine.csv"));
        QList<FileRequest> asked;
        page.chooseFile = [&](const FileRequest& r) {
            asked.append(r);
            return FileChoice{file, 1};
        };
        page.ExportTBtn->click();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].kind, FileRequest::Kind::Save);
        QCOMPARE(asked[0].title, QStringLiteral("Termine exportieren"));
        QCOMPARE(asked[0].defaultSuffix, QStringLiteral("csv"));

        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QByteArray bytes = csv.readAll();
        csv.close();
        QVERIFY(bytes.startsWith("\"a1\",\"a2\",\"a3\"\r\n"));
        bytes.append("neu;wert mit \"quote\";C:\\x\r\n");   // as a user would add a line
        QVERIFY(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
        csv.write(bytes);
        csv.close();

        page.ImportTBtn->click();
        QCOMPARE(asked[1].kind, FileRequest::Kind::Open);
        QCOMPARE(asked[1].title, QStringLiteral("Termine importieren"));
        QCOMPARE(doc.AnzData(), 5);
        QCOMPARE(page.DSatzED->value(), 5);
        QCOMPARE(page.DanzLabel->text(), QStringLiteral("5 Datensätze"));
        QVERIFY(doc.record(4) == doc.record(2));
        QCOMPARE(value(doc, 5, 2), std::string("wert mit \"quote\""));
        QCOMPARE(value(doc, 5, 3), std::string("C:\\x"));
        QCOMPARE(cellText(page, 1), QStringLiteral("neu"));
        QVERIFY(dialogs.shown.empty());
    }
};

QTEST_MAIN(RecordsPageTest)
#include "RecordsPageTest.moc"
