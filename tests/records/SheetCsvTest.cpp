// The records written as spreadsheets read CSV, and read back by the table reader to the byte.

#include "records/ColumnMapping.h"
#include "records/SheetCsv.h"
#include "records/TableText.h"

#include "support/RecordOfTexts.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST(SheetCsv, QuotesOnlyWhereNeeded)
{
    const std::string text = sheetCsvText({"Name", "Betrag, €", "Notiz"},
                                          {recordOf({"Müller", "12,50", "C:\\temp\\new"}),
                                           recordOf({"sag \"hallo\"", "", "Zeile 1\r\nZeile 2"}),
                                           recordOf({" vorn", "hinten\t", "a;b"})});
    EXPECT_EQ(text, "Name,\"Betrag, €\",Notiz\r\n"
                    "Müller,\"12,50\",C:\\temp\\new\r\n"
                    "\"sag \"\"hallo\"\"\",,\"Zeile 1\r\nZeile 2\"\r\n"
                    "\" vorn\",\"hinten\t\",\"a;b\"\r\n");
    EXPECT_EQ(sheetCsvFileBytes("a\r\n"), "\xEF\xBB\xBF" "a\r\n");
    // With semicolons as well; a value holding another separator is quoted all the same, so that a
    // table of one column does not look like one of more.
    EXPECT_EQ(sheetCsvText({"A", "B"}, {recordOf({"a;b", "1|5"})}, ';'), "A;B\r\n\"a;b\";\"1|5\"\r\n");
    EXPECT_EQ(sheetCsvText({"A"}, {recordOf({"a;b"}), recordOf({"c"})}), "A\r\n\"a;b\"\r\nc\r\n");
    // A record of one empty value is still a row.
    EXPECT_EQ(sheetCsvText({"A"}, {recordOf({""}), recordOf({"x"})}), "A\r\n\"\"\r\nx\r\n");
}

// Every value comes back exactly, through the file's bytes, the recognition and the header.
TEST(SheetCsv, EveryValueSurvivesTheRoundTrip)
{
    const Names fields = {"Empfänger", "Betrag", "Notiz", "Pfad", "Kein Name", "Kein Name"};
    const std::vector<Names> values = {
        {"Müller & Söhne", "12,50 €", "sag \"hallo\"", "C:\\temp\\new", "", "x"},
        {"Zeile 1\r\nZeile 2", "nur\nLF", "nur\rCR", "\\", "\\\\server\\n\\r", "ende\\"},
        {"a,b", "a;b", "\",\"", ";", ",", "\""},
        {"", "", "", "", "", ""},
        {" führend", "folgend ", "\tTab", "\xC2\xA0" "nbsp", "日本 😀", "  "},
        {"\"", "\"\"", "\"am Rand\"", "a\"b", "\r\n\r\n", "ÄÖÜäöüß"},
    };
    for (char separator : {',', ';', '\t'}) {
        std::vector<Record> records;
        for (const Names& v : values)
            records.push_back(recordOf(v));
        const TableText table = readTableText(sheetCsvFileBytes(sheetCsvText(fields, records, separator)));
        EXPECT_EQ(table.encoding, TableEncoding::Utf8);
        EXPECT_TRUE(table.byteOrderMark);
        EXPECT_EQ(table.dialect.format, TableFormat::Spreadsheet);
        EXPECT_EQ(table.dialect.separator, separator);
        const ColumnMapping mapping = mapTableColumns(table, fields, HeaderChoice::Auto);
        ASSERT_TRUE(mapping.header);
        EXPECT_FALSE(mapping.ambiguous());
        ASSERT_EQ(table.rows.size(), values.size() + 1);
        for (std::size_t r = 0; r < values.size(); ++r)
            EXPECT_EQ(fieldValuesOfRow(TableRow(table.rows[r + 1]), mapping, fields.size()), values[r]) << r;
    }
}

} // namespace
