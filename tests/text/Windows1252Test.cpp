/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and the repair of
 * malformed UTF-8. Tables give the expected bytes, and one test sends the byte values 1 to 255
 * there and back.
 */
#include "text/Utf8.h"
#include "text/Windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, CharactersOfTheCodePage)
{
    struct Case {
        const char* bytes;
        const char* utf8;
    } cases[] = {
        {"Gr\xF6\xDF" "e", "Größe"},
        {"\xC4\xD6\xDC\xE4\xF6\xFC", "ÄÖÜäöü"},
        {"\x80 \x84\x93\x94 \x96 \x9F", "€ „“” – Ÿ"},
        {"\xA0\xA7\xB0\xFF", "\u00A0§°ÿ"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},   // undefined bytes: their controls
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windows1252ToUtf8(c.bytes), c.utf8) << c.bytes;
        // Starts as the opposite of the expected result, so the check fails if the conversion
        // never writes the flag.
        bool lossless = false;
        EXPECT_EQ(utf8ToWindows1252(c.utf8, '?', &lossless), c.bytes) << c.utf8;
        EXPECT_TRUE(lossless);
    }
}

TEST(Windows1252, EveryByteSurvivesTheWayThereAndBack)
{
    std::string all;
    // An int counter can reach 256 and end the loop; an 8-bit one would wrap to 0 first.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = windows1252ToUtf8(all);
    EXPECT_TRUE(utf8::isValid(utf8));
    EXPECT_EQ(utf8ToWindows1252(utf8), all);
}

TEST(Windows1252, CharactersWithoutAByteBecomeTheReplacement)
{
    bool lossless = true;
    // Ł, ź, the emoji and the stray byte each give one "?", while ó has the byte F3. The literal
    // is split because "d" would otherwise be read as a further hex digit.
    EXPECT_EQ(utf8ToWindows1252("Łódź 😀 \xFF!", '?', &lossless), "?\xF3" "d? ? ?!");
    EXPECT_FALSE(lossless);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters)
{
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Größe", "Größe"},
        {"Gr\xF6\xDF" "e", "Gr\uFFFD\uFFFDe"},
        {"\xC3", "\uFFFD"},                 // cut off at the end
        {"\xE2\x82", "\uFFFD"},             // one malformed part
        {"\xC0\xAF", "\uFFFD\uFFFD"},       // overlong
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},   // surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},   // above U+10FFFF
        {"\xF0\x9F\x98\x80", "😀"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::repaired(c.in), c.out) << c.in;
        // A text counts as valid exactly when the repair leaves it unchanged.
        EXPECT_EQ(utf8::isValid(c.in), c.in == c.out) << c.in;
    }
}

} // namespace
