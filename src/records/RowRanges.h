#pragma once
// Which rows of a table to import, written as people write page ranges: "2-5,9" is rows 2, 3, 4,
// 5 and 9. Rows are counted from 1 among the records of the table, after its header row if it has
// one. Blanks may stand anywhere between the numbers, dashes and commas.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct RowRange {
    int32_t first = 1;   // 1-based, first <= last
    int32_t last = 1;
    friend bool operator==(const RowRange&, const RowRange&) = default;
};

enum class RowRangeError {
    None,
    Empty,       // nothing but blanks
    BadSyntax,   // anything but numbers, dashes between two numbers and commas between ranges
    Zero,        // rows are counted from 1
    Reversed,    // "5-2"
    TooLarge,    // a number beyond any table
};

struct RowRangeParse {
    std::vector<RowRange> ranges;
    RowRangeError error = RowRangeError::None;
    std::string faultyText;   // the piece between commas at fault
};

RowRangeParse parseRowRanges(std::string_view text);
// Why the text could not be read, in German; empty when it could.
std::string rowRangeMessage(const RowRangeParse& parsed);

// The rows of the ranges among `rowCount` rows, 0-based, each once and in the table's order. Rows
// beyond the table are left out; `beyondTable` tells whether any was asked for.
struct RowSelection {
    std::vector<std::size_t> rows;
    bool beyondTable = false;
};
RowSelection selectRows(const std::vector<RowRange>& ranges, std::size_t rowCount);
