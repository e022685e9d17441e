#pragma once
// The PDF file a form's picture was rendered from: its path and page. Printing can then lay the
// values over that page itself, sharp and searchable, instead of over the rendered picture.
//
// A form file keeps it after the picture's rows, where readers that do not know it stop reading, so
// that the file stays readable as before: the mark "FWSRCPDF", a version (1), the path's length and
// its UTF-8 bytes, and the page, all little-endian 32-bit. Anything else after the rows is ignored.

#include <cstdint>
#include <string>

struct SourcePdf {
    std::string path;  // absolute, UTF-8
    int32_t page = 0;  // from 1; 0: none
    bool empty() const { return path.empty() || page < 1; }
    friend bool operator==(const SourcePdf&, const SourcePdf&) = default;
};

// The longest path a form file keeps.
inline constexpr uint32_t kMaxSourcePdfPathBytes = 16384;
