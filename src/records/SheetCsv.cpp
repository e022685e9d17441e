/*
 * Builds a CSV text for spreadsheets in memory. sheetCsvText writes the field names and then the
 * records through the same appendRow, which has appendCell quote a value where needsQuotes says
 * so. sheetCsvFileBytes then puts the byte-order mark in front, so it is to be called once, on the
 * finished text.
 */
#include "records/SheetCsv.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool needsQuotes(std::string_view value, char separator)
{
    if (value.empty())
        return false;
    if (isBlank(value.front()) || isBlank(value.back()))
        return true;
    for (char c : value) {
        // The given separator is tested besides the four fixed ones, since it may be another
        // character.
        if (c == separator || c == '"' || c == '\r' || c == '\n' || c == ',' || c == ';' || c == '\t' || c == '|')
            return true;
    }
    // A no-break space at an end (U+00A0, in UTF-8 C2 A0).
    return value.starts_with("\xC2\xA0") || value.ends_with("\xC2\xA0");
}

void appendCell(std::string& out, std::string_view value, char separator)
{
    if (!needsQuotes(value, separator)) {
        out.append(value);
        return;
    }
    out += '"';
    for (char c : value) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

template <class Cells>
void appendRow(std::string& out, const Cells& cells, char separator, const auto& textOf)
{
    // Written ahead of the loop, which adds nothing for no cells or for one empty cell, so the
    // line is exactly these two quotes.
    if (cells.empty() || (cells.size() == 1 && textOf(cells.front()).empty()))
        out += "\"\"";
    bool first = true;
    for (const auto& cell : cells) {
        if (!first)
            out += separator;
        first = false;
        appendCell(out, textOf(cell), separator);
    }
    out += kLineEnd;
}

} // namespace

std::string sheetCsvText(const std::vector<std::string>& fieldNames, const std::vector<Record>& records, char separator)
{
    std::size_t size = 0;
    for (const std::string& name : fieldNames)
        size += name.size() + 1;
    for (const Record& r : records) {
        for (const FieldValue& f : r.values)
            size += f.text.size() + 1;
        size += kLineEnd.size();
    }
    std::string out;
    // A sixteenth more leaves room for quotes; if that is too little, the string just grows.
    out.reserve(size + size / 16);
    appendRow(out, fieldNames, separator, [](const std::string& name) -> std::string_view { return name; });
    for (const Record& r : records)
        appendRow(out, r.values, separator, [](const FieldValue& f) -> std::string_view { return f.text; });
    return out;
}

std::string sheetCsvFileBytes(std::string_view text)
{
    std::string bytes;
    bytes.reserve(kBom.size() + text.size());
    bytes.append(kBom);
    bytes.append(text);
    return bytes;
}
