#include "records/TableText.h"

#include "records/CsvDialect.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// How many rows from the start the separator is judged by.
constexpr std::size_t kSeparatorSampleRows = 100;

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

std::size_t afterLineEnd(std::string_view text, std::size_t end)
{
    if (end >= text.size())
        return text.size();
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        return end + 2;
    return end + 1;
}

// Reads a spreadsheet's rows one after the other. Cells are built only when a row is asked for;
// counting the cells of a row builds none.
class SpreadsheetReader {
public:
    SpreadsheetReader(std::string_view text, char separator) : text_(text), separator_(separator)
    {
        stops_.fill(false);
        stops_[static_cast<unsigned char>(separator)] = true;
        stops_[static_cast<unsigned char>('\r')] = true;
        stops_[static_cast<unsigned char>('\n')] = true;
    }

    // The cells of the next row (or only their number when `row` is null); false at the end.
    bool next(TableRow* row, std::size_t& cellCount)
    {
        if (row)
            row->clear();
        cellCount = 0;
        while (pos_ < text_.size() && isLineBreak(text_[pos_]))
            ++pos_;   // empty lines
        if (pos_ >= text_.size())
            return false;
        for (;;) {
            readCell(row);
            ++cellCount;
            if (pos_ < text_.size() && text_[pos_] == separator_) {
                ++pos_;
                continue;
            }
            rowEnd_ = pos_;
            pos_ = afterLineEnd(text_, pos_);
            return true;
        }
    }

    // Where the line end of the last row read begins (the end of the text when it has none).
    std::size_t rowEnd() const { return rowEnd_; }

private:
    // The end of an unquoted stretch from `from`: the next separator or line end.
    std::size_t stretchEnd(std::size_t from) const
    {
        const char* data = text_.data();
        const std::size_t size = text_.size();
        while (from < size && !stops_[static_cast<unsigned char>(data[from])])
            ++from;
        return from;
    }

    void readCell(TableRow* row)
    {
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            const std::size_t end = stretchEnd(pos_);
            if (row)
                row->emplace_back(text_.substr(pos_, end - pos_));
            pos_ = end;
            return;
        }
        std::string cell;
        std::size_t from = pos_ + 1;
        for (;;) {
            const std::size_t quote = text_.find('"', from);
            if (quote == std::string_view::npos) {
                // Never closed: the rest of the text, without its last line end.
                std::string_view rest = text_.substr(from);
                if (rest.ends_with("\r\n"))
                    rest.remove_suffix(2);
                else if (!rest.empty() && isLineBreak(rest.back()))
                    rest.remove_suffix(1);
                if (row)
                    cell.append(rest);
                pos_ = text_.size();
                break;
            }
            if (row)
                cell.append(text_.substr(from, quote - from));
            if (quote + 1 < text_.size() && text_[quote + 1] == '"') {
                if (row)
                    cell += '"';
                from = quote + 2;
                continue;
            }
            // Closed. What stands between here and the separator is kept with the quote, unless
            // it is only blanks.
            const std::size_t end = stretchEnd(quote + 1);
            const std::string_view tail = text_.substr(quote + 1, end - quote - 1);
            if (row && tail.find_first_not_of(" \t") != std::string_view::npos) {
                cell += '"';
                cell.append(tail);
            }
            pos_ = end;
            break;
        }
        if (row)
            row->push_back(std::move(cell));
    }

    std::string_view text_;
    char separator_;
    std::array<bool, 256> stops_{};
    std::size_t pos_ = 0;
    std::size_t rowEnd_ = 0;
};

// Whether the text is the program's own export: lines that are a sequence of quoted values (quotes
// inside doubled, no line break inside) joined by `","` — and perhaps plain semicolon lines among
// them, which people add to an exported file by hand and which the export's reader has always read
// (a line that does not begin with a quote, with a semicolon or without a comma).
bool isProgramExport(std::string_view text)
{
    const std::size_t size = text.size();
    std::size_t pos = 0;
    bool anyLine = false;
    while (pos < size) {
        if (isLineBreak(text[pos])) {
            ++pos;
            continue;
        }
        if (text[pos] != '"') {
            bool semicolon = false, comma = false;
            for (; pos < size && !isLineBreak(text[pos]); ++pos) {
                semicolon = semicolon || text[pos] == ';';
                comma = comma || text[pos] == ',';
            }
            if (comma && !semicolon)
                return false;
            continue;
        }
        for (;;) {   // at the opening quote of a value
            ++pos;
            for (;;) {
                while (pos < size && text[pos] != '"' && !isLineBreak(text[pos]))
                    ++pos;
                if (pos >= size || text[pos] != '"')
                    return false;   // not closed on its line
                if (pos + 1 < size && text[pos + 1] == '"') {
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            if (pos >= size || isLineBreak(text[pos]))
                break;
            if (text[pos] != ',' || pos + 1 >= size || text[pos + 1] != '"')
                return false;
            ++pos;
        }
        anyLine = true;
    }
    return anyLine;
}

// Whether a value begins with a double quote when the lines are split at `separator`.
bool anyValueBeginsWithQuote(std::string_view text, char separator)
{
    for (std::size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"', quote + 1)) {
        if (quote == 0 || isLineBreak(text[quote - 1]) || text[quote - 1] == separator)
            return true;
    }
    return false;
}

// The separator that splits the first rows most alike: the largest share of them into the same
// number of cells (more than one); of equal shares, the one that does so for more rows.
std::optional<char> findSeparator(std::string_view text)
{
    std::optional<char> best;
    std::size_t bestAlike = 0, bestRows = 1;
    for (char separator : kTableSeparators) {
        SpreadsheetReader reader(text, separator);
        std::map<std::size_t, std::size_t> rowsOfCount;
        std::size_t rows = 0, count = 0;
        for (; rows < kSeparatorSampleRows && reader.next(nullptr, count); ++rows) {
            if (count > 1)
                ++rowsOfCount[count];
        }
        std::size_t alike = 0;
        for (const auto& [cells, n] : rowsOfCount)
            alike = std::max(alike, n);
        // alike / rows against bestAlike / bestRows, then alike against bestAlike.
        const std::size_t share = alike * bestRows, bestShare = bestAlike * std::max<std::size_t>(rows, 1);
        if (alike > 0 && (share > bestShare || (share == bestShare && alike > bestAlike))) {
            best = separator;
            bestAlike = alike;
            bestRows = rows;
        }
    }
    return best;
}

LineEnd lineEndAt(std::string_view text, std::size_t end)
{
    if (end >= text.size() || text[end] == '\n')
        return end >= text.size() ? LineEnd::CrLf : LineEnd::Lf;
    return end + 1 < text.size() && text[end + 1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
}

} // namespace

TableDialect recognizeTableDialect(std::string_view text, const TableDialectChoice& choice)
{
    // 0: no separator given (or none that can separate).
    const char forcedSeparator = choice.separator && isUsableSeparator(*choice.separator) ? *choice.separator : '\0';
    const auto separatorOf = [&]() -> char {
        if (forcedSeparator != '\0')
            return forcedSeparator;
        const std::optional<char> found = findSeparator(text);
        return found ? *found : '\0';
    };
    TableDialect dialect;
    if (choice.format) {
        dialect.format = *choice.format;
        if (dialect.format == TableFormat::Spreadsheet) {
            const char separator = separatorOf();
            dialect.separator = separator != '\0' ? separator : ',';
        }
    } else if ((forcedSeparator == '\0' || forcedSeparator == ',') && isProgramExport(text)) {
        dialect.format = TableFormat::ProgramExport;
    } else {
        const char separator = separatorOf();
        const bool plainLines = (separator == '\0' || separator == ';') && !anyValueBeginsWithQuote(text, ';');
        dialect.format = plainLines ? TableFormat::SemicolonLines : TableFormat::Spreadsheet;
        dialect.separator = separator != '\0' ? separator : ',';
    }
    switch (dialect.format) {
    case TableFormat::ProgramExport:
        dialect.separator = ',';
        dialect.lineEnd = lineEndAt(text, std::min(text.find_first_of("\r\n"), text.size()));
        break;
    case TableFormat::SemicolonLines:
        dialect.separator = ';';
        dialect.lineEnd = lineEndAt(text, std::min(text.find_first_of("\r\n"), text.size()));
        break;
    case TableFormat::Spreadsheet: {
        SpreadsheetReader reader(text, dialect.separator);
        std::size_t cells = 0;
        dialect.lineEnd = reader.next(nullptr, cells) ? lineEndAt(text, reader.rowEnd()) : LineEnd::CrLf;
        break;
    }
    }
    return dialect;
}

std::vector<TableRow> readTableRows(std::string_view text, const TableDialect& dialect)
{
    std::vector<TableRow> rows;
    if (dialect.format == TableFormat::Spreadsheet) {
        SpreadsheetReader reader(text, dialect.separator);
        TableRow row;
        std::size_t cells = 0;
        while (reader.next(&row, cells)) {
            const std::size_t width = row.size();
            rows.push_back(std::move(row));
            row = TableRow();
            row.reserve(width);
        }
    } else {
        CsvReader reader(text);
        TableRow row;
        while (reader.next(row)) {
            const std::size_t width = row.size();
            rows.push_back(std::move(row));
            row = TableRow();
            row.reserve(width);
        }
    }
    return rows;
}

TableText readTableText(std::string_view bytes, const TableReadChoice& choice)
{
    DecodedTableText decoded = decodeTableText(bytes, choice.encoding);
    TableText table;
    table.encoding = decoded.encoding;
    table.byteOrderMark = decoded.byteOrderMark;
    table.dialect = recognizeTableDialect(decoded.text, {choice.format, choice.separator});
    table.rows = readTableRows(decoded.text, table.dialect);
    for (const TableRow& row : table.rows)
        table.columnCount = std::max(table.columnCount, row.size());
    return table;
}
