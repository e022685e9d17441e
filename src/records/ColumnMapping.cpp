/*
 * Matches the columns of a table to the fields of a form, by header names or by position, after
 * the user's overrides have claimed their places. Overrides written as text are first parsed into
 * column and field indices, which the mapping step takes as input. The finished mapping then
 * drives both the reordering of each row's cells into field order and the summary shown to the
 * user. Indices are 0-based throughout; only the texts that users write or read count from 1.
 * Nothing is kept between calls, so the same field names have to be passed at each step for the
 * indices to agree.
 */
#include "records/ColumnMapping.h"

#include "records/FieldNameKey.h"
#include "records/RecordTexts.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace {

// Who took a field.
constexpr int32_t kTakenByNobody = -1;
// Both marks are negative, so a value of 0 or more in `takenBy` is the column that got the field
// by name or order.
constexpr int32_t kTakenByOverride = -2;

// Keeps the order of the names, so the position of a key is also the index of its field.
std::vector<std::string> keysOf(const std::vector<std::string>& names)
{
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& name : names)
        keys.push_back(fieldNameKey(name));
    return keys;
}

// A number from 1 to `count` written in `text` (blanks around it allowed), 0-based; -1 otherwise.
int32_t numberIn(std::string_view text, std::size_t count)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return -1;
    // A character other than a blank is known to exist here, so the search from the end cannot
    // fail.
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parse stops at the first character that is not a digit, so "3x" yields 3 and is rejected
    // by the end check. With a count of 5, " 5 " gives 4, while "0" and "6" give -1.
    if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > count)
        return -1;
    return static_cast<int32_t>(number - 1);
}

std::string quoted(const std::string& name) { return text(FW_TEXT("RecordTexts", "„%1“"), {name}); }

} // namespace

ColumnMapping mapColumns(const TableRow& firstRow, std::size_t columnCount, const std::vector<std::string>& fieldNames,
                         TableFormat format, HeaderChoice header, const std::vector<ColumnOverride>& overrides)
{
    const std::size_t fieldCount = fieldNames.size();
    const std::vector<std::string> fieldKeys = keysOf(fieldNames);
    // Columns beyond the end of a short first row keep an empty key and so never name a field.
    std::vector<std::string> cellKeys(columnCount);
    for (std::size_t c = 0; c < columnCount && c < firstRow.size(); ++c)
        cellKeys[c] = fieldNameKey(firstRow[c]);
    const std::unordered_set<std::string> knownKeys(fieldKeys.begin(), fieldKeys.end());
    // The empty check keeps a blank cell from matching a field whose own key is empty.
    const auto namesAField = [&](std::size_t c) { return !cellKeys[c].empty() && knownKeys.contains(cellKeys[c]); };

    ColumnMapping mapping;
    mapping.fieldOfColumn.assign(columnCount, kNoField);
    std::vector<bool> overridden(columnCount, false);
    // Later overrides win. With {0, 2} followed by {1, 2}, column 1 gets field 2 and column 0
    // loses it, but column 0 stays marked as overridden, so neither names nor order fill it again.
    // An override with an index out of range is skipped without a report.
    for (const ColumnOverride& o : overrides) {
        if (o.column < 0 || static_cast<std::size_t>(o.column) >= columnCount)
            continue;
        if (o.field != kNoField && (o.field < 0 || static_cast<std::size_t>(o.field) >= fieldCount))
            continue;
        if (o.field != kNoField)
            std::replace(mapping.fieldOfColumn.begin(), mapping.fieldOfColumn.end(), o.field, kNoField);
        mapping.fieldOfColumn[static_cast<std::size_t>(o.column)] = o.field;
        overridden[static_cast<std::size_t>(o.column)] = true;
    }
    // Built only after the last override, since a later one can release a field that an earlier
    // one had claimed: {0, 2} then {0, 3} leaves field 2 free.
    std::vector<int32_t> takenBy(fieldCount, kTakenByNobody);
    for (int32_t f : mapping.fieldOfColumn) {
        if (f != kNoField)
            takenBy[static_cast<std::size_t>(f)] = kTakenByOverride;
    }

    bool anyCellNamesAField = false;
    // Overridden columns count here as well, so the header decision does not depend on the
    // overrides.
    for (std::size_t c = 0; c < columnCount; ++c)
        anyCellNamesAField = anyCellNamesAField || namesAField(c);
    switch (header) {
    case HeaderChoice::Yes:
        mapping.header = true;
        break;
    case HeaderChoice::No:
        mapping.header = false;
        break;
    case HeaderChoice::Auto:
        mapping.header = format != TableFormat::ProgramExport && anyCellNamesAField;
        break;
    }

    // Column c can only get field c; a taken field does not shift the columns after it. With three
    // columns, three fields and the override {0, 1}, column 1 finds its field taken and gets none,
    // column 2 gets field 2, and field 0 stays without a column.
    const auto mapInOrder = [&] {
        for (std::size_t c = 0; c < columnCount && c < fieldCount; ++c) {
            if (!overridden[c] && takenBy[c] == kTakenByNobody) {
                mapping.fieldOfColumn[c] = static_cast<int32_t>(c);
                takenBy[c] = static_cast<int32_t>(c);
            }
        }
    };
    const bool countsDiffer = columnCount != fieldCount;
    if (mapping.header) {
        bool namedAny = false;
        for (std::size_t c = 0; c < columnCount; ++c) {
            if (overridden[c] || !namesAField(c))
                continue;
            // Set even if the field turns out to be taken: the header does name fields, so the
            // fallback to column order below must not run.
            namedAny = true;
            int32_t takenByColumn = kNoField;
            // Takes the first free field with this key. If two fields share a key and three
            // columns carry it, the first two columns get one field each; the third gets none and
            // is reported together with the first of those fields.
            for (std::size_t f = 0; f < fieldCount; ++f) {
                if (fieldKeys[f] != cellKeys[c])
                    continue;
                if (takenBy[f] == kTakenByNobody) {
                    mapping.fieldOfColumn[c] = static_cast<int32_t>(f);
                    takenBy[f] = static_cast<int32_t>(c);
                    break;
                }
                // A field held by an override is not counted as a conflict, because the user has
                // already decided where it goes.
                if (takenBy[f] >= 0 && takenByColumn == kNoField)
                    takenByColumn = static_cast<int32_t>(f);
            }
            // Only the first conflict is kept; further columns in the same position just end up
            // without a field.
            if (mapping.fieldOfColumn[c] == kNoField && takenByColumn != kNoField &&
                mapping.problem == MappingProblem::None) {
                mapping.problem = MappingProblem::ColumnsNameOneField;
                mapping.problemColumn = static_cast<int32_t>(c);
                mapping.problemField = takenByColumn;
            }
        }
        // Tests the list as passed in, so even an override that was skipped above turns off the
        // fallback to column order.
        if (!namedAny && overrides.empty()) {
            mapInOrder();
            if (countsDiffer && columnCount > 0)
                mapping.problem = MappingProblem::HeaderNamesNoField;
        }
    } else {
        // Unlike the fallback for a header, this runs with overrides too and fills the columns
        // they left alone.
        mapInOrder();
        // An explicit No has settled the question, so the doubt is raised only for Auto.
        if (header == HeaderChoice::Auto && format == TableFormat::Spreadsheet && countsDiffer && columnCount > 0)
            mapping.problem = MappingProblem::FirstRowNamesNoField;
    }

    for (std::size_t c = 0; c < columnCount; ++c) {
        if (mapping.fieldOfColumn[c] == kNoField)
            mapping.columnsWithoutField.push_back(static_cast<int32_t>(c));
    }
    std::vector<bool> hasColumn(fieldCount, false);
    for (int32_t f : mapping.fieldOfColumn) {
        if (f != kNoField)
            hasColumn[static_cast<std::size_t>(f)] = true;
    }
    for (std::size_t f = 0; f < fieldCount; ++f) {
        if (!hasColumn[f])
            mapping.fieldsWithoutColumn.push_back(static_cast<int32_t>(f));
    }
    return mapping;
}

ColumnMapping mapTableColumns(const TableText& table, const std::vector<std::string>& fieldNames, HeaderChoice header,
                              const std::vector<ColumnOverride>& overrides)
{
    // An empty table is mapped like one whose first row has no cells: no column can name a field.
    static const TableRow kNoRow;
    return mapColumns(table.rows.empty() ? kNoRow : table.rows.front(), table.columnCount, fieldNames,
                      table.dialect.format, header, overrides);
}

ColumnOverrideParse parseColumnOverrides(const std::vector<std::string>& texts, const TableRow* headerRow,
                                         std::size_t columnCount, const std::vector<std::string>& fieldNames)
{
    const std::vector<std::string> fieldKeys = keysOf(fieldNames);
    // A matching header cell takes precedence over the number, and the first of several equal
    // cells wins. Returns -1 if neither fits.
    const auto columnNamed = [&](std::string_view name) -> int32_t {
        const std::string key = fieldNameKey(name);
        if (headerRow && !key.empty()) {
            for (std::size_t c = 0; c < columnCount && c < headerRow->size(); ++c) {
                if (fieldNameKey((*headerRow)[c]) == key)
                    return static_cast<int32_t>(c);
            }
        }
        return numberIn(name, columnCount);
    };
    // The field named, kNoField for none, or -2 when the text names no field.
    constexpr int32_t kUnknown = -2;
    const auto fieldNamed = [&](std::string_view name) -> int32_t {
        const std::string key = fieldNameKey(name);
        if (key.empty())
            return kNoField;
        const auto found = std::find(fieldKeys.begin(), fieldKeys.end(), key);
        if (found != fieldKeys.end())
            return static_cast<int32_t>(found - fieldKeys.begin());
        const int32_t number = numberIn(name, fieldNames.size());
        return number >= 0 ? number : kUnknown;
    };

    ColumnOverrideParse parse;
    for (const std::string& text : texts) {
        ColumnOverrideError error = ColumnOverrideError::NoEqualsSign;
        // Tries each equals sign as the separator, from the left. "a=b=c" is read first as column
        // "a" and field "b=c", then as column "a=b" and field "c".
        for (std::size_t equals = text.find('='); equals != std::string::npos; equals = text.find('=', equals + 1)) {
            const int32_t column = columnNamed(std::string_view(text).substr(0, equals));
            const int32_t field = fieldNamed(std::string_view(text).substr(equals + 1));
            if (column >= 0 && field != kUnknown) {
                parse.overrides.push_back({column, field});
                error = ColumnOverrideError::None;
                break;
            }
            // Only the first split sets the error, so the report refers to the leftmost equals
            // sign even if later splits fail differently.
            if (error == ColumnOverrideError::NoEqualsSign)
                error = column < 0 ? ColumnOverrideError::UnknownColumn : ColumnOverrideError::UnknownField;
        }
        // The overrides read before the faulty one stay in the result, so the caller has to look
        // at `error` before using them.
        if (error != ColumnOverrideError::None) {
            parse.error = error;
            parse.faultyText = text;
            return parse;
        }
    }
    return parse;
}

// Consumes the row: cells that belong to a field are moved out, not copied. A row shorter than the
// mapping leaves the remaining fields empty. If two columns pointed to one field the later cell
// would win, but mapColumns gives a field to one column at most.
std::vector<std::string> fieldValuesOfRow(TableRow&& row, const ColumnMapping& mapping, std::size_t fieldCount)
{
    std::vector<std::string> values(fieldCount);
    const std::size_t columns = std::min(row.size(), mapping.fieldOfColumn.size());
    for (std::size_t c = 0; c < columns; ++c) {
        const int32_t f = mapping.fieldOfColumn[c];
        if (f >= 0 && static_cast<std::size_t>(f) < fieldCount)
            values[static_cast<std::size_t>(f)] = std::move(row[c]);
    }
    return values;
}

// `fieldNames` must be the list the mapping was made with, because field indices are looked up in
// it without a range check.
std::vector<std::string> columnMappingSummary(const ColumnMapping& mapping, const TableRow& firstRow,
                                              const std::vector<std::string>& fieldNames)
{
    const auto column = [&](int32_t c) {
        const auto index = static_cast<std::size_t>(c);
        // The cell text is passed on only if the first row is a header; otherwise it is data and
        // the column goes by its number alone.
        return RecordTexts::tableColumn(c + 1, mapping.header && index < firstRow.size() ? firstRow[index] : std::string());
    };
    const auto field = [&](int32_t f) { return quoted(fieldNames[static_cast<std::size_t>(f)]); };

    std::vector<std::string> lines;
    lines.emplace_back(mapping.header ? RecordTexts::kTableHeaderFound : RecordTexts::kTableWithoutHeader);
    for (std::size_t c = 0; c < mapping.fieldOfColumn.size(); ++c) {
        const int32_t f = mapping.fieldOfColumn[c];
        if (f != kNoField)
            lines.push_back(RecordTexts::columnToField(column(static_cast<int32_t>(c)), field(f)));
    }
    const auto joined = [](const std::vector<int32_t>& items, const auto& nameOf) {
        std::string text;
        for (int32_t item : items)
            text += (text.empty() ? "" : ", ") + nameOf(item);
        return text;
    };
    if (!mapping.columnsWithoutField.empty())
        lines.push_back(text(RecordTexts::kColumnsWithoutField, {joined(mapping.columnsWithoutField, column)}));
    // Exactly ten fields are still listed in full; eleven give the count and the first ten names.
    if (mapping.fieldsWithoutColumn.size() > kFieldsWithoutColumnNamed) {
        // A form of hundreds of fields filled from a few columns: the count and the first names.
        const std::vector<int32_t> first(mapping.fieldsWithoutColumn.begin(),
                                         mapping.fieldsWithoutColumn.begin() + kFieldsWithoutColumnNamed);
        lines.push_back(RecordTexts::manyFieldsWithoutColumn(mapping.fieldsWithoutColumn.size(), joined(first, field)));
    } else if (!mapping.fieldsWithoutColumn.empty()) {
        lines.push_back(text(RecordTexts::kFieldsWithoutColumn, {joined(mapping.fieldsWithoutColumn, field)}));
    }
    const int columns = static_cast<int>(mapping.fieldOfColumn.size());
    const int fields = static_cast<int>(fieldNames.size());
    switch (mapping.problem) {
    case MappingProblem::None:
        break;
    case MappingProblem::HeaderNamesNoField:
        lines.push_back(RecordTexts::headerNamesNoField(columns, fields));
        break;
    case MappingProblem::FirstRowNamesNoField:
        lines.push_back(RecordTexts::firstRowNamesNoField(columns, fields));
        break;
    case MappingProblem::ColumnsNameOneField:
        // The problem column and field are set only together with this problem; in the other cases
        // they are -1 and must not be used as indices.
        lines.push_back(RecordTexts::columnsNameOneField(column(mapping.problemColumn), field(mapping.problemField)));
        break;
    }
    return lines;
}
