#pragma once
// The character encodings of tables that come as text files (CSV, tab-separated text), and the
// bytes of such a file turned into the program's UTF-8 text.
//
// Recognised from the bytes: a UTF-8 byte-order mark means UTF-8, a UTF-16 byte-order mark
// (FF FE or FE FF) UTF-16 little or big endian; otherwise bytes that are valid UTF-8 are UTF-8 and
// any others Windows-1252 — the same decision the record exchange has always made, so its files
// read as they always did. A byte-order mark never becomes part of the text.

#include <optional>
#include <string>
#include <string_view>

enum class TableEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

// The encoding of the bytes, as described above.
TableEncoding recognizeTableEncoding(std::string_view bytes);

struct DecodedTableText {
    std::string text;                 // UTF-8, without the byte-order mark
    TableEncoding encoding = TableEncoding::Utf8;
    bool byteOrderMark = false;       // the bytes began with the mark of that encoding
};

// The bytes as UTF-8 text in the recognised encoding, or in `forced` when given. Malformed parts
// (invalid UTF-8, unpaired UTF-16 surrogates, an odd last byte of UTF-16) become U+FFFD; a
// byte-order mark at the start is dropped, also one of UTF-8 before bytes read as Windows-1252.
DecodedTableText decodeTableText(std::string_view bytes, std::optional<TableEncoding> forced = std::nullopt);
