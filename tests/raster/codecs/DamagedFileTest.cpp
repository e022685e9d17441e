// Damaged picture files fail cleanly: cut at every length, wrong counts, absurd sizes.

#include "support/ByteEdits.h"
#include "raster/ImageFiles.h"
#include "raster/codecs/CodecTestImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CutCase {
    int formatNumber;
    int bits;
    std::size_t harmlessTail;   // trailing bytes a reader does not need (footer, trailer)
};

class CutFile : public testing::TestWithParam<CutCase> {};

TEST_P(CutFile, FailsAtEveryShorterLength)
{
    const auto [formatNumber, bits, tail] = GetParam();
    const Bitmap image = makeTestImage(13, 9, bits);
    VectorSink sink;
    ASSERT_TRUE(encodeImage(image, formatNumber, sink, nullptr).ok());
    const std::vector<uint8_t>& full = sink.bytes();
    const ImageFormat hint = kSaveFormats[static_cast<std::size_t>(formatNumber - 3)].format;
    for (std::size_t n = 0; n + tail < full.size(); ++n) {
        // A copy of exactly n bytes, so that a reader running past the end is caught by the sanitizer.
        const std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        const DecodeResult r = decodeImage(cut, nullptr, hint);
        EXPECT_FALSE(r.ok()) << "cut at " << n << " of " << full.size();
        EXPECT_FALSE(r.image.hasPixels());
    }
}

std::vector<CutCase> cutCases()
{
    std::vector<CutCase> cases;
    for (int bits : {1, 8, 24}) {
        cases.push_back({3, bits, 0});
        cases.push_back({5, bits, 1});    // the trailer byte
        cases.push_back({6, bits, 1});    // the pad byte after an odd-sized body
        cases.push_back({8, bits, 0});
        cases.push_back({10, bits, 0});
        cases.push_back({11, bits, 0});
        cases.push_back({12, bits, 26});  // the TGA 2.0 footer
        cases.push_back({13, bits, 0});
    }
    cases.push_back({11, 4, 0});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SaveTable, CutFile, testing::ValuesIn(cutCases()), [](const auto& i) {
    return std::string(kSaveFormats[static_cast<std::size_t>(i.param.formatNumber - 3)].ext + 1) + "_" +
           std::to_string(i.param.bits) + "bit";
});


std::vector<uint8_t> encoded(int formatNumber, int bits)
{
    VectorSink sink;
    encodeImage(makeTestImage(13, 9, bits), formatNumber, sink, nullptr);
    return sink.bytes();
}

// Headers that claim huge or impossible sizes, or counts that do not fit the data.
TEST(DamagedHeader, HugeSizesAndWrongCountsFailWithAReason)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        CodecStatus expected;
    };
    std::vector<Case> cases;
    {
        auto b = encoded(3, 24);
        put32le(b, 18, 70000);   // width beyond the largest side
        cases.push_back({"bmp width", b, CodecStatus::TooLarge});
        b = encoded(3, 24);
        put32le(b, 18, 60000);
        put32le(b, 22, 60000);   // 10 GB of pixels
        cases.push_back({"bmp area", b, CodecStatus::TooLarge});
        b = encoded(3, 24);
        put32le(b, 22, 0);
        cases.push_back({"bmp zero height", b, CodecStatus::Damaged});
        b = encoded(3, 24);
        put32le(b, 18, 0x80000000u);   // negative width
        cases.push_back({"bmp negative width", b, CodecStatus::Damaged});
        b = encoded(3, 8);
        put16le(b, 28, 7);   // 7 bits per pixel
        cases.push_back({"bmp depth", b, CodecStatus::Damaged});
        b = encoded(3, 8);
        put32le(b, 10, 0xFFFFFF00u);   // pixels far beyond the end
        cases.push_back({"bmp offset", b, CodecStatus::Truncated});
        b = encoded(11, 8);
        put32le(b, 30, 2);   // RLE4 on an 8-bit image
        cases.push_back({"rle kind", b, CodecStatus::Damaged});
    }
    {
        auto b = encoded(10, 8);
        put16le(b, 8, 65534);   // xmax
        put16le(b, 10, 65534);  // ymax
        put16le(b, 66, 65535);  // bytes per line
        cases.push_back({"pcx huge", b, CodecStatus::TooLarge});
        b = encoded(10, 8);
        put16le(b, 66, 1);   // bytes per line too small for the width
        cases.push_back({"pcx line", b, CodecStatus::Damaged});
    }
    {
        auto b = encoded(12, 24);
        put16le(b, 12, 0);
        cases.push_back({"tga zero width", b, CodecStatus::Damaged});
        b = encoded(12, 24);
        put16le(b, 12, 65535);
        put16le(b, 14, 65535);
        cases.push_back({"tga huge", b, CodecStatus::TooLarge});
    }
    {
        auto b = encoded(6, 8);
        put16be(b, 20, 65535);   // BMHD width
        put16be(b, 22, 65535);
        cases.push_back({"ilbm huge", b, CodecStatus::TooLarge});
        b = encoded(6, 8);
        b[28] = 12;   // 12 planes
        cases.push_back({"ilbm planes", b, CodecStatus::Unsupported});
    }
    {
        const std::string pnm = "P6\n99999999999 2\n255\n";
        cases.push_back({"pnm number", std::vector<uint8_t>(pnm.begin(), pnm.end()), CodecStatus::Damaged});
        const std::string pnm2 = "P5\n60000 60000\n255\n";
        cases.push_back({"pnm huge", std::vector<uint8_t>(pnm2.begin(), pnm2.end()), CodecStatus::TooLarge});
        const std::string pnm3 = "P5\n2 2\n0\n";
        cases.push_back({"pnm maxval", std::vector<uint8_t>(pnm3.begin(), pnm3.end()), CodecStatus::Damaged});
    }
    for (const Case& c : cases) {
        const DecodeResult r = decodeImage(c.bytes, nullptr);
        EXPECT_FALSE(r.image.hasPixels()) << c.name;
        EXPECT_EQ(static_cast<int>(r.status), static_cast<int>(c.expected)) << c.name;
    }

    // Library-decoded formats with absurd sizes fail too (their reason is the library's).
    for (int formatNumber : {5, 8, 13}) {
        auto b = encoded(formatNumber, 24);
        for (std::size_t i = 10; i + 4 < b.size(); i += 7)
            b[i] ^= 0x5A;   // scramble
        const DecodeResult r = decodeImage(b, nullptr);
        EXPECT_FALSE(r.ok() && bitmapWidth(r.image) != 13) << formatNumber;
    }
}

} // namespace
