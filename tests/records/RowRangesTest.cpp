// Which rows of a table to import, written "2-5,9".

#include "records/RowRanges.h"

#include <gtest/gtest.h>

namespace {

// Both ends of a range are included, and a single number becomes a range with equal ends. The
// ranges keep the order of the text and are not sorted: "3-3,1" gives 3-3 and then 1-1. Blanks
// around numbers and leading zeros do not matter.
TEST(RowRanges, ReadAsWritten)
{
    struct Case {
        const char* text;
        std::vector<RowRange> ranges;
    } cases[] = {
        {"2-5,9", {{2, 5}, {9, 9}}},
        {" 2 - 5 , 9 ", {{2, 5}, {9, 9}}},
        {"7", {{7, 7}}},
        {"3-3,1", {{3, 3}, {1, 1}}},
        {"\t10-2147483647", {{10, 2147483647}}},
        {"007", {{7, 7}}},
    };
    for (const Case& c : cases) {
        const RowRangeParse parse = parseRowRanges(c.text);
        EXPECT_EQ(parse.error, RowRangeError::None) << c.text;
        EXPECT_EQ(parse.ranges, c.ranges) << c.text;
    }
}

TEST(RowRanges, RefusedWithTheReasonAndThePiece)
{
    struct Case {
        const char* text;
        RowRangeError error;
        // The text between two commas without its outer blanks, so "1, 0" reports "0"; after a
        // trailing comma it is empty.
        const char* piece;
    } cases[] = {
        {"", RowRangeError::Empty, ""},
        {"  ", RowRangeError::Empty, ""},
        {"2-5,", RowRangeError::BadSyntax, ""},
        {"2,,5", RowRangeError::BadSyntax, ""},
        {"1-2-3", RowRangeError::BadSyntax, "1-2-3"},
        {"-5", RowRangeError::BadSyntax, "-5"},
        {"5-", RowRangeError::BadSyntax, "5-"},
        {"2;5", RowRangeError::BadSyntax, "2;5"},
        {"2 5", RowRangeError::BadSyntax, "2 5"},
        {"1,+3", RowRangeError::BadSyntax, "+3"},
        {"1.5", RowRangeError::BadSyntax, "1.5"},
        {"alle", RowRangeError::BadSyntax, "alle"},
        {"1, 0", RowRangeError::Zero, "0"},
        {"0-4", RowRangeError::Zero, "0-4"},
        {"9, 5-2", RowRangeError::Reversed, "5-2"},
        {"2147483648", RowRangeError::TooLarge, "2147483648"},
        {"1-99999999999999999999", RowRangeError::TooLarge, "1-99999999999999999999"},
    };
    for (const Case& c : cases) {
        const RowRangeParse parse = parseRowRanges(c.text);
        EXPECT_EQ(parse.error, c.error) << c.text;
        EXPECT_EQ(parse.faultyText, c.piece) << c.text;
        // Ranges read before the faulty piece are dropped too: "9, 5-2" does not return the valid
        // 9.
        EXPECT_TRUE(parse.ranges.empty()) << c.text;
    }
}

TEST(RowRanges, SelectEachRowOnceInTheTablesOrder)
{
    // Rows are written from 1 but selected as indexes from 0. Here 2-5 and 4-6 overlap in rows 4
    // and 5, which appear once, and row 9 becomes index 8 at the end although it was asked for
    // first.
    RowSelection s = selectRows({{9, 9}, {2, 5}, {4, 6}}, 10);
    EXPECT_EQ(s.rows, (std::vector<std::size_t>{1, 2, 3, 4, 5, 8}));
    EXPECT_FALSE(s.beyondTable);

    // The open-ended range is cut to the six rows present, and the flag reports the excess.
    s = selectRows({{2, 2}, {5, 2147483647}}, 6);
    EXPECT_EQ(s.rows, (std::vector<std::size_t>{1, 4, 5}));
    EXPECT_TRUE(s.beyondTable);

    s = selectRows({{3, 4}}, 0);
    EXPECT_TRUE(s.rows.empty());
    EXPECT_TRUE(s.beyondTable);
}

} // namespace
