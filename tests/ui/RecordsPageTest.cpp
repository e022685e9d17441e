// "Daten eingeben" as a person uses it: the example form's records in the grid, typing into cells
// and into the value box while moving between records and tabs, the too-long warning without a
// printer, the fields taken over after a click on the canvas, and records sent out to a CSV file,
// edited there and read back.

#include "app/MainWindow.h"
#include "document/FormFile.h"
#include "fields/ui/FieldCanvasBox.h"
#include "fields/ui/FieldsPage.h"
#include "raster/ImageLibrary.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"
#include "records/ui/ImportDialog.h"
#include "records/ui/RecordGrid.h"
#include "history/FormHistory.h"
#include "records/ui/RecordsPage.h"
#include "shell/TabWarnings.h"
#include "platform/widgets/QtDialogs.h"
#include "support/Patience.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModalShown.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QStatusBar>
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
    doc.image = makeBitmap(1000, 1000, 1, nullptr, 0);
    doc.point1 = {0, 0};
    doc.point2 = {600, 600};
    doc.point2LeftMm = kMmPerInch;
    doc.point2TopMm = kMmPerInch;
    for (int i = 1; i <= 3; ++i) {
        doc.appendField();
        doc.field(i).name = "F" + std::to_string(i);
        doc.field(i).box = Rect{0, 0, 600, 120};
    }
    for (const char* prefix : {"a", "b"}) {
        Record r = recordFromFields(doc.fields);
        for (int i = 0; i < 3; ++i)
            r.values[static_cast<std::size_t>(i)].text = prefix + std::to_string(i + 1);
        doc.records.push_back(r);
    }
    return doc;
}

// Lets the event loop run as it does between a user's keystrokes: a typed edit reaches the record
// right after its keystroke.
void settle() { QCoreApplication::processEvents(); }

std::string value(const FormDocument& doc, int record, int field)
{
    return doc.record(record).values[static_cast<std::size_t>(field - 1)].text;
}

// Types characters a keyboard layout may not have keys for.
void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString cellText(RecordsPage& page, int row)
{
    return page.recordGrid->model()->index(row - 1, 1).data().toString();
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
        QVERIFY(waitUntilActive(&w));
    }
    // Opens the editor of the value in `row` with the cursor at its end.
    static QLineEdit* editCell(RecordsPage& page, int row)
    {
        page.recordGrid->setFocus();
        page.recordGrid->setCurrentIndex(page.recordGrid->model()->index(row - 1, 1));
        QTest::keyClick(page.recordGrid, Qt::Key_F2);
        QLineEdit* editor = page.recordGrid->valueDelegate()->openEditor();
        if (editor)
            editor->end(false);
        return editor;
    }

private slots:
    void theExampleFormsRecordsShowOneAtATime()
    {
        ScriptedDialogs dialogs;
        MainWindow w({kExample}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("a.ini"))));
        w.show();
        QCoreApplication::processEvents();
        w.tabs->setCurrentIndex(4);
        RecordsPage& page = *w.recordsPage;
        QCOMPARE(page.recordCountLabel->text(), QStringLiteral("3 Datensätze"));
        QCOMPARE(page.recordNumberBox->value(), 1);
        QCOMPARE(page.recordGrid->model()->rowCount(), 12);
        QCOMPARE(page.recordGrid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Feldname"));
        QCOMPARE(page.recordGrid->model()->index(0, 0).data().toString(),
                 QString::fromStdString(w.document().record(1).values[0].name));
        QCOMPARE(page.valueBox->toPlainText(), QString::fromStdString(value(w.document(), 1, 1)));

        page.recordNumberBox->setValue(3);
        QCOMPARE(cellText(page, 7), QStringLiteral("Özdemir Bäckerei GbR, Düsseldorf"));
        page.recordNumberBox->setValue(9);   // snaps back to the count
        QCOMPARE(page.recordNumberBox->value(), 3);
        QCOMPARE(w.document().currentRecordNumber(), 3);
        QVERIFY(dialogs.shown.empty());

        // "Neu": no records, nothing to type into.
        dialogs = ScriptedDialogs({MsgResult::Yes});
        w.newForm();
        QCOMPARE(page.recordCountLabel->text(), QStringLiteral("keine Datensätze"));
        QVERIFY(!page.recordNumberBox->isEnabled());
        QCOMPARE(page.recordGrid->model()->rowCount(), 1);
        QVERIFY(page.valueBox->isReadOnly());
        QVERIFY(page.valueBox->toPlainText().isEmpty());
    }

    // Every keystroke is in the record at once; changing the record or the tab in the middle of an
    // edit loses nothing and writes nothing into the other record.
    void typingInACellKeepsEveryKeystroke()
    {
        ScriptedDialogs dialogs;
        MainWindow w({}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("b.ini"))));
        w.document() = smallForm();
        w.refreshViews();
        w.tabs->setCurrentIndex(4);
        showActive(w);
        RecordsPage& page = *w.recordsPage;
        FormDocument& doc = w.document();

        QLineEdit* editor = editCell(page, 2);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_X);
        settle();
        QCOMPARE(value(doc, 1, 2), std::string("a2x"));
        QCOMPARE(page.valueBox->toPlainText(), QStringLiteral("a2x"));
        QTest::keyClick(editor, Qt::Key_Y);
        // The record changes while the editor is still open.
        page.recordNumberBox->setValue(2);
        QVERIFY(!page.recordGrid->editing());   // no editor of record 1 left over record 2
        QCOMPARE(value(doc, 1, 2), std::string("a2xy"));
        QCOMPARE(value(doc, 2, 2), std::string("b2"));
        QCOMPARE(cellText(page, 2), QStringLiteral("b2"));

        editor = editCell(page, 3);
        QVERIFY(editor);
        typeText(editor, QStringLiteral("ü€"));
        w.tabs->setCurrentIndex(5);
        w.tabs->setCurrentIndex(4);
        QCOMPARE(value(doc, 2, 3), std::string("b3ü€"));
        QCOMPARE(value(doc, 1, 3), std::string("a3"));
        QVERIFY(dialogs.shown.empty());
    }

    // Escape gives the value back as it was before the edit, leaves no step and no change behind;
    // an edit left with Return is one step that one undo takes back.
    void escapeGivesTheValueBack()
    {
        const QString file = dir_.filePath(QStringLiteral("esc.frm"));
        QCOMPARE(writeFormFile(smallForm(), file.toStdString(), nullptr), FormFileStatus::Ok);
        ScriptedDialogs dialogs;
        MainWindow w({file}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("esc.ini"))));
        w.show();
        QCoreApplication::processEvents();
        QVERIFY(!w.hasUnsavedChanges());
        w.tabs->setCurrentIndex(4);
        showActive(w);
        RecordsPage& page = *w.recordsPage;
        FormDocument& doc = w.document();

        QLineEdit* editor = editCell(page, 2);
        QVERIFY(editor);
        QTest::keyClicks(editor, "xy");
        settle();
        QCOMPARE(value(doc, 1, 2), std::string("a2xy"));   // stored with every keystroke
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
        QVERIFY(!page.recordGrid->editing());
        QCOMPARE(value(doc, 1, 2), std::string("a2"));
        QCOMPARE(cellText(page, 2), QStringLiteral("a2"));
        QCOMPARE(page.valueBox->toPlainText(), QStringLiteral("a2"));
        QVERIFY(!w.hasUnsavedChanges());
        QVERIFY(!w.history().canUndo());

        // A first edit left with Return, a second one in the same cell left with Escape: one step.
        editor = editCell(page, 2);
        QVERIFY(editor);
        QTest::keyClicks(editor, "z");
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        editor = editCell(page, 2);
        QVERIFY(editor);
        QTest::keyClicks(editor, "qq");
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
        QCOMPARE(value(doc, 1, 2), std::string("a2z"));
        QVERIFY(w.hasUnsavedChanges());
        w.undoStep();
        QCOMPARE(value(doc, 1, 2), std::string("a2"));
        QVERIFY(!w.history().canUndo());
        QVERIFY(!w.hasUnsavedChanges());
        QVERIFY(dialogs.shown.empty());
    }

    void typingInTheValueBoxFillsTheSelectedCell()
    {
        FormDocument doc = smallForm();
        doc.field(1).multiline = 1;
        doc.records.clear();
        ScriptedDialogs dialogs;
        RecordsPage page(doc, dialogs);
        page.takeOverButton->click();   // no records yet: one empty record, no question
        QCOMPARE(doc.recordCount(), 1);
        showActive(page);
        page.valueBox->setFocus();
        QTest::keyClicks(page.valueBox, "Zeile 1");
        QTest::keyClick(page.valueBox, Qt::Key_Return);
        QTest::keyClicks(page.valueBox, "Zeile 2");
        settle();
        QCOMPARE(value(doc, 1, 1), std::string("Zeile 1\nZeile 2"));
        QCOMPARE(cellText(page, 1), QStringLiteral("Zeile 1\nZeile 2"));

        // Another cell: the box shows it, no record changes.
        page.recordGrid->setCurrentIndex(page.recordGrid->model()->index(1, 1));
        QVERIFY(page.valueBox->toPlainText().isEmpty());
        QCOMPARE(value(doc, 1, 1), std::string("Zeile 1\nZeile 2"));
        QCOMPARE(value(doc, 1, 2), std::string());

        page.newRecordButton->click();
        QCOMPARE(page.recordCountLabel->text(), QStringLiteral("2 Datensätze"));
        QCOMPARE(page.recordNumberBox->value(), 2);
        page.recordGrid->setCurrentIndex(page.recordGrid->model()->index(0, 1));
        page.gridMenu->actions().first()->trigger();
        QCOMPARE(value(doc, 2, 1), std::string("Zeile 1\nZeile 2"));
        QCOMPARE(page.valueBox->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
        QVERIFY(dialogs.shown.empty());
    }

    // Without a printer the value is measured on a 600-dpi page: the inch of the box holds a few
    // characters of a 10-point font, not forty. Typing on past the box's length stores every key as
    // it was typed; the warning is in the status line and on the cell, never in a box, and it is
    // given once, not with every key nor on every visit to the tab.
    void typingPastTheLengthStoresWhatWasTypedAndWarnsInTheStatusLine()
    {
        ScriptedDialogs dialogs;
        MainWindow w({}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("c.ini"))));
        w.document() = smallForm();
        w.refreshViews();
        w.tabs->setCurrentIndex(4);
        showActive(w);
        RecordsPage& page = *w.recordsPage;
        FormDocument& doc = w.document();
        QSignalSpy notices(&page, &RecordsPage::notice);
        const QModelIndex cell = page.recordGrid->model()->index(0, 1);

        QLineEdit* editor = editCell(page, 1);
        QVERIFY(editor);
        const QColor plain = editor->palette().color(QPalette::Base);
        QTest::keyClick(editor, Qt::Key_I);
        settle();
        QVERIFY(w.statusBar()->currentMessage().isEmpty());
        const QString typed = QStringLiteral(" Wert0006 Wert0007 Wert0008 Wert0009 Wert0010 Wert0011");
        QTest::keyClicks(editor, typed);
        settle();
        QCOMPARE(value(doc, 1, 1), "a1i" + typed.toStdString());
        QCOMPARE(cellText(page, 1), QStringLiteral("a1i") + typed);
        QVERIFY(dialogs.shown.empty());
        const QString warning = QStringLiteral("Der eingegebene Text ist zu lang und passt nicht mehr in das Textfeld!");
        QCOMPARE(w.statusBar()->currentMessage(), warning);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), warning);
        QVERIFY(cell.data(Qt::BackgroundRole).value<QBrush>().color() != plain);
        QVERIFY(editor->palette().color(QPalette::Base) != plain);   // the editor over the cell shows it
        QVERIFY(page.recordGrid->editing());

        // Away and back: the warning is taken out of the status line and not given again.
        w.tabs->setCurrentIndex(5);
        QVERIFY(w.statusBar()->currentMessage().isEmpty());
        w.tabs->setCurrentIndex(4);
        settle();
        QVERIFY(w.statusBar()->currentMessage().isEmpty());
        QVERIFY(cell.data(Qt::BackgroundRole).value<QBrush>().color() != plain);
        editor = editCell(page, 1);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("xy"));
        settle();
        QCOMPARE(value(doc, 1, 1), "a1i" + typed.toStdString() + "xy");
        QCOMPARE(notices.count(), 2);   // the one taking it back
        QVERIFY(dialogs.shown.empty());

        // Cut back to what fits: the mark goes.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("kurz"));
        settle();
        QCOMPARE(value(doc, 1, 1), std::string("kurz"));
        QVERIFY(!cell.data(Qt::BackgroundRole).isValid());
        QCOMPARE(editor->palette().color(QPalette::Base), plain);
    }

    // The same with real message boxes: none opens while the user types, so no key goes to a box
    // (a blank used to close the box and the keys after it landed garbled).
    void noMessageBoxOpensWhileTyping()
    {
        FormDocument doc = smallForm();
        QtDialogs boxes;
        RecordsPage page(doc, boxes);
        showActive(page);
        int boxesSeen = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++boxesSeen;
                // As the user did: a blank on the box's button.
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key_Space);
            }
        });
        answer.start(10);
        const QPointer<QLineEdit> editor = editCell(page, 1);
        QVERIFY(editor);
        const QString typed = QStringLiteral(" Wert0006 Wert0006 Wert0006 Wert0006 Wert0006");
        for (const QChar c : typed) {
            QVERIFY(editor && page.recordGrid->valueDelegate()->openEditor() == editor);
            QTest::keyClicks(editor, QString(c));
            settle();
        }
        QCOMPARE(boxesSeen, 0);
        QCOMPARE(value(doc, 1, 1), "a1" + typed.toStdString());
        QVERIFY(page.recordGrid->editing());
    }

    // One click on a field with "Anklicken bringt Feld nach vorn" moves it to the end of the order;
    // the values taken over stay with their fields.
    void aClickedFieldKeepsItsValuesThroughTheTakeOver()
    {
        ScriptedDialogs dialogs;   // the tab's reminder: OK; keep the records: Yes
        MainWindow w({}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("d.ini"))));
        w.resize(1000, 760);
        FormDocument& doc = w.document();
        doc = smallForm();
        for (int i = 1; i <= 3; ++i)
            doc.field(i).box = Rect{100, 200 * i, 700, 200 * i + 100};
        w.refreshViews();
        w.tabs->setCurrentIndex(kPageFields);
        showActive(w);
        FieldsPage* fields = w.fieldsPage;
        QVERIFY(fields->bringUpCheckBox->isChecked());
        TRY_VERIFY(fields->canvasBox->width() > 200);
        const double scale = fields->canvas().fit().scaleX;
        const QPoint onField1(static_cast<int>(400 * scale), static_cast<int>(250 * scale));
        QTest::mouseClick(fields->canvasBox, Qt::LeftButton, {}, onField1);
        QCOMPARE(doc.field(3).name, std::string("F1"));

        w.tabs->setCurrentIndex(kPageRecords);
        RecordsPage& page = *w.recordsPage;
        page.takeOverButton->click();
        QCOMPARE(dialogs.shownTexts().back(), std::string(RecordTexts::kKeepRecordsQuestion));
        for (int r = 1; r <= 2; ++r) {
            const std::string prefix = r == 1 ? "a" : "b";
            QCOMPARE(doc.record(r).values[0].name, std::string("F2"));
            QCOMPARE(value(doc, r, 1), prefix + "2");
            QCOMPARE(value(doc, r, 2), prefix + "3");
            QCOMPARE(value(doc, r, 3), prefix + "1");
        }
        QCOMPARE(page.recordGrid->model()->index(2, 0).data().toString(), QStringLiteral("F1"));
        QCOMPARE(cellText(page, 3), QStringLiteral("a1"));
    }

    // "Datensatz löschen" asks; "Nein" keeps the record.
    void deletingARecordAsksFirst()
    {
        FormDocument doc = smallForm();
        ScriptedDialogs dialogs({MsgResult::No, MsgResult::Yes});
        RecordsPage page(doc, dialogs);
        page.recordNumberBox->setValue(2);
        page.deleteRecordButton->click();
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QCOMPARE(dialogs.shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(doc.recordCount(), 2);
        QCOMPARE(cellText(page, 1), QStringLiteral("b1"));
        page.deleteRecordButton->click();
        QCOMPARE(doc.recordCount(), 1);
        QCOMPARE(page.recordCountLabel->text(), QStringLiteral("1 Datensatz"));
        QCOMPARE(cellText(page, 1), QStringLiteral("a1"));
    }

    void theFontButtonChangesOnlyTheGridsDisplay()
    {
        FormDocument doc = smallForm();
        const std::vector<Record> records = doc.records;
        ScriptedDialogs dialogs;
        FieldFont chosen;
        chosen.name = "Courier New";
        chosen.size = 14;
        dialogs.fonts = {std::nullopt, chosen};
        RecordsPage page(doc, dialogs);
        const QFont start = page.recordGrid->font();
        page.gridFontButton->click();   // cancelled
        QCOMPARE(page.recordGrid->font(), start);
        page.gridFontButton->click();
        QCOMPARE(page.recordGrid->font().pointSize(), 14);
        QCOMPARE(dialogs.fontDialogsShown.back().name, std::string("MS Sans Serif"));
        QVERIFY(doc.records == records);   // the values' fonts are not the grid's
    }

    // The export's second file type is the form spreadsheets read: a header row of the field
    // names; imported again, the columns come back by those names, every value exact.
    void theSpreadsheetFormOfTheExportReadsBack()
    {
        FormDocument doc = smallForm();
        doc.record(1).values[0].text = "Meier, Hans";
        doc.record(1).values[1].text = "Zeile 1\nZeile 2 \"zitiert\"";
        doc.record(1).values[2].text = "C:\\temp\\neu";
        ScriptedDialogs dialogs;
        RecordsPage page(doc, dialogs);
        const QString file = dir_.filePath(QStringLiteral("tabelle.csv"));
        int filter = RecordTexts::kExportFilterSheet;
        page.chooseFile = [&](const FileRequest&) { return FileChoice{file, filter}; };
        page.exportButton->click();
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readAll().startsWith("\xEF\xBB\xBF" "F1,F2,F3\r\n\"Meier, Hans\""));
        csv.close();

        const std::vector<Record> before = doc.records;
        whenShown<ImportDialog>([](ImportDialog* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Return); });
        page.importButton->click();
        QCOMPARE(doc.recordCount(), 4);
        for (int r = 0; r < 2; ++r)
            for (int v = 0; v < 3; ++v)
                QCOMPARE(doc.records[2 + r].values[v].text, before[r].values[v].text);
        // Where the columns went, told once.
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QVERIFY(dialogs.shown[0].text.find("Kopfzeile") != std::string::npos);
    }

    // Out to a file, changed in a text editor, read back: nothing lost on the way.
    void recordsTravelThroughACsvFile()
    {
        FormDocument doc = smallForm();
        doc.record(2).values[0].text = "sag \"hallo\"";
        doc.record(2).values[1].text = "C:\\rechnungen\\2024";
        doc.record(2).values[2].text = "Zeile 1\nZeile 2 mit 12,50 €; Ärger";
        ScriptedDialogs dialogs;
        RecordsPage page(doc, dialogs);
        FormHistory history;
        page.setHistory(&history);
        const QString file = dir_.filePath(QStringLiteral("termine.csv"));
        QList<FileRequest> asked;
        page.chooseFile = [&](const FileRequest& r) {
            asked.append(r);
            return FileChoice{file, 1};
        };
        page.exportButton->click();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].kind, FileRequest::Kind::Save);
        QCOMPARE(asked[0].title, QStringLiteral("Datensätze exportieren"));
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

        // The import dialog shows what was recognised; Return takes it.
        whenShown<ImportDialog>([](ImportDialog* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Return); });
        page.importButton->click();
        QCOMPARE(asked[1].kind, FileRequest::Kind::Open);
        QCOMPARE(asked[1].title, QStringLiteral("Datensätze importieren"));
        QCOMPARE(doc.recordCount(), 5);
        QCOMPARE(page.recordNumberBox->value(), 5);
        QCOMPARE(page.recordCountLabel->text(), QStringLiteral("5 Datensätze"));
        QVERIFY(doc.record(4) == doc.record(2));
        QCOMPARE(value(doc, 5, 2), std::string("wert mit \"quote\""));
        QCOMPARE(value(doc, 5, 3), std::string("C:\\x"));
        QCOMPARE(cellText(page, 1), QStringLiteral("neu"));
        // The two-line value in a single-line field of an inch is wider than its box: kept whole
        // and named.
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QVERIFY2(dialogs.shown[0].text.find("Datensatz 4, Feld „F3“") != std::string::npos, dialogs.shown[0].text.c_str());
        QCOMPARE(value(doc, 4, 3), std::string("Zeile 1\nZeile 2 mit 12,50 €; Ärger"));

        // The import is one step: undone, the two records of before are back.
        QCOMPARE(history.undoLabel(), std::string("CSV-Datei importieren"));
        const std::vector<Record> imported = doc.records;
        QVERIFY(history.undo(doc));
        QVERIFY(!history.canUndo());
        QCOMPARE(doc.recordCount(), 2);
        QVERIFY(history.redo(doc));
        QVERIFY(doc.records == imported);
    }
};

QTEST_MAIN(RecordsPageTest)
#include "RecordsPageTest.moc"
