/*
 * Gathers cells into rows of uneven length and evens them out into a table at the end. Running
 * counts of cells and text bytes are checked as the grid grows. After put() has refused a cell for
 * its size the counts may already include it, so the grid needs clear() before further use.
 */
#include "platform/SheetGrid.h"

#include <algorithm>
#include <limits>

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b)
{
    // The test subtracts instead of adding, because the sum itself could wrap.
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

std::uint64_t saturatingMultiply(std::uint64_t a, std::uint64_t b)
{
    if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a)
        return std::numeric_limits<std::uint64_t>::max();
    return a * b;
}

bool SheetGrid::put(std::uint64_t row, std::uint64_t column, std::string text)
{
    // Checked first, so that row + 1 and column + 1 below cannot wrap.
    if (row >= limits_.maxCells || column >= limits_.maxCells)
        return text.empty();
    if (text.empty()) {
        if (row < rows_.size() && column < rows_[row].size()) {
            textBytes_ -= rows_[row][column].size();
            rows_[row][column].clear();
        }
        return true;
    }
    if (row >= rows_.size())
        rows_.resize(row + 1);
    std::vector<std::string>& cells = rows_[row];
    if (column >= cells.size()) {
        // Only the growth counts: column 4 in a row of 2 cells adds 3.
        cells_ += column + 1 - cells.size();
        if (cells_ > limits_.maxCells)
            return false;
        cells.resize(column + 1);
    }
    textBytes_ = textBytes_ - cells[column].size() + text.size();
    if (textBytes_ > limits_.maxTextBytes)
        return false;
    mostTextBytes_ = std::max(mostTextBytes_, textBytes_);
    cells[column] = std::move(text);
    return true;
}

bool SheetGrid::appendRowsOf(SheetGrid& later, std::uint64_t rowOffset)
{
    std::size_t first = 0;
    while (first < later.rows_.size() && later.rows_[first].empty())
        ++first;
    if (first == later.rows_.size())
        return true;
    // The peak of `later` is what counts: with 10 bytes here and a later grid that rose to 50 and
    // fell to 5, the limit is tested against 60, as single puts would have done. Leading empty
    // rows of `later` may overlap this grid's rows.
    if (saturatingAdd(rowOffset, later.rows_.size()) > limits_.maxCells || rowOffset + first < rows_.size() ||
        saturatingAdd(cells_, later.cells_) > limits_.maxCells ||
        saturatingAdd(textBytes_, later.mostTextBytes_) > limits_.maxTextBytes)
        return false;
    rows_.resize(static_cast<std::size_t>(rowOffset) + later.rows_.size());
    for (std::size_t row = first; row < later.rows_.size(); ++row)
        rows_[static_cast<std::size_t>(rowOffset) + row] = std::move(later.rows_[row]);
    cells_ += later.cells_;
    // This needs textBytes_ from before the next line adds to it.
    mostTextBytes_ = std::max(mostTextBytes_, textBytes_ + later.mostTextBytes_);
    textBytes_ += later.textBytes_;
    later.clear();
    return true;
}

bool SheetGrid::take(std::vector<std::vector<std::string>>& rows)
{
    // A cell emptied again may have left empty rows and columns at the end.
    std::size_t width = 0;
    for (auto& cells : rows_) {
        while (!cells.empty() && cells.back().empty())
            cells.pop_back();
        width = std::max(width, cells.size());
    }
    while (!rows_.empty() && rows_.back().empty())
        rows_.pop_back();
    // Padding can multiply the cells, since one wide row widens all, so the full rectangle is
    // tested before it is built.
    if (saturatingMultiply(rows_.size(), width) > limits_.maxCells)
        return false;
    for (auto& cells : rows_)
        cells.resize(width);
    rows = std::move(rows_);
    rows_.clear();
    return true;
}
