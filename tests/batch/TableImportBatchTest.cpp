// feldwerk-batch import (and print --csv) with tables as spreadsheets and scripts write them: a
// header naming fields in another order, a first row that cannot be told apart, .xlsx and .ods.

#include "batch/BatchRun.h"
#include "document/FormFile.h"
#include "support/SpreadsheetFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

const std::string kExample = FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm";

std::string valueOf(const FormDocument& doc, int32_t record, const std::string& field)
{
    for (const FieldValue& v : doc.record(record).values)
        if (v.name == field)
            return v.text;
    return "<kein Feld>";
}

// The issue's own example: a header (with "ae" for "ä"), commas, a quoted cell with a comma.
TEST(TableImportBatch, ASpreadsheetCsvComesInByItsHeader)
{
    TempDir dir;
    const auto csv = dir.file("daten.csv");
    std::ofstream(csv, std::ios::binary) << "Empfaenger,IBAN,BIC\nHans Meier,DE1234,\"COBA, X\"\n";
    const auto out = dir.file("aus.frm");
    const PeerRun run = batch({"import", kExample, csv.string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const FormDocument before = readForm(kExample);
    const FormDocument after = readForm(out);
    ASSERT_EQ(after.recordCount(), before.recordCount() + 1);
    const int32_t added = after.recordCount();
    EXPECT_EQ(valueOf(after, added, "Empfänger"), "Hans Meier");
    EXPECT_EQ(valueOf(after, added, "BIC"), "COBA, X");
    EXPECT_EQ(valueOf(after, added, "Empfänger-IBAN"), "");
    // What went where, on stderr.
    EXPECT_NE(run.errors.find("Spalten ohne Feld: Spalte 2 („IBAN“)"), std::string::npos) << run.errors;
}

TEST(TableImportBatch, AnUnclearFirstRowIsRefusedUntilTheHeaderIsSaid)
{
    TempDir dir;
    const auto csv = dir.file("unklar.csv");
    std::ofstream(csv, std::ios::binary) << "a,b,c\n1,2,3\n";
    const auto out = dir.file("aus.frm");
    expectBatchFailure({"import", kExample, csv.string(), out.string()});
    EXPECT_FALSE(std::filesystem::exists(out));

    ASSERT_EQ(batch({"import", "--header", "no", "--rows", "2", kExample, csv.string(), out.string()}).exitCode, 0);
    const FormDocument after = readForm(out);
    EXPECT_EQ(valueOf(after, after.recordCount(), "Empfänger"), "1");
    EXPECT_EQ(valueOf(after, after.recordCount(), "BIC"), "3");

    // Assigned by hand instead: column 3 into "Betrag".
    ASSERT_EQ(batch({"import", "--header", "yes", "--map", "c=Betrag", kExample, csv.string(), out.string()}).exitCode, 0);
    EXPECT_EQ(valueOf(readForm(out), readForm(out).recordCount(), "Betrag"), "3");

    // Mistakes in the options are named.
    expectBatchFailure({"import", "--rows", "5-2", kExample, csv.string(), out.string()});
    expectBatchFailure({"import", "--map", "z=Betrag", "--header", "yes", kExample, csv.string(), out.string()});
    expectBatchFailure({"import", "--header", "vielleicht", kExample, csv.string(), out.string()});
}

TEST(TableImportBatch, SpreadsheetFilesComeInAsTheyShow)
{
    TempDir dir;
    XlsxBook book;
    book.sharedStrings = {"<t>Betrag</t>", "<t>Empfänger</t>", "<t>Müller &amp; Söhne, „Bau“\nGmbH</t>"};
    book.cellStyles = {0, 4};
    book.sheets = {{"Daten", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>0</v></c></row>"
                             "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c r=\"B2\" s=\"1\"><v>1234.5</v></c></row>"}};
    const auto xlsx = dir.file("daten.xlsx");
    ASSERT_TRUE(writeXlsx(xlsx, book));
    const auto out = dir.file("aus.frm");
    ASSERT_EQ(batch({"import", kExample, xlsx.string(), out.string()}).exitCode, 0);
    FormDocument after = readForm(out);
    EXPECT_EQ(valueOf(after, after.recordCount(), "Empfänger"), "Müller & Söhne, „Bau“\nGmbH");
    EXPECT_EQ(valueOf(after, after.recordCount(), "Betrag"), "1.234,50");

    const auto ods = dir.file("daten.ods");
    ASSERT_TRUE(writeOds(ods, {{"Tabelle1",
                                "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>BIC</text:p>"
                                "</table:table-cell></table:table-row><table:table-row><table:table-cell "
                                "office:value-type=\"string\"><text:p>COBADEFFXXX</text:p></table:table-cell>"
                                "</table:table-row>"}}));
    ASSERT_EQ(batch({"import", kExample, ods.string(), out.string()}).exitCode, 0);
    after = readForm(out);
    EXPECT_EQ(valueOf(after, after.recordCount(), "BIC"), "COBADEFFXXX");

    // A sheet that is not there, and an older .xls: refused in one line.
    expectBatchFailure({"import", "--sheet", "Vierte", kExample, xlsx.string(), out.string()});
    const auto xls = dir.file("alt.xls");
    std::ofstream(xls, std::ios::binary) << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) << std::string(504, '\0');
    expectBatchFailure({"import", kExample, xls.string(), out.string()});
}

// The sheet form of the export: a header of the field names, UTF-8; imported again, every value is
// back in its field (the example's values hold umlauts, commas and line breaks).
TEST(TableImportBatch, TheSheetExportReadsBackExactly)
{
    TempDir dir;
    const auto csv = dir.file("tabelle.csv");
    ASSERT_EQ(batch({"export-csv", "--sheet", kExample, csv.string()}).exitCode, 0);
    std::ifstream in(csv, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF" "Empfänger,Empfänger-IBAN,BIC,", 0), 0u) << bytes.substr(0, 80);

    // Into a form without records but with the same fields: the records come back as they were.
    const FormDocument example = readForm(kExample);
    const auto back = dir.file("zurueck.frm");
    const PeerRun run = batch({"import", kExample, csv.string(), back.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const FormDocument after = readForm(back);
    ASSERT_EQ(after.recordCount(), 2 * example.recordCount());
    for (int32_t r = 1; r <= example.recordCount(); ++r)
        for (std::size_t v = 0; v < example.record(r).values.size(); ++v)
            EXPECT_EQ(after.record(example.recordCount() + r).values[v].text, example.record(r).values[v].text)
                << "record " << r << " value " << v;
}

} // namespace
