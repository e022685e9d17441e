/*
 * Turns the bytes of a table file into UTF-8 text. decodeTableText settles the encoding, forced or
 * recognised, drops the mark that markOf gives for it, and converts the rest by that encoding.
 * Recognition looks for a byte-order mark first and only then validates the whole content, so a
 * mark decides even when the bytes after it are malformed.
 */
#include "records/TableEncoding.h"

#include "text/Utf8.h"
#include "text/Windows1252.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianBom = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianBom = "\xFE\xFF";

std::string_view markOf(TableEncoding encoding)
{
    switch (encoding) {
    case TableEncoding::Utf16LittleEndian:
        return kUtf16LittleEndianBom;
    case TableEncoding::Utf16BigEndian:
        return kUtf16BigEndianBom;
    case TableEncoding::Utf8:
    case TableEncoding::Windows1252:
        break;
    }
    return kUtf8Bom;
}

// Whether the bytes are valid UTF-8; runs of ASCII are passed over eight bytes at a time, as most
// of a table is ASCII.
bool isValidUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        while (pos + 8 <= bytes.size()) {
            uint64_t word = 0;
            // memcpy, since the address need not be aligned for a uint64_t. The mask tests the top
            // bit of all eight bytes, which is set just in non-ASCII ones, so the byte order of
            // the machine does not matter.
            std::memcpy(&word, bytes.data() + pos, 8);
            if (word & 0x8080808080808080ULL)
                break;
            pos += 8;
        }
        if (pos >= bytes.size())
            break;
        // Steps singly over ASCII that stands close before a multi-byte character or among the
        // last few bytes, where the test of eight does not get through.
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        // decode has to move pos past the character, or this loop would not end.
        if (utf8::decode(bytes, pos) == utf8::kInvalid)
            return false;
    }
    return true;
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t unit = unitAt(i);
        i += 2;
        if (unit < 0x80) {
            out += static_cast<char>(unit);
            continue;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            const char32_t low = unitAt(i);
            // If no low surrogate follows, i stays put: the high one becomes U+FFFD below and the
            // next unit is read for itself.
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                // The units D83D DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
                utf8::append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        utf8::append(out, unit >= 0xD800 && unit <= 0xDFFF ? utf8::kReplacementCharacter : unit);
    }
    if (i < bytes.size())
        utf8::append(out, utf8::kReplacementCharacter);   // an odd last byte
    return out;
}

} // namespace

TableEncoding recognizeTableEncoding(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom))
        return TableEncoding::Utf8;
    if (bytes.starts_with(kUtf16LittleEndianBom))
        return TableEncoding::Utf16LittleEndian;
    if (bytes.starts_with(kUtf16BigEndianBom))
        return TableEncoding::Utf16BigEndian;
    return isValidUtf8(bytes) ? TableEncoding::Utf8 : TableEncoding::Windows1252;
}

DecodedTableText decodeTableText(std::string_view bytes, std::optional<TableEncoding> forced)
{
    DecodedTableText decoded;
    decoded.encoding = forced ? *forced : recognizeTableEncoding(bytes);
    std::string_view mark = markOf(decoded.encoding);
    if (bytes.starts_with(mark)) {
        decoded.byteOrderMark = true;
        bytes.remove_prefix(mark.size());
    }
    switch (decoded.encoding) {
    case TableEncoding::Utf8:
        // Validated here because a mark or a forced choice settles UTF-8 without a look at the
        // content.
        decoded.text = isValidUtf8(bytes) ? std::string(bytes) : utf8::repaired(bytes);
        break;
    case TableEncoding::Utf16LittleEndian:
    case TableEncoding::Utf16BigEndian:
        decoded.text = utf16ToUtf8(bytes, decoded.encoding == TableEncoding::Utf16BigEndian);
        break;
    case TableEncoding::Windows1252:
        decoded.text = windows1252ToUtf8(bytes);
        break;
    }
    return decoded;
}
