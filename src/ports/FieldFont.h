#pragma once
// The font of a field or of a value, as a plain value the device layer selects: what the form
// file stores plus the character set.

#include <cstdint>
#include <string>

struct FieldFont {
    enum Style : uint8_t { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    enum Pitch : uint8_t { DefaultPitch = 0, VariablePitch = 1, FixedPitch = 2 };

    std::string name = "Arial";  // typeface, UTF-8
    int32_t size = 10;           // points
    int32_t height = -13;        // screen pixels at 96 dpi; negative: character height
    uint32_t color = 0;          // 0x00BBGGRR, or a system colour code with the top byte set
    uint8_t style = 0;           // Style bits
    uint8_t pitch = DefaultPitch;
    uint8_t charset = 1;         // DEFAULT_CHARSET; not kept in form files

    friend bool operator==(const FieldFont&, const FieldFont&) = default;

    // Screen pixels of a `points` font at 96 dpi, as a character height (negative).
    static int32_t heightForSize(int32_t points);

    // A one-line text for settings, and back; parse returns false and leaves `out` alone on
    // anything it cannot read.
    std::string toSetting() const;
    static bool fromSetting(const std::string& text, FieldFont& out);
};
