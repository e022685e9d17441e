// Columns of a table matched to the fields of a form: by the names of a header row whatever their
// spelling, by order without one, and never by a silent guess where neither works.

#include "records/ColumnMapping.h"
#include "records/FieldNameKey.h"
#include "records/RecordTexts.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;
using Indices = std::vector<int32_t>;
// Fields and columns are counted from 0 in the indices of these tests, and from 1 in the texts a
// user types or reads. This value stands in the place of a field index for a column that fills no
// field.
constexpr int32_t kNone = kNoField;

// The pairs that must differ mark the limits of the folding. "ä" equals "ae" but not a bare "a",
// an accent as in "é" is not dropped, blanks count inside a name but not around it, and a name
// that merely contains the other, such as "Empfänger-IBAN" and "IBAN", is no match.
TEST(FieldNameKey, NamesMatchAsPeopleWriteThem)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Empfänger", "empfänger", true},
        {"Empfänger", "EMPFÄNGER", true},
        {"Empfänger", "  Empfänger\t", true},
        {"Empfänger", "\xC2\xA0" "Empfänger\xE2\x80\xAF", true},   // no-break spaces around it
        {"Empfänger", "Empfa\xCC\x88nger", true},                  // a + combining diaeresis (NFD)
        {"EMPFA\xCC\x88NGER", "empfänger", true},
        {"Empfänger", "Empfaenger", true},                         // the umlaut spelled out
        {"Straße", "STRASSE", true},
        {"Straße", "Strasse", true},
        {"Straße", "STRAẞE", true},
        {"Œuvre Ça", "œuvre ça", true},
        {"Fre\xCC\x81" "de\xCC\x81" "ric", "Frédéric", true},
        {"\xE1\xBB\x87", "e\xCC\xA3\xCC\x82", true},     // ệ: the marks in canonical order
        {"e\xCC\x82\xCC\xA3", "e\xCC\xA3\xCC\x82", true},
        {"Kunden Referenz", "Kunden\xC2\xA0Referenz", true},
        {"ΣΟΦΙΑ", "σοφια", true},
        {"МОСКВА", "москва", true},
        {"Empfänger", "Empfanger", false},
        {"Empfänger-IBAN", "IBAN", false},
        {"Kunden Referenz", "Kunden  Referenz", false},
        {"Frédéric", "Frederic", false},
        {"Name", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameFieldName(c.a, c.b), c.same) << c.a << " / " << c.b;
    // A name of nothing but blanks folds to the empty key, the same as an empty header cell.
    EXPECT_EQ(fieldNameKey("\t "), "");
    // A byte that is not valid UTF-8 becomes the replacement character U+FFFD (EF BF BD), so the
    // key is valid UTF-8 even when the name was not.
    EXPECT_EQ(fieldNameKey("a\xFF"), "a\xEF\xBF\xBD");
}

// The fields of the example form, shortened.
const Names kFields = {"Empfänger", "IBAN", "Betrag", "Verwendungszweck"};

// One call of mapColumns and everything expected of its result. The text in what also becomes the
// name of the test, so it has to stay unique within the list.
struct MappingCase {
    const char* what;
    TableRow firstRow;
    // The width of the whole table, which can be more than firstRow holds. With the first row
    // {"IBAN"} and 3 columns, the columns 1 and 2 must still be listed as having no field.
    std::size_t columns;
    TableFormat format;
    HeaderChoice header;
    // The expected finding, while header above is the choice handed in: Auto may end either way.
    bool isHeader;
    // One entry per column, holding the index of its field. {2, 0, 3, 1} sends the first column,
    // "Betrag", to field 2 and the second, "Empfaenger", to field 0.
    Indices fieldOfColumn;
    Indices columnsWithoutField;
    Indices fieldsWithoutColumn;
    MappingProblem problem;
    // Cases that leave this out get the four fields of the example form. It has to stay the last
    // member so that they can leave it out.
    Names fields = kFields;
};

class ColumnsToFields : public ::testing::TestWithParam<MappingCase> {};

// A mapping with a problem is still checked in full: the columns are assigned as far as possible
// and the problem is reported beside them. ambiguous() has to be true exactly when there is a
// problem.
TEST_P(ColumnsToFields, Map)
{
    const MappingCase& c = GetParam();
    const ColumnMapping m = mapColumns(c.firstRow, c.columns, c.fields, c.format, c.header);
    EXPECT_EQ(m.header, c.isHeader);
    EXPECT_EQ(m.fieldOfColumn, c.fieldOfColumn);
    EXPECT_EQ(m.columnsWithoutField, c.columnsWithoutField);
    EXPECT_EQ(m.fieldsWithoutColumn, c.fieldsWithoutColumn);
    EXPECT_EQ(m.problem, c.problem);
    EXPECT_EQ(m.ambiguous(), c.problem != MappingProblem::None);
}

constexpr auto kSheet = TableFormat::Spreadsheet;
constexpr auto kAuto = HeaderChoice::Auto;
constexpr auto kFine = MappingProblem::None;

// With Auto, one matching name in a spreadsheet's first row makes it a header. With no match the
// columns go by order, which is a problem only if their number differs from that of the fields:
// four for four is fine, three for four is FirstRowNamesNoField. A program export is not searched
// for a header, even if its first row holds field names. When two columns name one field the first
// keeps it, but where two fields share a name the columns take them in turn, giving {0, 2, 1}.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnsToFields,
    ::testing::Values(
        MappingCase{"header in field order", {"Empfänger", "IBAN", "Betrag", "Verwendungszweck"}, 4, kSheet, kAuto,
                    true, {0, 1, 2, 3}, {}, {}, kFine},
        MappingCase{"header in other case with blanks and nfd", {" EMPFA\xCC\x88NGER", "iban\xC2\xA0", "betrag", "VERWENDUNGSZWECK"},
                    4, kSheet, kAuto, true, {0, 1, 2, 3}, {}, {}, kFine},
        MappingCase{"columns in another order", {"Betrag", "Empfaenger", "Verwendungszweck", "IBAN"}, 4, kSheet, kAuto,
                    true, {2, 0, 3, 1}, {}, {}, kFine},
        MappingCase{"extra columns and missing fields", {"Kundennummer", "Betrag", "", "Empfänger", "Notiz"}, 5, kSheet,
                    kAuto, true, {kNone, 2, kNone, 0, kNone}, {0, 2, 4}, {1, 3}, kFine},
        MappingCase{"one name is enough for a header", {"Hans Meier", "DE1234", "Betrag"}, 3, kSheet, kAuto, true,
                    {kNone, kNone, 2}, {0, 1}, {0, 1, 3}, kFine},
        MappingCase{"first row shorter than the widest", {"IBAN"}, 3, kSheet, kAuto, true, {1, kNone, kNone}, {1, 2},
                    {0, 2, 3}, kFine},
        MappingCase{"no header as many columns as fields", {"Hans Meier", "DE1234", "12,50", "Miete"}, 4, kSheet, kAuto,
                    false, {0, 1, 2, 3}, {}, {}, kFine},
        MappingCase{"no header other number of columns", {"Empfaenger X", "Konto", "BIC"}, 3, kSheet, kAuto, false,
                    {0, 1, 2}, {}, {3}, MappingProblem::FirstRowNamesNoField},
        MappingCase{"semicolon lines without header go by order", {"Hans Meier", "DE1234"}, 2,
                    TableFormat::SemicolonLines, kAuto, false, {0, 1}, {}, {2, 3}, kFine},
        MappingCase{"more columns than fields without header", {"a", "b", "c", "d", "e"}, 5,
                    TableFormat::SemicolonLines, kAuto, false, {0, 1, 2, 3, kNone}, {4}, {}, kFine},
        MappingCase{"the programs export has no header", {"Betrag", "IBAN"}, 2, TableFormat::ProgramExport, kAuto,
                    false, {0, 1}, {}, {2, 3}, kFine},
        MappingCase{"header refused", {"Empfänger", "IBAN"}, 2, kSheet, HeaderChoice::No, false, {0, 1}, {}, {2, 3},
                    kFine},
        MappingCase{"header asked for in the programs export", {"IBAN", "Empfänger"}, 2, TableFormat::ProgramExport,
                    HeaderChoice::Yes, true, {1, 0}, {}, {2, 3}, kFine},
        MappingCase{"header naming no field as many columns as fields", {"A", "B", "C", "D"}, 4, kSheet,
                    HeaderChoice::Yes, true, {0, 1, 2, 3}, {}, {}, kFine},
        MappingCase{"header naming no field other number of columns", {"A", "B"}, 2, kSheet, HeaderChoice::Yes, true,
                    {0, 1}, {}, {2, 3}, MappingProblem::HeaderNamesNoField},
        MappingCase{"two columns name one field", {"Betrag", "IBAN", "betrag "}, 3, kSheet, kAuto, true,
                    {2, 1, kNone}, {2}, {0, 3}, MappingProblem::ColumnsNameOneField},
        MappingCase{"fields sharing a name in order", {"Kein Name", "Kein Name", "Ort"}, 3, kSheet, kAuto, true,
                    {0, 2, 1}, {}, {}, kFine, {"Kein Name", "Ort", "Kein Name"}},
        MappingCase{"empty table", {}, 0, kSheet, kAuto, false, {}, {}, {0, 1, 2, 3}, kFine}),
    [](const auto& info) { return testCaseName(info.param.what); });

// An override is a pair of column and field, both counted from 0, and it is settled before names
// or order are looked at. The remaining columns can then only take fields that no override has
// claimed.
TEST(ColumnMapping, OverridesComeFirst)
{
    const TableRow header = {"Empfänger", "Summe", "Betrag", "Notiz"};
    // Column 2 into "Betrag", which column 3 named: column 3 goes without a field.
    ColumnMapping m = mapColumns(header, 4, kFields, TableFormat::Spreadsheet, HeaderChoice::Auto,
                                 {{1, 2}, {3, kNoField}});
    EXPECT_EQ(m.fieldOfColumn, (Indices{0, 2, kNone, kNone}));
    // "IBAN" and "Verwendungszweck" are left over; "Betrag" counts as filled, although by column 1
    // and not by the column bearing its name.
    EXPECT_EQ(m.fieldsWithoutColumn, (Indices{1, 3}));
    EXPECT_EQ(m.problem, MappingProblem::None);   // the user's choice is no conflict

    // Two columns name one field until the user says where one of them goes.
    const TableRow twice = {"Betrag", "Betrag"};
    // The same header with and without an override shows that the problem comes from the names
    // alone.
    EXPECT_EQ(mapColumns(twice, 2, kFields, TableFormat::Spreadsheet, HeaderChoice::Auto).problem,
              MappingProblem::ColumnsNameOneField);
    // Moving column 1 to field 3 leaves column 0 as the only one naming "Betrag", so it keeps
    // field 2 and the conflict is gone.
    m = mapColumns(twice, 2, kFields, TableFormat::Spreadsheet, HeaderChoice::Auto, {{1, 3}});
    EXPECT_EQ(m.problem, MappingProblem::None);
    EXPECT_EQ(m.fieldOfColumn, (Indices{2, 3}));

    // A header of other names: only what the user said.
    m = mapColumns({"A", "B", "C"}, 3, kFields, TableFormat::Spreadsheet, HeaderChoice::Yes, {{2, 0}});
    // Three columns of foreign names for four fields would be a problem without the override. With
    // it, the columns 0 and 1 stay empty and are not filled by order.
    EXPECT_EQ(m.problem, MappingProblem::None);
    EXPECT_EQ(m.fieldOfColumn, (Indices{kNone, kNone, 0}));

    // Without a header the other columns keep their order; overrides out of range are passed over.
    m = mapColumns({"x", "y", "z"}, 3, kFields, TableFormat::Spreadsheet, HeaderChoice::No, {{0, 1}, {7, 0}, {2, 9}});
    // Column 1 would take field 1 by order, but the override of column 0 holds that field, so it
    // gets none. There is no column 7 and no field 9, so column 2 falls back to its own place,
    // field 2.
    EXPECT_EQ(m.fieldOfColumn, (Indices{1, kNone, 2}));
}

// Each side of the sign may be a name or a number counted from 1, while the parsed pair counts
// from 0: "4=5" gives {3, 4}. Nothing after the sign means that the column gets no field.
TEST(ColumnMapping, OverridesWrittenColumnEqualsField)
{
    // A name may itself hold an equals sign. "a=b=x=y" has three places to split, and only the
    // middle one leaves a known column and a known field.
    const TableRow header = {"Name", "Summe", "a=b", "Notiz"};
    // The two fields called "Kein Name" can be told apart by number, as "4=5" does to reach the
    // second of them.
    const Names fields = {"Empfänger", "Betrag", "x=y", "Kein Name", "Kein Name"};
    struct Case {
        std::vector<std::string> texts;
        // When false, the parser gets no header, and columns can then be given only by number:
        // "1=Betrag" passes and "Summe=Betrag" is an unknown column.
        bool withHeader;
        std::vector<ColumnOverride> overrides;
        ColumnOverrideError error;
        // The whole text at fault, not just the side that was not understood, so that a message
        // can quote what was typed.
        std::string faulty;
    } cases[] = {
        {{"Summe=Betrag", " name = EMPFAENGER"}, true, {{1, 1}, {0, 0}}, ColumnOverrideError::None, ""},
        {{"4=5", "2 = ", "Notiz="}, true, {{3, 4}, {1, kNoField}, {3, kNoField}}, ColumnOverrideError::None, ""},
        {{"a=b=x=y"}, true, {{2, 2}}, ColumnOverrideError::None, ""},
        {{"1=Betrag", "Summe=Betrag"}, false, {}, ColumnOverrideError::UnknownColumn, "Summe=Betrag"},
        {{"Summe"}, true, {}, ColumnOverrideError::NoEqualsSign, "Summe"},
        {{"5=Betrag"}, true, {}, ColumnOverrideError::UnknownColumn, "5=Betrag"},
        {{"0=Betrag"}, true, {}, ColumnOverrideError::UnknownColumn, "0=Betrag"},
        {{"Summe=Preis"}, true, {}, ColumnOverrideError::UnknownField, "Summe=Preis"},
        {{"Summe=6"}, true, {}, ColumnOverrideError::UnknownField, "Summe=6"},
    };
    for (const Case& c : cases) {
        // The limits are 4 columns and 5 fields. "5=Betrag" and "Summe=6" each lie one beyond, and
        // "0=Betrag" fails because the count starts at 1.
        const ColumnOverrideParse parse = parseColumnOverrides(c.texts, c.withHeader ? &header : nullptr, 4, fields);
        EXPECT_EQ(parse.error, c.error) << c.texts.back();
        EXPECT_EQ(parse.faultyText, c.faulty);
        // After an error the pairs are not compared, so nothing here fixes what they hold when an
        // earlier text was good and a later one failed.
        if (c.error == ColumnOverrideError::None) {
            EXPECT_EQ(parse.overrides, c.overrides) << c.texts.back();
        }
    }
}

// The result has one value per field, in the order of the form and not of the table. "Notiz" has
// no field, so its "x" appears nowhere.
TEST(ColumnMapping, RowValuesGoToTheirFields)
{
    const ColumnMapping m = mapColumns({"Notiz", "Betrag", "Empfänger"}, 3, kFields, TableFormat::Spreadsheet,
                                       HeaderChoice::Auto);
    EXPECT_EQ(fieldValuesOfRow({"x", "12,50", "Meier"}, m, 4), (Names{"Meier", "", "12,50", ""}));
    // The row ends before the column of "Empfänger", which gives an empty value and not an error.
    EXPECT_EQ(fieldValuesOfRow({"x", "7"}, m, 4), (Names{"", "", "7", ""}));
    // A fourth value has no column in a mapping made for three, and is dropped.
    EXPECT_EQ(fieldValuesOfRow({"x", "7", "Meier", "zu viel"}, m, 4), (Names{"Meier", "", "7", ""}));
}

TEST(ColumnMapping, SummaryNamesWhatWentWhere)
{
    const TableRow header = {"Empfaenger", "Konto", "Betrag", "Betrag"};
    const ColumnMapping m = mapColumns(header, 4, kFields, TableFormat::Spreadsheet, HeaderChoice::Auto);
    // The order of the lines is part of the expectation: header or not, one line per column with a
    // field, columns left over, fields left over, then the problem. The second "Betrag" appears
    // twice, once as a column without a field and once as the reason for it.
    EXPECT_EQ(columnMappingSummary(m, header, kFields),
              (Names{RecordTexts::kTableHeaderFound,
                     "Spalte 1 („Empfaenger“) → Feld „Empfänger“",
                     "Spalte 3 („Betrag“) → Feld „Betrag“",
                     "Spalten ohne Feld: Spalte 2 („Konto“), Spalte 4 („Betrag“)",
                     "Felder ohne Spalte: „IBAN“, „Verwendungszweck“",
                     "Spalte 4 („Betrag“) nennt das Feld „Betrag“, das schon eine andere Spalte füllt."}));
    // Two columns for four fields with no name in common go by order and are reported as unclear.
    // Without a header the lines give just the column numbers, since "a" and "b" are values and
    // not names.
    const ColumnMapping positional = mapColumns({"a", "b"}, 2, kFields, TableFormat::Spreadsheet, HeaderChoice::Auto);
    EXPECT_EQ(columnMappingSummary(positional, {"a", "b"}, kFields),
              (Names{RecordTexts::kTableWithoutHeader, "Spalte 1 → Feld „Empfänger“", "Spalte 2 → Feld „IBAN“",
                     "Felder ohne Spalte: „Betrag“, „Verwendungszweck“",
                     RecordTexts::firstRowNamesNoField(2, 4)}));
}

TEST(ColumnMapping, SummaryCountsManyFieldsWithoutColumnAndNamesTheFirstTen)
{
    // A PDF form of 728 fields filled from two columns: one short line, not 728 names.
    Names fields;
    // Two of the 728 fields get a column, which leaves the 726 of the text. "Feld3" is one of the
    // two, so the first ten left over run up to "Feld11".
    for (int i = 1; i <= 728; ++i)
        fields.push_back("Feld" + std::to_string(i));
    const TableRow header = {"Feld3", "Feld700"};
    const ColumnMapping m = mapColumns(header, 2, fields, TableFormat::Spreadsheet, HeaderChoice::Auto);
    const Names summary = columnMappingSummary(m, header, fields);
    // An ASSERT, because the next check indexes the fourth line.
    ASSERT_EQ(summary.size(), 4u);
    EXPECT_EQ(summary[3], "726 Felder ohne Spalte, die ersten zehn: „Feld1“, „Feld2“, „Feld4“, „Feld5“, „Feld6“, "
                          "„Feld7“, „Feld8“, „Feld9“, „Feld10“, „Feld11“, …");
    // Ten are all named, as before.
    const Names eleven(fields.begin(), fields.begin() + 11);
    // Eleven fields less the one named leave exactly ten, the largest number that is still listed
    // in full without a count.
    const ColumnMapping few = mapColumns({"Feld1"}, 1, eleven, TableFormat::Spreadsheet, HeaderChoice::Auto);
    EXPECT_EQ(columnMappingSummary(few, {"Feld1"}, eleven).back(),
              "Felder ohne Spalte: „Feld2“, „Feld3“, „Feld4“, „Feld5“, „Feld6“, „Feld7“, „Feld8“, „Feld9“, „Feld10“, "
              "„Feld11“");
}

} // namespace
