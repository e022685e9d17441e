// The scanner that reads the plain XML of big sheets quickly gives exactly what QXmlStreamReader
// gives: every sheet here is read both ways, and status, sheet names and cells must be the same —
// also where the scanner hands over (CDATA, comments, inline strings, unknown markup) and where the
// file is damaged or beyond the limits.

#include "platform/SpreadsheetFile.h"
#include "platform/SpreadsheetXmlScanner.h"
#include "support/SpreadsheetFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

namespace {

// Compares two ways of reading spreadsheet files, for .xlsx first and then for .ods. A list of
// cases gives the bytes of one or two XML parts, the limits and the status expected; a
// parameterized test puts those bytes into an otherwise ordinary zip file and reads it with the
// scanner switched off, then on. The first result is checked against the case and the second
// against the first, so the cells expected are written down nowhere. The switch outlives a test,
// so both fixtures turn it on again when they end.
constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The bytes of a part, made when its test runs: the cases are listed when each test program starts,
// once for every test case that ctest runs, and the big sheets would cost every start seconds.
class Part {
public:
    // A pair of empty braces in a case ends up here. For the shared strings the test takes the
    // empty result as "keep the book's own part".
    Part() : Part(std::string()) {}
    // Wraps finished bytes in a lambda that returns a copy of them, so fixed and generated text
    // are kept in the same kind of member. The bytes already exist while the cases are listed,
    // which suits short sheets only.
    Part(std::string bytes) : make_([bytes = std::move(bytes)] { return bytes; }) {}
    // Lets a case pass a plain literal: from literal to std::string to Part would be two
    // user-defined conversions, and C++ makes only one of them implicitly.
    Part(const char* bytes) : Part(std::string(bytes)) {}
    // Open only to something that can be called without arguments and gives a std::string. The
    // callable is stored here and not run, which is what puts off building a big sheet.
    template <class Make, class = std::enable_if_t<std::is_invocable_r_v<std::string, Make>>>
    Part(Make make) : make_(std::move(make))
    {
    }
    // Runs the stored function anew at each call, so a caller that needs the bytes twice should
    // keep the result.
    std::string operator()() const { return make_(); }

private:
    std::function<std::string()> make_;
};

// The test writes both parts into the file unchanged, so a case wraps its rows with worksheet() or
// brings a whole document of its own.
struct ScannerCase {
    // Its letters and digits become the name of the test, so two cases must differ in more than
    // blanks and punctuation: GoogleTest does not accept the same parameter name twice.
    const char* name;
    Part sheetXml;       // the whole sheet part (or, without "<?xml"/"<", the inside of <sheetData>)
    Part sharedStrings;  // the whole shared strings part; empty: the items below
    SpreadsheetStatus expected;
    // Cases that leave this out read with the default limits; a TooLarge case sets one limit below
    // what its own content needs.
    SpreadsheetLimits limits = {};
};

// The x14ac prefix must be declared here because the plain rows carry x14ac:dyDescent; without it
// they would run into the very error that the undeclared prefix case tests on purpose.
std::string worksheet(const std::string& sheetData)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"") + kMain +
           "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
           "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\"><sheetData>" +
           sheetData + "</sheetData></worksheet>";
}

// Rows enough that the scanner reads the sheet in two halves at once: numbered (or not), upwards
// (or downwards), with `extra` in the row before the last.
std::string manyRows(bool numbered, bool downwards, const std::string& extra = {})
{
    // With two cells a row this makes 80000 cells. The case with a limit of 50000 depends on it:
    // counted in file order, the limit is used up after 25000 rows, which is past the middle of
    // the sheet.
    constexpr int kRows = 40000;
    std::string rows;
    for (int i = 1; i <= kRows; ++i) {
        // Counting down, i = 1 gives row 40000 and i = 40000 gives row 1. The number also goes
        // into the second cell, even when the row element has none, so a row that ends up in the
        // wrong place shows in the comparison.
        const std::string n = std::to_string(downwards ? kRows + 1 - i : i);
        // i % 3 runs through 1, 2, 0 and so stays within the three shared strings of the test's
        // book; an index beyond them would make the sheet damaged. The extra text stands before
        // the end tag of the 39999th row element, so it falls in the second half and a complete
        // row still follows it.
        rows += (numbered ? "<row r=\"" + n + "\">" : std::string("<row>")) + "<c t=\"s\"><v>" + std::to_string(i % 3) +
                "</v></c><c s=\"1\"><v>" + n + ".5</v></c>" + (i == kRows - 1 ? extra : std::string()) + "</row>\n";
    }
    return rows;
}

std::vector<ScannerCase> scannerCases()
{
    // Rows shared by several cases, with many less usual forms: row 2 is left out, one cell has
    // single quotes and t before r, a formula stands before its value, characters are given by
    // name, decimal and hexadecimal number, B3 closes itself, one cell has no reference and f3 is
    // written small. They hold eight cells and use shared strings 0 and 1; the limit cases and the
    // shared string cases below build on that.
    const std::string cells =
        "<row r=\"1\" spans=\"1:4\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>1234.5</v></c>"
        "<c r=\"C1\" s=\"2\"><v>45306</v></c><c t='str' r='D1'><f>A1&amp;\"x\"</f><v>a&amp;b&#10;c&#x20AC;&lt;&gt;&quot;&apos;</v></c></row>\n"
        "<row r=\"3\"><c r=\"B3\" s=\"1\"/><c r=\"C3\" t=\"s\"><v>1</v></c><c><v> 7 </v></c><c r=\"f3\" t=\"b\"><v>1</v></c></row>";
    // Eight cells go beyond a limit of five, and the text cut at 400 bytes ends inside the first
    // row, after A1 is complete. Damaged means more than broken XML: the reference 1A and the
    // shared string index 99 stand in well-formed sheets. The cases with many rows have to stay
    // lambdas, because a direct call of manyRows here would build 40000 rows while the cases are
    // listed.
    std::vector<ScannerCase> cases = {
        {"plain", worksheet(cells), {}, SpreadsheetStatus::Ok},
        {"prefixes", std::string("<x:worksheet xmlns:x=\"") + kMain +
                         "\"><x:sheetData><x:row r=\"2\"><x:c r=\"A2\" t=\"s\"><x:v>2</x:v></x:c><x:c r=\"B2\"><x:v>-1.5E3</x:v></x:c></x:row>"
                         "</x:sheetData></x:worksheet>",
         {}, SpreadsheetStatus::Ok},
        {"byte order mark and CRLF before the rows",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<worksheet xmlns=\"" + std::string(kMain) +
             "\" xmlns:x14ac=\"urn:ac\">\r\n<dimension ref=\"A1:Ä1\"/>\r\n<sheetData>\r\n" + cells + "\r\n</sheetData></worksheet>",
         {}, SpreadsheetStatus::Ok},
        {"carriage return and escapes in a value",
         worksheet("<row><c t=\"str\"><v>a\r\nb\rc_x000D_d\r</v></c><c t=\"e\"><v>#NV</v></c><c t=\"d\"><v>2024-01-15</v></c></row>"), {},
         SpreadsheetStatus::Ok},
        {"CDATA", worksheet("<row><c><v><![CDATA[12]]></v></c></row>"), {}, SpreadsheetStatus::Ok},
        {"comment", worksheet("<row><!-- eine Notiz --><c><v>1</v></c></row>"), {}, SpreadsheetStatus::Ok},
        {"inline string", worksheet("<row><c t=\"inlineStr\"><is><t>innen</t></is></c><c t=\"s\"><v>0</v></c></row>"), {},
         SpreadsheetStatus::Ok},
        {"unknown markup in a cell", worksheet("<row><c><extLst><ext uri=\"x\"/></extLst><v>3</v></c><foo/></row><bar>x</bar>"), {},
         SpreadsheetStatus::Ok},
        {"namespace declared inside", worksheet("<row xmlns:y=\"urn:y\"><c y:z=\"1\"><v>3</v></c></row>"), {},
         SpreadsheetStatus::Ok},
        {"entity in an attribute", worksheet("<row><c r=\"A1\" t=\"&#115;\"><v>0</v></c></row>"), {}, SpreadsheetStatus::Ok},
        {"undeclared prefix", worksheet("<row><c q:z=\"1\"><v>3</v></c></row>"), {}, SpreadsheetStatus::Damaged},
        {"duplicate attribute", worksheet("<row><c r=\"A1\" r=\"B1\"><v>3</v></c></row>"), {}, SpreadsheetStatus::Damaged},
        {"unclosed cell", worksheet("<row><c><v>3</v></row>"), {}, SpreadsheetStatus::Damaged},
        {"unknown entity", worksheet("<row><c t=\"str\"><v>&nbsp;</v></c></row>"), {}, SpreadsheetStatus::Damaged},
        {"invalid character reference", worksheet("<row><c t=\"str\"><v>&#1;</v></c></row>"), {}, SpreadsheetStatus::Damaged},
        {"cut off", worksheet(cells).substr(0, 400), {}, SpreadsheetStatus::Damaged},
        {"bad reference", worksheet("<row><c r=\"1A\"><v>3</v></c></row>"), {}, SpreadsheetStatus::Damaged},
        {"shared string out of range", worksheet("<row><c t=\"s\"><v>99</v></c></row>"), {}, SpreadsheetStatus::Damaged},
        {"beyond the cells", worksheet(cells), {}, SpreadsheetStatus::TooLarge, SpreadsheetLimits{.maxCells = 5}},
        {"beyond the text", worksheet(cells), {}, SpreadsheetStatus::TooLarge, SpreadsheetLimits{.maxTextBytes = 12}},
        {"many rows", [] { return worksheet(manyRows(true, false)); }, {}, SpreadsheetStatus::Ok},
        {"many rows without numbers", [] { return worksheet(manyRows(false, false)); }, {}, SpreadsheetStatus::Ok},
        {"many rows downwards", [] { return worksheet(manyRows(true, true)); }, {}, SpreadsheetStatus::Ok},
        {"many rows with a comment at the end", [] { return worksheet(manyRows(true, false, "<!-- x -->")); }, {}, SpreadsheetStatus::Ok},
        {"many rows damaged at the end", [] { return worksheet(manyRows(true, false, "<c>")); }, {}, SpreadsheetStatus::Damaged},
        {"many rows beyond the cells", [] { return worksheet(manyRows(true, false)); }, {}, SpreadsheetStatus::TooLarge,
         SpreadsheetLimits{.maxCells = 50000}},
        {"shared strings with prefixes and runs", worksheet(cells),
         std::string("<?xml version=\"1.0\"?><s:sst xmlns:s=\"") + kMain +
             "\"><s:si><s:t>Stra&#223;e &amp; Platz</s:t></s:si><s:si><s:r><s:rPr><s:b/></s:rPr><s:t xml:space=\"preserve\"> fett </s:t></s:r>"
             "<s:r><s:t>_x0041_</s:t></s:r><s:rPh sb=\"0\" eb=\"1\"><s:t>ignoriert</s:t></s:rPh></s:si><s:si><s:t/></s:si></s:sst>\n",
         SpreadsheetStatus::Ok},
        {"shared strings with a comment after the root", worksheet(cells),
         std::string("<sst xmlns=\"") + kMain + "\"><si><t>a</t></si><si><t>b</t></si></sst><!-- x -->", SpreadsheetStatus::Ok},
        {"shared strings damaged after the root", worksheet(cells),
         std::string("<sst xmlns=\"") + kMain + "\"><si><t>a</t></si><si><t>b</t></si></sst><x/>", SpreadsheetStatus::Damaged},
        {"shared strings with a non-character", worksheet(cells),
         std::string("<sst xmlns=\"") + kMain + "\"><si><t>a\xEF\xBF\xBF</t></si><si><t>b</t></si></sst>", SpreadsheetStatus::Damaged},
    };
    // The cases with their own shared strings bring at least two items, since the rows refer to 0
    // and 1. With fewer, the index out of range would give Damaged by itself and hide whether the
    // markup after the root or the character U+FFFF was noticed.
    return cases;
}

class SpreadsheetScanner : public ::testing::TestWithParam<ScannerCase> {
protected:
    // Runs even when a read throws between the two switches; otherwise later tests in the same
    // process would go on with the scanner off.
    ~SpreadsheetScanner() override { setSpreadsheetScannerEnabled(true); }
    TempDir dir;
};

TEST_P(SpreadsheetScanner, ReadsAsQXmlStreamReaderDoes)
{
    const ScannerCase& c = GetParam();
    XlsxBook book;
    // Three strings and three styles, because the sheets use string indices 0 to 2 and style
    // indices 1 and 2. A case with its own shared strings replaces the strings but leaves the
    // styles.
    book.sharedStrings = {"<t>Empfänger</t>", "<t xml:space=\"preserve\"> Köln </t>", "<t>drei</t>"};
    book.cellStyles = {0, 4, 14};
    // The second sheet keeps its content in every case, so the list of sheet names compared below
    // has more than one entry.
    book.sheets = {{"Tabelle1", ""}, {"Zweite", "<row><c><v>1</v></c></row>"}};
    std::vector<ZipEntry> entries = xlsxEntries(book);
    // Made once, before the loop, because it is needed both for the test on empty and for the
    // entry.
    const std::string sharedStrings = c.sharedStrings();
    for (ZipEntry& entry : entries) {
        // Entries are found by their path in the zip file, and the others stay as the helper made
        // them. As empty shared strings mean "keep", a case cannot ask for a part of zero bytes
        // here.
        if (entry.name == "xl/worksheets/sheet1.xml")
            entry.bytes = c.sheetXml();
        else if (entry.name == "xl/sharedStrings.xml" && !sharedStrings.empty())
            entry.bytes = sharedStrings;
    }
    const std::filesystem::path file = dir.file("tabelle.xlsx");
    ASSERT_TRUE(writeZip(file, entries));

    // Only the switch may differ between the two reads: the file, the sheet asked for (none by
    // name) and the limits are the same, so a difference in the results comes from the way of
    // reading.
    setSpreadsheetScannerEnabled(false);
    const SpreadsheetReadResult expected = readSpreadsheet(file.string(), {}, c.limits);
    setSpreadsheetScannerEnabled(true);
    const SpreadsheetReadResult scanned = readSpreadsheet(file.string(), {}, c.limits);
    // Checks the reading without the scanner against the case. If this fails, the expectation in
    // the list is off; if only the checks below fail, the two ways of reading disagree.
    EXPECT_EQ(expected.status, c.expected);
    EXPECT_EQ(scanned.status, expected.status);
    EXPECT_EQ(scanned.sheetNames, expected.sheetNames);
    EXPECT_EQ(scanned.sheetName, expected.sheetName);
    // Compared for failed reads as well, so the rows that a Damaged or TooLarge result carries
    // must also agree.
    EXPECT_EQ(scanned.rows, expected.rows);
    if (c.expected == SpreadsheetStatus::Ok) {
        // Two empty results would be equal and pass the checks above, so a case expected to be Ok
        // must also have read something.
        EXPECT_FALSE(scanned.rows.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SpreadsheetScanner, ::testing::ValuesIn(scannerCases()),
                         [](const ::testing::TestParamInfo<ScannerCase>& info) {
                             std::string name;
                             // Blanks and signs are dropped because GoogleTest does not allow them
                             // in a parameter name. The cast is needed since std::isalnum is
                             // undefined for negative values, which a plain char can have.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });


// The same for .ods files: content.xml read both ways, the named table (or the first).
struct OdsScannerCase {
    const char* name;
    Part content;         // the whole content.xml (or, without "<?xml"/"<office", the inside of <office:spreadsheet>)
    // Given to both reads. The cases expect "zweite" to find the table "Zweite", and SheetMissing
    // when no table has the name.
    std::string sheet;    // the table asked for; empty: the first
    SpreadsheetStatus expected;
    SpreadsheetLimits limits = {};
};

// A prefix used by the rows below must be declared here or in the case itself, or the document
// counts as damaged. calcext serves the value type that odsRows writes, xlink the link in the
// plain rows.
constexpr const char* kOdsNamespaces =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\"";

// The style in front of the body gives both readers markup to pass over before the first table.
std::string odsContent(const std::string& spreadsheet)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content ") + kOdsNamespaces +
           " office:version=\"1.3\"><office:automatic-styles><style:style style:name=\"ce1\" style:family=\"table-cell\"/>"
           "</office:automatic-styles><office:body><office:spreadsheet>" +
           spreadsheet + "</office:spreadsheet></office:body></office:document-content>";
}

// The name goes into the attribute as it is, so the caller writes the references: "K&#246;ln &amp;
// Bonn" stands for "Köln & Bonn".
std::string odsTable(const std::string& name, const std::string& inside)
{
    return "<table:table table:name=\"" + name + "\" table:style-name=\"ta1\">" + inside + "</table:table>";
}

// Rows of text, each the other way than the one before.
std::string odsRows(int count, const std::string& extra = {})
{
    std::string rows;
    // Row 3, for example, holds 3.25 shown as "3,25", two blank columns from one repeated cell,
    // and "Zeile 3": four columns, two of them filled. The extra text goes into the row before the
    // last, so it appears only when count is at least 2.
    for (int i = 1; i <= count; ++i)
        rows += "<table:table-row table:style-name=\"ro1\"><table:table-cell office:value-type=\"float\" office:value=\"" +
                std::to_string(i) + ".25\" calcext:value-type=\"float\"><text:p>" + std::to_string(i) +
                ",25</text:p></table:table-cell><table:table-cell table:number-columns-repeated=\"2\"/>"
                "<table:table-cell office:value-type=\"string\"><text:p>Zeile " +
                std::to_string(i) + "</text:p></table:table-cell>" + (i == count - 1 ? extra : std::string()) +
                "</table:table-row>\n";
    return rows;
}

std::vector<OdsScannerCase> odsScannerCases()
{
    // Covers structure and text: rows inside header rows and groups, a cell repeated three times
    // in a row repeated twice (six times 1.5), runs of blanks, tabs and line ends, and text in
    // spans, links, notes, annotations and covered cells. What each of these should give is left
    // to the reading without the scanner.
    const std::string plainRows =
        "<table:table-column table:number-columns-repeated=\"5\"/>"
        "<table:table-header-rows><table:table-row><table:table-cell office:value-type=\"string\"><text:p>Name</text:p>"
        "</table:table-cell><table:table-cell table:number-columns-repeated=\"2\"/><table:table-cell><text:p>  Ort  und"
        "\t\nZeit  </text:p></table:table-cell></table:table-row></table:table-header-rows>\n"
        "<table:table-row-group><table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
        "table:number-columns-repeated=\"3\" office:value-type=\"float\" office:value=\"1.5\"><text:p>1,5</text:p>"
        "</table:table-cell><table:table-cell table:number-columns-spanned=\"2\"><text:p>a<text:s text:c=\"3\"/>b<text:s/>c"
        "<text:tab/>d<text:line-break/>e <text:span text:style-name=\"T1\"> fett </text:span> <text:a xlink:href=\"x\">Link</text:a>"
        "</text:p><text:h>Titel<text:note><text:note-body><text:p>Fußnote</text:p></text:note-body></text:note></text:h>"
        "<office:annotation><text:p>Kommentar</text:p></office:annotation><text:p/></table:table-cell>"
        "<table:covered-table-cell><text:p>verdeckt</text:p></table:covered-table-cell></table:table-row></table:table-row-group>\n";
    // 1048576 rows of 16384 columns are 17179869184 blank cells, and yet the plain case expects
    // Ok. Repeated blanks at the end of a table therefore must not be laid out one by one.
    const std::string emptyTail =
        "<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell table:number-columns-repeated=\"16384\"/>"
        "</table:table-row>";
    // Number forms on the edge of what a quick parser accepts: a sign in front, blanks around, an
    // exponent, more digits than a double keeps, "inf" and "3." without decimals. The repeat
    // counts are tried the same way, once with blanks around the 2 and once as "x", which is no
    // number.
    const std::string values =
        "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"-0.1\"/>"
        "<table:table-cell office:value-type=\"float\" office:value=\"1e3\"/><table:table-cell office:value-type=\"float\" "
        "office:value=\" 7 \"/><table:table-cell office:value-type=\"float\" office:value=\"+2\"/>"
        "<table:table-cell office:value-type=\"float\" office:value=\"12345678901234567890.5\"/>"
        "<table:table-cell office:value-type=\"float\" office:value=\"inf\"/><table:table-cell office:value-type=\"float\" "
        "office:value=\"3.\"/><table:table-cell office:value-type=\"percentage\" office:value=\"0.25\"/>"
        "<table:table-cell office:value-type=\"currency\" office:currency=\"EUR\" office:value=\"12.5\"/>"
        "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-02-29T13:45:00\"/>"
        "<table:table-cell office:value-type=\"time\" office:time-value=\"PT26H03M00S\"/>"
        "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/>"
        "<table:table-cell office:value-type=\"string\" office:string-value=\"Straße\"/>"
        "<table:table-cell table:number-columns-repeated=\" 2 \" office:value-type=\"float\" office:value=\"4\"/>"
        "<table:table-cell table:number-columns-repeated=\"x\"><text:p>&amp;&lt;&#x1F600;&#228;\r\nb</text:p></table:table-cell>"
        "</table:table-row>";
    // Asking for "Zweite" makes the reader pass a complete table first; asking for none takes the
    // three rows of "Erste". The element after the tables is not a table itself.
    const std::string twoTables = odsTable("Erste", odsRows(3)) + odsTable("Zweite", plainRows + values + emptyTail) +
                                  "<table:named-expressions/>";
    // Tells names apart by namespace and not by prefix. t and tb both mean the table namespace,
    // while the usual prefix table is bound to another one, so the row with "nicht hier" is
    // foreign markup and the repeat count of 5 is a foreign attribute. The default namespace
    // covers the elements p and s but, as always in XML, not the attribute c.
    const std::string otherPrefixes =
        "<?xml version=\"1.0\"?><o:document-content xmlns:o=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:t=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" xmlns:tb=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" xmlns:table=\"urn:anders\"><o:body><o:spreadsheet>"
        "<t:table tb:name=\"Eins\"><table:table-row><table:table-cell><p>nicht hier</p></table:table-cell></table:table-row>"
        "<tb:table-row t:number-rows-repeated=\"2\"><t:table-cell tb:number-columns-repeated=\"2\"><p>x<s c=\"2\"/>y</p>"
        "</t:table-cell><t:table-cell table:number-columns-repeated=\"5\"><p>z</p></t:table-cell></tb:table-row></t:table>"
        "</o:spreadsheet></o:body></o:document-content>";
    // The text limits sit just below the content: "ab" and 99 spaces are 101 against 100, and
    // three emoji are 6 UTF-16 units against 5, where counting code points would give 3 and pass.
    // For the cell limit, 30000 rows of four columns are 120000 against 100000; the filled cells
    // alone would be 60000, so blanks between them have to count. An error in a table that was not
    // asked for still makes the whole file Damaged.
    return {
        {"plain", odsContent(twoTables), "Zweite", SpreadsheetStatus::Ok},
        {"first table", odsContent(twoTables), "", SpreadsheetStatus::Ok},
        {"table equal but for case", odsContent(twoTables), "zweite", SpreadsheetStatus::Ok},
        {"table missing", odsContent(twoTables), "Dritte", SpreadsheetStatus::SheetMissing},
        {"other prefixes and one namespace under two", otherPrefixes, "", SpreadsheetStatus::Ok},
        {"names with references and beyond ASCII",
         odsContent(odsTable("K&#246;ln &amp; Bonn", odsRows(2)) + odsTable("Zürich", odsRows(1))), "Zürich",
         SpreadsheetStatus::Ok},
        {"comment in a cell", odsContent(odsTable("T", odsRows(3, "<table:table-cell><!-- x --><text:p>k</text:p></table:table-cell>"))),
         "", SpreadsheetStatus::Ok},
        {"CDATA in a paragraph", odsContent(odsTable("T", "<table:table-row><table:table-cell><text:p>a<![CDATA[ <b> ]]>c</text:p>"
                                                          "</table:table-cell></table:table-row>")),
         "", SpreadsheetStatus::Ok},
        {"processing instruction", odsContent(odsTable("T", odsRows(2)) + "<?foo bar?>" + odsTable("U", odsRows(1))), "U",
         SpreadsheetStatus::Ok},
        {"namespace declared inside",
         odsContent(odsTable("T", "<table:table-row xmlns:q=\"urn:q\"><table:table-cell q:x=\"1\"><text:p>q</text:p>"
                                  "</table:table-cell></table:table-row>")),
         "", SpreadsheetStatus::Ok},
        {"damaged in a table not read", odsContent(odsTable("T", odsRows(2)) + odsTable("U", odsRows(2, "<table:table-cell>"))), "T",
         SpreadsheetStatus::Damaged},
        {"unclosed paragraph", odsContent(odsTable("T", odsRows(2, "<table:table-cell><text:p>a</table:table-cell>"))), "",
         SpreadsheetStatus::Damaged},
        {"undeclared prefix", odsContent(odsTable("T", odsRows(2, "<q:x/>"))), "", SpreadsheetStatus::Damaged},
        {"duplicate attribute",
         odsContent(odsTable("T", "<table:table-row><table:table-cell table:number-columns-repeated=\"2\" "
                                  "table:number-columns-repeated=\"3\"/></table:table-row>")),
         "", SpreadsheetStatus::Damaged},
        {"not a character", odsContent(odsTable("T", odsRows(2, "<table:table-cell><text:p>\x01</text:p></table:table-cell>"))), "",
         SpreadsheetStatus::Damaged},
        {"cut off", odsContent(odsTable("T", odsRows(5))).substr(0, 900), "", SpreadsheetStatus::Damaged},
        {"repeated beyond the cells",
         odsContent(odsTable("T", "<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell><text:p>x</text:p>"
                                  "</table:table-cell></table:table-row>")),
         "", SpreadsheetStatus::TooLarge, SpreadsheetLimits{.maxCells = 1000}},
        {"beyond the cells", odsContent(twoTables), "Zweite", SpreadsheetStatus::TooLarge, SpreadsheetLimits{.maxCells = 20}},
        {"spaces beyond the text",
         odsContent(odsTable("T", "<table:table-row><table:table-cell><text:p>ab<text:s text:c=\"99\"/></text:p>"
                                  "</table:table-cell></table:table-row>")),
         "", SpreadsheetStatus::TooLarge, SpreadsheetLimits{.maxTextBytes = 100}},
        {"characters beyond the text counted as Qt counts them",
         odsContent(odsTable("T", "<table:table-row><table:table-cell><text:p>\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                                  "</text:p></table:table-cell></table:table-row>")),
         "", SpreadsheetStatus::TooLarge, SpreadsheetLimits{.maxTextBytes = 5}},
        {"many rows", [] { return odsContent(odsTable("T", odsRows(30000))); }, "", SpreadsheetStatus::Ok},
        {"many rows and a table after them", [] { return odsContent(odsTable("T", odsRows(30000)) + odsTable("U", odsRows(1))); }, "T",
         SpreadsheetStatus::Ok},
        {"many rows before a bigger table", [] { return odsContent(odsTable("T", odsRows(30000)) + odsTable("U", odsRows(90000))); }, "T",
         SpreadsheetStatus::Ok},
        {"many rows in a group",
         [] { return odsContent(odsTable("T", "<table:table-row-group>" + odsRows(30000) + "</table:table-row-group>" + odsRows(2))); },
         "", SpreadsheetStatus::Ok},
        {"many rows below many empty ones",
         [] {
             // Here the blank rows have filled rows after them, so unlike a blank tail they cannot
             // be dropped. Even at one column each, 80000 blanks and the 60000 filled cells below
             // them go beyond the limit of 100000.
             return odsContent(odsTable(
                 "T", "<table:table-row table:number-rows-repeated=\"80000\"><table:table-cell/></table:table-row>" + odsRows(30000)));
         },
         "", SpreadsheetStatus::TooLarge, SpreadsheetLimits{.maxCells = 100000}},
        {"many rows with a comment at the end", [] { return odsContent(odsTable("T", odsRows(30000, "<!-- x -->"))); }, "", SpreadsheetStatus::Ok},
        {"many rows damaged at the end", [] { return odsContent(odsTable("T", odsRows(30000, "<table:table-cell>"))); }, "",
         SpreadsheetStatus::Damaged},
        {"many rows beyond the cells", [] { return odsContent(odsTable("T", odsRows(30000))); }, "", SpreadsheetStatus::TooLarge,
         SpreadsheetLimits{.maxCells = 100000}},
    };
}

class OdsScanner : public ::testing::TestWithParam<OdsScannerCase> {
protected:
    ~OdsScanner() override { setSpreadsheetScannerEnabled(true); }
    TempDir dir;
};

TEST_P(OdsScanner, ReadsAsQXmlStreamReaderDoes)
{
    const OdsScannerCase& c = GetParam();
    // The table named here only makes the file complete; the case's content.xml replaces it, with
    // its own table names.
    std::vector<ZipEntry> entries = odsEntries({{"Tabelle1", ""}});
    for (ZipEntry& entry : entries)
        if (entry.name == "content.xml")
            entry.bytes = c.content();
    const std::filesystem::path file = dir.file("tabelle.ods");
    ASSERT_TRUE(writeZip(file, entries));

    setSpreadsheetScannerEnabled(false);
    // Unlike the .xlsx test this one passes the table's name, so finding the table is compared
    // along with reading it.
    const SpreadsheetReadResult expected = readSpreadsheet(file.string(), c.sheet, c.limits);
    setSpreadsheetScannerEnabled(true);
    const SpreadsheetReadResult scanned = readSpreadsheet(file.string(), c.sheet, c.limits);
    EXPECT_EQ(expected.status, c.expected);
    EXPECT_EQ(scanned.status, expected.status);
    EXPECT_EQ(scanned.sheetNames, expected.sheetNames);
    // Shows which table was really taken, which matters when the case asks for none or writes the
    // name in other letters.
    EXPECT_EQ(scanned.sheetName, expected.sheetName);
    EXPECT_EQ(scanned.rows, expected.rows);
    if (c.expected == SpreadsheetStatus::Ok) {
        EXPECT_FALSE(scanned.rows.empty());
    }
}

// "table equal but for case" becomes "tableequalbutforcase". Names that differ only in blanks or
// signs would become the same, and a name without letters or digits would become empty.
std::string caseName(const char* text)
{
    std::string name;
    for (const char* c = text; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tables, OdsScanner, ::testing::ValuesIn(odsScannerCases()),
                         [](const ::testing::TestParamInfo<OdsScannerCase>& info) { return caseName(info.param.name); });

} // namespace
