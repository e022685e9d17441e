// Taking a PDF page's form fields over as a person does: the list shows every field checked with its
// kind, size and note; one is unchecked and Return keeps the rest, as one step that undo takes back;
// "Keine" and OK keep none; an XFA-only form is named in a message box and adds nothing.

#include "document/FormDocument.h"
#include "fields/PdfFieldTexts.h"
#include "fields/ui/PdfFieldsDialog.h"
#include "history/FormHistory.h"
#include "platform/QtText.h"
#include "raster/ImageLibrary.h"
#include "support/PdfFormFixtures.h"
#include "support/TempDir.h"
#include "support/WhenModalShown.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

QString pathOf(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// A picture as large as an A4 page rendered at 72 dpi.
void giveA4Picture(FormDocument& doc)
{
    doc.image = makeBitmap(595, 842, 8, nullptr, 0);
}

} // namespace

class PdfFieldsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void uncheckedFieldsStayOutAndTheRestIsOneStep();
    void noneKeepsNothing();
    void xfaOnlyFormIsNamed();
};

void PdfFieldsDialogTest::uncheckedFieldsStayOutAndTheRestIsOneStep()
{
    TempDir dir;
    QVERIFY(writePdfFixture(dir.file("form.pdf"), everyKindOfField()));
    FormDocument doc;
    giveA4Picture(doc);
    doc.appendField();
    doc.fields.back().name = "PLZ";
    FormHistory history;

    QStringList shownNames, shownNotes;
    whenShown<PdfFieldsDialog>([&](PdfFieldsDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), qs(PdfFieldTexts::kDialogTitle));
        for (int row = 0; row < dialog->table->rowCount(); ++row) {
            shownNames << dialog->table->item(row, 0)->text();
            shownNotes << dialog->table->item(row, 3)->text();
            QCOMPARE(dialog->table->item(row, 0)->checkState(), Qt::Checked);
        }
        QCOMPARE(dialog->table->item(1, 2)->text(), qs(PdfFieldTexts::kSizeAuto));
        QCOMPARE(dialog->table->item(0, 2)->text(), QStringLiteral("12 pt"));
        // Unchecking "Bemerkung" (row 3) with a click on its check box.
        const QRect box = dialog->table->visualItemRect(dialog->table->item(2, 0));
        QTest::mouseClick(dialog->table->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
        QCOMPARE(dialog->table->item(2, 0)->checkState(), Qt::Unchecked);
        QTest::keyClick(dialog->table, Qt::Key_Return);  // the table has the focus after the click
    });
    const int added = offerPdfFormFields(nullptr, pathOf(dir.file("form.pdf")), 1, doc, &history);

    QCOMPARE(shownNames, (QStringList{"Kunde.Name", "Kunde.Ort", "Bemerkung", "PLZ", "Zustimmung", "Zahlart.bar",
                                      "Zahlart.karte", "Land"}));
    QVERIFY(shownNotes[4].contains("\"X\""));
    QCOMPARE(added, 7);
    QCOMPARE(doc.fieldCount(), 8);
    QCOMPARE(doc.field(2).name, std::string("Kunde.Name"));
    QCOMPARE(doc.field(2).box, (Rect{100, 122, 300, 142}));
    QCOMPARE(doc.field(4).name, std::string("PLZ 2"));
    QCOMPARE(doc.field(4).fitting().cells, 5);
    QCOMPARE(QString::fromStdString(history.undoLabel()), qs(PdfFieldTexts::kTakeOverStep));
    // The form had no record: its first one comes in the same step, with every field.
    QCOMPARE(doc.recordCount(), 1);
    QCOMPARE(doc.record(1).valueCount(), 8);
    QCOMPARE(doc.field(6).kind(), FieldKind::CheckBox);
    history.undo(doc);
    QCOMPARE(doc.fieldCount(), 1);
    QCOMPARE(doc.recordCount(), 0);
}

void PdfFieldsDialogTest::noneKeepsNothing()
{
    TempDir dir;
    QVERIFY(writePdfFixture(dir.file("form.pdf"), everyKindOfField()));
    FormDocument doc;
    giveA4Picture(doc);
    FormHistory history;
    whenShown<PdfFieldsDialog>([](PdfFieldsDialog* dialog) {
        QTest::mouseClick(dialog->noneButton, Qt::LeftButton);
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
    QCOMPARE(offerPdfFormFields(nullptr, pathOf(dir.file("form.pdf")), 1, doc, &history), 0);
    QCOMPARE(doc.fieldCount(), 0);
    QVERIFY(!history.canUndo());
}

void PdfFieldsDialogTest::xfaOnlyFormIsNamed()
{
    TempDir dir;
    PdfFixture xfa;
    xfa.xfa = PdfFixtureXfa::XfaOnly;
    QVERIFY(writePdfFixture(dir.file("xfa.pdf"), xfa));
    FormDocument doc;
    QString said;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        said = box->text();
        box->accept();
    });
    QCOMPARE(offerPdfFormFields(nullptr, pathOf(dir.file("xfa.pdf")), 1, doc, nullptr), 0);
    QVERIFY2(said.contains("XFA-Formular"), qPrintable(said));
    QCOMPARE(doc.fieldCount(), 0);
}

QTEST_MAIN(PdfFieldsDialogTest)
#include "PdfFieldsDialogTest.moc"
