// "Importieren..." as a person uses it: the dialog shows what was recognised in a spreadsheet's
// CSV and the first records as they will arrive in the fields; Return imports them; the header
// choice, a column's field and a row range change what comes in; what cannot be imported holds OK.

#include "document/FormDocument.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"
#include "records/ui/ImportDialog.h"
#include "records/ui/RecordsPage.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModalShown.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The form's fields in another order than the columns of the file, which has a column more.
const QByteArray kBankTable = "BIC,Notiz,empfänger,IBAN\r\n\"COBA, X\",n1,Hans Meier,DE12\r\nDEUT,n2,Eva,DE34\r\n";

// A form with three fields and one record. The record is built after the last field has been
// added, so it has a value for each of them; imported records then start at number 2.
FormDocument bankForm()
{
    FormDocument doc;
    for (const char* name : {"Empfänger", "IBAN", "BIC"}) {
        doc.appendField();
        // Fields are numbered from 1, so the count is also the number of the one just appended.
        doc.field(doc.fieldCount()).name = name;
    }
    doc.records.push_back(recordFromFields(doc.fields));
    return doc;
}

// A cell without an item becomes an empty text, so the list keeps one entry per column and can be
// compared as a whole.
QStringList previewRow(const ImportDialog* d, int row)
{
    QStringList cells;
    for (int c = 0; c < d->previewTable->columnCount(); ++c) {
        const QTableWidgetItem* item = d->previewTable->item(row, c);
        cells.append(item ? item->text() : QString());
    }
    return cells;
}

// The preview's columns are the form's fields in the form's order, not the columns of the file.
QStringList previewHeaders(const ImportDialog* d)
{
    QStringList names;
    for (int c = 0; c < d->previewTable->columnCount(); ++c)
        names.append(d->previewTable->horizontalHeaderItem(c)->text());
    return names;
}

// These are the numbers of the rows in the file, so a preview limited to rows 2-3 starts with 2,
// not 1.
QStringList rowNumbers(const ImportDialog* d)
{
    QStringList numbers;
    for (int r = 0; r < d->previewTable->rowCount(); ++r)
        numbers.append(d->previewTable->verticalHeaderItem(r)->text());
    return numbers;
}

// The mapping table is turned the other way: it has one row per column of the file, counted from
// 0, and the box in that row names the field the column goes to.
QStringList fieldsOfColumns(const ImportDialog* d)
{
    QStringList fields;
    for (int c = 0; c < d->mappingTable->rowCount(); ++c)
        fields.append(d->fieldBoxOfColumn(c)->currentText());
    return fields;
}

// Records are numbered from 1, and their values follow the order of the form's fields.
QStringList values(const FormDocument& doc, int record)
{
    QStringList texts;
    for (const FieldValue& v : doc.record(record).values)
        texts.append(QString::fromStdString(v.text));
    return texts;
}

} // namespace

// Each test arms a callback for the import dialog and then clicks the import button; the dialog
// opens, is worked by the callback and closes within that click. The callback copies what it sees
// into locals, and the comparisons come afterwards: a QCOMPARE failing inside the lambda would
// leave only the lambda, with the dialog still open.
class ImportDialogTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString tableFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        // The file object closes on return, so the bytes are on disk before the dialog reads them.
        return path;
    }
    // The path is copied into the function, because callers pass a temporary that is gone by the
    // time the button is clicked.
    static void chooseOnly(RecordsPage& page, const QString& path)
    {
        page.chooseFile = [path](const FileRequest&) { return FileChoice{path, 1}; };
    }

private slots:
    void returnTakesWhatWasRecognised()
    {
        FormDocument doc = bankForm();
        ScriptedDialogs dialogs;
        RecordsPage page(doc, dialogs);
        chooseOnly(page, tableFile(QStringLiteral("bank.csv"), kBankTable));
        // What the dialog showed, looked at after it closed.
        QString title, file, separator, encoding, header;
        QStringList headers, firstRow, secondRow, fields, columnNames;
        // Each flag starts as the opposite of what is expected, so the test fails if the dialog
        // never appeared.
        bool sheetShown = true, separatorEnabled = false, problemShown = true, okEnabled = false;
        whenShown<ImportDialog>([&](ImportDialog* d) {
            title = d->windowTitle();
            file = d->fileLabel->text();
            separator = d->separatorBox->currentText();
            separatorEnabled = d->separatorBox->isEnabled();
            encoding = d->encodingBox->currentText();
            // A widget counts as visible only while its dialog is on screen, so this has to be
            // read here and not after the import.
            sheetShown = d->sheetBox->isVisible();
            header = d->headerBox->currentText();
            headers = previewHeaders(d);
            firstRow = previewRow(d, 0);
            secondRow = previewRow(d, 1);
            fields = fieldsOfColumns(d);
            for (int c = 0; c < d->mappingTable->rowCount(); ++c)
                columnNames.append(d->mappingTable->item(c, 0)->text());
            problemShown = d->problemLabel->isVisible();
            okEnabled = d->okButton->isEnabled();
            // Sent to whatever has the focus when the dialog opens, as it is for a person who
            // presses Return without touching anything.
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
        page.importButton->click();

        QCOMPARE(title, QStringLiteral("Datensätze importieren"));
        QCOMPARE(file, QStringLiteral("bank.csv"));
        QCOMPARE(separator, QStringLiteral("Komma"));
        QVERIFY(separatorEnabled);
        QCOMPARE(encoding, QStringLiteral("UTF-8"));
        QVERIFY(!sheetShown);
        QCOMPARE(header, QStringLiteral("Ja (erkannt)"));
        QCOMPARE(headers, (QStringList{"Empfänger", "IBAN", "BIC"}));
        // The file's first record is "COBA, X", n1, Hans Meier, DE12. The third column goes to the
        // first field, the fourth to the second and the first to the third; the comma inside the
        // quotes does not split the value.
        QCOMPARE(firstRow, (QStringList{"Hans Meier", "DE12", "COBA, X"}));
        QCOMPARE(secondRow, (QStringList{"Eva", "DE34", "DEUT"}));
        // "empfänger" in the file finds the field "Empfänger", so case does not matter, and
        // "Notiz" matches no field.
        QCOMPARE(fields, (QStringList{"BIC", "(nicht importieren)", "Empfänger", "IBAN"}));
        QCOMPARE(columnNames.value(1), QStringLiteral("Spalte 2 („Notiz“)"));
        QVERIFY(!problemShown);
        QVERIFY(okEnabled);

        // The record the form already had, plus the two from the file.
        QCOMPARE(doc.recordCount(), 3);
        QCOMPARE(values(doc, 2), (QStringList{"Hans Meier", "DE12", "COBA, X"}));
        QCOMPARE(values(doc, 3), (QStringList{"Eva", "DE34", "DEUT"}));
        // The page moves on to the last record that came in.
        QCOMPARE(page.recordNumberBox->value(), 3);
        // The summary of where the columns went.
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        // A successful import still brings one message here, since a column was left out.
        QVERIFY(dialogs.shown[0].text.find("Spalten ohne Feld: Spalte 2 („Notiz“)") != std::string::npos);
    }

    // The changes build on each other in one open dialog, and the preview is read after each to
    // show that it follows at once.
    void theHeaderAColumnsFieldAndTheRowsChangeWhatComesIn()
    {
        FormDocument doc = bankForm();
        ScriptedDialogs dialogs;
        RecordsPage page(doc, dialogs);
        chooseOnly(page, tableFile(QStringLiteral("bank.csv"), kBankTable));
        QStringList withoutHeader, remapped, fields, numbers, chosenRow;
        whenShown<ImportDialog>([&](ImportDialog* d) {
            // No header: the columns go in order, the names of the first row are a record.
            d->headerBox->setCurrentIndex(d->headerBox->findText(QStringLiteral("Nein")));
            // Without a header, columns 1 to 3 go to fields 1 to 3 and the fourth goes nowhere, so
            // the names in the first row arrive as values.
            withoutHeader = previewRow(d, 0);
            // The fourth column into "IBAN": the second column, which had it, goes nowhere.
            d->fieldBoxOfColumn(3)->setCurrentIndex(d->fieldBoxOfColumn(3)->findText(QStringLiteral("IBAN")));
            // A field takes one column only. "IBAN" now shows the fourth column's text, and the
            // second column drops to "(nicht importieren)".
            remapped = previewRow(d, 0);
            fields = fieldsOfColumns(d);
            // Rows are counted from the file's first row, which is a record here because there is
            // no header; 2-3 leaves out the row of names.
            QTest::keyClicks(d->rowsEdit, QStringLiteral("2-3"));
            numbers = rowNumbers(d);
            chosenRow = previewRow(d, 0);
            QTest::mouseClick(d->okButton, Qt::LeftButton);
        });
        page.importButton->click();

        QCOMPARE(withoutHeader, (QStringList{"BIC", "Notiz", "empfänger"}));
        QCOMPARE(remapped, (QStringList{"BIC", "IBAN", "empfänger"}));
        QCOMPARE(fields, (QStringList{"Empfänger", "(nicht importieren)", "BIC", "IBAN"}));
        QCOMPARE(numbers, (QStringList{"2", "3"}));
        QCOMPARE(chosenRow, (QStringList{"COBA, X", "DE12", "Hans Meier"}));
        // One record from before and the two chosen rows; the row of names was not imported.
        QCOMPARE(doc.recordCount(), 3);
        QCOMPARE(values(doc, 2), (QStringList{"COBA, X", "DE12", "Hans Meier"}));
        QCOMPARE(values(doc, 3), (QStringList{"DEUT", "DE34", "Eva"}));
    }

    // Goes through the states that lock and unlock OK within one dialog, then cancels it, so the
    // form must end up as it began.
    void whatCannotBeImportedHoldsOk()
    {
        FormDocument doc = bankForm();
        ScriptedDialogs dialogs;
        RecordsPage page(doc, dialogs);
        // Four columns, three fields, and no name of a field: a header or not?
        chooseOnly(page, tableFile(QStringLiteral("unklar.csv"), "a,b,c,d\r\ne,f,g,h\r\n"));
        QString header, problem, rowsError;
        bool okWhileUnclear = true, okWithoutHeader = false, okWithWrongRows = true, okWithRows = false;
        QStringList oneColumn;
        whenShown<ImportDialog>([&](ImportDialog* d) {
            header = d->headerBox->currentText();
            problem = d->problemLabel->isVisible() ? d->problemLabel->text() : QString();
            // OK stays locked until the question of the header is answered, as a wrong guess would
            // lose a record or import the names as one.
            okWhileUnclear = d->okButton->isEnabled();
            d->headerBox->setCurrentIndex(d->headerBox->findText(QStringLiteral("Nein")));
            okWithoutHeader = d->okButton->isEnabled() && !d->problemLabel->isVisible();
            QTest::keyClicks(d->rowsEdit, QStringLiteral("5-2"));
            okWithWrongRows = d->okButton->isEnabled();
            rowsError = d->rowsError->isVisible() ? d->rowsError->text() : QString();
            // Cleared first, because typing would add to the text and turn "5-2" into "5-22".
            d->rowsEdit->clear();
            QTest::keyClicks(d->rowsEdit, QStringLiteral("2"));
            // A single number is a valid range of one row, and the error message has to disappear
            // again.
            okWithRows = d->okButton->isEnabled() && !d->rowsError->isVisible();
            // Another separator reads the file again: one column.
            d->separatorBox->setCurrentIndex(d->separatorBox->findText(QStringLiteral("Semikolon")));
            // With semicolons each line is a single column. The choice of row 2 is still in force,
            // so the second line fills the first field and the other two stay empty.
            oneColumn = previewRow(d, 0);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        page.importButton->click();

        QCOMPARE(header, QStringLiteral("Nicht erkannt – bitte wählen"));
        // The expected text comes from the same function as the dialog's, here for 4 columns and 3
        // fields, so a change of wording does not break the test.
        QCOMPARE(problem, QString::fromStdString(RecordTexts::firstRowNamesNoField(4, 3)));
        QVERIFY(!okWhileUnclear);
        QVERIFY(okWithoutHeader);
        QVERIFY(!okWithWrongRows);
        QCOMPARE(rowsError, QString::fromStdString(RecordTexts::rowRangeReversed("5-2")));
        QVERIFY(okWithRows);
        QCOMPARE(oneColumn, (QStringList{"e,f,g,h", "", ""}));
        // Cancelled: nothing imported, nothing said.
        QCOMPARE(doc.recordCount(), 1);
        QVERIFY(dialogs.shown.empty());
    }
};

QTEST_MAIN(ImportDialogTest)
#include "ImportDialogTest.moc"
