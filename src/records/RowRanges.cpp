/*
 * Reads row ranges typed by a person and turns them into the row indices to import. parseRowRanges
 * cuts the text at commas, has rangeOf cut a piece at its dash and numberOf read the numbers; the
 * first error ends the parse. selectRows takes the ranges of a parse without error and lays them
 * over the real number of rows, and rowRangeMessage puts an error into words. Nothing is kept
 * between calls.
 */
#include "records/RowRanges.h"

#include "records/RecordTexts.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int32_t kLargestRow = std::numeric_limits<int32_t>::max();

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The number `text` is made of (digits only), or the error.
RowRangeError numberOf(std::string_view text, int32_t& number)
{
    // A missing number arrives here as empty text, as in "2-" or "2,,3". A second dash fails here
    // too: "1-2-3" is cut at the first one, and "2-3" is not digits only.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return RowRangeError::BadSyntax;
    int64_t value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        // Checked after every digit, so value stays far below the int64_t limit however long the
        // text is.
        if (value > kLargestRow)
            return RowRangeError::TooLarge;
    }
    if (value == 0)
        return RowRangeError::Zero;
    number = static_cast<int32_t>(value);
    return RowRangeError::None;
}

RowRangeError rangeOf(std::string_view piece, RowRange& range)
{
    const std::size_t dash = piece.find('-');
    if (dash == std::string_view::npos) {
        const RowRangeError error = numberOf(trimmed(piece), range.first);
        range.last = range.first;
        return error;
    }
    RowRangeError error = numberOf(trimmed(piece.substr(0, dash)), range.first);
    if (error == RowRangeError::None)
        error = numberOf(trimmed(piece.substr(dash + 1)), range.last);
    if (error == RowRangeError::None && range.first > range.last)
        error = RowRangeError::Reversed;
    return error;
}

} // namespace

RowRangeParse parseRowRanges(std::string_view text)
{
    RowRangeParse parse;
    if (trimmed(text).empty()) {
        parse.error = RowRangeError::Empty;
        return parse;
    }
    std::size_t start = 0;
    for (;;) {
        // After the last comma find gives npos, which min turns into the end of the text. After
        // "2," one more, empty piece is read and gives BadSyntax.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view piece = text.substr(start, comma - start);
        RowRange range;
        const RowRangeError error = rangeOf(piece, range);
        if (error != RowRangeError::None) {
            parse.ranges.clear();
            parse.error = error;
            parse.faultyText = std::string(trimmed(piece));
            return parse;
        }
        parse.ranges.push_back(range);
        if (comma == text.size())
            return parse;
        start = comma + 1;
    }
}

RowSelection selectRows(const std::vector<RowRange>& ranges, std::size_t rowCount)
{
    RowSelection selection;
    // One flag per row takes care of overlaps and order: "4-9,2,4" over 5 rows marks rows 4, 5 and
    // 2, and gives the indices 1, 3, 4 with beyondTable set.
    std::vector<bool> chosen(rowCount, false);
    for (const RowRange& range : ranges) {
        if (static_cast<std::size_t>(range.last) > rowCount)
            selection.beyondTable = true;
        const std::size_t last = std::min(static_cast<std::size_t>(range.last), rowCount);
        // first must be at least 1, as numberOf ensures, or row - 1 would wrap. For a range wholly
        // beyond the table the loop does not run.
        for (std::size_t row = static_cast<std::size_t>(range.first); row <= last; ++row)
            chosen[row - 1] = true;
    }
    for (std::size_t row = 0; row < rowCount; ++row) {
        if (chosen[row])
            selection.rows.push_back(row);
    }
    return selection;
}

std::string rowRangeMessage(const RowRangeParse& parsed)
{
    switch (parsed.error) {
    case RowRangeError::None:
        return {};
    case RowRangeError::Empty:
        return RecordTexts::kRowRangesEmpty;
    case RowRangeError::BadSyntax:
        break;
    case RowRangeError::Zero:
        return RecordTexts::rowRangeZero(parsed.faultyText);
    case RowRangeError::Reversed:
        return RecordTexts::rowRangeReversed(parsed.faultyText);
    case RowRangeError::TooLarge:
        return RecordTexts::rowRangeTooLarge(parsed.faultyText);
    }
    return RecordTexts::rowRangeBadSyntax(parsed.faultyText);
}
