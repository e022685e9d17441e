#pragma once
// The CSV dialect of the record exchange.
//
// Written: one line per record ended by CR LF, every value in double quotes, values joined by
// `","`. Inside a value a carriage return is written as backslash r, a line feed as backslash n, a
// backslash as two backslashes and a double quote as two double quotes, so every value comes back
// exactly as it was.
//
// Read, line by line, empty lines skipped:
// - A line whose first character is a double quote holds quoted values. A value runs to its closing
//   quote; two double quotes inside it are one quote; a value whose closing quote is not on its line
//   continues on the next line, the line break kept. What stands between a closing quote and the next
//   opening quote is ignored. Backslash r, n and backslash are decoded; a backslash before any other
//   character stays a backslash, so files written by the program's older versions (which escaped
//   only line breaks) read as they always did. A value that is never closed is not a value.
// - Every other line holds values separated by semicolons, taken literally; an empty piece after a
//   final semicolon is not a value (`a;` is one value, `;` one empty value).
//
// Files are Windows-1252, or UTF-8 with a byte-order mark when a value needs characters
// Windows-1252 cannot hold or when the Windows-1252 bytes would read as UTF-8. Reading takes UTF-8
// when the file starts with a byte-order mark or is valid UTF-8 with non-ASCII bytes,
// Windows-1252 otherwise; so every file written reads back as it was written.

#include "document/FormDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The escapes of one value: carriage return, line feed and backslash.
std::string escapeLineBreaks(std::string_view value);
// Undoes them; a backslash before any other character (or at the end) stays.
std::string unescapeLineBreaks(std::string_view value);

// The records as CSV lines, in UTF-8.
std::string csvText(const std::vector<Record>& records);

// A value that Windows-1252 cannot hold: record and field numbers (1-based) and the field's name.
struct UnencodableValue {
    int32_t record = 0;
    int32_t field = 0;
    std::string name;
};
std::optional<UnencodableValue> firstUnencodable(const std::vector<Record>& records);

enum class CsvEncoding { Windows1252, Utf8WithBom };

// CSV lines (UTF-8) as the bytes of a file. Windows-1252 must be able to hold them (see
// firstUnencodable); when its bytes would be taken for UTF-8 on reading, the file is UTF-8 with a
// byte-order mark instead, as it is when that is asked for.
std::string csvFileBytes(const std::string& text, CsvEncoding encoding);

// The bytes of a file as UTF-8 text, the encoding recognised as described above; a byte-order
// mark is dropped and malformed UTF-8 after one is repaired.
std::string csvTextOfFile(std::string_view bytes);

// Reads the records of CSV text one after the other.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    // The values of the next record; false at the end. Lines that yield no value are passed over.
    bool next(std::vector<std::string>& values);

private:
    std::size_t lineEnd(std::size_t from) const;
    std::size_t afterLineEnd(std::size_t end) const;
    void readQuoted(std::vector<std::string>& values);
    void readSemicolons(std::vector<std::string>& values);

    std::string_view text_;
    std::size_t pos_ = 0;
};
