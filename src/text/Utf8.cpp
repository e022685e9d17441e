/*
 * Rests on decode, which reads one sequence, reports malformed input as kInvalid and moves the
 * position by at least one byte in each case. That advance is what ends the loops of isValid and
 * repaired. append is the opposite direction, and repaired uses it to write the replacement
 * character.
 */
#include "text/Utf8.h"

namespace utf8 {

// `pos` has to be below text.size(), since the first byte is read without a check.
char32_t decode(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    // The allowed range of the second byte keeps out overlong forms, surrogates and values above
    // U+10FFFF (the table of well-formed sequences of the Unicode standard).
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0)
            lo = 0xA0;
        if (b0 == 0xED)
            hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            lo = 0x90;
        if (b0 == 0xF4)
            hi = 0x8F;
    } else {
        ++pos;
        return kInvalid;
    }
    std::size_t i = pos + 1;
    for (int k = 1; k < length; ++k, ++i) {
        if (i >= text.size()) {
            pos = i;
            return kInvalid;
        }
        const unsigned char b = byte(i);
        if (b < lo || b > hi) {
            // The unfitting byte is not consumed, as it may start the next character: E2 41 yields
            // kInvalid, then "A".
            pos = i;
            return kInvalid;
        }
        // Only the second byte has a narrowed range.
        lo = 0x80;
        hi = 0xBF;
        // E2 82 AC: 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos = i;
    return cp;
}

void append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isValid(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (decode(text, pos) == kInvalid)
            return false;
    }
    return true;
}

// Valid parts are copied byte for byte; E2 82 41 becomes one U+FFFD and "A", as decode skips the
// cut-off sequence whole.
std::string repaired(std::string_view text)
{
    if (isValid(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = decode(text, pos);
        if (cp == kInvalid)
            append(out, kReplacementCharacter);
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

} // namespace utf8
