/*
 * Converts a font to and from a single settings line of seven parts separated by bars, and turns
 * point sizes into pixel heights. Reading undoes the escaping while it splits, then checks every
 * number before the result is handed over.
 */
#include "ports/FieldFont.h"

#include <charconv>
#include <cmath>
#include <vector>

int32_t FieldFont::heightForSize(int32_t points)
{
    // 10 points are 13.33 pixels, rounded to -13; 12 points give -16.
    return -static_cast<int32_t>(std::lround(points * 96.0 / 72.0));
}

// name|size|height|color|style|pitch|charset; a '|' in the name is written as "\|" and a
// backslash as "\\".
std::string FieldFont::toSetting() const
{
    std::string s;
    for (char c : name) {
        if (c == '|' || c == '\\')
            s += '\\';
        s += c;
    }
    for (long long v : {static_cast<long long>(size), static_cast<long long>(height), static_cast<long long>(color),
                        static_cast<long long>(style), static_cast<long long>(pitch), static_cast<long long>(charset)}) {
        s += '|';
        s += std::to_string(v);
    }
    return s;
}

bool FieldFont::fromSetting(const std::string& text, FieldFont& out)
{
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The escaped character is taken literally, so an escaped bar does not split the name. A
        // lone backslash at the very end is kept as it is.
        if (c == '\\' && i + 1 < text.size()) {
            parts.back() += text[++i];
        } else if (c == '|') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() != 7 || parts[0].empty())
        return false;
    long long v[6];
    for (int i = 0; i < 6; ++i) {
        const std::string& p = parts[static_cast<std::size_t>(i + 1)];
        auto [ptr, ec] = std::from_chars(p.data(), p.data() + p.size(), v[i]);
        // The number must fill its whole part: "12x" and an empty part both fail.
        if (ec != std::errc() || ptr != p.data() + p.size())
            return false;
    }
    // These limits also make the narrowing casts below lossless.
    if (v[0] < 1 || v[0] > 1638 || v[1] < -100000 || v[1] > 100000 || v[2] < 0 || v[2] > 0xFFFFFFFFLL || v[3] < 0 ||
        v[3] > 15 || v[4] < 0 || v[4] > 2 || v[5] < 0 || v[5] > 255)
        return false;
    FieldFont f;
    f.name = parts[0];
    f.size = static_cast<int32_t>(v[0]);
    f.height = static_cast<int32_t>(v[1]);
    f.color = static_cast<uint32_t>(v[2]);
    f.style = static_cast<uint8_t>(v[3]);
    f.pitch = static_cast<uint8_t>(v[4]);
    f.charset = static_cast<uint8_t>(v[5]);
    out = f;
    return true;
}
