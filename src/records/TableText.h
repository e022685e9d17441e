#pragma once
// Tables that come as text: the rows and cells of a CSV or tab-separated file, whichever program
// wrote it.
//
// Three forms are told apart:
// - The program's own export (see CsvDialect): every value of every line in double quotes, the
//   values joined by `","`, line breaks and backslashes inside values escaped. Recognised when a
//   line is exactly that, each line a whole record (the export never breaks a line inside a value),
//   and every other line that is not empty is a plain semicolon line (not beginning with a quote,
//   with a semicolon or without a comma), as people add them to an exported file by hand.
// - Plain semicolon lines: the separator is the semicolon and no value begins with a double quote.
// These two are read by the record exchange's CsvReader, exactly as they always were.
// - Any other text is read as spreadsheets and scripts write CSV (RFC 4180): cells separated by the
//   separator, a cell in double quotes where it holds the separator, a quote or a line break, a
//   quote inside written as two, line breaks inside quotes kept as they are, backslashes plain
//   (`C:\temp\new` stays a path). Every line end (CR LF, LF, CR) ends a row outside quotes; empty
//   lines are passed over; a row ending with a separator ends with an empty cell.
//   Malformed text is read leniently: a quote inside an unquoted cell is a quote; text after a
//   closing quote up to the separator is kept with that quote (`"a"b` is `a"b`), blanks there are
//   dropped; a quote never closed takes the rest of the text, without its last line end.
//
// The separator of a spreadsheet's text is the one of `,` `;` tab `|` that splits the largest share
// of the first rows into the same number of cells (more than one), counted outside quotes; of
// equal shares the one that does so for more rows; on a tie tab goes before semicolon before comma
// before bar (values hold commas far more often than semicolons).

#include "records/TableEncoding.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TableFormat { ProgramExport, SemicolonLines, Spreadsheet };

enum class LineEnd { CrLf, Lf, Cr };

struct TableDialect {
    TableFormat format = TableFormat::Spreadsheet;
    char separator = ',';             // the program's export: comma; semicolon lines: semicolon
    LineEnd lineEnd = LineEnd::CrLf;  // the line end after the first row; CR LF when there is none
    friend bool operator==(const TableDialect&, const TableDialect&) = default;
};

// The separators the recognition chooses from, in the order it prefers them on a tie.
inline constexpr std::array<char, 4> kTableSeparators = {'\t', ';', ',', '|'};

// Whether a character can separate cells: any ASCII character but the double quote, the line ends
// and NUL (a byte of a multi-byte character would split characters).
inline bool isUsableSeparator(char c)
{
    return c > '\0' && static_cast<unsigned char>(c) < 0x80 && c != '"' && c != '\r' && c != '\n';
}

// What the caller decides instead of the recognition. A forced format comes with its own separator
// (the program's export: comma, semicolon lines: semicolon); a forced separator other than the
// semicolon makes plain lines a spreadsheet's, one other than the comma rules out the program's
// export. A separator that cannot separate (see isUsableSeparator) counts as not given.
struct TableDialectChoice {
    std::optional<TableFormat> format;
    std::optional<char> separator;
};

// The form, separator and line end of the text, as described above.
TableDialect recognizeTableDialect(std::string_view text, const TableDialectChoice& choice = {});

using TableRow = std::vector<std::string>;

// Every row of the text in the given form; rows keep as many cells as they have.
std::vector<TableRow> readTableRows(std::string_view text, const TableDialect& dialect);

// What the caller decides instead of the recognition of a file.
struct TableReadChoice {
    std::optional<TableEncoding> encoding;
    std::optional<TableFormat> format;
    std::optional<char> separator;
};

// A table read from the bytes of a file, with what was recognised (or forced) on the way.
struct TableText {
    TableEncoding encoding = TableEncoding::Utf8;
    bool byteOrderMark = false;
    TableDialect dialect;
    std::vector<TableRow> rows;
    std::size_t columnCount = 0;   // the most cells of a row
};

// Decodes the bytes (see decodeTableText), recognises the form and reads every row.
TableText readTableText(std::string_view bytes, const TableReadChoice& choice = {});
