// Reading sheets of .xlsx and .ods files made here: every text exactly, numbers and dates as the
// spreadsheet shows them, cells in their columns, the sheet asked for, and a status (never a crash
// or a wait) for every file that is no readable spreadsheet.

#include "platform/SpreadsheetFile.h"
#include "platform/SpreadsheetTexts.h"
#include "support/ScratchNodes.h"
#include "support/SpreadsheetFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A cell of an .xlsx row: reference, attributes, inside.
std::string cell(const std::string& reference, const std::string& attributes, const std::string& inside)
{
    // Nothing is escaped here, so the caller must pass finished XML in all three arguments.
    return "<c r=\"" + reference + "\" " + attributes + ">" + inside + "</c>";
}
// The text is escaped here, and xml:space keeps blanks at its ends.
std::string inlineCell(const std::string& reference, const std::string& text)
{
    return cell(reference, "t=\"inlineStr\"", "<is><t xml:space=\"preserve\">" + xmlEscaped(text) + "</t></is>");
}
// style is a position in the workbook's cellStyles, not a format number. The value goes in as
// written, so a test can also store one that is no number.
std::string numberCell(const std::string& reference, int style, const std::string& value)
{
    return cell(reference, "s=\"" + std::to_string(style) + "\"", "<v>" + value + "</v>");
}

// A cell of an .ods row with one paragraph of plain text.
std::string odsCell(const std::string& text, const std::string& attributes = {})
{
    // The attributes follow the value type, which is how tests add a repeat count or a span. Plain
    // text in a paragraph has its blanks collapsed when read, so texts with leading or double
    // blanks need their own markup.
    return "<table:table-cell office:value-type=\"string\" " + attributes + "><text:p>" + xmlEscaped(text) +
           "</text:p></table:table-cell>";
}

// Binary mode keeps the zip bytes unchanged on every platform.
std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // anything reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

class SpreadsheetFile : public ::testing::Test {
protected:
    // The defaults ask for the first sheet under the ordinary limits. The name is taken inside
    // dir, where the tests also write their files.
    SpreadsheetReadResult read(const std::string& name, const std::string& sheet = {}, const SpreadsheetLimits& limits = {})
    {
        return readSpreadsheet(dir.file(name).string(), sheet, limits);
    }

    TempDir dir;
};

// ---------------------------------------------------------------------------------------------

TEST_F(SpreadsheetFile, XlsxTextCellsArriveExactly)
{
    XlsxBook book;
    // Cells refer to these by position, from 0. Runs of rich text are joined, and the phonetic
    // reading in rPh is left out. _x000D_ stands for a carriage return, so entry 3 gets \r\n after
    // its second line. _x005F_ stands for an underscore, which protects what follows: entry 5
    // reads as the literal _x0041_ and not as the letter A.
    book.sharedStrings = {
        "<t>Empfänger</t>",
        "<t xml:space=\"preserve\">  Hans &quot;Hansi&quot; Meier, Köln; Süd  </t>",
        "<r><rPr><b/><sz val=\"11\"/></rPr><t>Fett</t></r><r><t xml:space=\"preserve\"> und normal</t></r>",
        "<t>Zeile 1\nZeile 2_x000D_\nZeile 3</t>",
        "<t>漢字</t><rPh sb=\"0\" eb=\"2\"><t>カンジ</t></rPh><phoneticPr fontId=\"1\"/>",
        "<t>_x005F_x0041_ und 5 €</t>",
    };
    // One cell for each way of storing a value: shared string, inline text, formula text, the two
    // truth values and an error. For formulas the stored result in v counts, and the formula
    // itself must not show up.
    const std::string row1 = "<row r=\"1\">" + cell("A1", "t=\"s\"", "<v>0</v>") + inlineCell("B1", "Inline €, \"zitiert\"") +
                             cell("C1", "t=\"str\"", "<f>A1&amp;\"!\"</f><v>Empfänger!</v>") +
                             cell("D1", "t=\"b\"", "<v>1</v>") + cell("E1", "t=\"b\"", "<v>0</v>") +
                             cell("F1", "t=\"e\"", "<f>1/0</f><v>#DIV/0!</v>") + "</row>";
    // A2 to E2 fetch shared strings 1 to 5; F2 holds rich text inline, whose runs are joined to "A
    // b " with the blank at the end kept.
    const std::string row2 = "<row r=\"2\">" + cell("A2", "t=\"s\"", "<v>1</v>") + cell("B2", "t=\"s\"", "<v>2</v>") +
                             cell("C2", "t=\"s\"", "<v>3</v>") + cell("D2", "t=\"s\"", "<v>4</v>") +
                             cell("E2", "t=\"s\"", "<v>5</v>") +
                             cell("F2", "t=\"inlineStr\"", "<is><r><t>A</t></r><r><rPr><i/></rPr><t xml:space=\"preserve\"> b </t></r></is>") +
                             "</row>";
    book.sheets = {{"Tabelle1", row1 + row2}};
    ASSERT_TRUE(writeXlsx(dir.file("texte.xlsx"), book));

    const SpreadsheetReadResult result = read("texte.xlsx");
    ASSERT_EQ(result.status, SpreadsheetStatus::Ok);
    EXPECT_EQ(result.sheetNames, std::vector<std::string>{"Tabelle1"});
    EXPECT_EQ(result.sheetName, "Tabelle1");
    // Truth values appear as the German words a spreadsheet would show, and an error as its code.
    const Rows expected = {
        {"Empfänger", "Inline €, \"zitiert\"", "Empfänger!", "WAHR", "FALSCH", "#DIV/0!"},
        {"  Hans \"Hansi\" Meier, Köln; Süd  ", "Fett und normal", "Zeile 1\nZeile 2\r\nZeile 3", "漢字",
         "_x0041_ und 5 €", "A b "},
    };
    EXPECT_EQ(result.rows, expected);
}

TEST_F(SpreadsheetFile, XlsxNumbersAndDatesShowAsTheirCellStyleSays)
{
    XlsxBook book;
    // Formats a workbook defines itself are numbered from 164; lower numbers are built into the
    // file format and are not listed in the file.
    book.numberFormats = {{164, "#,##0.00\\ \"€\""}, {165, "dddd, d. mmmm yyyy"}, {166, "[$-F400]h:mm:ss\\ AM/PM"}};
    //                 s:  0  1  2  3  4  5   6   7   8   9   10   11   12   13
    book.cellStyles = {0, 2, 3, 4, 9, 10, 14, 20, 21, 22, 164, 165, 166, 49};
    // Dates count days and times are fractions of a day: 45306 is 15 January 2024, 0.75 is 18:00,
    // and 45306.520833 adds 12.5 of 24 hours, 12:30.
    const std::string rows =
        "<row r=\"1\">" + numberCell("A1", 0, "1234.5") + numberCell("B1", 1, "1234.5") + numberCell("C1", 2, "1234567.8") +
        numberCell("D1", 3, "-1234.567") + numberCell("E1", 4, "0.125") + numberCell("F1", 5, "0.12345") +
        numberCell("G1", 13, "0.1") + "</row>" +
        "<row r=\"2\">" + numberCell("A2", 6, "45306") + numberCell("B2", 7, "0.75") + numberCell("C2", 8, "0.5") +
        numberCell("D2", 9, "45306.520833333336") + numberCell("E2", 10, "1234.5") + numberCell("F2", 11, "45306") +
        numberCell("G2", 12, "0.75") + "</row>" +
        // No style, a style the workbook does not have, a value that is no number.
        "<row r=\"3\"><c r=\"A3\"><v>0.30000000000000004</v></c>" + numberCell("B3", 99, "2.5E-3") +
        numberCell("C3", 1, "n/a") + "</row>";
    book.sheets = {{"Zahlen", rows}};
    ASSERT_TRUE(writeXlsx(dir.file("zahlen.xlsx"), book));

    const SpreadsheetReadResult result = read("zahlen.xlsx");
    ASSERT_EQ(result.status, SpreadsheetStatus::Ok);
    // Signs and names come out German although the format codes are written the English way. In
    // the last row 0.30000000000000004 shows as 0,3, the unknown style 99 falls back to the
    // general format, and "n/a" passes through unchanged. Four empty cells fill that row up to the
    // seven columns of the table.
    const Rows expected = {
        {"1234,5", "1234,50", "1.234.568", "-1.234,57", "13%", "12,35%", "0,1"},
        {"15.01.2024", "18:00", "12:00:00", "15.01.2024 12:30", "1.234,50 €", "Montag, 15. Januar 2024", "18:00:00"},
        {"0,3", "0,0025", "n/a", "", "", "", ""},
    };
    EXPECT_EQ(result.rows, expected);
}

TEST_F(SpreadsheetFile, XlsxDatesOfThe1904SystemAndWrittenOutDates)
{
    XlsxBook book;
    // Day 0 is now 1 January 1904, which shifts the numbers by 1462 days: 43844 here is the same
    // day as 45306 in the usual system.
    book.date1904 = true;
    book.cellStyles = {0, 14, 22};
    // Cells of type d hold the date as text, so the 1904 shift must not touch them. D1 has a date
    // style and loses its time; E1 has none and shows date and time with seconds.
    book.sheets = {{"Daten", "<row r=\"1\">" + numberCell("A1", 1, "0") + numberCell("B1", 1, "43844") +
                                 numberCell("C1", 2, "43844.75") + cell("D1", "t=\"d\" s=\"1\"", "<v>2024-01-15T00:00:00</v>") +
                                 cell("E1", "t=\"d\"", "<v>2024-01-15T08:30:00</v>") + "</row>"}};
    ASSERT_TRUE(writeXlsx(dir.file("mac.xlsx"), book));

    const SpreadsheetReadResult result = read("mac.xlsx");
    ASSERT_EQ(result.status, SpreadsheetStatus::Ok);
    const Rows expected = {{"01.01.1904", "15.01.2024", "15.01.2024 18:00", "15.01.2024", "15.01.2024 08:30:00"}};
    EXPECT_EQ(result.rows, expected);
}

TEST_F(SpreadsheetFile, XlsxCellsKeepTheirColumnsAndEmptyEndsAreTrimmed)
{
    XlsxBook book;
    book.cellStyles = {0, 4};
    // D2 sets the width of four and C7 the height of seven. F4, H9 and the far corner hold no text
    // and must not enlarge the table. The hidden row 7 still counts.
    const std::string placed =
        "<row r=\"2\">" + inlineCell("B2", "b2") + inlineCell("D2", "d2") + "</row>" +
        "<row r=\"4\" spans=\"1:6\">" + inlineCell("A4", "a4") + "<c r=\"F4\" s=\"1\"/></row>" +  // formatted, empty
        "<row r=\"5\" ht=\"20\" customHeight=\"1\"/>" +
        "<row r=\"7\" hidden=\"1\">" + inlineCell("C7", "verborgen") + "</row>" +
        "<row r=\"9\">" + inlineCell("H9", "") + "</row>" +                                      // an empty text
        "<row r=\"1048576\"><c r=\"XFD1048576\" s=\"1\"/></row>";                                  // formatted far away
    // Rows and cells without references follow one another.
    const std::string sequential = "<row><c t=\"inlineStr\"><is><t>x</t></is></c><c/><c><v>3</v></c></row>"
                                   "<row/><row><c r=\"B3\"><v>4</v></c><c><v>5</v></c></row>";
    book.sheets = {{"Verstreut", placed}, {"Folge", sequential}};
    ASSERT_TRUE(writeXlsx(dir.file("luecken.xlsx"), book));

    // No sheet is named, so the first one, Verstreut, is read.
    const SpreadsheetReadResult placedResult = read("luecken.xlsx");
    ASSERT_EQ(placedResult.status, SpreadsheetStatus::Ok);
    // The table starts at A1 although the first filled cell is B2, so row and column positions
    // stay those of the sheet.
    const Rows placedRows = {
        {"", "", "", ""},
        {"", "b2", "", "d2"},
        {"", "", "", ""},
        {"a4", "", "", ""},
        {"", "", "", ""},
        {"", "", "", ""},
        {"", "", "verborgen", ""},
    };
    EXPECT_EQ(placedResult.rows, placedRows);

    const SpreadsheetReadResult sequentialResult = read("luecken.xlsx", "Folge");
    ASSERT_EQ(sequentialResult.status, SpreadsheetStatus::Ok);
    // The empty c and the empty row each take up a place. In the third row B3 sets the position
    // and the cell after it, without a reference, goes to C.
    const Rows sequentialRows = {{"x", "", "3"}, {"", "", ""}, {"", "4", "5"}};
    EXPECT_EQ(sequentialResult.rows, sequentialRows);
}

TEST_F(SpreadsheetFile, XlsxWorkbookIsFoundThroughItsRelationshipsWhereverItLies)
{
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string types = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // The lambdas supply the outer element with its namespace, so the entries below show just what
    // differs.
    const auto rels = [](const std::string& inside) {
        return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + inside +
               "</Relationships>";
    };
    const auto workbook = [&main](const std::string& sheets) {
        return "<workbook xmlns=\"" + main +
               "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>" + sheets +
               "</sheets></workbook>";
    };
    const auto sheet = [&main](const std::string& rows) {
        return "<worksheet xmlns=\"" + main + "\"><sheetData>" + rows + "</sheetData></worksheet>";
    };
    // Excel's usual place holds another workbook that nothing refers to.
    XlsxBook decoy;
    // If the reader went by the usual path instead of the relationships, it would return "falsch".
    decoy.sheets = {{"Falsch", "<row r=\"1\">" + inlineCell("A1", "falsch") + "</row>"}};
    std::vector<ZipEntry> entries = xlsxEntries(decoy);
    // The old entry has to go first; otherwise the zip would hold two entries with the same name.
    std::erase_if(entries, [](const ZipEntry& e) { return e.name == "_rels/.rels"; });
    // The leading slash counts from the root of the zip, and %20 has to be decoded to match the
    // entry name, which contains a real blank.
    entries.push_back({"_rels/.rels", rels("<Relationship Id=\"r1\" Type=\"" + types +
                                           "officeDocument\" Target=\"/Daten/Mappe%20eins.xml\"/>")});
    // The r:id values are looked up in the workbook's own relationships, added next.
    entries.push_back({"Daten/Mappe eins.xml",
                       workbook("<sheet name=\"Eins\" sheetId=\"1\" r:id=\"blatt\"/>"
                                "<sheet name=\"Fern\" sheetId=\"2\" r:id=\"fern\"/>")});
    // This part belongs to the workbook because it lies in _rels beside it and repeats its name.
    // Targets without a slash in front start from Daten: "Blaetter/./eins.xml" leads to
    // Daten/Blaetter/eins.xml and "../Gemeinsam/texte.xml" to Gemeinsam/texte.xml.
    entries.push_back({"Daten/_rels/Mappe eins.xml.rels",
                       rels("<Relationship Id=\"blatt\" Type=\"" + types + "worksheet\" Target=\"Blaetter/./eins.xml\"/>"
                            "<Relationship Id=\"fern\" Type=\"" + types +
                            "worksheet\" Target=\"file:///etc/passwd\" TargetMode=\"External\"/>"
                            "<Relationship Id=\"texte\" Type=\"" + types + "sharedStrings\" Target=\"../Gemeinsam/texte.xml\"/>"
                            "<Relationship Id=\"stil\" Type=\"" + types + "styles\" Target=\"/Daten/stil.xml\"/>")});
    // A1 needs the shared strings and B1 the styles, so the expected row proves that both parts
    // were found as well.
    entries.push_back({"Daten/Blaetter/eins.xml",
                       sheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>45306</v></c></row>")});
    entries.push_back({"Gemeinsam/texte.xml", "<sst xmlns=\"" + main + "\"><si><t>gefunden</t></si></sst>"});
    entries.push_back({"Daten/stil.xml", "<styleSheet xmlns=\"" + main +
                                             "\"><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>"});
    ASSERT_TRUE(writeZip(dir.file("verlegt.xlsx"), entries));

    const SpreadsheetReadResult result = read("verlegt.xlsx");
    ASSERT_EQ(result.status, SpreadsheetStatus::Ok);
    // The names come from the workbook, so the sheet that lies outside is listed too and does not
    // stop the first one from being read.
    EXPECT_EQ(result.sheetNames, (std::vector<std::string>{"Eins", "Fern"}));
    EXPECT_EQ(result.rows, (Rows{{"gefunden", "15.01.2024"}}));
    // A sheet outside the file is never fetched.
    EXPECT_EQ(read("verlegt.xlsx", "Fern").status, SpreadsheetStatus::Damaged);
}

// ---------------------------------------------------------------------------------------------

TEST_F(SpreadsheetFile, OdsCellsShowTheTextTheFileStores)
{
    // Blanks beyond a single one are stored as text:s, with text:c as their number: a plain blank
    // followed by one text:s gives two. Paragraphs of a cell are joined with a line feed, and
    // spans and links contribute just their text.
    const std::string row1 =
        "<table:table-row>" + odsCell("Empfänger") +
        "<table:table-cell><text:p><text:s/>vorn und hinten<text:s/></text:p></table:table-cell>"
        "<table:table-cell><text:p>zwei <text:s/>und<text:s text:c=\"3\"/>vier</text:p></table:table-cell>"
        "<table:table-cell><text:p>Zeile 1</text:p><text:p>Zeile 2</text:p></table:table-cell>"
        "<table:table-cell><text:p>Tab<text:tab/>und<text:line-break/>Umbruch</text:p></table:table-cell>"
        "<table:table-cell><text:p>Teil <text:span text:style-name=\"T1\">fett</text:span> und "
        "<text:a xlink:href=\"https://example.org/\">Link</text:a></text:p></table:table-cell>"
        "</table:table-row>";
    // The comment in the first annotated cell has a paragraph of its own, which must not get into
    // the cell's text. Line breaks, tabs and blanks in plain text shrink to one blank, and those
    // at the start vanish. Where a cell has both text and value, the text is taken, hence 15.01.24
    // with its short year.
    const std::string row2 =
        "<table:table-row>" + odsCell("Hans \"Hansi\" Meier, Köln; 5 €") +
        "<table:table-cell office:value-type=\"string\"><office:annotation><dc:creator>Eva</dc:creator>"
        "<text:p>Kommentar</text:p></office:annotation><text:p>Wert</text:p></table:table-cell>"
        "<table:table-cell><text:p>\n      eingerückt   mit\tLeerraum </text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"float\" office:value=\"1234.5\"><text:p>1.234,50 €</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-01-15\"><text:p>15.01.24</text:p>"
        "</table:table-cell>"
        "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"><text:p>WAHR</text:p>"
        "</table:table-cell>"
        "</table:table-row>";
    // Cells whose writer stored only the value.
    const std::string row3 =
        "<table:table-row>"
        "<table:table-cell office:value-type=\"float\" office:value=\"1234.5\"/>"
        "<table:table-cell office:value-type=\"percentage\" office:value=\"0.125\"/>"
        "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-01-15\"/>"
        "<table:table-cell office:value-type=\"time\" office:time-value=\"PT08H30M00S\"/>"
        "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"false\"/>"
        "<table:table-cell office:value-type=\"string\" office:string-value=\"nur Attribut\"/>"
        "</table:table-row>";
    ASSERT_TRUE(writeOds(dir.file("texte.ods"), {{"Tabelle1", row1 + row2 + row3}}));

    const SpreadsheetReadResult result = read("texte.ods");
    ASSERT_EQ(result.status, SpreadsheetStatus::Ok);
    EXPECT_EQ(result.sheetName, "Tabelle1");
    // The last row has no stored text, so it is made from the values: 0.125 becomes 12,5%,
    // PT08H30M00S becomes 08:30:00, and the date gets a full year.
    const Rows expected = {
        {"Empfänger", " vorn und hinten ", "zwei  und   vier", "Zeile 1\nZeile 2", "Tab\tund\nUmbruch",
         "Teil fett und Link"},
        {"Hans \"Hansi\" Meier, Köln; 5 €", "Wert", "eingerückt mit Leerraum ", "1.234,50 €", "15.01.24", "WAHR"},
        {"1234,5", "12,5%", "15.01.2024", "08:30:00", "FALSCH", "nur Attribut"},
    };
    EXPECT_EQ(result.rows, expected);
}

TEST_F(SpreadsheetFile, OdsRepeatsExpandButAnEmptyRepeatedTailIsNeverMade)
{
    // 16384 is the full width of a sheet, the way spreadsheets fill up a row.
    const std::string empty16384 = "<table:table-cell table:number-columns-repeated=\"16384\"/>";
    // The repeats add up to a complete sheet: 1 + 2 + 3 + 1 + 1048569 = 1048576 rows. Rows inside
    // header rows and row groups count like the others, and a collapsed row is read too.
    const std::string rows =
        "<table:table-column table:style-name=\"co1\" table:number-columns-repeated=\"16384\"/>"
        "<table:table-header-rows><table:table-row>" + odsCell("a") +
        "<table:table-cell table:number-columns-repeated=\"2\"/>" + odsCell("d") +
        "<table:table-cell table:number-columns-repeated=\"16380\"/></table:table-row></table:table-header-rows>"
        "<table:table-row table:number-rows-repeated=\"2\">" + empty16384 + "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"3\">" + odsCell("x", "table:number-columns-repeated=\"2\"") +
        "<table:table-cell table:number-columns-repeated=\"16382\"/></table:table-row>"
        "<table:table-row-group><table:table-row table:visibility=\"collapse\">" +
        odsCell("verbunden", "table:number-columns-spanned=\"2\"") +
        "<table:covered-table-cell><text:p>verdeckt</text:p></table:covered-table-cell>" + odsCell("z") +
        "</table:table-row></table:table-row-group>"
        "<table:table-row table:number-rows-repeated=\"1048569\">" + empty16384 + "</table:table-row>";
    ASSERT_TRUE(writeOds(dir.file("wiederholt.ods"), {{"Tabelle1", rows}}));

    // Seventeen thousand million cells, were the empty tail made, would be far beyond the limits.
    const SpreadsheetReadResult result = read("wiederholt.ods");
    ASSERT_EQ(result.status, SpreadsheetStatus::Ok);
    // The two empty rows stay because filled ones follow; the tail after "verbunden" is dropped.
    // The text under a merged cell is not shown, but its column stays, so "z" remains in the
    // third.
    const Rows expected = {
        {"a", "", "", "d"},
        {"", "", "", ""},
        {"", "", "", ""},
        {"x", "x", "", ""},
        {"x", "x", "", ""},
        {"x", "x", "", ""},
        {"verbunden", "", "z", ""},
    };
    EXPECT_EQ(result.rows, expected);
}

// ---------------------------------------------------------------------------------------------

TEST_F(SpreadsheetFile, TheSheetAskedForByNameElseTheFirst)
{
    XlsxBook book;
    book.sheets = {{"Erste", "<row r=\"1\">" + inlineCell("A1", "eins") + "</row>"},
                   {"Zweite Tabelle", "<row r=\"1\">" + inlineCell("A1", "zwei") + "</row>"},
                   {"Dritte", "<row r=\"1\">" + inlineCell("A1", "drei") + "</row>"}};
    ASSERT_TRUE(writeXlsx(dir.file("mappe.xlsx"), book));
    // The same three sheets in the other format, so one list of cases serves both files.
    ASSERT_TRUE(writeOds(dir.file("mappe.ods"), {{"Erste", "<table:table-row>" + odsCell("eins") + "</table:table-row>"},
                                                  {"Zweite Tabelle", "<table:table-row>" + odsCell("zwei") + "</table:table-row>"},
                                                  {"Dritte", "<table:table-row>" + odsCell("drei") + "</table:table-row>"}}));
    const std::vector<std::string> names = {"Erste", "Zweite Tabelle", "Dritte"};
    const struct {
        const char* asked;
        const char* sheet;
        const char* firstCell;
    } cases[] = {
        {"", "Erste", "eins"},
        {"Zweite Tabelle", "Zweite Tabelle", "zwei"},
        {"zweite tabelle", "Zweite Tabelle", "zwei"},  // typed without the capitals
        {"Dritte", "Dritte", "drei"},
    };
    for (const char* file : {"mappe.xlsx", "mappe.ods"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(file) + " / " + c.asked);
            const SpreadsheetReadResult result = read(file, c.asked);
            ASSERT_EQ(result.status, SpreadsheetStatus::Ok);
            EXPECT_EQ(result.sheetNames, names);
            // The name comes back in the file's spelling, not as it was asked for.
            EXPECT_EQ(result.sheetName, c.sheet);
            EXPECT_EQ(result.rows, (Rows{{c.firstCell}}));
        }
        SCOPED_TRACE(file);
        const SpreadsheetReadResult missing = read(file, "Vierte");
        EXPECT_EQ(missing.status, SpreadsheetStatus::SheetMissing);
        // The names have to be filled in even on failure, because the message below lists them.
        EXPECT_EQ(missing.sheetNames, names);
        EXPECT_TRUE(missing.rows.empty());
        EXPECT_EQ(SpreadsheetTexts::failureMessage(missing.status, "Vierte", missing.sheetNames),
                  "Fehler: Die Datei enthält kein Tabellenblatt „Vierte“. "
                  "Vorhandene Tabellenblätter: „Erste“, „Zweite Tabelle“, „Dritte“.");
    }
}

// ---------------------------------------------------------------------------------------------

TEST_F(SpreadsheetFile, WhatIsNoReadableSpreadsheetGetsItsStatus)
{
    XlsxBook good;
    good.sharedStrings = {"<t>a</t>"};
    good.sheets = {{"Tabelle1", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"}};
    // Works on a fresh copy of the good file's entries and changes the bytes of one part. A name
    // that matches no entry changes nothing, and the file would then read as Ok.
    const auto withPart = [&good](const std::string& name, const std::string& bytes) {
        std::vector<ZipEntry> entries = xlsxEntries(good);
        for (ZipEntry& e : entries)
            if (e.name == name)
                e.bytes = bytes;
        return entries;
    };
    ASSERT_TRUE(writeXlsx(dir.file("gut.xlsx"), good));
    const std::string goodBytes = readBytes(dir.file("gut.xlsx"));

    // The length is given because the text contains zero bytes and would otherwise end after the
    // W: eight letters of two bytes make 16.
    const std::string utf16Names = std::string("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
    // These are the names of the two streams in which a password-protected workbook keeps its
    // contents: 14 letters make 28 bytes, 16 letters make 32.
    const std::string encryptionNames = std::string("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0", 28) +
                                        std::string(40, '\0') +
                                        std::string("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    // The signature and the filling make 8 + 504 = 512 bytes. The locked and the old workbook both
    // begin with them, so the stream names further on have to decide between the two.
    const std::string compoundFile = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(504, '\0');

    fs::create_directory(dir.file("ordner.xlsx"));
    writeBytes(dir.file("leer.xlsx"), "");
    writeBytes(dir.file("daten.csv"), "Empfänger,IBAN\nHans,DE12\n");
    // A zip keeps its directory at the end, so half a file has lost it while still beginning like
    // a zip. That is why Damaged is expected and not NotASpreadsheet.
    writeBytes(dir.file("abgeschnitten.xlsx"), goodBytes.substr(0, goodBytes.size() / 2));
    // The filling puts the names thousands of bytes into the file, so looking at the beginning
    // alone would not find them.
    writeBytes(dir.file("kennwort.xlsx"), compoundFile + std::string(3000, '\x55') + encryptionNames + std::string(100, '\0'));
    writeBytes(dir.file("alt.xls"), compoundFile + utf16Names + std::string(2000, '\0'));
    ASSERT_TRUE(writeZip(dir.file("sonstwas.zip"), {{"liesmich.txt", "Hallo"}}));
    ASSERT_TRUE(writeZip(dir.file("brief.docx"),
                         {{"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                          "<Relationship Id=\"r1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                          "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
                          {"word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                                                "wordprocessingml/2006/main\"><w:body/></w:document>"}}));
    std::vector<ZipEntry> text = odsEntries({});
    // Entry 0 holds the media type, which here names a text document, while the rest stays a
    // spreadsheet.
    text[0].bytes = "application/vnd.oasis.opendocument.text";
    ASSERT_TRUE(writeZip(dir.file("brief.odt"), text));
    std::vector<ZipEntry> lockedOds = odsEntries({{"Tabelle1", ""}});
    // The content is unreadable as XML, so without a look at the manifest in entry 2 this file
    // would count as damaged and not as locked.
    lockedOds[1].bytes = "\x8f\x12 verschlüsselt";
    lockedOds[2].bytes = "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                         "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\">"
                         "<manifest:encryption-data manifest:checksum-type=\"SHA1/1K\" manifest:checksum=\"AAAA\">"
                         "<manifest:algorithm manifest:algorithm-name=\"Blowfish CFB\" manifest:initialisation-vector=\"AA\"/>"
                         "</manifest:encryption-data></manifest:file-entry></manifest:manifest>";
    ASSERT_TRUE(writeZip(dir.file("kennwort.ods"), lockedOds));
    std::vector<ZipEntry> lockedZip = xlsxEntries(good);
    // One entry alone gets a password; the workbook part stays readable, so the lock shows up when
    // the sheet itself is opened.
    for (ZipEntry& e : lockedZip)
        if (e.name == "xl/worksheets/sheet1.xml")
            e.password = "geheim";
    ASSERT_TRUE(writeZip(dir.file("zipkennwort.xlsx"), lockedZip));
    // The c element is not closed, so the XML breaks off in the middle of the sheet.
    ASSERT_TRUE(writeZip(dir.file("kaputt-blatt.xlsx"),
                         withPart("xl/worksheets/sheet1.xml",
                                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                  "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></row></sheetData></worksheet>")));
    ASSERT_TRUE(writeZip(dir.file("kaputt-mappe.xlsx"), withPart("xl/workbook.xml", "<workbook><sheets><sheet name=")));
    // Index 7 points past the single shared string of the good file.
    ASSERT_TRUE(writeZip(dir.file("falscher-index.xlsx"),
                         withPart("xl/worksheets/sheet1.xml",
                                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                  "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row></sheetData></worksheet>")));
    // Rows count from 1, so A0 names no cell.
    ASSERT_TRUE(writeZip(dir.file("falscher-bezug.xlsx"),
                         withPart("xl/worksheets/sheet1.xml",
                                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                  "<sheetData><row r=\"1\"><c r=\"A0\"><v>1</v></c></row></sheetData></worksheet>")));
    std::vector<ZipEntry> noSheetPart = xlsxEntries(good);
    // The workbook still lists the sheet, but its part is gone.
    std::erase_if(noSheetPart, [](const ZipEntry& e) { return e.name == "xl/worksheets/sheet1.xml"; });
    ASSERT_TRUE(writeZip(dir.file("ohne-blatt.xlsx"), noSheetPart));
    std::vector<ZipEntry> brokenOds = odsEntries({{"Tabelle1", "<table:table-row>" + odsCell("a") + "</table:table-row>"}});
    // Sixty bytes less cut into the closing tags at the end. The zip around them is sound, so the
    // XML reader has to notice.
    brokenOds[1].bytes.resize(brokenOds[1].bytes.size() - 60);
    ASSERT_TRUE(writeZip(dir.file("kaputt.ods"), brokenOds));
    // The zip's directory says the sheet unpacks to fewer bytes than it does.
    std::string lying = goodBytes;
    // The name occurs twice, first before the sheet's data and again in the directory. Searching
    // from the directory's signature finds the second one.
    const std::size_t directory = lying.find("PK\x01\x02");
    const std::size_t sheetEntry = lying.find("xl/worksheets/sheet1.xml", directory);
    // This covers both searches: if the signature is not found, the search from npos finds nothing
    // either.
    ASSERT_NE(sheetEntry, std::string::npos);
    // A directory entry has 46 bytes before its name, with the unpacked size at offset 24, low
    // byte first. Writing 40 and 0 into its low bytes claims 40 bytes for a sheet that is longer.
    lying[sheetEntry - 46 + 24] = 40;  // the entry's unpacked size, low byte
    lying[sheetEntry - 46 + 25] = 0;
    writeBytes(dir.file("luegt.xlsx"), lying);

    // fehlt.xlsx is not written anywhere above, which is the point of its case.
    const struct {
        const char* file;
        SpreadsheetStatus status;
    } cases[] = {
        {"fehlt.xlsx", SpreadsheetStatus::CannotOpen},
        {"ordner.xlsx", SpreadsheetStatus::CannotOpen},
        {"leer.xlsx", SpreadsheetStatus::NotASpreadsheet},
        {"daten.csv", SpreadsheetStatus::NotASpreadsheet},
        {"sonstwas.zip", SpreadsheetStatus::NotASpreadsheet},
        {"brief.docx", SpreadsheetStatus::NotASpreadsheet},
        {"brief.odt", SpreadsheetStatus::NotASpreadsheet},
        {"alt.xls", SpreadsheetStatus::NotASpreadsheet},  // an older binary workbook, not a locked one
        {"kennwort.xlsx", SpreadsheetStatus::Encrypted},
        {"kennwort.ods", SpreadsheetStatus::Encrypted},
        {"zipkennwort.xlsx", SpreadsheetStatus::Encrypted},
        {"abgeschnitten.xlsx", SpreadsheetStatus::Damaged},
        {"kaputt-blatt.xlsx", SpreadsheetStatus::Damaged},
        {"kaputt-mappe.xlsx", SpreadsheetStatus::Damaged},
        {"falscher-index.xlsx", SpreadsheetStatus::Damaged},
        {"falscher-bezug.xlsx", SpreadsheetStatus::Damaged},
        {"ohne-blatt.xlsx", SpreadsheetStatus::Damaged},
        {"kaputt.ods", SpreadsheetStatus::Damaged},
        {"luegt.xlsx", SpreadsheetStatus::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const SpreadsheetReadResult result = read(c.file);
        EXPECT_EQ(result.status, c.status);
        // A failed read must not hand over the rows it had collected before the error, as
        // kaputt.ods and falscher-index.xlsx could tempt it to.
        EXPECT_TRUE(result.rows.empty());
        EXPECT_FALSE(SpreadsheetTexts::failureMessage(result.status, {}, result.sheetNames).empty());
    }
    // The untouched file reads well, so the failures of its altered copies come from what was
    // altered.
    EXPECT_EQ(read("gut.xlsx").rows, (Rows{{"a"}}));
}

TEST_F(SpreadsheetFile, ANamedPipeIsRefusedWithoutWaitingForAWriter)
{
    // Opening a pipe for reading normally blocks until somebody opens it for writing, so the
    // reader has to recognise it beforehand.
    ASSERT_TRUE(makeFifo(dir.file("rohr.xlsx")));
    // Starts as Ok, so the check at the end passes only if read() really returned a status.
    SpreadsheetStatus status = SpreadsheetStatus::Ok;
    EXPECT_TRUE(returnsWithoutAWriter(dir.file("rohr.xlsx"), [&] { status = read("rohr.xlsx").status; }));
    EXPECT_EQ(status, SpreadsheetStatus::CannotOpen);
}

TEST_F(SpreadsheetFile, FilesBeyondTheLimitsAreRefused)
{
    // One cell at each end of the largest sheet: a table of seventeen thousand million cells.
    XlsxBook corners;
    // 16384 columns times 1048576 rows, with two filled cells. Nothing can be trimmed here,
    // because the last corner holds text.
    corners.sheets = {{"Ecken", "<row r=\"1\">" + inlineCell("A1", "oben") + "</row><row r=\"1048576\">" +
                                    inlineCell("XFD1048576", "unten") + "</row>"}};
    ASSERT_TRUE(writeXlsx(dir.file("ecken.xlsx"), corners));
    // A filled cell or row repeated a thousand million times, and a thousand million spaces.
    const std::string wideCell = "<table:table-row>" + odsCell("x", "table:number-columns-repeated=\"1000000000\"") +
                                 "</table:table-row>";
    const std::string tallRow = "<table:table-row table:number-rows-repeated=\"1000000000\">" + odsCell("x") +
                                "</table:table-row>";
    // 4000000000 fits into 32 bits without a sign but not with one, so the count must not be
    // squeezed into an int.
    const std::string spaces = "<table:table-row><table:table-cell><text:p>a<text:s text:c=\"4000000000\"/>b</text:p>"
                               "</table:table-cell></table:table-row>";
    ASSERT_TRUE(writeOds(dir.file("breit.ods"), {{"T", wideCell}}));
    ASSERT_TRUE(writeOds(dir.file("hoch.ods"), {{"T", tallRow}}));
    ASSERT_TRUE(writeOds(dir.file("leerzeichen.ods"), {{"T", spaces}}));
    // A sheet that unpacks to far more than it takes in the zip (all of it the same few bytes).
    std::string many;
    // Each row takes 26 bytes, so the sheet unpacks to more than 520000.
    for (int r = 1; r <= 20000; ++r)
        many += "<row><c><v>1</v></c></row>";
    XlsxBook bomb;
    bomb.sheets = {{"Viel", many}};
    ASSERT_TRUE(writeXlsx(dir.file("viel.xlsx"), bomb));

    for (const char* file : {"ecken.xlsx", "breit.ods", "hoch.ods", "leerzeichen.ods"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(read(file).status, SpreadsheetStatus::TooLarge);
    }

    SpreadsheetLimits smallParts;
    // 65536 bytes: less than the unpacked sheet, more than the whole zip, as the next line makes
    // sure. The limit therefore has to apply to what comes out and not to the file's size.
    smallParts.maxPartBytes = 64 * 1024;
    EXPECT_LT(fs::file_size(dir.file("viel.xlsx")), smallParts.maxPartBytes);
    EXPECT_EQ(read("viel.xlsx", {}, smallParts).status, SpreadsheetStatus::TooLarge);
    // With the ordinary limits the same file is read, so the refusal came from the smaller one.
    EXPECT_EQ(read("viel.xlsx").rows.size(), 20000u);

    // The count of cells is that of the whole table, gaps included; the text counts its bytes.
    SpreadsheetLimits twelveCells;
    twelveCells.maxCells = 12;
    XlsxBook table;
    // A1 and D3 span 3 * 4 = 12 cells, exactly the limit and still allowed; E3 makes it 15. Either
    // sheet has just two filled cells.
    table.sheets = {{"3x4", "<row r=\"1\">" + inlineCell("A1", "a") + "</row><row r=\"3\">" + inlineCell("D3", "d") + "</row>"},
                    {"3x5", "<row r=\"1\">" + inlineCell("A1", "a") + "</row><row r=\"3\">" + inlineCell("E3", "e") + "</row>"}};
    // No cell refers to this string. Its 100 bytes exceed the 99 allowed below all the same, so
    // shared strings count as soon as they are read.
    table.sharedStrings = {"<t>" + std::string(100, 'x') + "</t>"};
    ASSERT_TRUE(writeXlsx(dir.file("tabelle.xlsx"), table));
    EXPECT_EQ(read("tabelle.xlsx", "3x4", twelveCells).status, SpreadsheetStatus::Ok);
    EXPECT_EQ(read("tabelle.xlsx", "3x5", twelveCells).status, SpreadsheetStatus::TooLarge);
    SpreadsheetLimits littleText;
    littleText.maxTextBytes = 99;
    EXPECT_EQ(read("tabelle.xlsx", "3x4", littleText).status, SpreadsheetStatus::TooLarge);
}

} // namespace
