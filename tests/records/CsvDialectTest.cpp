// The CSV dialect: what an export writes, what an import reads back, and the files other programs
// and the program's older versions wrote.

#include "records/CsvDialect.h"

#include <gtest/gtest.h>

namespace {

using Values = std::vector<std::string>;

Record recordOf(const Values& texts)
{
    Record r;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        FieldValue f;
        f.name = "Feld " + std::to_string(i + 1);
        f.text = texts[i];
        r.values.push_back(f);
    }
    return r;
}

std::vector<Values> readAll(std::string_view text)
{
    std::vector<Values> records;
    CsvReader reader(text);
    Values values;
    while (reader.next(values))
        records.push_back(values);
    return records;
}

TEST(CsvDialect, ExportWritesQuotedValuesJoinedByCommasWithCrLf)
{
    EXPECT_EQ(csvText({recordOf({"A", "B", ""})}), "\"A\",\"B\",\"\"\r\n");
    EXPECT_EQ(csvText({recordOf({"eins"}), recordOf({"zwei"})}), "\"eins\"\r\n\"zwei\"\r\n");
    EXPECT_EQ(csvText({recordOf({"Zeile 1\r\nZeile 2", "C:\\rechnungen", "sag \"hallo\""})}),
              "\"Zeile 1\\r\\nZeile 2\",\"C:\\\\rechnungen\",\"sag \"\"hallo\"\"\"\r\n");
}

// Every value comes back exactly as it was, whatever it holds.
TEST(CsvDialect, EveryValueSurvivesTheRoundTrip)
{
    const std::vector<Values> records = {
        {"sag \"hallo\"", "\"", "\"\"", "\"am Rand\""},
        {"C:\\rechnungen", "\\\\server\\n\\r", "\\", "ende\\"},
        {"Zeile 1\r\nZeile 2", "nur\nLF", "nur\rCR", "\r\n\r\n"},
        {"a,b", "a;b", "\",\"", ";"},
        {"Müller & Söhne", "12,50 €", "Ärger ß", "日本"},
        {"", " ", "  führende Blanks", ""},
    };
    std::vector<Record> doc;
    for (const Values& v : records)
        doc.push_back(recordOf(v));
    EXPECT_EQ(readAll(csvText(doc)), records);
}

TEST(CsvDialect, EscapesOfOneValue)
{
    EXPECT_EQ(escapeLineBreaks("a\r\nb\\c\"d"), "a\\r\\nb\\\\c\"d");
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\\r\\nb", "a\r\nb"},
        {"C:\\\\rechnungen", "C:\\rechnungen"},
        {"C:\\rechnungen", "C:\rechnungen"},    // as the older versions wrote it: read as always
        {"C:\\daten\\x", "C:\\daten\\x"},       // any other character keeps its backslash
        {"ende\\", "ende\\"},
        {"\\\\\\n", "\\\n"},
        {"ohne", "ohne"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unescapeLineBreaks(c.in), c.out) << c.in;
}

TEST(CsvDialect, LinesOfBothForms)
{
    struct Case {
        const char* text;
        std::vector<Values> records;
    } cases[] = {
        // Semicolon lines are taken literally.
        {"a;b", {{"a", "b"}}},
        {"x", {{"x"}}},
        {"a;", {{"a"}}},
        {"a;;b", {{"a", "", "b"}}},
        {";", {{""}}},
        {" \"a\",\"b\"", {{" \"a\",\"b\""}}},   // a blank before the quote: a semicolon line
        {"C:\\rechnungen;x", {{"C:\\rechnungen", "x"}}},
        {"a;b\r\n\r\n\nc\rd;e", {{"a", "b"}, {"c"}, {"d", "e"}}},   // empty lines skipped, any line end
        // Quoted lines.
        {"\"A\",\"B\",\"\"\r\n", {{"A", "B", ""}}},
        {"\"a\" ; \"b\"x\"c\"", {{"a", "b", "c"}}},          // between the values: ignored
        {"\"a\"\r\n\"b\"\n", {{"a"}, {"b"}}},
        {"\"ohne Ende", {}},                                  // a value never closed is no value
        {"\"a\",\"ohne Ende\n\"b\"", {{"a", "ohne Ende\n"}}},   // closed by the next line's quote
        {"\"a\",\"ohne Ende\nx;y", {{"a"}, {"x", "y"}}},     // never closed: the next line still counts
        {"\"say \"hi\"\"", {{"say ", ""}}},                  // a quote the older versions did not double
    };
    for (const Case& c : cases)
        EXPECT_EQ(readAll(c.text), c.records) << c.text;
}

// The quoting spreadsheets write: only where needed, quotes doubled, line breaks inside quotes.
TEST(CsvDialect, ASpreadsheetsQuotingReads)
{
    const std::string text = "\"Name\",\"Anschrift\",\"Betrag\"\r\n"
                             "\"Meier, Hans\",\"Hauptstr. 1\n12345 Stadt\",\"12,50\"\r\n"
                             "\"Der \"\"Alte\"\" Krug\",\"\",\"3\"\r\n";
    EXPECT_EQ(readAll(text), (std::vector<Values>{{"Name", "Anschrift", "Betrag"},
                                                  {"Meier, Hans", "Hauptstr. 1\n12345 Stadt", "12,50"},
                                                  {"Der \"Alte\" Krug", "", "3"}}));
}

TEST(CsvDialect, EncodingsOfFiles)
{
    // Windows-1252 when it can hold everything; UTF-8 with a mark when asked to.
    const std::string text = csvText({recordOf({"Müller", "5 €"})});
    EXPECT_EQ(csvFileBytes(text, CsvEncoding::Windows1252), "\"M\xFCller\",\"5 \x80\"\r\n");
    EXPECT_EQ(csvFileBytes(text, CsvEncoding::Utf8WithBom), "\xEF\xBB\xBF" + text);
    // Windows-1252 bytes that would read as UTF-8: UTF-8 with the mark instead.
    const std::string lookAlike = csvText({recordOf({"Ã¤"})});
    EXPECT_EQ(csvFileBytes(lookAlike, CsvEncoding::Windows1252), "\xEF\xBB\xBF" + lookAlike);
    EXPECT_EQ(csvTextOfFile(csvFileBytes(lookAlike, CsvEncoding::Windows1252)), lookAlike);

    EXPECT_EQ(csvTextOfFile("\"M\xFCller\";\x80"), "\"Müller\";€");            // Windows-1252
    EXPECT_EQ(csvTextOfFile("Müller;€"), "Müller;€");                           // valid UTF-8
    EXPECT_EQ(csvTextOfFile("\xEF\xBB\xBFM\xC3\xBCller"), "Müller");             // the mark is dropped
    EXPECT_EQ(csvTextOfFile("\xEF\xBB\xBF" "a\xFF"), "a\xEF\xBF\xBD");           // repaired after a mark
    EXPECT_EQ(csvTextOfFile("plain;ascii"), "plain;ascii");
}

TEST(CsvDialect, FirstValueWindows1252CannotHold)
{
    std::vector<Record> records = {recordOf({"Müller", "€ ‚ Œ"}), recordOf({"a", "b", "東京"})};
    const auto found = firstUnencodable(records);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->record, 2);
    EXPECT_EQ(found->field, 3);
    EXPECT_EQ(found->name, "Feld 3");
    records[1].values[2].text = "Tokio";
    EXPECT_FALSE(firstUnencodable(records));
}

} // namespace
