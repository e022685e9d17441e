#pragma once
// Which column of a table goes into which field of the form.
//
// A first row whose cells name fields of the form is a header (names compared as fieldNameKey
// has them): each column goes to the field of its name, in whatever order the columns stand; the
// k-th column of a name goes to the k-th field of that name, so that forms whose fields share a
// name ("Kein Name") come back as they were written. Without a header the columns go to the fields
// in order, as the record exchange has always read them. Columns without a field and fields
// without a column are listed for the summary.
//
// Where the columns cannot be matched to the fields unambiguously, the mapping says so, so that
// nobody guesses silently:
// - a header that names no field, while the table has another number of columns than the form
//   has fields (then there is neither a name nor an order to go by);
// - with the header recognised automatically, a spreadsheet's first row that names no field while
//   the numbers of columns and fields differ: the row may be a header of other names (the
//   program's own export and plain semicolon lines have never had a header and go by order);
//   only saying whether there is a header settles it;
// - more columns naming a field than the form has fields of that name.
// The mapping that is given nonetheless (by order, or the first of the columns) is a suggestion.

#include "records/TableText.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kNoField = -1;

enum class HeaderChoice { Auto, Yes, No };

enum class MappingProblem {
    None,
    HeaderNamesNoField,    // the first row is a header (as asked) and names no field
    FirstRowNamesNoField,  // a spreadsheet's first row names no field: a header or not?
    ColumnsNameOneField,   // more columns name a field than there are fields of its name
};

// A choice of the user: column `column` goes to field `field` (kNoField: to none). 0-based.
struct ColumnOverride {
    int32_t column = 0;
    int32_t field = kNoField;
    friend bool operator==(const ColumnOverride&, const ColumnOverride&) = default;
};

struct ColumnMapping {
    bool header = false;                       // the first row is a header, not a record
    std::vector<int32_t> fieldOfColumn;        // for each column its field (0-based) or kNoField
    std::vector<int32_t> columnsWithoutField;  // 0-based, in order
    std::vector<int32_t> fieldsWithoutColumn;  // 0-based, in order
    MappingProblem problem = MappingProblem::None;
    // ColumnsNameOneField: the column that found its field taken, and the field.
    int32_t problemColumn = -1;
    int32_t problemField = kNoField;

    bool ambiguous() const { return problem != MappingProblem::None; }
};

// Decides whether `firstRow` is a header (auto: when one of its cells names a field; never in the
// program's own export unless asked) and maps `columnCount` columns to the fields. The overrides
// come first: their columns are not matched by name or order, and their fields are taken from any
// other column. With overrides given, a header that names no field leaves the other columns
// without a field and is no problem (the user has said where the columns go).
ColumnMapping mapColumns(const TableRow& firstRow, std::size_t columnCount, const std::vector<std::string>& fieldNames,
                         TableFormat format, HeaderChoice header, const std::vector<ColumnOverride>& overrides = {});

// The same for a table read from text.
ColumnMapping mapTableColumns(const TableText& table, const std::vector<std::string>& fieldNames, HeaderChoice header,
                              const std::vector<ColumnOverride>& overrides = {});

enum class ColumnOverrideError { None, NoEqualsSign, UnknownColumn, UnknownField };

struct ColumnOverrideParse {
    std::vector<ColumnOverride> overrides;
    ColumnOverrideError error = ColumnOverrideError::None;
    std::string faultyText;   // the override that could not be read
};

// Reads overrides written "Column=Field" (the batch tool's `--map`). The column is named by the text
// of its header cell (when `headerRow` is given, as names are compared) or by its number from 1; the
// field by its name, or by its number from 1 when no field has that name; nothing after the equals
// sign leaves the column without a field. Where a name holds an equals sign, the first split into
// a known column and a known field counts. Stops at the first override that cannot be read.
ColumnOverrideParse parseColumnOverrides(const std::vector<std::string>& texts, const TableRow* headerRow,
                                         std::size_t columnCount, const std::vector<std::string>& fieldNames);

// The values of a row for the fields, in field order: the cell of the field's column, or empty.
std::vector<std::string> fieldValuesOfRow(TableRow&& row, const ColumnMapping& mapping, std::size_t fieldCount);

// The summary names at most this many fields without a column, and counts the rest.
inline constexpr std::size_t kFieldsWithoutColumnNamed = 10;

// The summary in German, one line each: the header decision, which column went to which field,
// the columns without a field, the fields without a column, and the problem.
std::vector<std::string> columnMappingSummary(const ColumnMapping& mapping, const TableRow& firstRow,
                                              const std::vector<std::string>& fieldNames);
