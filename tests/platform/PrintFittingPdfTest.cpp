// Box cells and shrinking through the real printer adapter on the example form, read back from the
// PDF: each character of a cell field in the middle of its cell, every word of a shrinking field
// inside its box, and a value that does not fit named before it is printed.

#include "document/FormDocument.h"
#include "document/FormFile.h"
#include "platform/QtPrinter.h"
#include "print/PrintCommand.h"
#include "print/PrintTexts.h"
#include "support/PdfReadBack.h"
#include "support/PeerTool.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ExampleForm {
    FormDocument doc;
    ExampleForm()
    {
        FormReadResult read =
            readFormFile(std::filesystem::path(FELDWERK_SOURCE_DIR) / "examples" / "Ueberweisung.frm", false, nullptr);
        EXPECT_TRUE(read);
        if (read)
            adoptForm(doc, std::move(*read.form));
        doc.selectRecord(1);
    }
    std::size_t fieldIndex(const std::string& name) const
    {
        for (std::size_t i = 0; i < doc.fields.size(); ++i)
            if (doc.fields[i].name == name)
                return i;
        ADD_FAILURE() << name;
        return 0;
    }
    // Sets a field's fitting and takes it over into record 1 with `text`.
    FieldDef& fit(const std::string& name, FieldFitting fitting, const std::string& text)
    {
        const std::size_t i = fieldIndex(name);
        doc.fields[i].setFitting(fitting);
        FieldValue& value = doc.record(1).values[i];
        value = valueFromField(doc.fields[i]);
        value.text = text;
        return doc.fields[i];
    }
    // A picture's x or y pixel in millimetres on the paper.
    double mmX(double x) const
    {
        return doc.point1LeftMm + (x - doc.point1.x) * (doc.point2LeftMm - doc.point1LeftMm) / (doc.point2.x - doc.point1.x);
    }
    double mmY(double y) const
    {
        return doc.point1TopMm + (y - doc.point1.y) * (doc.point2TopMm - doc.point1TopMm) / (doc.point2.y - doc.point1.y);
    }
};

bool printToPdf(FormDocument& doc, const std::filesystem::path& pdf, Dialogs& dialogs)
{
    QtPrinter printer;
    printer.usePdfFile(QString::fromStdString(pdf.string()));
    CalibrationStore store;
    PrintContext ctx{doc, printer, dialogs, store};
    ctx.today = "heute";
    return printRecord(ctx, PrintChoice{});
}

bool toolsMissing() { return !peerAvailable("pdftotext") || !peerAvailable("pdftoppm"); }

} // namespace

TEST(PrintFittingPdf, EachCharacterOfAnIbanLandsInTheMiddleOfItsCell)
{
    if (toolsMissing())
        GTEST_SKIP() << "poppler-utils missing";
    ExampleForm form;
    const std::string iban = "DE89370400440532013000";
    const FieldDef& field = form.fit("Empfänger-IBAN", {22, TextFit::Clip}, iban);
    TempDir dir;
    const auto pdf = dir.file("iban.pdf");
    ScriptedDialogs dialogs;
    ASSERT_TRUE(printToPdf(form.doc, pdf, dialogs));
    EXPECT_TRUE(dialogs.shown.empty());

    const double left = form.mmX(field.box.left), right = form.mmX(field.box.right);
    const double top = form.mmY(field.box.top), bottom = form.mmY(field.box.bottom);
    const GrayPage part = pdfGrayPart(pdf, 1, 600, left, top, right, bottom);
    ASSERT_GT(part.width, 0);
    const double cellMm = (right - left) / 22;
    const double pixelMm = 25.4 / part.dpi;
    for (int cell = 0; cell < 22; ++cell) {
        // The ink of the cell's character, looked for within the cell.
        const int x0 = static_cast<int>((cell * cellMm) / pixelMm) - part.originX + static_cast<int>(left / pixelMm);
        const int x1 = static_cast<int>(((cell + 1) * cellMm) / pixelMm) - part.originX + static_cast<int>(left / pixelMm);
        int inkLeft = part.width, inkRight = -1;
        for (int y = 0; y < part.height; ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, part.width); ++x)
                if (part.at(x, y) < 128) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        ASSERT_GE(inkRight, inkLeft) << "no ink in cell " << cell;
        const double inkCentre = (part.originX + (inkLeft + inkRight + 1) / 2.0) * pixelMm;
        EXPECT_NEAR(inkCentre, left + (cell + 0.5) * cellMm, 0.3) << "cell " << cell << " " << iban[static_cast<std::size_t>(cell)];
    }
}

// A long purpose of payment: clipped, its last words lie below the box (and the printing asks
// first); shrinking, every word lies inside the box and nothing is asked.
TEST(PrintFittingPdf, AShrinkingFieldPrintsEveryWordInsideItsBox)
{
    if (toolsMissing())
        GTEST_SKIP() << "poppler-utils missing";
    const std::string purpose =
        "Abschlag Strom und Gas März, Vertragskonto 4711-0815, Zählernummer 99887766, Abrechnungszeitraum "
        "Januar bis Dezember, Kundennummer 12345678, Rechnung vom 15.12.2026";
    for (const TextFit fit : {TextFit::Clip, TextFit::Shrink}) {
        ExampleForm form;
        const FieldDef& field = form.fit("Verwendungszweck", {0, fit}, purpose + "\nLetzteZeile");
        TempDir dir;
        const auto pdf = dir.file("zweck.pdf");
        ScriptedDialogs dialogs;  // answers yes: print all the same
        ASSERT_TRUE(printToPdf(form.doc, pdf, dialogs));
        const double left = form.mmX(field.box.left), right = form.mmX(field.box.right);
        const double top = form.mmY(field.box.top), bottom = form.mmY(field.box.bottom);
        const auto words = pdfWords(pdf);
        const PdfWord* last = findWord(words, "LetzteZeile");
        ASSERT_TRUE(last);
        if (fit == TextFit::Clip) {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].text, PrintTexts::doNotFitQuestion({"Datensatz 1: „Verwendungszweck“"}, 1));
            EXPECT_GT(last->yMax, bottom);
            continue;
        }
        EXPECT_TRUE(dialogs.shown.empty());
        for (const std::string word : {"Abschlag", "Kundennummer", "15.12.2026", "LetzteZeile"}) {
            const PdfWord* w = findWord(words, word);
            ASSERT_TRUE(w) << word;
            EXPECT_GE(w->xMin, left - 0.1) << word;
            EXPECT_LE(w->xMax, right + 0.1) << word;
            EXPECT_GE(w->yMin, top - 0.1) << word;
            EXPECT_LE(w->yMax, bottom + 0.1) << word;
        }
    }
}
