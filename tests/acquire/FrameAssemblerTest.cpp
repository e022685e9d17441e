#include "acquire/FrameAssembler.h"
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Frame {
    ScanFrameFormat format;
    std::vector<uint8_t> bytes;
};

// Feeds every frame in pieces of `piece` bytes, as a scanner would.
Bitmap assemble(const std::vector<Frame>& frames, std::size_t piece, FrameAssembler& a)
{
    for (const Frame& f : frames) {
        if (!a.beginFrame(f.format))
            return Bitmap{};
        for (std::size_t at = 0; at < f.bytes.size(); at += piece)
            a.addBytes(f.bytes.data() + at, std::min(piece, f.bytes.size() - at));
        a.endFrame();
    }
    return a.finish();
}

std::vector<uint8_t> u16(std::initializer_list<uint16_t> values)
{
    std::vector<uint8_t> out(values.size() * 2);
    std::memcpy(out.data(), std::data(values), out.size()); // native byte order, as SANE sends it
    return out;
}

// A picture pixel (x, y counted from the top) of a 24-bit image as 0xRRGGBB.
uint32_t rgbAt(const Bitmap& d, int32_t x, int32_t yFromTop)
{
    const uint8_t* p = d.row(bitmapHeight(d) - 1 - yFromTop) + 3 * x;
    return (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

struct Case {
    const char* name;
    std::vector<Frame> frames;
    int bits;
    int32_t width, height;
    // Expected picture pixels row by row from the top: index for palette images, 0xRRGGBB for 24 bits.
    std::vector<uint32_t> pixels;
};

class FrameConversion : public ::testing::TestWithParam<Case> {};

const ScanFrameFormat kGray1{ScanFrameKind::Gray, true, 1, 3, 2, 1};

INSTANTIATE_TEST_SUITE_P(
    Formats, FrameConversion,
    ::testing::Values(
        // Lineart: a set bit is black (index 0 of the black/white table).
        Case{"lineart", {{kGray1, {0b10100000, 0b01000000}}}, 1, 3, 2, {0, 1, 0, 1, 0, 1}},
        Case{"grey8", {{{ScanFrameKind::Gray, true, 3, 2, 2, 8}, {10, 200, 0, 30, 40, 0}}}, 8, 2, 2, {10, 200, 30, 40}},
        Case{"grey16", {{{ScanFrameKind::Gray, true, 4, 2, 1, 16}, u16({0x12ff, 0xab01})}}, 8, 2, 1, {0x12, 0xab}},
        Case{"rgb8", {{{ScanFrameKind::Rgb, true, 6, 2, 1, 8}, {1, 2, 3, 4, 5, 6}}}, 24, 2, 1, {0x010203, 0x040506}},
        Case{"rgb16", {{{ScanFrameKind::Rgb, true, 6, 1, 1, 16}, u16({0x1000, 0x2000, 0x3000})}}, 24, 1, 1, {0x102030}},
        Case{"rgb1", {{{ScanFrameKind::Rgb, true, 1, 2, 1, 1}, {0b10001100}}}, 24, 2, 1, {0x00ffff, 0xff0000}},
        // Three-pass colour in the order green, blue, red.
        Case{"threePass",
             {{{ScanFrameKind::Green, false, 2, 2, 1, 8}, {0x22, 0x55}},
              {{ScanFrameKind::Blue, false, 2, 2, 1, 8}, {0x33, 0x66}},
              {{ScanFrameKind::Red, true, 2, 2, 1, 8}, {0x11, 0x44}}},
             24, 2, 1, {0x112233, 0x445566}},
        // A hand scanner does not know the number of lines in advance.
        Case{"unknownLines", {{{ScanFrameKind::Gray, true, 2, 2, -1, 8}, {1, 2, 3, 4, 5, 6}}}, 8, 2, 3, {1, 2, 3, 4, 5, 6}},
        // Fewer rows than announced: the rows that came are the image.
        Case{"shortScan", {{{ScanFrameKind::Gray, true, 2, 2, 5, 8}, {7, 8, 9, 10}}}, 8, 2, 2, {7, 8, 9, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FrameConversion, ArrivesAsTheRightBitmapWhateverThePieceSize)
{
    const Case& c = GetParam();
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
        SCOPED_TRACE(piece);
        FrameAssembler a(300);
        const Bitmap d = assemble(c.frames, piece, a);
        ASSERT_TRUE(d.hasPixels());
        EXPECT_EQ(bitmapBitsPerPixel(d), c.bits);
        ASSERT_EQ(bitmapWidth(d), c.width);
        ASSERT_EQ(bitmapHeight(d), c.height);
        EXPECT_EQ(d.info->bmiHeader.biXPelsPerMeter, 11811); // 300 dpi
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x) {
                const uint32_t want = c.pixels[static_cast<std::size_t>(y * c.width + x)];
                const uint32_t got = c.bits == 24 ? rgbAt(d, x, y) : getPixel(d, x, c.height - 1 - y);
                EXPECT_EQ(got, want) << "x " << x << " y " << y;
            }
        if (c.bits == 8) {
            EXPECT_EQ(d.logicalPalette.entries[77], (PaletteEntry{77, 77, 77, 0})) << "grey colour table";
        }
        if (c.bits == 1) {
            EXPECT_EQ(d.row(0)[0] & 0x1F, 0) << "bits after the last pixel stay clear";
        }
    }
}

TEST(FrameAssembler, RejectsWhatItCannotTurnIntoAnImage)
{
    struct Bad {
        ScanFrameFormat format;
        AssemblyError error;
    } cases[] = {
        {{ScanFrameKind::Rgb, true, 5, 2, 1, 8}, AssemblyError::Unsupported},   // rows shorter than the pixels
        {{ScanFrameKind::Gray, true, 1, 1, 1, 4}, AssemblyError::Unsupported},  // 4-bit samples
        {{ScanFrameKind::Gray, true, 70000, 70000, 1, 8}, AssemblyError::TooLarge},
        {{ScanFrameKind::Gray, true, 60000, 60000, 60000, 8}, AssemblyError::TooLarge}, // over the memory limit
    };
    for (const Bad& b : cases) {
        FrameAssembler a;
        EXPECT_FALSE(a.beginFrame(b.format));
        EXPECT_EQ(a.error(), b.error);
        EXPECT_FALSE(a.finish().hasPixels());
    }
}

TEST(FrameAssembler, AScanWithoutRowsOrAStrayFrameGivesNoImage)
{
    FrameAssembler empty;
    ASSERT_TRUE(empty.beginFrame({ScanFrameKind::Gray, true, 2, 2, 4, 8}));
    empty.endFrame();
    EXPECT_FALSE(empty.finish().hasPixels());
    EXPECT_EQ(empty.error(), AssemblyError::NoData);

    // A grey frame that claims more frames follow, then a colour frame: not a three-pass scan.
    FrameAssembler mixed;
    ASSERT_TRUE(mixed.beginFrame({ScanFrameKind::Gray, false, 2, 2, 1, 8}));
    mixed.addBytes(std::vector<uint8_t>{1, 2}.data(), 2);
    mixed.endFrame();
    EXPECT_FALSE(mixed.beginFrame({ScanFrameKind::Red, true, 2, 2, 1, 8}));
    EXPECT_FALSE(mixed.finish().hasPixels());
}

} // namespace
