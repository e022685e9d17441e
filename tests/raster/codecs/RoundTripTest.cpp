// Every format of the save table, from every depth, read back by our own readers.

#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "raster/codecs/CodecTestImages.h"
#include "raster/codecs/Codecs.h"

#include "support/RecordingProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

enum class Expect { Exact, Jpeg, Quantised };

struct RoundTripCase {
    int formatNumber;
    int bits;
};

Expect expectationFor(int formatNumber, int bits)
{
    if (formatNumber == 7 || formatNumber == 8)
        return Expect::Jpeg;
    if (formatNumber == 5 && bits == 24)
        return Expect::Quantised;
    return Expect::Exact;
}

std::string caseName(const testing::TestParamInfo<RoundTripCase>& info)
{
    return std::string(kSaveFormats[static_cast<std::size_t>(info.param.formatNumber - 3)].ext + 1) + "_" +
           std::to_string(info.param.bits) + "bit";
}

std::vector<RoundTripCase> allCases()
{
    std::vector<RoundTripCase> cases;
    for (const SaveFormatEntry& e : kSaveFormats)
        for (int bits : {1, 4, 8, 24})
            cases.push_back({e.formatNumber, bits});
    return cases;
}

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ReadsBackWhatWasWritten)
{
    const auto [formatNumber, bits] = GetParam();
    // Odd sizes so that row padding and partial bytes matter.
    const Expect expect = expectationFor(formatNumber, bits);
    const Bitmap original = expect == Expect::Jpeg ? makeSmoothImage(37, 23, bits) : makeTestImage(37, 23, bits);
    VectorSink sink;
    const EncodeResult written = encodeImage(original, formatNumber, sink, nullptr);
    ASSERT_TRUE(written.ok()) << written.detail;
    ASSERT_FALSE(sink.bytes().empty());

    const DecodeResult read = decodeImage(sink.bytes(), nullptr);
    ASSERT_TRUE(read.ok()) << static_cast<int>(read.status) << " " << read.detail;
    switch (expect) {
    case Expect::Exact:
        EXPECT_EQ(exactDifference(original, read.image), "");
        break;
    case Expect::Jpeg:
        EXPECT_EQ(bitmapBitsPerPixel(read.image), 24);
        // Hard colour edges (1 and 4 bits) suffer from chroma subsampling; the mean stays small.
        EXPECT_LT(meanColourError(original, read.image), 6.0);
        if (bits >= 8) {
            EXPECT_EQ(colourDifference(original, read.image, 24), "");
        }
        break;
    case Expect::Quantised:
        EXPECT_LE(bitmapBitsPerPixel(read.image), 8);
        EXPECT_LT(meanColourError(original, read.image), 16.0);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(SaveTable, RoundTrip, testing::ValuesIn(allCases()), caseName);

// A picture with few colours loses nothing in GIF even when it comes as 24 bits; many colours
// come back close to the original; JPEG keeps grey pictures grey.
TEST(RoundTripDetails, GifOfFewColoursIsExactAndGreyJpegStaysGrey)
{
    Bitmap few = makeBitmap(40, 30, 24, nullptr, 0);
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x)
            setPixel(few, x, y, ((x / 5) * 0x102030u + (y / 10) * 0x400000u) & 0xFFFFFFu);
    VectorSink gif;
    ASSERT_TRUE(encodeImage(few, 5, gif, nullptr).ok());
    const DecodeResult g = decodeImage(gif.bytes(), nullptr);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(colourDifference(few, g.image, 0), "");

    // A smooth colour gradient of thousands of colours: the quantiser keeps it close.
    Bitmap smooth = makeBitmap(128, 64, 24, nullptr, 0);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 128; ++x)
            setPixel(smooth, x, y, static_cast<uint32_t>(x * 2) | (static_cast<uint32_t>(y * 4) << 8) | (0x80u << 16));
    VectorSink gif2;
    ASSERT_TRUE(encodeImage(smooth, 5, gif2, nullptr).ok());
    const DecodeResult g2 = decodeImage(gif2.bytes(), nullptr);
    ASSERT_TRUE(g2.ok());
    EXPECT_EQ(colourDifference(smooth, g2.image, 12), "");

    const Bitmap grey = makeGreyImage(33, 17);
    VectorSink jpg;
    ASSERT_TRUE(encodeImage(grey, 8, jpg, nullptr).ok());
    const DecodeResult j = decodeImage(jpg.bytes(), nullptr);
    ASSERT_TRUE(j.ok());
    EXPECT_EQ(bitmapBitsPerPixel(j.image), 8);
    EXPECT_LT(meanColourError(grey, j.image), 4.0);
}

// RLE files are smaller than plain bitmaps for pictures with runs, and plain for 1 and 24 bits.
TEST(RoundTripDetails, RleCompressesFourAndEightBitOnly)
{
    for (int bits : {1, 4, 8, 24}) {
        const Bitmap image = makeTestImage(200, 40, bits);
        VectorSink plain, rle;
        ASSERT_TRUE(encodeImage(image, 3, plain, nullptr).ok());
        ASSERT_TRUE(encodeImage(image, kRleFormatNumber, rle, nullptr).ok());
        const uint32_t compression = rle.bytes()[30];
        if (bits == 8 || bits == 4) {
            EXPECT_EQ(compression, bits == 8 ? 1u : 2u);
            EXPECT_LT(rle.bytes().size(), plain.bytes().size());
        } else {
            EXPECT_EQ(compression, 0u);
            EXPECT_EQ(rle.bytes(), plain.bytes());
        }
    }
}

// A PNG keeps the picture's depth: palette pictures as palette files of their own bit depth, a
// grey picture as grey, true colour as RGB (the header's bit depth and colour type).
TEST(RoundTripDetails, PngKeepsTheDepthOfThePicture)
{
    struct Case {
        const char* what;
        Bitmap image;
        uint8_t bitDepth;
        uint8_t colourType;   // 0 grey, 2 RGB, 3 palette
    } cases[] = {
        {"1 bit", makeTestImage(37, 23, 1), 1, 3},
        {"black and white", makeBilevelImage(37, 23), 1, 3},
        {"4 bits", makeTestImage(37, 23, 4), 4, 3},
        {"8 bits", makeTestImage(37, 23, 8), 8, 3},
        {"grey", makeGreyImage(37, 23), 8, 0},
        {"24 bits", makeTestImage(37, 23, 24), 8, 2},
    };
    for (const Case& c : cases) {
        VectorSink png;
        ASSERT_TRUE(encodeImage(c.image, 14, png, nullptr).ok()) << c.what;
        ASSERT_GT(png.bytes().size(), 26u);
        EXPECT_EQ(png.bytes()[24], c.bitDepth) << c.what;
        EXPECT_EQ(png.bytes()[25], c.colourType) << c.what;
        const DecodeResult back = decodeImage(png.bytes(), nullptr);
        ASSERT_TRUE(back.ok()) << c.what;
        EXPECT_EQ(exactDifference(c.image, back.image), "") << c.what;
    }
}

TEST(RoundTripDetails, ProgressRunsFromZeroToHundredWhileReadingAndWriting)
{
    const Bitmap image = makeTestImage(50, 300, 24);
    for (int formatNumber : {3, 8, 13, 14}) {
        RecordingProgress writing, reading;
        VectorSink sink;
        ASSERT_TRUE(encodeImage(image, formatNumber, sink, &writing).ok());
        ASSERT_TRUE(decodeImage(sink.bytes(), &reading).ok());
        for (const auto* p : {&writing, &reading}) {
            ASSERT_FALSE(p->values.empty()) << formatNumber;
            EXPECT_EQ(p->values.back(), 100) << formatNumber;
            EXPECT_TRUE(std::is_sorted(p->values.begin(), p->values.end())) << formatNumber;
            EXPECT_LE(p->values.size(), 101u);
        }
    }
}

} // namespace
