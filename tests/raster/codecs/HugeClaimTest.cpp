// A few bytes that declare a huge picture must not make a reader claim memory the file cannot
// fill: each case runs in a child process whose address space may grow by less than the reader
// would have claimed, so a reader that allocates first and finds the data missing later fails with
// OutOfMemory (or dies) instead of the expected reason. Found by fuzzing (fuzz/).

#include "support/ByteEdits.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "raster/codecs/CodecTestImages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define FELDWERK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FELDWERK_ASAN 1
#endif
#endif

namespace {

constexpr uint64_t kMiB = uint64_t{1} << 20;

void append32be(std::vector<uint8_t>& v, uint32_t x)
{
    for (int s = 24; s >= 0; s -= 8)
        v.push_back(static_cast<uint8_t>(x >> s));
}

std::vector<uint8_t> encoded(int formatNumber, int bits)
{
    VectorSink sink;
    encodeImage(makeTestImage(13, 9, bits), formatNumber, sink, nullptr);
    return sink.bytes();
}

std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

uint32_t crc32(const uint8_t* p, std::size_t n)
{
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

void appendPngChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data)
{
    append32be(png, static_cast<uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    append32be(png, crc32(png.data() + start, png.size() - start));
}

// A BMP of `width` × `height` at 4 or 8 bits whose RLE data is only "end of bitmap".
std::vector<uint8_t> emptyRleBmp(int32_t width, int32_t height, int bits)
{
    const uint32_t entries = 1u << bits;
    std::vector<uint8_t> b(14 + 40 + 4 * entries + 2, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32le(b, 2, static_cast<uint32_t>(b.size()));
    put32le(b, 10, 14 + 40 + 4 * entries);
    put32le(b, 14, 40);
    put32le(b, 18, static_cast<uint32_t>(width));
    put32le(b, 22, static_cast<uint32_t>(height));
    put16le(b, 26, 1);
    put16le(b, 28, static_cast<uint32_t>(bits));
    put32le(b, 30, bits == 8 ? 1 : 2);
    b[b.size() - 1] = 1;   // 00 01: end of bitmap
    return b;
}

// A little-endian TIFF: one IFD of (tag, type, value) entries in tag order, then `data` (the
// StripOffsets entry points at it).
std::vector<uint8_t> tiff(const std::vector<std::array<uint32_t, 3>>& entries, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> b = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto dataAt = static_cast<uint32_t>(8 + 2 + 12 * entries.size() + 4);
    b.resize(dataAt, 0);
    put16le(b, 8, static_cast<uint32_t>(entries.size()));
    std::size_t at = 10;
    for (const auto& [tag, type, value] : entries) {
        put16le(b, at, tag);
        put16le(b, at + 2, type);
        put32le(b, at + 4, 1);
        if (type == 3)
            put16le(b, at + 8, tag == 273 ? dataAt : value);
        else
            put32le(b, at + 8, tag == 273 ? dataAt : value);
        at += 12;
    }
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    CodecStatus expected;
    uint64_t headroom;   // address space the reader may add
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> cases()
{
    std::vector<Case> list;

    // Uncompressed bitmap: 65535 × 5000 at 24 bits (983 MB) in 400 bytes.
    auto bmp = encoded(3, 24);
    put32le(bmp, 18, 65535);
    put32le(bmp, 22, 5000);
    list.push_back({"bmp_raw", bmp, CodecStatus::Truncated, 256 * kMiB});

    // RLE that ends at once is a valid, empty picture; the reader needs the picture and a row, not a
    // second picture of indices (before: 2 GB and minutes for an RLE4 file of 300 bytes).
    list.push_back({"bmp_rle8_empty", emptyRleBmp(65535, 8000, 8), CodecStatus::Ok, 700 * kMiB});
    list.push_back({"bmp_rle4_empty", emptyRleBmp(65535, 16000, 4), CodecStatus::Ok, 700 * kMiB});

    // PCX, run-length coded 8 bits, 65535 × 16000 with a dozen bytes of data.
    auto pcx = encoded(10, 8);
    put16le(pcx, 8, 65534);
    put16le(pcx, 10, 15999);
    put16le(pcx, 66, 65535);
    pcx.resize(128 + 12);
    list.push_back({"pcx_rle", pcx, CodecStatus::Truncated, 256 * kMiB});

    // TGA, run-length true colour, 65535 × 5000.
    std::vector<uint8_t> tga(18, 0);
    tga[2] = 10;
    put16le(tga, 12, 65535);
    put16le(tga, 14, 5000);
    tga[16] = 24;
    tga.insert(tga.end(), {0xFF, 1, 2, 3, 0xFF, 1, 2, 3});
    list.push_back({"tga_rle", tga, CodecStatus::Truncated, 256 * kMiB});

    // ILBM, ByteRun1 8 planes, 65535 × 8000 with the body of a 13 × 9 picture.
    auto ilbm = encoded(6, 8);
    put16be(ilbm, 20, 65535);
    put16be(ilbm, 22, 8000);
    list.push_back({"ilbm_byterun1", ilbm, CodecStatus::Truncated, 256 * kMiB});

    // GIF, 65535 × 16000 in screen and image descriptor, three bytes of LZW data.
    auto gif = encoded(5, 8);
    const std::size_t descriptor = 13 + ((gif[10] & 0x80) ? 3u << ((gif[10] & 7) + 1) : 0u);
    if (descriptor + 10 < gif.size() && gif[descriptor] == 0x2C) {
        put16le(gif, 6, 65535);
        put16le(gif, 8, 16000);
        put16le(gif, descriptor + 5, 65535);
        put16le(gif, descriptor + 7, 16000);
        gif.resize(descriptor + 10 + 4);
        list.push_back({"gif_lzw", gif, CodecStatus::Truncated, 256 * kMiB});
    }

    // Netpbm rasters that end right after the header.
    list.push_back({"pnm_p5", bytesOf("P5 65535 16000 255\n\1\2\3"), CodecStatus::Truncated, 256 * kMiB});
    list.push_back({"pnm_p6", bytesOf("P6 65535 5000 65535\n\1\2\3"), CodecStatus::Truncated, 256 * kMiB});
    list.push_back({"pnm_p2", bytesOf("P2 65535 16000 255\n1 2 3"), CodecStatus::Truncated, 256 * kMiB});
    list.push_back({"pnm_p4", bytesOf("P4 65535 65535\n\1\2\3"), CodecStatus::Truncated, 256 * kMiB});

    // Interlaced RGBA PNG, 65535 × 5000, with a hundred bytes of image data: the reader used to
    // allocate the whole decoded picture (1.3 GB) for libpng's passes before reading a byte.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    append32be(ihdr, 65535);
    append32be(ihdr, 5000);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 1});
    appendPngChunk(png, "IHDR", ihdr);
    appendPngChunk(png, "IDAT", std::vector<uint8_t>(100, 0));
    appendPngChunk(png, "IEND", {});
    list.push_back({"png_interlaced", png, CodecStatus::Truncated, 256 * kMiB});

    // Progressive JPEG header of 30000 × 30000: libjpeg claimed the coefficients of the whole
    // picture (5 GB) before the size was checked against the library's limits.
    auto jpeg = encoded(8, 24);
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 1] = 0xC2;
            put16be(jpeg, i + 5, 30000);
            put16be(jpeg, i + 7, 30000);
            list.push_back({"jpeg_progressive", jpeg, CodecStatus::TooLarge, 256 * kMiB});
            break;
        }
    }

    // TIFF of one pixel's width and 20000 rows, each pixel 65535 samples: libtiff sized its strip
    // buffer by that (1.3 GB, cleared before decoding) for a file of 150 bytes.
    const std::vector<uint8_t> lzw = {0x80, 0x00, 0x20, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01, 0x80, 0x80};
    list.push_back({"tiff_samples",
                    tiff({{256, 3, 1}, {257, 3, 20000}, {258, 3, 8}, {259, 3, 5}, {262, 3, 1}, {273, 4, 0},
                          {277, 3, 65535}, {278, 4, 20000}, {279, 4, static_cast<uint32_t>(lzw.size())}},
                         lzw),
                    CodecStatus::Unsupported, 256 * kMiB});
    // Deflate TIFF of 65535 × 5000 RGB pixels (983 MB) in a dozen bytes of data.
    list.push_back({"tiff_deflate",
                    tiff({{256, 3, 65535}, {257, 3, 5000}, {258, 3, 8}, {259, 3, 8}, {262, 3, 2}, {273, 4, 0},
                          {277, 3, 3}, {278, 4, 5000}, {279, 4, static_cast<uint32_t>(lzw.size())}},
                         lzw),
                    CodecStatus::Truncated, 256 * kMiB});
    return list;
}

#ifndef FELDWERK_ASAN
uint64_t addressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0)
            return std::strtoull(line.c_str() + 7, nullptr, 10) * 1024;
    return 0;
}

// The child's side: exits 0 when the reader gives the expected reason within the limit.
[[noreturn]] void decodeWithLimitedAddressSpace(const Case& c)
{
    const uint64_t inUse = addressSpaceInUse();
    if (inUse == 0)
        std::_Exit(2);
    const rlimit limit{inUse + c.headroom, inUse + c.headroom};
    setrlimit(RLIMIT_AS, &limit);
    const DecodeResult r = decodeImage(c.bytes, nullptr);
    std::_Exit(r.status == c.expected ? 0 : 10 + static_cast<int>(r.status));
}

#endif

class HugeClaim : public testing::TestWithParam<Case> {};

TEST_P(HugeClaim, FailsOrDecodesWithoutClaimingMemoryTheFileCannotFill)
{
    const Case& c = GetParam();
#ifdef FELDWERK_ASAN
    // The sanitizer reserves address space of its own; only the outcome can be checked here.
    const DecodeResult r = decodeImage(c.bytes, nullptr);
    EXPECT_EQ(static_cast<int>(r.status), static_cast<int>(c.expected)) << r.detail;
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(decodeWithLimitedAddressSpace(c), testing::ExitedWithCode(0), "");
#endif
}

INSTANTIATE_TEST_SUITE_P(TinyFiles, HugeClaim, testing::ValuesIn(cases()), [](const auto& i) { return std::string(i.param.name); });

// The empty RLE picture decodes as index 0 everywhere, and rows the data does write land where
// they belong, also when a delta skips rows.
TEST(RleBitmap, RowsAfterADeltaLandInTheirPlace)
{
    std::vector<uint8_t> b = emptyRleBmp(5, 4, 8);
    b.pop_back();
    b.pop_back();
    // Row 0: three of 7; delta right 1, up 2; two of 9; end of bitmap.
    b.insert(b.end(), {3, 7, 0, 2, 1, 2, 2, 9, 0, 1});
    put32le(b, 2, static_cast<uint32_t>(b.size()));
    const DecodeResult r = decodeImage(b, nullptr);
    ASSERT_TRUE(r.ok()) << r.detail;
    const uint32_t expected[4][5] = {{7, 7, 7, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 9}, {0, 0, 0, 0, 0}};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(getPixel(r.image, x, y), expected[y][x]) << x << "," << y;
}

} // namespace
