/*
 * Turns a number and a spreadsheet format code into the text shown, with German separators and
 * names. The code is split into sections of tokens; format() picks a section by the value's sign
 * and renders it either as a date or as a number. Numbers are rounded as strings of decimal
 * digits, so that binary fractions do not disturb the result. A section with something not
 * understood falls back to the General form, so that the value is still shown. The ISO readers at
 * the end produce day numbers and seconds from text.
 */
#include "platform/SpreadsheetNumberFormat.h"

#include "platform/SpreadsheetTexts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Decimal digits of a number, rounded the way spreadsheets round: to 15 significant digits first,
// then half away from zero at the place shown (2.675 with two decimals shows 2,68).

struct Decimal {
    std::string digits;  // significant digits without leading or trailing zeros; empty for zero
    // 1234.5 has the digits 12345 and exponent 4; 0.05 has the digit 5 and exponent -1.
    int exponent = 0;    // value = 0.digits × 10^exponent
};

// The exponent counts from the front of the digits, so cutting zeros at the back leaves the value
// alone. Zero gets exponent 0, so that it has a single form.
void dropTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

// `magnitude` is finite and not negative.
Decimal toDecimal(double magnitude)
{
    Decimal d;
    if (magnitude == 0)
        return d;
    char text[40];
    // The text is one digit, a point, 14 digits, the letter e and a signed exponent, so the
    // fraction starts at index 2 and the sign stands at index 17. to_chars writes no terminator,
    // which atoi needs. The exponent rises by one because the value is read as 0.digits: 2.675
    // becomes 2675 with exponent 1.
    const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14);
    *written.ptr = '\0';  // d.dddddddddddddde±XX
    d.digits.push_back(text[0]);
    d.digits.append(text + 2, 14);
    d.exponent = std::atoi(text + 17) + 1;
    dropTrailingZeros(d);
    return d;
}

// Keeps the first `count` digits (none when negative), rounding half up.
void keepDigits(Decimal& d, long count)
{
    // A negative count means that the number lies more than one place below the last one shown, as
    // 0.0004 does with two decimals, and cannot round up to it.
    if (count < 0) {
        d = {};
        return;
    }
    if (static_cast<std::size_t>(count) >= d.digits.size())
        return;
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        // Each 9 that is rounded up becomes a trailing zero, which this form does not store, so it
        // is removed and the carry moves on to the digit before.
        while (!d.digits.empty() && d.digits.back() == '9')
            d.digits.pop_back();
        // Either the digits were all nines or none were kept. 9.996 to two decimals becomes 1 with
        // exponent 2, which is 10; 0.006 becomes 1 with exponent -1, which is 0.01.
        if (d.digits.empty()) {
            d.digits = "1";
            d.exponent += 1;
            return;
        }
        ++d.digits.back();
    }
    dropTrailingZeros(d);
}

// The exponent is the number of digits before the point, so adding the places gives the digits to
// keep. 2.675 with two places keeps 1 + 2 = 3 digits, the fourth is a 5, and the result is 2.68.
void roundToPlaces(Decimal& d, int places) { keepDigits(d, static_cast<long>(d.exponent) + places); }

// The digits before the decimal point, without leading zeros ("" for numbers below one).
std::string wholeDigits(const Decimal& d)
{
    if (d.exponent <= 0)
        return {};
    const auto whole = static_cast<std::size_t>(d.exponent);
    // Zeros dropped earlier come back here: the digits 12 with exponent 4 give "1200".
    std::string out = d.digits.substr(0, std::min(whole, d.digits.size()));
    out.append(whole - out.size(), '0');
    return out;
}

// The first `count` digits after the decimal point.
std::string fractionDigits(const Decimal& d, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        // A negative position is a zero between the point and the first digit. For 0.05, with
        // exponent -1, two places read positions -1 and 0 and give "05".
        const long position = static_cast<long>(d.exponent) + i;
        out += position >= 0 && static_cast<std::size_t>(position) < d.digits.size()
                   ? d.digits[static_cast<std::size_t>(position)]
                   : '0';
    }
    return out;
}

std::string exponentText(int exponent, bool alwaysSign, int minDigits)
{
    // The width counts digits without the sign, so 5 with a sign and two digits gives "+05".
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    if (exponent < 0)
        return "-" + digits;
    return alwaysSign ? "+" + digits : digits;
}

std::string padded(long long number, int width)
{
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

// ---------------------------------------------------------------------------------------------
// Format codes.

enum class Part {
    Literal,
    Digit,           // 0 # ?
    Point,           // the decimal point
    Comma,           // thousands separator or scaling by 1000
    Percent,
    Exponent,        // E+ E-
    General,
    TextValue,       // @
    Year,
    Month,
    MonthOrMinute,   // m and mm until the neighbours tell
    Minute,
    Day,
    Hour,
    Second,
    SecondFraction,  // .0 .00 .000 after seconds
    AmPm,
    ElapsedHours,
    ElapsedMinutes,
    ElapsedSeconds,
};

struct Token {
    Part part;
    std::string text;  // Literal: the text; AmPm: the token as written; Digit: the placeholder
    int length = 1;    // letters of a date or time token, digits of a second fraction
    bool alwaysSign = false;  // Exponent: E+ (not E-)
};

struct Section {
    std::vector<Token> tokens;
    bool isDate = false;
    // When false, format() ignores the tokens and shows the value as in General.
    bool understood = true;
};

bool isDatePart(Part p)
{
    switch (p) {
    case Part::Year:
    case Part::Month:
    case Part::MonthOrMinute:
    case Part::Minute:
    case Part::Day:
    case Part::Hour:
    case Part::Second:
    case Part::SecondFraction:
    case Part::AmPm:
    case Part::ElapsedHours:
    case Part::ElapsedMinutes:
    case Part::ElapsedSeconds:
        return true;
    default:
        return false;
    }
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `word` has to be in lower case, since only the text is lowered, and `at` must not lie beyond the
// end of the text, or the subtraction would wrap.
bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view word)
{
    if (text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != word[i])
            return false;
    return true;
}

// Bytes of the UTF-8 character starting at `at` (one for a stray byte).
std::size_t characterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A character cut off by the end of the code is taken as far as it goes, which keeps the
    // callers' index within the code.
    return std::min(length, text.size() - at);
}

void addLiteralTo(std::vector<Token>& tokens, std::string_view text)
{
    if (text.empty())
        return;
    if (!tokens.empty() && tokens.back().part == Part::Literal)
        tokens.back().text += text;
    else
        tokens.push_back({Part::Literal, std::string(text)});
}

void addLiteral(Section& section, std::string_view text) { addLiteralTo(section.tokens, text); }

// The inside of [...]: a currency, a colour, an elapsed time; anything else is not understood.
void addBracket(Section& section, std::string_view inside)
{
    if (!inside.empty() && inside[0] == '$') {
        // What stands between the dollar sign and the dash is the currency: "$€-407" adds "€",
        // while "$-407" adds nothing.
        const std::size_t dash = inside.find('-', 1);
        addLiteral(section, inside.substr(1, dash == std::string_view::npos ? std::string_view::npos : dash - 1));
        return;
    }
    const char first = inside.empty() ? 0 : lower(inside[0]);
    // One letter repeated is an elapsed time, and its length becomes the least number of digits
    // shown, so [hh] shows five hours as "05".
    if ((first == 'h' || first == 'm' || first == 's') &&
        std::all_of(inside.begin(), inside.end(), [first](char c) { return lower(c) == first; })) {
        const Part part = first == 'h' ? Part::ElapsedHours : first == 'm' ? Part::ElapsedMinutes : Part::ElapsedSeconds;
        section.tokens.push_back({part, {}, static_cast<int>(inside.size())});
        return;
    }
    static constexpr std::array<std::string_view, 8> kColours = {"black", "blue", "cyan", "green",
                                                                  "magenta", "red", "white", "yellow"};
    std::string name;
    for (char c : inside)
        name += lower(c);
    // Colours are dropped without a trace, since the result is plain text.
    if (std::find(kColours.begin(), kColours.end(), name) != kColours.end() || name.rfind("color", 0) == 0)
        return;
    section.understood = false;  // a condition such as [>=100], a number system, a locale code
}

// Telling months from minutes, seconds' fractions from decimal points, and what a date format
// does not use.
void settleDateSection(Section& section)
{
    // This needs the complete section, because a token is judged by what follows it as well as by
    // what precedes it.
    auto& tokens = section.tokens;
    // Finds the nearest date or time token in one direction, passing over literals and points, so
    // that the colon in h:mm does not hide the hour.
    const auto neighbourPart = [&tokens](std::size_t from, int step) -> std::optional<Part> {
        for (auto i = static_cast<long>(from) + step; i >= 0 && i < static_cast<long>(tokens.size()); i += step) {
            const Part p = tokens[static_cast<std::size_t>(i)].part;
            if (isDatePart(p))
                return p;
        }
        return std::nullopt;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.part != Part::MonthOrMinute)
            continue;
        if (t.length >= 3) {
            t.part = Part::Month;
            continue;
        }
        const auto before = neighbourPart(i, -1);
        const auto after = neighbourPart(i, +1);
        // An hour before or a second after makes it minutes. In "dd.mm.yyyy hh:mm" the first mm
        // stands between day and year and is the month, and the second follows the hour and is the
        // minute; in "mm:ss" the second behind decides.
        const bool minute = (before && (*before == Part::Hour || *before == Part::ElapsedHours)) ||
                            (after && (*after == Part::Second || *after == Part::ElapsedSeconds));
        t.part = minute ? Part::Minute : Part::Month;
    }
    std::vector<Token> settled;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const bool afterSeconds = !settled.empty() && (settled.back().part == Part::Second ||
                                                        settled.back().part == Part::ElapsedSeconds);
        // A point directly after the seconds with digit placeholders behind it is their fraction:
        // in "ss.000" the point and three placeholders become one token of length 3. More than
        // three placeholders are read but show three digits.
        if (t.part == Part::Point && afterSeconds && i + 1 < tokens.size() && tokens[i + 1].part == Part::Digit) {
            int digits = 0;
            while (i + 1 < tokens.size() && tokens[i + 1].part == Part::Digit) {
                ++digits;
                ++i;
            }
            settled.push_back({Part::SecondFraction, {}, std::min(digits, 3)});
            continue;
        }
        // In a date these signs are ordinary characters, which is how the dots of dd.mm.yyyy
        // survive. Digit placeholders outside a second fraction have no meaning here and give up
        // the section.
        switch (t.part) {
        case Part::Point:
            addLiteralTo(settled, ".");
            break;
        case Part::Comma:
            addLiteralTo(settled, ",");
            break;
        case Part::Percent:
            addLiteralTo(settled, "%");
            break;
        case Part::TextValue:
            break;
        case Part::Digit:
        case Part::Exponent:
        case Part::General:
            section.understood = false;
            break;
        default:
            settled.push_back(t);
        }
    }
    tokens = std::move(settled);
}

// The sections of a format code, split at the semicolons outside quotes, brackets and escapes.
std::vector<Section> parseFormatCode(std::string_view code)
{
    // There is at least one section even for an empty code, so sections.back() is valid
    // throughout.
    std::vector<Section> sections(1);
    bool slash = false;  // a fraction, unless the section turns out to be a date
    const auto finishSection = [&sections, &slash] {
        Section& s = sections.back();
        // A slash can be judged only once the section is complete: in "d/m/yyyy" it separates a
        // date, in "# ?/?" it asks for a fraction, which is not rendered.
        s.isDate = std::any_of(s.tokens.begin(), s.tokens.end(), [](const Token& t) { return isDatePart(t.part); });
        if (s.isDate)
            settleDateSection(s);
        else if (slash)
            s.understood = false;
        slash = false;
    };
    std::size_t i = 0;
    // Each branch moves i forward by at least one byte, which the loop needs to end. The order of
    // the branches matters, since several codes begin with the same letter.
    while (i < code.size()) {
        Section& section = sections.back();
        const char c = code[i];
        const char l = lower(c);
        if (c == ';') {
            finishSection();
            // A code that ends in a semicolon thus has an empty last section: "0;" shows nothing
            // for negative numbers.
            sections.emplace_back();
            ++i;
        } else if (c == '"') {
            // A quote that is never closed runs to the end of the code.
            std::size_t end = code.find('"', i + 1);
            if (end == std::string_view::npos)
                end = code.size();
            addLiteral(section, code.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 < code.size()) {
                const std::size_t length = characterLength(code, i + 1);
                addLiteral(section, code.substr(i + 1, length));
                i += 1 + length;
            } else {
                ++i;
            }
        } else if (c == '_' || c == '*') {
            // Room as wide as the next character, or that character repeated to fill the cell: only
            // the column's layout, nothing of the value.
            i += 1 + (i + 1 < code.size() ? characterLength(code, i + 1) : 0);
        } else if (c == '[') {
            const std::size_t end = code.find(']', i + 1);
            if (end == std::string_view::npos) {
                section.understood = false;
                i = code.size();
            } else {
                addBracket(section, code.substr(i + 1, end - i - 1));
                i = end + 1;
            }
        } else if (c == '0' || c == '#' || c == '?') {
            section.tokens.push_back({Part::Digit, std::string(1, c)});
            ++i;
        } else if (c == '.') {
            section.tokens.push_back({Part::Point});
            ++i;
        } else if (c == ',') {
            section.tokens.push_back({Part::Comma});
            ++i;
        } else if (c == '%') {
            section.tokens.push_back({Part::Percent});
            ++i;
        } else if (l == 'e' && i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-')) {
            // Taken as an exponent only with a sign behind it; a bare e comes to the branch for
            // eras further down.
            Token t{Part::Exponent};
            t.alwaysSign = code[i + 1] == '+';
            section.tokens.push_back(t);
            i += 2;
        } else if (startsWithNoCase(code, i, "general")) {
            // Tried before the single letter g, which would give up the section.
            section.tokens.push_back({Part::General});
            i += 7;
        } else if (startsWithNoCase(code, i, "am/pm")) {
            // Tried before the date letters, or the m in it would be read as a month. The text is
            // kept as written, so that the result has the same case.
            section.tokens.push_back({Part::AmPm, std::string(code.substr(i, 5))});
            i += 5;
        } else if (startsWithNoCase(code, i, "a/p")) {
            section.tokens.push_back({Part::AmPm, std::string(code.substr(i, 3))});
            i += 3;
        } else if (l == 'y' || l == 'm' || l == 'd' || l == 'h' || l == 's') {
            // The whole run of one letter becomes a single token, whose length later chooses
            // between number, short name and full name.
            std::size_t end = i;
            while (end < code.size() && lower(code[end]) == l)
                ++end;
            const Part part = l == 'y'   ? Part::Year
                              : l == 'm' ? Part::MonthOrMinute
                              : l == 'd' ? Part::Day
                              : l == 'h' ? Part::Hour
                                         : Part::Second;
            section.tokens.push_back({part, {}, static_cast<int>(end - i)});
            i = end;
        } else if (c == '@') {
            section.tokens.push_back({Part::TextValue});
            ++i;
        } else if (l == 'e' || l == 'g' || l == 'b') {
            section.understood = false;  // eras and calendars of other countries
            ++i;
        } else {
            if (c == '/')
                slash = true;
            const std::size_t length = characterLength(code, i);
            // Spaces, signs, brackets and other characters without a meaning of their own are
            // shown as they stand.
            addLiteral(section, code.substr(i, length));
            i += length;
        }
    }
    finishSection();
    return sections;
}

// ---------------------------------------------------------------------------------------------
// Numbers.

std::string renderNumber(const Section& section, double magnitude)
{
    const auto& tokens = section.tokens;
    const std::size_t count = tokens.size();
    // Without an exponent this stays at `count`, and without a point pointAt takes the same value
    // as exponentAt. Comparing a token's index with the two then sorts it into whole part,
    // fraction or exponent in every case.
    std::size_t exponentAt = count;
    for (std::size_t i = 0; i < count && exponentAt == count; ++i)
        if (tokens[i].part == Part::Exponent)
            exponentAt = i;
    std::size_t pointAt = exponentAt;
    for (std::size_t i = 0; i < exponentAt && pointAt == exponentAt; ++i)
        if (tokens[i].part == Part::Point)
            pointAt = i;

    std::vector<std::size_t> wholePlaces, fractionPlaces;
    int exponentZeros = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (tokens[i].part != Part::Digit)
            continue;
        if (i < pointAt)
            wholePlaces.push_back(i);
        else if (i < exponentAt)
            fractionPlaces.push_back(i);
        else if (tokens[i].text == "0")
            ++exponentZeros;
    }
    // The last placeholder before the exponent, or `count` if there is none; commas behind it
    // scale the number.
    const std::size_t lastMantissaPlace =
        fractionPlaces.empty() ? (wholePlaces.empty() ? count : wholePlaces.back()) : fractionPlaces.back();

    // A comma between digit placeholders groups thousands; commas after the last one divide by 1000.
    bool grouping = false;
    int thousandsScale = 0;
    std::vector<bool> literalComma(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        if (tokens[i].part != Part::Comma)
            continue;
        // A comma before the first digit placeholder is a plain character. In "#,##0" the comma
        // lies between whole places and groups. In "0.0," it follows the last place and divides by
        // 1000, so that 1500 shows as "1,5".
        const bool digitBefore = !wholePlaces.empty() && wholePlaces.front() < i;
        if (!digitBefore && (fractionPlaces.empty() || fractionPlaces.front() > i))
            literalComma[i] = true;
        else if (lastMantissaPlace != count && i > lastMantissaPlace && i < exponentAt)
            ++thousandsScale;
        else if (i < pointAt && !wholePlaces.empty() && wholePlaces.back() > i)
            grouping = true;
    }
    const int percents = static_cast<int>(
        std::count_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.part == Part::Percent; }));

    Decimal d = toDecimal(magnitude);
    // Percent and scaling only move the decimal point, which is exact, where multiplying the
    // double would not be. With "0.0%" the value 0.075 goes from exponent -1 to 1 and shows as
    // "7,5%". Zero keeps its exponent of 0.
    if (!d.digits.empty())
        d.exponent += 2 * percents - 3 * thousandsScale;
    const int places = static_cast<int>(fractionPlaces.size());
    int exponent = 0;
    if (exponentAt != count) {
        const int width = std::max<int>(1, static_cast<int>(wholePlaces.size()));
        // With several whole places of which one is optional, the exponent goes in steps of their
        // number.
        const bool engineering =
            width > 1 && std::any_of(wholePlaces.begin(), wholePlaces.end(),
                                     [&tokens](std::size_t i) { return tokens[i].text != "0"; });
        if (!d.digits.empty()) {
            // For 12345 the power is 4. "0.00E+00" has one whole place and gives "1,23E+04";
            // "##0.0E+0" has three, takes the multiple 3 and gives "12,3E+3". floor() is needed
            // for small numbers: 0.00012 has power -4 and must get exponent -6, not -3, to show as
            // "120,0E-6".
            const int power = d.exponent - 1;
            exponent = engineering ? static_cast<int>(std::floor(static_cast<double>(power) / width)) * width
                                   : power - (width - 1);
            d.exponent -= exponent;
            roundToPlaces(d, places);
            // 9.996 in "0.00E+00" rounds to 10.00, one digit too wide, and becomes "1,00E+01". In
            // the stepped form 999.96 becomes "1,0E+3".
            if (!d.digits.empty() && d.exponent > width) {  // rounded up to the next power of ten
                const int step = engineering ? width : 1;
                exponent += step;
                d.exponent -= step;
            }
        }
    } else {
        roundToPlaces(d, places);
    }

    std::string whole = wholeDigits(d);
    // From the first 0 placeholder on, every whole place has to be filled: "0000" needs four
    // digits and shows 7 as "0007", while "#,##0" needs one.
    std::size_t requiredWhole = 0;
    for (std::size_t k = 0; k < wholePlaces.size(); ++k)
        if (tokens[wholePlaces[k]].text == "0") {
            requiredWhole = wholePlaces.size() - k;
            break;
        }
    if (whole.size() < requiredWhole)
        whole.insert(0, requiredWhole - whole.size(), '0');
    const std::string fraction = fractionDigits(d, places);
    // Zeros at the end are dropped as long as their placeholder is optional: "0.0#" shows 1.5 as
    // "1,5", and its first place would stay even as a zero.
    std::size_t shownFraction = fraction.size();
    while (shownFraction > 0 && tokens[fractionPlaces[shownFraction - 1]].text != "0" &&
           fraction[shownFraction - 1] == '0')
        --shownFraction;

    std::string out;
    // Writes whole digits from `from` up to but without `to`. The thousands dot depends on the
    // digits still to come, not on the placeholders, so numbers longer than the code are grouped
    // too.
    const auto putWholeDigits = [&](std::size_t from, std::size_t to) {
        for (std::size_t p = from; p < to; ++p) {
            out += whole[p];
            const std::size_t fromRight = whole.size() - 1 - p;
            if (grouping && fromRight > 0 && fromRight % 3 == 0)
                out += '.';
        }
    };
    std::size_t wholeIndex = 0, fractionIndex = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Token& t = tokens[i];
        switch (t.part) {
        case Part::Literal:
            out += t.text;
            break;
        case Part::Digit:
            if (i < pointAt) {
                // Right-aligned: the first placeholder takes every digit beyond the others' count.
                const std::size_t k = wholeIndex++;
                // The index of the digit that falls to placeholder k, negative when the number is
                // too short to reach it. With "000-000" and 1234567 the first placeholder has
                // index 7 - 6 = 1 and writes "12", the others one digit each, which gives
                // "1234-567".
                const long first = static_cast<long>(whole.size()) - static_cast<long>(wholePlaces.size() - k);
                if (k == 0)
                    putWholeDigits(0, first >= 0 ? static_cast<std::size_t>(first) + 1 : 0);
                else if (first >= 0)
                    putWholeDigits(static_cast<std::size_t>(first), static_cast<std::size_t>(first) + 1);
            } else if (i < exponentAt) {
                // The index below advances for dropped places too, so that literals between the
                // places stay where they are.
                if (fractionIndex < shownFraction)
                    out += fraction[fractionIndex];
                ++fractionIndex;
            }
            break;
        case Part::Point:
            if (i == pointAt) {
                // With no placeholder before the point the whole digits are written here: ".00"
                // shows 12.5 as "12,50" and 0.5 as ",50". The comma comes even when no fraction
                // digit follows, so "0.##" shows 1 as "1,".
                if (wholePlaces.empty())
                    putWholeDigits(0, whole.size());
                out += ',';
            } else {
                out += '.';
            }
            break;
        case Part::Comma:
            if (literalComma[i])
                out += ',';
            break;
        case Part::Percent:
            out += '%';
            break;
        case Part::Exponent:
            // Without a point and whole placeholders no earlier token has written the whole
            // digits.
            if (pointAt == exponentAt && wholePlaces.empty())
                putWholeDigits(0, whole.size());
            out += 'E';
            out += exponentText(exponent, t.alwaysSign, std::max(1, exponentZeros));
            break;
        case Part::General:
        case Part::TextValue:  // a number in a text format shows as in "General"
            out += generalNumberText(magnitude);
            break;
        default:
            break;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Dates and times.

struct CalendarDay {
    int year, month, day, weekday;  // weekday from Sunday = 0
};

CalendarDay calendarDay(long long dayNumber, SpreadsheetDateSystem dates)
{
    using namespace std::chrono;
    if (dates == SpreadsheetDateSystem::From1904) {
        // Day 0 is 1 January 1904, a Friday, which the 5 in the weekday stands for.
        const year_month_day ymd{sys_days{year{1904} / January / 1} + days{dayNumber}};
        return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int((dayNumber + 5) % 7)};
    }
    // The spreadsheets' count of 1900 takes 1900 for a leap year: day 60 is 29 February 1900, and
    // day 0 is the day before 1 January.
    const int weekday = int((dayNumber + 6) % 7);
    // The weekdays follow the spreadsheets' own count, in which day 1 is a Sunday; from day 61 on
    // they agree with the calendar.
    if (dayNumber == 0)
        return {1900, 1, 0, weekday};
    if (dayNumber == 60)
        return {1900, 2, 29, weekday};
    // The two starts lie one day apart to make room for the day that never was: day 59 is 28
    // February 1900 and day 61 is 1 March.
    const sys_days start = dayNumber < 60 ? sys_days{year{1899} / December / 31} : sys_days{year{1899} / December / 30};
    const year_month_day ymd{start + days{dayNumber}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), weekday};
}

// The last day number a spreadsheet shows as a date (31 December 9999), plus one.
double dayNumberLimit(SpreadsheetDateSystem dates)
{
    // The two limits differ by 1462 days, the distance between the two systems' day numbers.
    return dates == SpreadsheetDateSystem::From1904 ? 2957004.0 : 2958466.0;
}

std::optional<std::string> renderDate(const Section& section, double value, SpreadsheetDateSystem dates)
{
    if (!(value >= 0) || value >= dayNumberLimit(dates))
        return std::nullopt;  // a spreadsheet shows ###### there
    // The finest fraction anywhere in the section sets the unit of rounding, so it has to be known
    // before the value is split.
    int secondDigits = 0;
    bool twelveHours = false;
    for (const Token& t : section.tokens) {
        if (t.part == Part::SecondFraction)
            secondDigits = std::max(secondDigits, t.length);
        if (t.part == Part::AmPm)
            twelveHours = true;
    }
    long long unit = 1;
    for (int i = 0; i < secondDigits; ++i)
        unit *= 10;
    const long long perDay = 86400 * unit;
    // Rounding once, before splitting, lets a carry run through all parts: 0.999999 is 86399.9
    // seconds, becomes 86400 and shows as 00:00 of the next day. Units coarser than a second are
    // cut, not rounded, so 12:59:59 shows as 12:59 in "hh:mm".
    const long long ticks = std::llround(value * static_cast<double>(perDay));
    const long long dayNumber = ticks / perDay;
    const long long secondOfDay = ticks % perDay / unit;
    const long long secondFraction = ticks % unit;
    const long long hour = secondOfDay / 3600, minute = secondOfDay / 60 % 60, second = secondOfDay % 60;
    const CalendarDay day = calendarDay(dayNumber, dates);

    std::string out;
    for (const Token& t : section.tokens) {
        switch (t.part) {
        case Part::Literal:
            out += t.text;
            break;
        case Part::Year:
            out += t.length <= 2 ? padded(day.year % 100, 2) : padded(day.year, 4);
            break;
        case Part::Month:
            // Lengths 1 and 2 are also the least number of digits. Five letters ask for the
            // initial, taken as a single byte, so the names must begin with an ASCII letter.
            if (t.length <= 2)
                out += padded(day.month, t.length);
            else if (t.length == 3)
                out += SpreadsheetTexts::kMonthShortNames[day.month - 1];
            else if (t.length == 5)
                out += SpreadsheetTexts::kMonthNames[day.month - 1][0];
            else
                out += SpreadsheetTexts::kMonthNames[day.month - 1];
            break;
        case Part::Day:
            if (t.length <= 2)
                out += padded(day.day, t.length);
            else if (t.length == 3)
                out += SpreadsheetTexts::kWeekdayShortNames[day.weekday];
            else
                out += SpreadsheetTexts::kWeekdayNames[day.weekday];
            break;
        case Part::Hour: {
            long long shown = hour;
            // Midnight and noon both show as 12; the AM/PM token tells them apart.
            if (twelveHours)
                shown = hour % 12 == 0 ? 12 : hour % 12;
            out += padded(shown, std::min(t.length, 2));
            break;
        }
        case Part::Minute:
            out += padded(minute, std::min(t.length, 2));
            break;
        case Part::Second:
            out += padded(second, std::min(t.length, 2));
            break;
        case Part::SecondFraction:
            // The fraction is padded to the finest width first and then cut: 50 milliseconds are
            // "050", of which a shorter token shows the front.
            out += ',' + padded(secondFraction, secondDigits).substr(0, static_cast<std::size_t>(t.length));
            break;
        case Part::AmPm: {
            const bool morning = hour < 12;
            // The halves are cut from the token as written, at 0 and 2 for A/P and at 0 and 3 for
            // AM/PM.
            if (t.text.size() == 3)  // A/P
                out += morning ? t.text[0] : t.text[2];
            else
                out += std::string(morning ? t.text.substr(0, 2) : t.text.substr(3, 2));
            break;
        }
        case Part::ElapsedHours:
            // Elapsed units include the whole days: 1.5 shows as "36:00" in "[h]:mm".
            out += padded(dayNumber * 24 + hour, t.length);
            break;
        case Part::ElapsedMinutes:
            out += padded((dayNumber * 24 + hour) * 60 + minute, t.length);
            break;
        case Part::ElapsedSeconds:
            out += padded(dayNumber * 86400 + secondOfDay, t.length);
            break;
        default:
            break;
        }
    }
    return out;
}

// Reads a whole number of `length` digits at `at`.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t length)
{
    // Too short a text is no number, so callers that got a value may index up to its last digit.
    if (at + length > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::string builtInNumberFormatCode(int id)
{
    // The codes are in the notation that parseFormatCode() reads, with a comma for thousands and a
    // point for decimals; the German signs appear only on rendering. "#,##0.00" thus shows 1234.5
    // as "1.234,50". Codes with a second section write their own minus sign there.
    switch (id) {
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 5:
    case 6: return "#,##0 \"€\";-#,##0 \"€\"";
    case 7:
    case 8: return "#,##0.00 \"€\";-#,##0.00 \"€\"";
    case 9: return "0%";
    case 10: return "0.00%";
    case 11: return "0.00E+00";
    case 14: return "dd.mm.yyyy";
    case 15: return "dd. mmm yy";
    case 16: return "dd. mmm";
    case 17: return "mmm yy";
    case 18: return "h:mm AM/PM";
    case 19: return "h:mm:ss AM/PM";
    case 20: return "hh:mm";
    case 21: return "hh:mm:ss";
    case 22: return "dd.mm.yyyy hh:mm";
    case 37:
    case 38: return "#,##0;-#,##0";
    case 39:
    case 40: return "#,##0.00;-#,##0.00";
    case 41: return "#,##0;-#,##0;\"-\"";
    case 42: return "#,##0 \"€\";-#,##0 \"€\";\"- €\"";
    case 43: return "#,##0.00;-#,##0.00;\"-\"";
    case 44: return "#,##0.00 \"€\";-#,##0.00 \"€\";\"- €\"";
    case 45: return "mm:ss";
    case 46: return "[h]:mm:ss";
    case 47: return "mm:ss.0";
    case 48: return "##0.0E+0";
    case 49: return "@";
    default: return "General";  // 0, the fractions 12 and 13, and the formats of other countries
    }
}

std::string generalNumberText(double value)
{
    if (!std::isfinite(value))
        return {};
    // Below 1e15 the conversion to long long is exact. Negative zero also leaves here, as "0".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));  // whole numbers, the most common kind
    const std::string sign = value < 0 ? "-" : "";
    Decimal d = toDecimal(std::fabs(value));
    if (d.digits.empty())
        return "0";
    const int power = d.exponent - 1;
    // From 1e15 up and below 1e-9 the exponent form is used: 0.00000000012 becomes "1,2E-10". The
    // exponent is read again after rounding, because a carry may have raised it.
    if (power >= 15 || power < -9) {
        keepDigits(d, 11);
        std::string out = sign + d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            out += "," + d.digits.substr(1);
        return out + "E" + exponentText(d.exponent - 1, true, 2);
    }
    // Eleven significant digits, or as many as the whole part needs: a third shows as "0," and
    // eleven threes, while 1234567890123.4 keeps its 13 whole digits and loses the fraction.
    keepDigits(d, std::clamp(d.exponent, 11, 15));
    std::string whole = wholeDigits(d);
    if (whole.empty())
        whole = "0";
    // Zero or negative when the digits end before the decimal point; then there is no comma.
    const int places = static_cast<int>(d.digits.size()) - d.exponent;
    return sign + whole + (places > 0 ? "," + fractionDigits(d, places) : std::string());
}

struct SpreadsheetNumberFormat::Sections {
    std::vector<Section> sections;
};

namespace {

bool containsNoCase(std::string_view text, std::string_view word)
{
    // The bound keeps at + word.size() within the text, as startsWithNoCase() requires, and a word
    // longer than the text is not found.
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at)
        if (startsWithNoCase(text, at, word))
            return true;
    return false;
}

} // namespace

SpreadsheetNumberFormat::SpreadsheetNumberFormat(std::string_view formatCode)
{
    // The system's long date and its time: whatever the code says after these, the spreadsheet
    // shows the format of the system, here the German one.
    if (containsNoCase(formatCode, "[$-f800]") || containsNoCase(formatCode, "[$-x-sysdate]"))
        formatCode = "dddd, d. mmmm yyyy";
    else if (containsNoCase(formatCode, "[$-f400]") || containsNoCase(formatCode, "[$-x-systime]"))
        formatCode = "hh:mm:ss";
    // Spreadsheets keep codes to 255 characters; a longer one is no format they wrote.
    general_ = formatCode.size() > 1024 ||
               std::all_of(formatCode.begin(), formatCode.end(), [](char c) { return c == ' '; }) ||
               (formatCode.size() == 7 && startsWithNoCase(formatCode, 0, "general"));
    // An empty code counts as General too, since all_of holds for no characters. sections_ is then
    // not set, so general_ has to be tested before it is used.
    if (!general_)
        sections_ = std::make_shared<const Sections>(Sections{parseFormatCode(formatCode)});
}

std::string formatSpreadsheetNumber(double value, std::string_view formatCode, SpreadsheetDateSystem dates)
{
    // The code is parsed anew on each call; for many cells of one format, a
    // SpreadsheetNumberFormat kept by the caller parses it once.
    return SpreadsheetNumberFormat(formatCode).format(value, dates);
}

std::string SpreadsheetNumberFormat::format(double value, SpreadsheetDateSystem dates) const
{
    if (!std::isfinite(value))
        return {};
    if (general_)
        return generalNumberText(value);
    const std::vector<Section>& sections = sections_->sections;
    // Up to three sections for numbers: positive (and zero); negative; zero. A fourth is for text.
    const std::size_t numberSections = std::min<std::size_t>(sections.size(), 3);
    std::size_t chosen = 0;
    bool minus = false;
    // The minus is added only when a single section serves all numbers. With two or more the
    // negative section brings its own sign: -5 shows as "-5" in "0" and as "(5)" in "0;(0)". With
    // two sections zero goes to the first.
    if (numberSections == 1)
        minus = value < 0;
    else if (value < 0)
        chosen = 1;
    else if (value == 0 && numberSections == 3)
        chosen = 2;
    const Section& section = sections[chosen];
    // Tested before the empty case, because an unknown bracket adds no token and the section would
    // otherwise hide the value.
    if (!section.understood)
        return generalNumberText(value);
    if (section.tokens.empty())
        return {};  // an empty section hides the value
    if (section.isDate) {
        // A negative value without a section of its own is passed on with its sign, which
        // renderDate() refuses, so it appears as a plain number. A negative section gets the
        // amount without the sign.
        if (auto text = renderDate(section, minus ? value : std::fabs(value), dates))
            return *text;
        return generalNumberText(value);
    }
    return (minus ? "-" : "") + renderNumber(section, std::fabs(value));
}

std::optional<double> serialFromIsoDateTime(std::string_view text, SpreadsheetDateSystem dates)
{
    // The parts are read at fixed positions. The day needs ten characters, so once it is there
    // text[4] and text[7] exist.
    const auto y = digitsAt(text, 0, 4), m = digitsAt(text, 5, 2), d = digitsAt(text, 8, 2);
    if (!y || !m || !d || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day ymd{year{*y}, month{unsigned(*m)}, day{unsigned(*d)}};
    // Refuses days that the calendar does not have, such as 30 February.
    if (!ymd.ok())
        return std::nullopt;
    // Counted from 30 December 1899, dates from 1 March 1900 on get their right number, 61 and up.
    // Earlier ones come out one too high: 28 February 1900 gives 60 and is put back to 59.
    double dayNumber = (sys_days{ymd} - sys_days{year{1899} / December / 30}).count();
    if (dates == SpreadsheetDateSystem::From1904)
        dayNumber -= 1462;
    else if (dayNumber < 61)
        dayNumber -= 1;  // before the spreadsheets' 29 February 1900
    double seconds = 0;
    if (text.size() > 10) {
        const auto h = digitsAt(text, 11, 2), mi = digitsAt(text, 14, 2);
        if ((text[10] != 'T' && text[10] != ' ') || !h || !mi || text[13] != ':')
            return std::nullopt;
        // Half past or noon becomes a fraction of the day at the end: 2024-03-01T12:00 gives
        // 45352.5.
        seconds = *h * 3600.0 + *mi * 60.0;
        if (text.size() > 16) {
            double s = 0;
            const char* first = text.data() + 17;
            const char* last = text.data() + text.size();
            if (text[16] != ':')
                return std::nullopt;
            const auto [end, error] = std::from_chars(first, last, s, std::chars_format::fixed);
            // Values up to just under 61 are let through, which admits a leap second.
            if (error != std::errc() || s < 0 || s >= 61)
                return std::nullopt;
            // A zone (Z, +01:00) is left as it is: the spreadsheet shows the time as written.
            if (end != last && *end != 'Z' && *end != '+' && *end != '-')
                return std::nullopt;
            seconds += s;
        }
    }
    return dayNumber + seconds / 86400.0;
}

std::optional<double> secondsFromIsoDuration(std::string_view text)
{
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    // Sums the parts into seconds: PT36H30M gives 129600 + 1800 = 131400. Years and months are
    // refused, since they have no fixed length.
    if (i >= text.size() || text[i] != 'P')
        return std::nullopt;
    ++i;
    bool inTime = false, any = false;
    double seconds = 0;
    while (i < text.size()) {
        if (text[i] == 'T') {
            inTime = true;
            ++i;
            continue;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), number,
                                                  std::chars_format::fixed);
        // A number that reaches the end of the text has no unit, and the read of text[i] below
        // would go past the end. The sign is allowed only in front of the P.
        if (error != std::errc() || end == text.data() + text.size() || number < 0)
            return std::nullopt;
        i = static_cast<std::size_t>(end - text.data());
        const char unit = text[i++];
        // The same letter can mean different things before and after the T, so M is taken as
        // minutes only after it.
        if (!inTime && unit == 'D')
            seconds += number * 86400;
        else if (inTime && unit == 'H')
            seconds += number * 3600;
        else if (inTime && unit == 'M')
            seconds += number * 60;
        else if (inTime && unit == 'S')
            seconds += number;
        else
            return std::nullopt;
        any = true;
    }
    // A bare "P" or "PT" holds no number and is refused, and so is a sum that is not finite.
    if (!any || !std::isfinite(seconds))
        return std::nullopt;
    return negative ? -seconds : seconds;
}
