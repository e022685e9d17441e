/*
 * Tests the textual depth request from parsing to its effect on a bitmap. parseDepthRequest has
 * three outcomes: a request with the error cleared, no request with an empty error for a word that
 * is not a depth request, and no request with a message for a malformed one. A caller must look at
 * the error as well as the result to tell the last two apart. applyDepthRequest then changes the
 * bitmap in place and reports failure through the same kind of error string.
 */
#include "retouch/DepthRequest.h"

#include "DepthFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace depthtest;

TEST(DepthRequest, ReadsTheWord)
{
    struct Case {
        const char* word;
        DepthRequest expected;
    };
    // The settings hold the mapping, the optimised palette and the Windows colours. Whatever the
    // word leaves out takes the defaults Floyd–Steinberg, true, true, and the order of the parts
    // is free, as "halftone:standard" shows. At 24 bits the settings stay default-constructed.
    const Case cases[] = {
        {"depth:8", {8, {kMappingFloydSteinberg, true, true}}},
        {"depth:4:standard:nearest", {4, {kMappingNearest, false, true}}},
        {"depth:8:halftone:standard", {8, {kMappingHalftone, false, true}}},
        {"depth:8:no-windows-colours:nearest", {8, {kMappingNearest, true, false}}},
        {"depth:1:nearest", {1, {kMappingNearest, true, true}}},
        {"depth:1:fs", {1, {kMappingFloydSteinberg, true, true}}},
        {"depth:24", {24, {}}},
    };
    for (const Case& c : cases) {
        // Starts non-empty so that the check below proves that a success clears an old message.
        std::string error = "old";
        const std::optional<DepthRequest> r = parseDepthRequest(c.word, error);
        // Must be an ASSERT, since the next line dereferences the result.
        ASSERT_TRUE(r.has_value()) << c.word << ": " << error;
        EXPECT_EQ(*r, c.expected) << c.word;
        EXPECT_TRUE(error.empty());
    }
}

TEST(DepthRequest, OtherWordsAreNotItsAndMalformedOnesAreNamed)
{
    std::string error;
    EXPECT_FALSE(parseDepthRequest("flip-h", error).has_value());
    EXPECT_TRUE(error.empty());
    // Without the colon even "depth" counts as a foreign word, whereas "depth:" below is a
    // malformed request.
    EXPECT_FALSE(parseDepthRequest("depth", error).has_value());
    EXPECT_TRUE(error.empty());

    // Besides typing errors these are combinations that do not fit together: halftone without the
    // standard palette or below 8 bits, no-windows-colours with the standard palette or below 8
    // bits, a palette at 1 bit, and any option at 24 bits.
    const char* malformed[] = {
        "depth:", "depth:2", "depth:08", "depth:8:", "depth:8:fast", "depth:8:fs:nearest", "depth:8:standard:standard",
        "depth:1:standard", "depth:8:halftone", "depth:4:standard:halftone", "depth:8:standard:no-windows-colours",
        "depth:4:no-windows-colours", "depth:24:fs",
    };
    for (const char* word : malformed) {
        EXPECT_FALSE(parseDepthRequest(word, error).has_value()) << word;
        EXPECT_NE(error.find(word), std::string::npos) << word << ": " << error;
    }
}

TEST(DepthRequest, TheMessagesNameTheWordInTheirSentence)
{
    // A repeated part and two different methods get separate messages, so the parser has to tell
    // the two cases apart.
    const std::pair<const char*, const char*> cases[] = {
        {"depth:2", "ungültige Farbtiefe in depth:2 (möglich: 1, 4, 8, 24)"},
        {"depth:8:fast", "unbekannte Angabe in depth:8:fast (möglich: standard, nearest, halftone, fs, no-windows-colours)"},
        {"depth:8:standard:standard", "doppelte Angabe in depth:8:standard:standard"},
        {"depth:8:fs:nearest", "nur eine Methode (nearest, halftone, fs) möglich: depth:8:fs:nearest"},
        {"depth:24:fs", "24 Bit nimmt keine weiteren Angaben: depth:24:fs"},
    };
    for (const auto& [word, message] : cases) {
        std::string error;
        EXPECT_FALSE(parseDepthRequest(word, error).has_value()) << word;
        EXPECT_EQ(error, message);
    }
}

TEST(DepthRequest, AppliesLoweringRaisingAndTheSameDepth)
{
    Bitmap d = image24(6, 4, [](int32_t x, int32_t top) { return Rgb{x * 40, top * 60, 128}; });
    std::string error;
    // The address of the pixels shows whether the buffer was replaced: asking for the depth the
    // picture already has must succeed and leave it in place.
    const uint8_t* pixels = d.pixelData;
    ASSERT_TRUE(applyDepthRequest(d, {24, {}}, error));
    EXPECT_EQ(d.pixelData, pixels);

    // The copy is taken before the request alters d, so that the expected picture is lowered from
    // the same 24-bit source.
    const Bitmap original = d.clone();
    ASSERT_TRUE(applyDepthRequest(d, *parseDepthRequest("depth:4:standard:nearest", error), error));
    EXPECT_EQ(bitmapBitsPerPixel(d), 4);
    Bitmap expected = loweredDepthCopy(original, 4, {kMappingNearest, false, true}, nullptr);
    for (int32_t top = 0; top < 4; ++top)
        for (int32_t x = 0; x < 6; ++x)
            EXPECT_EQ(pixelAt(d, x, top), pixelAt(expected, x, top));

    // d has 4 bits by now, so this request raises the depth.
    ASSERT_TRUE(applyDepthRequest(d, {8, {}}, error, nullptr, 1));
    EXPECT_EQ(bitmapBitsPerPixel(d), 8);

    Bitmap none;
    EXPECT_FALSE(applyDepthRequest(none, {4, {}}, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
