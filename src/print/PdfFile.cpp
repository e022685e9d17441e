#include "print/PdfFile.h"

#include "files/ReplaceFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct XrefEntry {
    uint64_t object = 0;
    uint32_t generation = 0;
    std::size_t offset = 0;
};

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

std::size_t skipSpace(std::string_view s, std::size_t pos)
{
    while (pos < s.size() && isSpace(s[pos]))
        ++pos;
    return pos;
}

// A run of decimal digits at `pos`; its end in `pos`.
std::optional<uint64_t> digits(std::string_view s, std::size_t& pos)
{
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data() + pos, s.data() + s.size(), value);
    if (ec != std::errc())
        return std::nullopt;
    pos = static_cast<std::size_t>(end - s.data());
    return value;
}

// The objects in use that the file's cross-reference table lists, each checked to start where the
// table says; nothing when the file is not whole.
std::optional<std::vector<XrefEntry>> objectsInUse(std::string_view pdf)
{
    // "startxref", its offset and "%%EOF" close the file.
    constexpr std::size_t kTail = 1024;
    const std::string_view tail = pdf.substr(pdf.size() > kTail ? pdf.size() - kTail : 0);
    const std::size_t mark = tail.rfind("startxref");
    if (mark == std::string_view::npos)
        return std::nullopt;
    std::size_t pos = skipSpace(tail, mark + 9);
    const auto xref = digits(tail, pos);
    if (!xref || skipSpace(tail, pos) >= tail.size() || tail.substr(skipSpace(tail, pos)).rfind("%%EOF", 0) != 0)
        return std::nullopt;
    if (*xref >= pdf.size() || pdf.substr(*xref).rfind("xref", 0) != 0)
        return std::nullopt;

    std::vector<XrefEntry> inUse;
    pos = static_cast<std::size_t>(*xref) + 4;
    for (;;) {
        pos = skipSpace(pdf, pos);
        if (pdf.substr(pos).rfind("trailer", 0) == 0)
            break;
        // A subsection: its first object number and its number of entries, 20 bytes each.
        const auto first = digits(pdf, pos);
        pos = skipSpace(pdf, pos);
        const auto count = digits(pdf, pos);
        if (!first || !count || *count > pdf.size() / 20)
            return std::nullopt;
        while (pos < pdf.size() && (pdf[pos] == ' ' || pdf[pos] == '\t'))
            ++pos;
        if (pos < pdf.size() && pdf[pos] == '\r')
            ++pos;
        if (pos < pdf.size() && pdf[pos] == '\n')
            ++pos;
        if (pdf.size() - pos < *count * 20)
            return std::nullopt;
        for (uint64_t i = 0; i < *count; ++i, pos += 20) {
            const std::string_view entry = pdf.substr(pos, 20);
            std::size_t at = 0;
            const auto offset = digits(entry, at);
            if (!offset || at != 10 || entry[10] != ' ')
                return std::nullopt;
            at = 11;
            const auto generation = digits(entry, at);
            if (!generation || at != 16 || entry[16] != ' ' || (entry[17] != 'n' && entry[17] != 'f'))
                return std::nullopt;
            if (entry[17] == 'n')
                inUse.push_back({*first + i, static_cast<uint32_t>(*generation), static_cast<std::size_t>(*offset)});
        }
    }
    for (const XrefEntry& e : inUse) {
        const std::string head = std::to_string(e.object) + ' ' + std::to_string(e.generation) + " obj";
        if (e.offset >= pdf.size() || pdf.substr(e.offset).rfind(head, 0) != 0)
            return std::nullopt;
    }
    return inUse;
}

// A number written with at most `decimals` places, without trailing zeros.
std::string number(double value, int decimals)
{
    std::array<char, 64> text{};
    const auto [end, ec] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    std::string s(text.data(), end);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    return s;
}

// Corrects the box array that starts at `open` ('[') and ends at `close` (']'); true when it was
// the sheet's rounded size and now holds its exact one.
bool correctBox(std::span<char> pdf, std::size_t open, std::size_t close, const PdfSheet& sheet)
{
    const std::string_view inside(pdf.data() + open + 1, close - open - 1);
    std::array<double, 4> v{};
    std::size_t pos = 0;
    for (double& value : v) {
        pos = skipSpace(inside, pos);
        const auto [end, ec] = std::from_chars(inside.data() + pos, inside.data() + inside.size(), value);
        if (ec != std::errc() || !std::isfinite(value))
            return false;
        pos = static_cast<std::size_t>(end - inside.data());
    }
    if (skipSpace(inside, pos) != inside.size())
        return false;
    const double left = std::min(v[0], v[2]), right = std::max(v[0], v[2]);
    const double bottom = std::min(v[1], v[3]), top = std::max(v[1], v[3]);
    const double dw = std::abs(right - left - sheet.width), dh = std::abs(top - bottom - sheet.height);
    // Whole points differ from the exact size by at most half a point; an exact box needs nothing.
    if (dw > 0.5 + 1e-6 || dh > 0.5 + 1e-6 || (dw < 1e-4 && dh < 1e-4))
        return false;
    // The left and top edges stay: the content is placed from them.
    const double exact[4] = {left, top - sheet.height, left + sheet.width, top};
    const std::size_t room = close - open + 1;
    for (int decimals = 4; decimals >= 2; --decimals) {
        std::string box = "[";
        for (int i = 0; i < 4; ++i) {
            const std::string n = number(exact[i], decimals);
            if (n.empty())
                return false;
            if (i > 0)
                box += ' ';
            box += n;
        }
        if (box.size() + 1 > room)
            continue;
        box.append(room - 1 - box.size(), ' ');
        box += ']';
        std::copy(box.begin(), box.end(), pdf.begin() + static_cast<std::ptrdiff_t>(open));
        return true;
    }
    return false;
}


} // namespace

bool pdfIsComplete(std::string_view pdf) { return objectsInUse(pdf).has_value(); }

int correctPdfPageBoxes(std::span<char> pdf, const PdfSheet& sheet)
{
    const std::string_view text(pdf.data(), pdf.size());
    const auto objects = objectsInUse(text);
    if (!objects)
        return -1;
    int corrected = 0;
    for (const XrefEntry& e : *objects) {
        // The object's dictionary: up to its stream or its end.
        const std::size_t end = std::min({text.find("stream", e.offset), text.find("endobj", e.offset), text.size()});
        const std::string_view dictionary = text.substr(e.offset, end - e.offset);
        for (const char* key : {"/MediaBox", "/CropBox", "/BleedBox", "/TrimBox", "/ArtBox"}) {
            const std::string_view k(key);
            for (std::size_t at = dictionary.find(k); at != std::string_view::npos; at = dictionary.find(k, at + 1)) {
                const std::size_t after = at + k.size();
                // "/MediaBox" is not the start of a longer name.
                if (after < dictionary.size() && !isSpace(dictionary[after]) && dictionary[after] != '[')
                    continue;
                const std::size_t open = skipSpace(dictionary, after);
                if (open >= dictionary.size() || dictionary[open] != '[')
                    continue;
                const std::size_t close = dictionary.find(']', open);
                if (close == std::string_view::npos)
                    continue;
                if (correctBox(pdf, e.offset + open, e.offset + close, sheet))
                    ++corrected;
            }
        }
    }
    return corrected;
}

PdfFileStatus writePdfFile(const std::filesystem::path& file, std::span<char> pdf, const PdfSheet& sheet)
{
    if (correctPdfPageBoxes(pdf, sheet) < 0)
        return PdfFileStatus::Incomplete;
    // A pipe or a device is written into where it is; only a regular file is replaced.
    if (replaceFileWithBytes(file, std::string_view(pdf.data(), pdf.size())) != ReplaceFileStatus::Ok)
        return PdfFileStatus::CannotWrite;
    return PdfFileStatus::Ok;
}
