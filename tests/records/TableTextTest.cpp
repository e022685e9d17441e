// Tables in text as other programs write them: the encoding, the form and the separator recognised,
// and every cell read exactly; the program's own files read as the record exchange reads them.

#include "records/CsvDialect.h"
#include "records/TableText.h"
#include "support/TestNames.h"
#include "text/Utf8.h"

#include "support/RecordOfTexts.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<TableRow>;

// UTF-8 text as UTF-16 bytes with a byte-order mark.
std::string utf16(std::string_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    const auto unit = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = utf8::decode(text, pos);
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return bytes;
}

// The values the program's export of these records gives back through the record exchange.
const std::vector<Record> kOwnRecords = {
    recordOf({"Meier, Hans", "Zeile 1\r\nZeile 2", "C:\\rechnungen\\neu", "sag \"hallo\""}),
    recordOf({"Müller & Söhne", "12,50 €", "", " führend"}),
};
const Rows kOwnRows = {
    {"Meier, Hans", "Zeile 1\r\nZeile 2", "C:\\rechnungen\\neu", "sag \"hallo\""},
    {"Müller & Söhne", "12,50 €", "", " führend"},
};

struct WildFile {
    const char* what;
    std::string bytes;
    TableEncoding encoding;
    bool byteOrderMark;
    TableFormat format;
    char separator;
    LineEnd lineEnd;
    Rows rows;
};

class TableFromTheWild : public ::testing::TestWithParam<WildFile> {};

TEST_P(TableFromTheWild, IsRecognisedAndReadToTheCell)
{
    const WildFile& file = GetParam();
    const TableText table = readTableText(file.bytes);
    EXPECT_EQ(table.encoding, file.encoding);
    EXPECT_EQ(table.byteOrderMark, file.byteOrderMark);
    EXPECT_EQ(table.dialect.format, file.format);
    EXPECT_EQ(table.dialect.separator, file.separator);
    EXPECT_EQ(table.dialect.lineEnd, file.lineEnd);
    EXPECT_EQ(table.rows, file.rows);
    std::size_t widest = 0;
    for (const TableRow& row : file.rows)
        widest = std::max(widest, row.size());
    EXPECT_EQ(table.columnCount, widest);
}

// What each program writes, byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Files, TableFromTheWild,
    ::testing::Values(
        // Python's csv.writer with its defaults (made with Python 3).
        WildFile{"python csv module",
                 "Name,Anschrift,Betrag,Pfad\r\n"
                 "\"Meier, Hans\",\"Hauptstr. 1\n12345 K\xC3\xB6ln\",12.50,C:\\temp\\new\r\n"
                 "\"Der \"\"Alte\"\" Krug\",,3, f\xC3\xBChrend\r\n"
                 "\"\"\r\n"
                 "Ende,x;y,,\r\n",
                 TableEncoding::Utf8, false, TableFormat::Spreadsheet, ',', LineEnd::CrLf,
                 {{"Name", "Anschrift", "Betrag", "Pfad"},
                  {"Meier, Hans", "Hauptstr. 1\n12345 Köln", "12.50", "C:\\temp\\new"},
                  {"Der \"Alte\" Krug", "", "3", " führend"},
                  {""},
                  {"Ende", "x;y", "", ""}}},
        // LibreOffice Calc's CSV export with its default options: UTF-8, comma, quotes where needed.
        WildFile{"libreoffice calc default",
                 "Empf\xC3\xA4nger,Betrag,Verwendungszweck\n"
                 "Stadtwerke,\"128,50 \xE2\x82\xAC\",\"Abschlag\nM\xC3\xA4rz\"\n"
                 "\"Der \"\"Alte\"\" Krug\",7,\n",
                 TableEncoding::Utf8, false, TableFormat::Spreadsheet, ',', LineEnd::Lf,
                 {{"Empfänger", "Betrag", "Verwendungszweck"},
                  {"Stadtwerke", "128,50 €", "Abschlag\nMärz"},
                  {"Der \"Alte\" Krug", "7", ""}}},
        // A German spreadsheet: semicolons, Windows-1252, a quoted cell holding a semicolon.
        WildFile{"german spreadsheet windows 1252",
                 "Name;Betrag;Ort\r\n"
                 "M\xFCller;12,50 \x80;K\xF6ln\r\n"
                 "Stra\xDF" "e;\"a;b\";\xC4rger \xD6l \xDC\r\n",
                 TableEncoding::Windows1252, false, TableFormat::Spreadsheet, ';', LineEnd::CrLf,
                 {{"Name", "Betrag", "Ort"}, {"Müller", "12,50 €", "Köln"}, {"Straße", "a;b", "Ärger Öl Ü"}}},
        // The same without a cell that needs quotes: plain semicolon lines.
        WildFile{"german spreadsheet without quotes",
                 "Name;Betrag\r\nM\xFCller;12,50\r\nMeier;\r\n",
                 TableEncoding::Windows1252, false, TableFormat::SemicolonLines, ';', LineEnd::CrLf,
                 {{"Name", "Betrag"}, {"Müller", "12,50"}, {"Meier"}}},
        WildFile{"tab separated text",
                 "Name\tBetrag\tNotiz\nMeier, Hans\t12,50\t\"mit\tTab\"\n",
                 TableEncoding::Utf8, false, TableFormat::Spreadsheet, '\t', LineEnd::Lf,
                 {{"Name", "Betrag", "Notiz"}, {"Meier, Hans", "12,50", "mit\tTab"}}},
        // A spreadsheet's "Unicode text": UTF-16 little endian with a mark, tabs, CR LF.
        WildFile{"utf16 unicode text",
                 utf16("Name\tStadt\r\nJürgen\t東京 😀\r\n\"Zeile 1\nZeile 2\"\t\"x\"\"y\"\r\n", false),
                 TableEncoding::Utf16LittleEndian, true, TableFormat::Spreadsheet, '\t', LineEnd::CrLf,
                 {{"Name", "Stadt"}, {"Jürgen", "東京 😀"}, {"Zeile 1\nZeile 2", "x\"y"}}},
        WildFile{"utf16 big endian",
                 utf16("a|b\n€|ß\n", true),
                 TableEncoding::Utf16BigEndian, true, TableFormat::Spreadsheet, '|', LineEnd::Lf,
                 {{"a", "b"}, {"€", "ß"}}},
        WildFile{"utf8 with byte order mark",
                 "\xEF\xBB\xBFName,Ort\r\nM\xC3\xBCller,K\xC3\xB6ln\r\n",
                 TableEncoding::Utf8, true, TableFormat::Spreadsheet, ',', LineEnd::CrLf,
                 {{"Name", "Ort"}, {"Müller", "Köln"}}},
        // Line ends of old Macintosh programs.
        WildFile{"carriage returns only",
                 "Name,Betrag\rMeier,12\r\"Zeile\rzwei\",3\r",
                 TableEncoding::Utf8, false, TableFormat::Spreadsheet, ',', LineEnd::Cr,
                 {{"Name", "Betrag"}, {"Meier", "12"}, {"Zeile\rzwei", "3"}}},
        // A spreadsheet's "quote all text cells": numbers and empty cells without quotes.
        WildFile{"quote all text cells",
                 "\"Name\",\"Alter\",\"Ort\",\"Notiz\"\r\n\"Hans\",,12,\"x\"\r\n\"Eva\",31,,\"C:\\neu\"\r\n",
                 TableEncoding::Utf8, false, TableFormat::Spreadsheet, ',', LineEnd::CrLf,
                 {{"Name", "Alter", "Ort", "Notiz"}, {"Hans", "", "12", "x"}, {"Eva", "31", "", "C:\\neu"}}},
        // The program's own export, in both of its encodings.
        WildFile{"own export windows 1252",
                 csvFileBytes(csvText(kOwnRecords), CsvEncoding::Windows1252),
                 TableEncoding::Windows1252, false, TableFormat::ProgramExport, ',', LineEnd::CrLf, kOwnRows},
        WildFile{"own export utf8",
                 csvFileBytes(csvText(kOwnRecords), CsvEncoding::Utf8WithBom),
                 TableEncoding::Utf8, true, TableFormat::ProgramExport, ',', LineEnd::CrLf, kOwnRows},
        // Semicolon lines as the record exchange has always read them: an empty piece after a final
        // semicolon is no value, the pieces taken literally.
        WildFile{"plain semicolon lines",
                 "a;b\r\n\r\nc;\r\n;\r\nC:\\rechnungen;5\" Zoll\r\n",
                 TableEncoding::Utf8, false, TableFormat::SemicolonLines, ';', LineEnd::CrLf,
                 {{"a", "b"}, {"c"}, {""}, {"C:\\rechnungen", "5\" Zoll"}}},
        WildFile{"one column without separators",
                 "Meier\nM\xC3\xBCller\n",
                 TableEncoding::Utf8, false, TableFormat::SemicolonLines, ';', LineEnd::Lf, {{"Meier"}, {"Müller"}}},
        WildFile{"empty file", "", TableEncoding::Utf8, false, TableFormat::SemicolonLines, ';', LineEnd::CrLf, {}}),
    [](const auto& info) { return testCaseName(info.param.what); });

// Files the program wrote, and semicolon lines, read exactly as the record exchange reads them.
TEST(TableText, TheProgramsOwnFilesReadAsTheRecordExchangeReadsThem)
{
    const std::vector<std::string> texts = {
        csvText({recordOf({"\"", "\"\"", "\\", "ende\\", "\\\\server\\n\\r", "\r\n\r\n", ",", "\",\"", ";"})}),
        csvText({recordOf({""}), recordOf({"a", "b"}), recordOf({})}),
        "\"C:\\rechnungen\",\"a\\nb\"\r\n",   // as older versions wrote it
        "a;b\nx\n;\n;;\nC:\\temp;5\" Zoll\n",
    };
    for (const std::string& text : texts) {
        Rows expected;
        CsvReader reader(text);
        TableRow row;
        while (reader.next(row))
            expected.push_back(row);
        const TableDialect dialect = recognizeTableDialect(text);
        EXPECT_NE(dialect.format, TableFormat::Spreadsheet) << text;
        EXPECT_EQ(readTableRows(text, dialect), expected) << text;
    }
}

// What readers meet in files that are not quite right: each read without a crash and without
// losing what the file holds.
TEST(TableText, MalformedTextReadsLeniently)
{
    struct Case {
        const char* text;
        Rows rows;
    } cases[] = {
        {"a,\"offen\nb,c\n", {{"a", "offen\nb,c"}}},          // a quote never closed: the rest
        {"a,\"offen\"\"", {{"a", "offen\""}}},
        {"\"", {{""}}},
        {"5\" Zoll,x\"y\"\n", {{"5\" Zoll", "x\"y\""}}},     // quotes inside unquoted cells
        {"\"a\"b,c", {{"a\"b", "c"}}},                        // text after the closing quote
        {"\"a\"  ,\"b\" \n", {{"a", "b"}}},                   // blanks after it
        {"\"a\"\"b\"\"\"c\n", {{"a\"b\"\"c"}}},
        {"a,b,\n,\n\n\r\n", {{"a", "b", ""}, {"", ""}}},     // separators at the end, empty lines
        {"a,\"\"\n", {{"a", ""}}},
        {"x\r\n\"y\r\nz\"", {{"x"}, {"y\r\nz"}}},             // a line end inside quotes kept as it is
        {" \"a\",b", {{" \"a\"", "b"}}},                      // a blank before the quote: no quotes
    };
    for (const Case& c : cases)
        EXPECT_EQ(readTableRows(c.text, {TableFormat::Spreadsheet, ',', LineEnd::Lf}), c.rows) << c.text;
}

TEST(TableText, SeparatorIsTheOneThatSplitsTheRowsAlike)
{
    struct Case {
        const char* text;
        char separator;
    } cases[] = {
        {"a,b,c\n1,2,3\n", ','},
        {"Name;Betrag\nMeier;12,50\nM\xC3\xBCller;3,00\n", ';'},        // decimal commas
        {"Betrag;Summe\n12,50;13,50\n1,5;2,5\n", ';'},
        {"12,50;13,50\n1,5;2,5\n", ';'},                                  // a tie: semicolon first
        {"Name,Notiz\nMeier,a;b\n", ','},
        {"\"a;b\",c\n\"d;e\",f\n", ','},                                  // only outside quotes
        {"\"x,y\";\"z\"\n\"1,2\";3\n", ';'},
        {"Name\tBetrag\nMeier, Hans\t12,50\n", '\t'},
        {"a|b|c\nx,y|z|w\n", '|'},
        {"\"Name\",\"Alter\"\n\"Hans\",,12\n\"Eva\",31\n", ','},
        // Tabs inside a quoted cell of several lines: split by tabs, the lines would not be alike.
        {"A,B\r\nx,\"a\nb\tc\nd\te\"\r\n", ','},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recognizeTableDialect(c.text).separator, c.separator) << c.text;
}

TEST(TableText, TheCallerCanForceEncodingFormAndSeparator)
{
    const std::string german = "Name;Ort\r\nM\xFCller;K\xF6ln\r\n";
    TableText table = readTableText(german, {.separator = ','});
    EXPECT_EQ(table.dialect.format, TableFormat::Spreadsheet);
    EXPECT_EQ(table.rows, (Rows{{"Name;Ort"}, {"Müller;Köln"}}));

    table = readTableText(german, {.format = TableFormat::Spreadsheet});
    EXPECT_EQ(table.dialect.separator, ';');
    EXPECT_EQ(table.rows, (Rows{{"Name", "Ort"}, {"Müller", "Köln"}}));

    // Windows-1252 bytes forced to be UTF-8: repaired, never passed on malformed.
    table = readTableText(german, {.encoding = TableEncoding::Utf8});
    EXPECT_EQ(table.encoding, TableEncoding::Utf8);
    EXPECT_EQ(table.rows[1], (TableRow{"M\xEF\xBF\xBDller", "K\xEF\xBF\xBDln"}));

    // UTF-8 read as Windows-1252 on request; its byte-order mark still never becomes text.
    table = readTableText("\xEF\xBB\xBF\xC3\xA4", {.encoding = TableEncoding::Windows1252});
    EXPECT_TRUE(table.byteOrderMark);
    EXPECT_EQ(table.rows, (Rows{{"Ã¤"}}));

    // The program's export read as a spreadsheet's: backslashes plain.
    const std::string own = "\"C:\\\\temp\",\"a\\nb\"\r\n";
    EXPECT_EQ(readTableText(own).rows, (Rows{{"C:\\temp", "a\nb"}}));
    EXPECT_EQ(readTableText(own, {.format = TableFormat::Spreadsheet}).rows, (Rows{{"C:\\\\temp", "a\\nb"}}));
    // A separator other than the comma: not the program's export.
    EXPECT_EQ(readTableText(own, {.separator = ';'}).dialect.format, TableFormat::Spreadsheet);
    // Quoted lines forced to be read by the record exchange's rules.
    EXPECT_EQ(readTableText("\"a\";\"b\"", {.format = TableFormat::ProgramExport}).rows, (Rows{{"a", "b"}}));
    // A character that cannot separate is no choice.
    EXPECT_EQ(readTableText("a,b", {.separator = '"'}).dialect.separator, ',');
    EXPECT_EQ(readTableText("\xC3\xA4,b", {.separator = '\xC3'}).rows, (Rows{{"ä", "b"}}));
}

TEST(TableText, EncodingsDecodeAsTheRecordExchangeDecidesAndUtf16Whole)
{
    // Without a UTF-16 mark, the same text as the record exchange makes of the bytes.
    for (const std::string bytes : {"plain", "M\xFC" "ller", "M\xC3\xBCller", "\xEF\xBB\xBF" "a\xFF", "\xC3\xA4\xFC",
                                    "\xEF\xBB\xBF", "\x80\x81\x8D"}) {
        EXPECT_EQ(decodeTableText(bytes).text, csvTextOfFile(bytes)) << bytes;
    }
    EXPECT_EQ(recognizeTableEncoding("M\xFC" "ller"), TableEncoding::Windows1252);
    EXPECT_EQ(recognizeTableEncoding("M\xC3\xBCller"), TableEncoding::Utf8);
    EXPECT_EQ(recognizeTableEncoding("ascii"), TableEncoding::Utf8);

    // UTF-16: a surrogate pair is one character; a lone surrogate or an odd last byte is U+FFFD.
    EXPECT_EQ(decodeTableText(std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)).text, "😀");
    EXPECT_EQ(decodeTableText(std::string("\xFF\xFE\x3D\xD8\x41\x00", 6)).text, "\xEF\xBF\xBD" "A");
    EXPECT_EQ(decodeTableText(std::string("\xFE\xFF\xDC\x00\x00\x41\x00", 7)).text, "\xEF\xBF\xBD" "A\xEF\xBF\xBD");
    EXPECT_EQ(decodeTableText(std::string("\xFF\xFE", 2)).text, "");
    // Forced UTF-16 without a mark.
    const DecodedTableText forced = decodeTableText(std::string("a\0b\0", 4), TableEncoding::Utf16LittleEndian);
    EXPECT_EQ(forced.text, "ab");
    EXPECT_FALSE(forced.byteOrderMark);
}

} // namespace
