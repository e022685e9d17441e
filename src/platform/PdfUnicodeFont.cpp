/*
 * Loads a TrueType file with HarfBuzz, looks up and measures its glyphs, and cuts it down to those
 * in use. One object owns the blob, face and font handles for its whole life, and its methods only
 * read them. A caller gathers glyph numbers and characters while writing text and passes both to
 * subset() at the end. Measurements leave here in thousandths of the font size.
 */
#include "platform/PdfUnicodeFont.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

namespace {
// A system that keeps the font elsewhere gets null from load().
constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
} // namespace

std::unique_ptr<PdfUnicodeFont> PdfUnicodeFont::load()
{
    return loadFile(kDejaVuSans);
}

std::unique_ptr<PdfUnicodeFont> PdfUnicodeFont::loadFile(const std::string& path)
{
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob)
        return nullptr;
    // Owned from the start, so the early return below releases whatever has been created.
    std::unique_ptr<PdfUnicodeFont> font(new PdfUnicodeFont);
    font->blob_ = blob;
    font->face_ = hb_face_create(blob, 0);
    font->upem_ = hb_face_get_upem(font->face_);
    // HarfBuzz answers unusable data with an empty face instead of null, so the glyph count is the
    // real test. A zero upem_ would break the divisions below.
    if (hb_face_get_glyph_count(font->face_) == 0 || font->upem_ == 0)
        return nullptr;
    font->font_ = hb_font_create(font->face_);
    return font;
}

PdfUnicodeFont::~PdfUnicodeFont()
{
    if (font_)
        hb_font_destroy(font_);
    if (face_)
        hb_face_destroy(face_);
    if (blob_)
        hb_blob_destroy(blob_);
}

uint32_t PdfUnicodeFont::glyph(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_, static_cast<hb_codepoint_t>(character), &glyph) ? glyph : 0;
}

double PdfUnicodeFont::advance(uint32_t glyph) const
{
    // A new HarfBuzz font measures in font units, so with 2048 units per em an advance of 1024
    // becomes 500. Setting another scale on font_ would falsify this.
    return hb_font_get_glyph_h_advance(font_, glyph) * 1000.0 / upem_;
}

PdfUnicodeFont::Metrics PdfUnicodeFont::metrics() const
{
    // The cast to int keeps negative values negative; dividing by an unsigned number would not.
    // With 2048 units, -483 becomes -235, cut off towards zero.
    const auto scaled = [this](hb_position_t v) { return static_cast<int>(v * 1000 / static_cast<int>(upem_)); };
    Metrics m;
    hb_font_extents_t extents{};
    if (hb_font_get_h_extents(font_, &extents)) {
        m.ascent = scaled(extents.ascender);
        m.descent = scaled(extents.descender);
    }
    hb_position_t cap = 0;
    if (hb_ot_metrics_get_position(font_, HB_OT_METRICS_TAG_CAP_HEIGHT, &cap))
        m.capHeight = scaled(cap);
    // The box of all glyphs, from the font header (four signed 16-bit numbers from byte 36 on).
    hb_blob_t* head = hb_face_reference_table(face_, HB_TAG('h', 'e', 'a', 'd'));
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(head, &length);
    // 44 is the end of the fourth number, 36 + 4 * 2. For a shorter or absent table the defaults
    // stay.
    if (bytes && length >= 44) {
        const auto at = [&](unsigned offset) {
            // The high byte comes first, and the cast restores the sign: FF 00 is -256.
            return static_cast<int16_t>((static_cast<uint8_t>(bytes[offset]) << 8) | static_cast<uint8_t>(bytes[offset + 1]));
        };
        m.xMin = scaled(at(36));
        m.yMin = scaled(at(38));
        m.xMax = scaled(at(40));
        m.yMax = scaled(at(42));
    }
    hb_blob_destroy(head);
    return m;
}

std::string PdfUnicodeFont::subset(const std::set<uint32_t>& glyphs, const std::set<char32_t>& characters) const
{
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input)
        return {};
    hb_set_t* glyphSet = hb_subset_input_glyph_set(input);
    // Glyph 0 is the one shown for missing characters and stays in each subset.
    hb_set_add(glyphSet, 0);
    for (uint32_t g : glyphs)
        hb_set_add(glyphSet, g);
    hb_set_t* unicodes = hb_subset_input_unicode_set(input);
    for (char32_t c : characters)
        hb_set_add(unicodes, static_cast<hb_codepoint_t>(c));
    // Without retained numbers the remaining glyphs would be renumbered, and codes already written
    // would show other shapes.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    // Text layout is ours: the tables for shaping and kerning are of no use in a PDF.
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : {"GSUB", "GPOS", "GDEF", "kern", "MATH", "BASE", "JSTF", "DSIG"})
        hb_set_add(dropped, hb_tag_from_string(tag, -1));
    hb_face_t* result = hb_subset_or_fail(face_, input);
    hb_subset_input_destroy(input);
    if (!result)
        return {};
    hb_blob_t* blob = hb_face_reference_blob(result);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    // Copied before the blob is released, because `data` points into it.
    std::string bytes = data ? std::string(data, length) : std::string();
    hb_blob_destroy(blob);
    hb_face_destroy(result);
    return bytes;
}
