/*
 * Checks reading and writing single pixels at 1, 4, 8 and 24 bits, together with the row layout
 * underneath. The parameterised tests write through setPixel, read back through getPixel and then
 * look at the raw row bytes for stray writes. The layout test compares raw bytes alone, because a
 * round trip would not notice if both functions used the same wrong order.
 */
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One depth and width with the row length they must give. Rows are padded to multiples of 4 bytes:
// 5 pixels of 24 bits take 15 bytes, so the stride is 16.
struct DepthCase {
    int bits;
    int32_t width;
    int32_t expectedStride;
    uint32_t valueMask;
};

class PixelAccess : public ::testing::TestWithParam<DepthCase> {};

// Every depth with widths that do not fill the last byte or the last 4-byte word.
INSTANTIATE_TEST_SUITE_P(AllDepths, PixelAccess,
                         ::testing::Values(DepthCase{1, 1, 4, 0x1}, DepthCase{1, 33, 8, 0x1},
                                           DepthCase{4, 3, 4, 0xF}, DepthCase{4, 9, 8, 0xF},
                                           DepthCase{8, 5, 8, 0xFF}, DepthCase{8, 7, 8, 0xFF},
                                           DepthCase{24, 1, 4, 0xFFFFFF}, DepthCase{24, 5, 16, 0xFFFFFF}),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, as in 24bit_w5.
                             return std::to_string(info.param.bits) + "bit_w" + std::to_string(info.param.width);
                         });

TEST_P(PixelAccess, EveryPixelKeepsItsOwnValueAndPaddingStaysZero)
{
    const DepthCase c = GetParam();
    const int32_t height = 3;
    Bitmap d = makeBitmap(c.width, height, c.bits, nullptr, 0);
    ASSERT_TRUE(d.hasPixels());
    EXPECT_EQ(d.stride, c.expectedStride);
    EXPECT_EQ(bitmapWidth(d), c.width);
    EXPECT_EQ(bitmapHeight(d), height);
    EXPECT_EQ(bitmapBitsPerPixel(d), c.bits);

    // The value depends on the position, so a pixel read from the wrong place tends to show. The
    // multiplier is odd, so at 1 bit the values form a checkerboard and direct neighbours always
    // differ.
    auto valueAt = [&](int32_t x, int32_t y) { return (static_cast<uint32_t>(x * 7 + y * 13 + 1) * 2654435761u) & c.valueMask; };
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < c.width; ++x)
            setPixel(d, x, y, valueAt(x, y) | ~c.valueMask);  // bits above the depth are ignored

    // Reading starts only after all writes, so a write that spilled into a neighbour is found.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < c.width; ++x)
            ASSERT_EQ(getPixel(d, x, y), valueAt(x, y)) << "x=" << x << " y=" << y;

    // The bytes after the last pixel of each row are untouched.
    const int64_t usedBits = static_cast<int64_t>(c.width) * c.bits;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = d.row(y);
        if (usedBits % 8) {
            // Covers the unused low bits of a partly filled byte. Three pixels of 4 bits use 12
            // bits, 12 % 8 = 4, and the mask 0x0F checks the right half of byte 1.
            const uint8_t lastMask = static_cast<uint8_t>(0xFFu >> (usedBits % 8));
            EXPECT_EQ(row[usedBits / 8] & lastMask, 0) << "row " << y;
        }
        for (int64_t b = (usedBits + 7) / 8; b < d.stride; ++b)
            EXPECT_EQ(row[b], 0) << "row " << y << " byte " << b;
    }
}

TEST_P(PixelAccess, PositionsOutsideTheImageReadZeroAndAreNotWritten)
{
    const DepthCase c = GetParam();
    Bitmap d = makeBitmap(c.width, 2, c.bits, nullptr, 0);
    ASSERT_TRUE(d.hasPixels());
    // The first position beyond each of the four edges.
    for (auto [x, y] : std::vector<std::pair<int32_t, int32_t>>{{-1, 0}, {0, -1}, {c.width, 0}, {0, 2}}) {
        setPixel(d, x, y, 0xFFFFFFu);
        EXPECT_EQ(getPixel(d, x, y), 0u);
    }
    // The whole stride is checked, since a write at x = width could land in the padding, where
    // getPixel would not show it.
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t b = 0; b < d.stride; ++b)
            EXPECT_EQ(d.row(y)[b], 0);
}

TEST(PixelLayout, BitOrderAndColourOrderAreThoseOfTheBitmapRows)
{
    Bitmap mono = makeBitmap(9, 1, 1, nullptr, 0);
    setPixel(mono, 0, 0, 1);
    // The ninth pixel starts the second byte.
    setPixel(mono, 8, 0, 1);
    EXPECT_EQ(mono.row(0)[0], 0x80);  // leftmost pixel in the highest bit
    EXPECT_EQ(mono.row(0)[1], 0x80);

    Bitmap nibbles = makeBitmap(2, 1, 4, nullptr, 0);
    setPixel(nibbles, 0, 0, 0xA);
    setPixel(nibbles, 1, 0, 0x5);
    EXPECT_EQ(nibbles.row(0)[0], 0xA5);  // left pixel in the high nibble

    Bitmap rgb = makeBitmap(1, 1, 24, nullptr, 0);
    setPixel(rgb, 0, 0, 0x00332211u);  // red 0x11, green 0x22, blue 0x33
    EXPECT_EQ(rgb.row(0)[0], 0x33);  // stored blue, green, red
    EXPECT_EQ(rgb.row(0)[1], 0x22);
    EXPECT_EQ(rgb.row(0)[2], 0x11);
}

} // namespace
