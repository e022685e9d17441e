#include "text/Windows1252.h"

#include "text/Utf8.h"

#include <array>

namespace {

// Characters of the bytes 80 to 9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t characterOf(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? kHighControls[b - 0x80] : b;
}

// The byte of `cp`, or -1 when the code page has none.
int byteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[static_cast<std::size_t>(i)] == cp)
            return 0x80 + i;
    }
    return -1;
}

// How many bytes from `pos` on are ASCII.
std::size_t asciiRun(std::string_view text, std::size_t pos)
{
    std::size_t end = pos;
    while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80)
        ++end;
    return end - pos;
}

} // namespace

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Runs of ASCII are the same bytes in both.
        const std::size_t run = asciiRun(bytes, pos);
        out.append(bytes.substr(pos, run));
        pos += run;
        if (pos < bytes.size())
            utf8::append(out, characterOf(static_cast<unsigned char>(bytes[pos++])));
    }
    return out;
}

std::string utf8ToWindows1252(std::string_view utf8, char replacement, bool* lossless)
{
    std::string out;
    out.reserve(utf8.size());
    bool allMapped = true;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t run = asciiRun(utf8, pos);
        out.append(utf8.substr(pos, run));
        pos += run;
        if (pos == utf8.size())
            break;
        const char32_t cp = utf8::decode(utf8, pos);
        const int b = cp == utf8::kInvalid ? -1 : byteOf(cp);
        if (b < 0) {
            allMapped = false;
            out += replacement;
        } else {
            out += static_cast<char>(b);
        }
    }
    if (lossless)
        *lossless = allMapped;
    return out;
}
