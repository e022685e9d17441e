// Writes small valid files for the fuzzers' seed corpora: every save format at every depth the
// library writes (including RLE bitmaps), and form files at every depth with fields and records.
// Usage: fuzz_seeds IMAGE_DIR FORM_DIR

#include "document/FormDocument.h"
#include "document/FormFile.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Fills an image with runs as well as changes, so that run-length encoders get both. Rows come in
// equal pairs and bytes in equal threes: row 4, byte 7 holds 2 * 37 + 2 * 11 = 96. At 24 bits
// three bytes are one pixel, so the pixels are grey.
Bitmap patternImage(int32_t width, int32_t height, int bits)
{
    Bitmap d = makeBitmap(width, height, bits, nullptr, 0);
    for (int32_t r = 0; r < height; ++r)
        for (int32_t i = 0; i < d.stride; ++i)
            d.row(r)[i] = static_cast<uint8_t>((r / 2) * 37 + (i / 3) * 11);
    // Images of 24 bits have no palette to fill. The casts keep the low byte, so entry 100 gets
    // 155, 44 (from 300) and 50.
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            setPaletteEntry(d, i, static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 3), static_cast<uint8_t>(i / 2));
    return d;
}

// Replaces a file of the same name, so a second run renews the seeds.
void store(const std::filesystem::path& file, const std::vector<uint8_t>& bytes)
{
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Whatever is not set here, such as style and alignment, keeps the defaults of FieldDef.
FieldDef field(const std::string& name, Rect box, const std::string& face, int32_t size)
{
    FieldDef e;
    e.name = name;
    e.box = box;
    e.font.name = face;
    e.font.size = size;
    e.font.height = FieldFont::heightForSize(size);
    return e;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE_DIR FORM_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path images(argv[1]);
    const std::filesystem::path forms(argv[2]);
    std::filesystem::create_directories(images);
    std::filesystem::create_directories(forms);

    // A width of 13 pixels fills no whole number of bytes at 1 and 4 bits, and at 24 bits its 39
    // bytes are no multiple of four, so row ends and padding are covered.
    for (int bits : {1, 4, 8, 24}) {
        const Bitmap image = patternImage(13, 7, bits);
        for (const SaveFormatEntry& e : kSaveFormats) {
            VectorSink sink;
            // A format that does not encode this depth is passed over and gets no seed.
            if (!encodeImage(image, e.formatNumber, sink, nullptr))
                continue;
            store(images / ("own-" + std::to_string(bits) + e.ext), sink.bytes());
        }
    }

    for (int bits : {1, 4, 8, 24}) {
        FormDocument doc;
        doc.image = patternImage(9, 4, bits);
        // Both points lie inside the picture of 9 × 4 pixels, whereas the field boxes below reach
        // beyond it.
        doc.point1 = {1, 2};
        doc.point2 = {7, 3};
        doc.point1LeftMm = 10.0;
        doc.point1TopMm = 20.0;
        doc.point2LeftMm = 190.0;
        doc.point2TopMm = 270.0;
        // The forms at 1 and 4 bits stay without fields and records, which gives the corpus empty
        // forms too.
        if (bits >= 8) {
            doc.fields.push_back(field("Straße", {1, 2, 30, 40}, "Arial", 10));
            doc.fields.push_back(field("Betrag", {50, 2, 90, 20}, "Courier New", 12));
            Record record;
            for (const FieldDef& e : doc.fields)
                record.values.push_back(valueFromField(e));
            record.values[0].text = "Hauptstraße 5";
            record.values[1].text = "1.234,56 \x80";   // a Windows-1252 byte in a UTF-8 file
            doc.records.push_back(record);
            // A record with no values at all, although the form has two fields.
            doc.records.push_back(Record{});
        }
        store(forms / ("form-" + std::to_string(bits) + ".frm"), formBytes(doc));
    }
    return 0;
}
