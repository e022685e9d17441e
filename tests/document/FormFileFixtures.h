#pragma once
// Documents for the form file tests: small images of every depth with a pattern in their rows,
// fields with several fonts and records with different value counts.

#include "document/FormDocument.h"
#include "document/FormFile.h"
#include "raster/ImageLibrary.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace formfixtures {

// An image whose every byte (padding included) follows a pattern, with a colour table of its own.
inline Bitmap patternImage(int32_t width, int32_t height, int bits)
{
    Bitmap d = makeBitmap(width, height, bits, nullptr, 0);
    for (int32_t r = 0; r < height; ++r)
        for (int32_t i = 0; i < d.stride; ++i)
            d.row(r)[i] = static_cast<uint8_t>(r * 31 + i * 7 + bits);
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            setPaletteEntry(d, i, static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 3), static_cast<uint8_t>(i / 2));
    return d;
}

inline FieldDef field(const std::string& name, Rect box, const std::string& face, int32_t size, uint8_t style,
                      int32_t multiline = 0, int32_t alignment = 0)
{
    FieldDef e;
    e.name = name;
    e.box = box;
    e.font.name = face;
    e.font.size = size;
    e.font.height = FieldFont::heightForSize(size);
    e.font.style = style;
    e.font.color = 0x00336699;
    e.font.pitch = face == "Courier New" ? FieldFont::FixedPitch : FieldFont::VariablePitch;
    e.multiline = multiline;
    e.alignment = alignment;
    return e;
}

// Three fields, and records of three, one and no values; one value never typed in.
inline FormDocument richDocument(int bits = 8, int32_t width = 13, int32_t height = 5)
{
    FormDocument doc;
    doc.image = patternImage(width, height, bits);
    doc.point1 = {3, -4};
    doc.point2 = {1200, 700};
    doc.point1LeftMm = 10.5;
    doc.point1TopMm = 20.25;
    doc.point2LeftMm = 200.125;
    doc.point2TopMm = 287.0;
    doc.printShiftRightMm = -1.5;
    doc.printShiftDownMm = 0.75;
    doc.fields.push_back(field("Straße", {1, 2, 30, 40}, "Arial", 10, FieldFont::Bold));
    doc.fields.push_back(field("Betrag", {50, 2, 90, 20}, "Courier New", 12, 0, 0, 2));
    doc.fields.push_back(field("Verwendungszweck", {1, 50, 90, 80}, "Times New Roman", 11,
                              FieldFont::Italic | FieldFont::Underline, 1, 1));
    doc.fields[1].fittingBits = 7;
    doc.fields[1].reserved2 = -9;

    Record full;
    for (const FieldDef& e : doc.fields)
        full.values.push_back(valueFromField(e));
    full.values[0].text = "Hauptstraße 5";
    full.values[1].text = "1.234,56 €";
    full.values[2].text = "Zeile eins\r\nZeile zwei";
    Record one;
    one.values.push_back(valueFromField(doc.fields[0]));
    one.values[0].text = "";   // never typed in
    doc.records.push_back(full);
    doc.records.push_back(one);
    doc.records.push_back(Record{});
    return doc;
}

inline std::vector<uint8_t> rowsOf(const Bitmap& d)
{
    return {d.pixelData, d.pixelData + static_cast<std::ptrdiff_t>(d.stride) * bitmapHeight(d)};
}

inline void putI32(std::vector<uint8_t>& bytes, std::size_t offset, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

inline int32_t getI32(std::span<const uint8_t> bytes, std::size_t offset)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t{bytes[offset + static_cast<std::size_t>(i)]} << (8 * i);
    return static_cast<int32_t>(v);
}

// Offsets in the file of a document without fields and records.
inline constexpr std::size_t kFieldCountAt = 68;
inline constexpr std::size_t kRecordCountAt = 72;
inline constexpr std::size_t kInfoSizeAt = 76;
inline constexpr std::size_t kColorCountAt = 80;
inline constexpr std::size_t kHeaderAt = 84;

} // namespace formfixtures
