#pragma once
// The text a spreadsheet shows for a number in a cell, from the cell's number format code (as an
// .xlsx file stores it: English tokens such as "#,##0.00" or "dd/mm/yyyy"), in German conventions:
// decimal comma, thousands dot, German names of months and weekdays. Plain C++, no Qt.
//
// Understood: the digit placeholders 0 # ?, the decimal point, thousands separators and the
// scaling comma, percent, exponents (E+ E-), "General" inside a format, dates and times (y m d h s,
// AM/PM, elapsed [h] [m] [s], fractions of seconds), quoted literals, \ escapes, currency parts
// such as [$€-407], colours, and up to three sections (positive;negative;zero). Anything else
// (fractions, conditions) shows the number as the format "General" does.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Where an .xlsx workbook counts its day numbers from.
enum class SpreadsheetDateSystem {
    From1900,  // 1 = 1 January 1900, with the spreadsheets' 29 February 1900 as day 60
    From1904,  // 0 = 1 January 1904
};

// The format code behind a built-in number format, as a German spreadsheet shows it (14 is
// "dd.mm.yyyy", 3 is "#,##0"); "General" for an id without a fixed meaning.
std::string builtInNumberFormatCode(int id);

// A format code read once, for the many cells that share it.
class SpreadsheetNumberFormat {
public:
    explicit SpreadsheetNumberFormat(std::string_view formatCode = "General");

    // `value` as a cell of this format shows it.
    std::string format(double value, SpreadsheetDateSystem dates) const;
    bool isGeneral() const { return general_; }

    struct Sections;

private:
    bool general_ = true;
    std::shared_ptr<const Sections> sections_;
};

// `value` as a cell of the format `formatCode` shows it.
std::string formatSpreadsheetNumber(double value, std::string_view formatCode, SpreadsheetDateSystem dates);

// `value` in the format "General": whole numbers up to 15 digits in full, others with up to 11
// significant digits (more when the whole part has more), no trailing zeros, an exponent for very
// large and very small numbers (1,5E+20).
std::string generalNumberText(double value);

// The day number of an ISO 8601 date or date and time ("2024-01-15", "2024-01-15T08:30:00.5");
// nothing when the text is not one.
std::optional<double> serialFromIsoDateTime(std::string_view text, SpreadsheetDateSystem dates);

// The seconds of an ISO 8601 duration as the time of a cell ("PT12H30M15S", "P1DT2H"); nothing when
// the text is not one.
std::optional<double> secondsFromIsoDuration(std::string_view text);
