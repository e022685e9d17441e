// Numbers and dates of .xlsx cells as a German spreadsheet shows them: the format "General", the
// built-in formats cells refer to by number, and format codes of the workbook's own.

#include "platform/SpreadsheetNumberFormat.h"

#include <gtest/gtest.h>

namespace {

constexpr auto k1900 = SpreadsheetDateSystem::From1900;
constexpr auto k1904 = SpreadsheetDateSystem::From1904;

struct Shown {
    double value;
    const char* code;
    const char* text;
};

void expectShown(const Shown* cases, std::size_t count, SpreadsheetDateSystem dates)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Shown& c = cases[i];
        EXPECT_EQ(formatSpreadsheetNumber(c.value, c.code, dates), c.text) << c.value << " in \"" << c.code << "\"";
    }
}

TEST(SpreadsheetNumberFormat, GeneralShowsShortestTextWithUpToElevenSignificantDigits)
{
    const Shown cases[] = {
        {0, "General", "0"},
        {42, "General", "42"},
        {-7, "General", "-7"},
        {1234.5, "General", "1234,5"},             // no thousands separator
        {0.1 + 0.2, "General", "0,3"},             // the binary fraction's noise is not shown
        {1.0 / 3, "General", "0,33333333333"},
        {-2.0 / 3, "General", "-0,66666666667"},
        {123456789012345.0, "General", "123456789012345"},  // whole numbers in full (account numbers)
        {1234567.891, "General", "1234567,891"},
        {0.000123, "General", "0,000123"},
        {1e20, "General", "1E+20"},
        {-1.5e-10, "General", "-1,5E-10"},
        {12.5, "", "12,5"},                        // no code at all is "General"
        {12.5, "@", "12,5"},                       // a number in a text cell
        {12.5, "General\" kg\"", "12,5 kg"},
    };
    expectShown(cases, std::size(cases), k1900);
}

TEST(SpreadsheetNumberFormat, NumbersWithDecimalsThousandsPercentAndExponent)
{
    const Shown cases[] = {
        {2.5, "0", "3"},                            // half away from zero
        {-2.5, "0", "-3"},
        {2.675, "0.00", "2,68"},                    // rounded on the decimal digits, not the binary value
        {1234.5, "0.00", "1234,50"},
        {1234567.89, "#,##0", "1.234.568"},
        {-1234, "#,##0", "-1.234"},
        {0, "#,##0", "0"},
        {999.996, "#,##0.00", "1.000,00"},
        {1234.567, "#,##0.00", "1.234,57"},
        {0.125, "0%", "13%"},
        {0.12345, "0.00%", "12,35%"},
        {12345, "0.00E+00", "1,23E+04"},
        {0.00012, "0.00E+00", "1,20E-04"},
        {12345, "##0.0E+0", "12,3E+3"},             // exponents in steps of three
        {1234567, "#,##0,", "1.235"},               // a comma at the end counts in thousands
        {1.5, "0.0#", "1,5"},
        {1.256, "0.0#", "1,26"},
        {0.5, "#.00", ",50"},
        {12345, "000-000", "012-345"},              // digits spread over the placeholders
        {7, "\"Nr. \"0", "Nr. 7"},
        {7, "\\#0", "#7"},
    };
    expectShown(cases, std::size(cases), k1900);
}

TEST(SpreadsheetNumberFormat, CurrencySectionsColoursAndPaddingAsTheCellShowsThem)
{
    const char* accounting = "_-* #,##0.00 \"€\"_-;-* #,##0.00 \"€\"_-;_-* \"-\"?? \"€\"_-;_-@_-";
    const Shown cases[] = {
        {1234.5, "#,##0.00 [$€-407]", "1.234,50 €"},
        {-5, "#,##0.00 \"€\";[Red]-#,##0.00 \"€\"", "-5,00 €"},
        {1234.5, accounting, "1.234,50 €"},         // the column's padding is no part of the value
        {-3, accounting, "-3,00 €"},
        {0, accounting, "- €"},
        {-5, "0;(0);\"null\"", "(5)"},              // the negative section brings its own sign
        {0, "0;(0);\"null\"", "null"},
        {5, ";;;", ""},                             // hidden values stay hidden
        // As LibreOffice writes its formats into .xlsx files.
        {1, "\"WAHR\";\"WAHR\";\"FALSCH\"", "WAHR"},
        {0, "\"WAHR\";\"WAHR\";\"FALSCH\"", "FALSCH"},
        {-1234.5, "#,##0.00\\ [$€-407];[RED]\\-#,##0.00\\ [$€-407]", "-1.234,50 €"},
        {45306.5, "[$-407]DD.MM.YY HH:MM", "15.01.24 12:00"},
        {1.5, "# ?/?", "1,5"},                      // fractions are shown as "General"
        {5, "[>100]0;0.00", "5"},                   // and conditions too
    };
    expectShown(cases, std::size(cases), k1900);
}

TEST(SpreadsheetNumberFormat, BuiltInFormatsAreTheGermanOnes)
{
    const struct {
        int id;
        double value;
        const char* text;
    } cases[] = {
        {0, 1234.5, "1234,5"},
        {1, 1234.5, "1235"},
        {2, 1234.5, "1234,50"},
        {3, 1234.5, "1.235"},
        {4, 1234.5, "1.234,50"},
        {9, 0.5, "50%"},
        {10, 0.5, "50,00%"},
        {14, 45306, "15.01.2024"},
        {20, 0.75, "18:00"},
        {21, 0.5 + 1.0 / 86400, "12:00:01"},
        {22, 45306.5208333333, "15.01.2024 12:30"},
        {46, 1.5, "36:00:00"},
        {49, 12, "12"},
        {12, 0.5, "0,5"},  // a fraction: shown as "General"
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatSpreadsheetNumber(c.value, builtInNumberFormatCode(c.id), k1900), c.text) << "format " << c.id;
}

TEST(SpreadsheetNumberFormat, DatesCountFrom1900WithItsLeapDayOrFrom1904)
{
    const Shown from1900[] = {
        {1, "dd.mm.yyyy", "01.01.1900"},
        {59, "dd.mm.yyyy", "28.02.1900"},
        {60, "dd.mm.yyyy", "29.02.1900"},           // the day the spreadsheets count, as they show it
        {61, "dd.mm.yyyy", "01.03.1900"},
        {0, "dd.mm.yyyy", "00.01.1900"},
        {45306, "d.m.yy", "15.1.24"},
        {45306, "yyyy-mm-dd", "2024-01-15"},
        {45306, "dddd, d. mmmm yyyy", "Montag, 15. Januar 2024"},
        {45352, "ddd dd. mmm", "Fr 01. Mrz"},
        {45383, "mmmm", "April"},
        {45383, "mmmmm", "A"},
        {2958465, "dd.mm.yyyy", "31.12.9999"},
        {-1, "dd.mm.yyyy", "-1"},                   // no date: the number
        {2958466, "dd.mm.yyyy", "2958466"},
    };
    expectShown(from1900, std::size(from1900), k1900);
    const Shown from1904[] = {
        {0, "dd.mm.yyyy", "01.01.1904"},
        {43844, "dd.mm.yyyy", "15.01.2024"},
        {43844, "dddd", "Montag"},
    };
    expectShown(from1904, std::size(from1904), k1904);
}

TEST(SpreadsheetNumberFormat, TimesTellMinutesFromMonthsAndRoundToTheSecond)
{
    const Shown cases[] = {
        {0.5, "hh:mm", "12:00"},
        {45306.75, "hh:mm:ss", "18:00:00"},
        {0.75, "h:mm AM/PM", "6:00 PM"},
        {0.25, "h:mm a/p", "6:00 a"},
        {1.5, "[h]:mm", "36:00"},
        {0.5 + 90.0 / 86400, "[mm]:ss", "721:30"},
        {1.26 / 86400, "mm:ss.0", "00:01,3"},
        {(8 * 3600 + 29 * 60 + 59.6) / 86400, "hh:mm:ss", "08:30:00"},
        {(8 * 3600 + 29 * 60 + 45) / 86400.0, "hh:mm", "08:29"},  // seconds are cut off, not rounded into minutes
        {45306.9999999, "dd.mm.yyyy hh:mm", "16.01.2024 00:00"},
        {45306 + (5 * 60) / 86400.0, "yyyy-mm-dd h:mm", "2024-01-15 0:05"},
        {45306 + 5.0 / 86400, "mm:ss", "00:05"},    // m before s: minutes
        // The system's long date and time, which the code after them spells in English.
        {45306.75, "[$-F800]dddd\\,\\ mmmm\\ dd\\,\\ yyyy", "Montag, 15. Januar 2024"},
        {45306.75, "[$-F400]h:mm:ss\\ AM/PM", "18:00:00"},
        {45306.75, "[$-x-systime]h:mm:ss AM/PM", "18:00:00"},
    };
    expectShown(cases, std::size(cases), k1900);
}

TEST(SpreadsheetNumberFormat, IsoDatesAndDurationsBecomeDayNumbers)
{
    EXPECT_EQ(serialFromIsoDateTime("2024-01-15", k1900), 45306);
    EXPECT_EQ(serialFromIsoDateTime("1900-01-01", k1900), 1);
    EXPECT_EQ(serialFromIsoDateTime("1900-03-01", k1900), 61);
    EXPECT_EQ(serialFromIsoDateTime("2024-01-15T12:00:00", k1900), 45306.5);
    EXPECT_EQ(serialFromIsoDateTime("2024-01-15", k1904), 43844);
    EXPECT_EQ(serialFromIsoDateTime("2024-13-01", k1900), std::nullopt);
    EXPECT_EQ(serialFromIsoDateTime("15.01.2024", k1900), std::nullopt);
    EXPECT_EQ(secondsFromIsoDuration("PT08H30M15S"), 8 * 3600 + 30 * 60 + 15);
    EXPECT_EQ(secondsFromIsoDuration("P1DT2H"), 26 * 3600);
    EXPECT_EQ(secondsFromIsoDuration("PT1.5S"), 1.5);
    EXPECT_EQ(secondsFromIsoDuration("08:30"), std::nullopt);
}

} // namespace
