#pragma once
// The cells of one sheet as they are read, placed by row and column, within the reader's limits:
// only filled cells take room, so that empty rows and columns after the last filled cell (a sheet
// formatted down to its millionth row) never do.

#include "platform/SpreadsheetFile.h"

#include <cstdint>
#include <string>
#include <vector>

class SheetGrid {
public:
    explicit SheetGrid(const SpreadsheetLimits& limits) : limits_(limits) {}

    // Puts `text` into the cell at `row` and `column` (from 0), replacing what was there; an empty
    // text leaves the cell empty. False when the table would grow beyond the limits.
    bool put(std::uint64_t row, std::uint64_t column, std::string text);

    // Takes over the rows of `later`, a grid filled with the rows after this grid's last one (each
    // `rowOffset` rows further down than it stands there), as if its cells had been put into this
    // grid; false (and nothing taken) when its rows do not all come after this grid's or the limits
    // would not have held all along.
    bool appendRowsOf(SheetGrid& later, std::uint64_t rowOffset = 0);

    // Empties the grid again.
    void clear() { *this = SheetGrid(limits_); }

    // The rows from the first to the last with a filled cell, every one as wide as the widest
    // (empty strings in the gaps); false when that table would be beyond the limits.
    bool take(std::vector<std::vector<std::string>>& rows);

private:
    SpreadsheetLimits limits_;
    std::vector<std::vector<std::string>> rows_;
    std::uint64_t cells_ = 0;      // the cells of all rows, each as wide as its last filled cell
    std::uint64_t textBytes_ = 0;
    std::uint64_t mostTextBytes_ = 0;  // the most textBytes_ ever was
};

// Sums and products of counts read from a file, which stop at the largest value instead of
// wrapping around.
std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b);
std::uint64_t saturatingMultiply(std::uint64_t a, std::uint64_t b);
