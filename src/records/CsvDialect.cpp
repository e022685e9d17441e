#include "records/CsvDialect.h"

#include "text/Utf8.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// The characters a value cannot hold as they are.
constexpr std::array<bool, 256> kNeedsEscape = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {'\r', '\n', '\\', '"'})
        t[c] = true;
    return t;
}();

// Appends `value` with its line breaks and backslashes escaped, and its double quotes doubled
// when `doubleQuotes` is set.
void appendEscaped(std::string& out, std::string_view value, bool doubleQuotes)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (!kNeedsEscape[static_cast<unsigned char>(c)] || (c == '"' && !doubleQuotes))
            continue;
        out.append(value.substr(start, i - start));
        out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\\' ? "\\\\" : "\"\"";
        start = i + 1;
    }
    out.append(value.substr(start));
}

bool hasHighBytes(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

std::string escapeLineBreaks(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    appendEscaped(out, value, false);
    return out;
}

std::string unescapeLineBreaks(std::string_view value)
{
    if (value.find('\\') == std::string_view::npos)
        return std::string(value);
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != '\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const char next = value[i + 1];
        if (next == 'r')
            out += '\r';
        else if (next == 'n')
            out += '\n';
        else if (next == '\\')
            out += '\\';
        else {
            out += '\\';
            continue;  // the next character is read on its own
        }
        ++i;
    }
    return out;
}

std::string csvText(const std::vector<Record>& records)
{
    std::size_t size = 0;
    for (const Record& r : records) {
        for (const FieldValue& f : r.values)
            size += f.text.size() + 3;
        size += kLineEnd.size();
    }
    std::string out;
    out.reserve(size + size / 16);
    for (const Record& r : records) {
        bool first = true;
        for (const FieldValue& f : r.values) {
            if (!first)
                out += ',';
            first = false;
            out += '"';
            appendEscaped(out, f.text, true);
            out += '"';
        }
        // A record without values is still a line, so that the lines stay the records.
        if (r.values.empty())
            out += "\"\"";
        out += kLineEnd;
    }
    return out;
}

std::optional<UnencodableValue> firstUnencodable(const std::vector<Record>& records)
{
    for (std::size_t r = 0; r < records.size(); ++r) {
        const auto& fields = records[r].values;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const std::string& text = fields[f].text;
            if (!hasHighBytes(text))
                continue;
            bool lossless = true;
            utf8ToWindows1252(text, '?', &lossless);
            if (!lossless)
                return UnencodableValue{static_cast<int32_t>(r + 1), static_cast<int32_t>(f + 1), fields[f].name};
        }
    }
    return std::nullopt;
}

std::string csvFileBytes(const std::string& text, CsvEncoding encoding)
{
    if (encoding == CsvEncoding::Windows1252) {
        std::string bytes = utf8ToWindows1252(text);
        // Windows-1252 bytes that happen to form UTF-8 ("Ã¤" is the UTF-8 of "ä") would be read
        // back as other text; the byte-order mark leaves no doubt.
        if (!(hasHighBytes(bytes) && utf8::isValid(bytes)))
            return bytes;
    }
    return std::string(kBom) + text;
}

std::string csvTextOfFile(std::string_view bytes)
{
    if (bytes.starts_with(kBom))
        return utf8::repaired(bytes.substr(kBom.size()));
    if (hasHighBytes(bytes) && utf8::isValid(bytes))
        return std::string(bytes);
    return windows1252ToUtf8(bytes);
}

std::size_t CsvReader::lineEnd(std::size_t from) const
{
    const std::size_t end = text_.find_first_of("\r\n", from);
    return end == std::string_view::npos ? text_.size() : end;
}

std::size_t CsvReader::afterLineEnd(std::size_t end) const
{
    if (end >= text_.size())
        return text_.size();
    if (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n')
        return end + 2;
    return end + 1;
}

bool CsvReader::next(std::vector<std::string>& values)
{
    values.clear();
    while (pos_ < text_.size()) {
        const char first = text_[pos_];
        if (first == '\r' || first == '\n') {
            pos_ = afterLineEnd(pos_);  // an empty line
            continue;
        }
        if (first == '"')
            readQuoted(values);
        else
            readSemicolons(values);
        if (!values.empty())
            return true;
    }
    return false;
}

void CsvReader::readSemicolons(std::vector<std::string>& values)
{
    const std::size_t end = lineEnd(pos_);
    std::size_t start = pos_;
    for (;;) {
        const std::size_t semicolon = text_.find(';', start);
        if (semicolon == std::string_view::npos || semicolon >= end) {
            // The piece after a final semicolon is a value only when it is not empty.
            if (start < end || values.empty())
                values.emplace_back(text_.substr(start, end - start));
            break;
        }
        values.emplace_back(text_.substr(start, semicolon - start));
        start = semicolon + 1;
    }
    pos_ = afterLineEnd(end);
}

void CsvReader::readQuoted(std::vector<std::string>& values)
{
    std::size_t i = pos_;  // at an opening quote
    std::string raw;
    for (;;) {
        const std::size_t opening = i;
        raw.clear();
        ++i;
        bool closed = false;
        while (i < text_.size()) {
            const std::size_t quote = text_.find('"', i);
            if (quote == std::string_view::npos)
                break;
            raw.append(text_.substr(i, quote - i));
            if (quote + 1 < text_.size() && text_[quote + 1] == '"') {
                raw += '"';
                i = quote + 2;
                continue;
            }
            i = quote + 1;
            closed = true;
            break;
        }
        if (!closed) {
            // Never closed: not a value. It does not swallow the rest of the file either: reading
            // goes on with the line after its opening quote.
            pos_ = afterLineEnd(lineEnd(opening));
            return;
        }
        values.push_back(unescapeLineBreaks(raw));
        // Whatever stands before the next opening quote on this line is ignored.
        const std::size_t next = text_.find('"', i);
        const std::size_t gap = next == std::string_view::npos ? text_.size() - i : next - i;
        const std::size_t lineBreak = text_.substr(i, gap).find_first_of("\r\n");
        if (next == std::string_view::npos || lineBreak != std::string_view::npos) {
            pos_ = afterLineEnd(lineBreak == std::string_view::npos ? text_.size() : i + lineBreak);
            return;
        }
        i = next;
    }
}
