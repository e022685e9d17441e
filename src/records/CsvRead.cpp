/*
 * Turns the bytes of a CSV file into lists of UTF-8 values. readCsvRecords converts the whole text
 * first, cuts it at line feeds and hands each line that is not empty to splitLine. That picks the
 * quoted or the plain form by the line's first character and sends just the quoted values through
 * decodeEnters.
 */
#include "records/CsvRead.h"

#include "text/Windows1252.h"

#include <string_view>

namespace {

// \r and \n back into line breaks; a run of backslashes counts as one.
std::string decodeEnters(std::string_view value)
{
    std::string out;
    bool pending = false;
    for (char c : value) {
        if (c == '\\') {
            pending = true;
        } else if (pending && c == 'r') {
            out += '\r';
            pending = false;
        } else if (pending && c == 'n') {
            out += '\n';
            pending = false;
        } else {
            if (pending)
                out += '\\';
            pending = false;
            out += c;
        }
    }
    if (pending)
        out += '\\';
    return out;
}

// The line must not be empty, since its first character is read unchecked. In the quoted form,
// whatever stands between a closing quote and the next opening one is ignored, and an opening
// quote without a partner ends the line.
std::vector<std::string> splitLine(std::string_view line)
{
    std::vector<std::string> values;
    if (line.front() == '"') {
        std::size_t pos = 0;
        while (true) {
            const std::size_t open = line.find('"', pos);
            if (open == std::string_view::npos)
                break;
            const std::size_t close = line.find('"', open + 1);
            if (close == std::string_view::npos)
                break;
            values.push_back(decodeEnters(line.substr(open + 1, close - open - 1)));
            pos = close + 1;
        }
        return values;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t semi = line.find(';', start);
        // Text after the last semicolon counts only if there is some: "a;;b;" gives a, an empty
        // value and b.
        if (semi == std::string_view::npos) {
            if (start < line.size() || values.empty())
                values.emplace_back(line.substr(start));
            break;
        }
        values.emplace_back(line.substr(start, semi - start));
        start = semi + 1;
    }
    return values;
}

} // namespace

std::vector<std::vector<std::string>> readCsvRecords(std::span<const uint8_t> bytes)
{
    const std::string text = windows1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::vector<std::vector<std::string>> records;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        start = end + 1;
        if (line.empty())
            continue;
        std::vector<std::string> values = splitLine(line);
        // A line that holds nothing but a single quote yields no values and so no record.
        if (!values.empty())
            records.push_back(std::move(values));
    }
    return records;
}
