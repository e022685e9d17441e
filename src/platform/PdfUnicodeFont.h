#pragma once
// The font that shows what Helvetica with its Windows-1252 encoding cannot (№, ≈, Greek, Cyrillic,
// …) in the appearances of filled PDF fields: DejaVu Sans, read with HarfBuzz for its glyphs and
// advances, and embedded as a subset of the glyphs a file uses (their numbers kept, so that the
// codes of the text are the glyph numbers).

#include <cstdint>
#include <memory>
#include <set>
#include <string>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

class PdfUnicodeFont {
public:
    // DejaVu Sans as the Debian package fonts-dejavu-core installs it; null when it is not there.
    static std::unique_ptr<PdfUnicodeFont> load();
    // The same from another TrueType file (tests).
    static std::unique_ptr<PdfUnicodeFont> loadFile(const std::string& path);
    ~PdfUnicodeFont();
    PdfUnicodeFont(const PdfUnicodeFont&) = delete;
    PdfUnicodeFont& operator=(const PdfUnicodeFont&) = delete;

    // The glyph of a character; 0 when the font has none.
    uint32_t glyph(char32_t character) const;
    // The advance of a glyph in thousandths of the font size.
    double advance(uint32_t glyph) const;
    // The font's bounding box, ascent, descent and cap height in thousandths of the font size.
    struct Metrics {
        int xMin = 0, yMin = 0, xMax = 1000, yMax = 1000;
        int ascent = 800, descent = -200, capHeight = 700;
    };
    Metrics metrics() const;
    // The font file with only `glyphs` (and those they are built of) left in, each at its own
    // number, and `characters` in its character map; empty when that fails.
    std::string subset(const std::set<uint32_t>& glyphs, const std::set<char32_t>& characters) const;

private:
    PdfUnicodeFont() = default;
    hb_blob_t* blob_ = nullptr;
    hb_face_t* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    unsigned upem_ = 1000;
};
