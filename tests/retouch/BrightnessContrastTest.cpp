/*
 * Checks the brightness and contrast tables against the same rules written out here as plain
 * integer arithmetic, then the functions that apply them to bitmaps. Images with a palette are
 * changed through their colours, 24-bit images through their pixels. The session tests follow the
 * order of calls: begin on the untouched image, any number of previews, then either cancel, which
 * brings the original back, or accept.
 */
#include "retouch/BrightnessContrast.h"
#include "retouch/RetouchFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The rules per component, written out.
int brightness(int v, int amount) { return std::clamp(v + amount, 0, 255); }
// Up to 100 the distance from 127 shrinks: at 50, value 0 gives -127 * 50 / 100 = -63 and so 64,
// because integer division cuts towards zero. Above 100 values move towards the nearer end: at
// 150, k is 50, so 100 becomes 50 and 200 becomes 255 - 27 = 228. Multiplying before dividing
// keeps the fraction from being lost early.
int contrast(int v, int amount)
{
    if (amount <= 100)
        return (v - 127) * amount / 100 + 127;
    const int k = 200 - amount;
    return v < 128 ? v * k / 100 : 255 - (255 - v) * k / 100;
}

TEST(BrightnessContrast, TablesFollowTheRuleOverTheWholeRange)
{
    for (int s = kMinBrightness; s <= kMaxBrightness; ++s) {
        const ComponentTable t = brightnessTable(s);
        for (int v = 0; v < 256; ++v)
            ASSERT_EQ(t[static_cast<std::size_t>(v)], brightness(v, s)) << s << " " << v;
    }
    for (int s = kMinContrast; s <= kMaxContrast; ++s) {
        const ComponentTable t = contrastTable(s);
        for (int v = 0; v < 256; ++v)
            ASSERT_EQ(t[static_cast<std::size_t>(v)], contrast(v, s)) << s << " " << v;
    }
}

TEST(BrightnessContrast, TheExtremes)
{
    Bitmap d = makeBitmap(2, 1, 24, nullptr, 0);
    put(d, 0, 0, 0x0064C8);   // red 200, green 100, blue 0
    adjustBrightness(d, 127, nullptr);
    EXPECT_EQ(at(d, 0, 0), 0x7FE3FFu);   // (255, 227, 127)
    // The pixel is set again because clamping has already lost the old red: 200 + 127 was cut to
    // 255.
    put(d, 0, 0, 0x0064C8);
    adjustBrightness(d, -127, nullptr);
    EXPECT_EQ(at(d, 0, 0), 0x000049u);   // (73, 0, 0)

    const ComponentTable c0 = contrastTable(0), c200 = contrastTable(200), c150 = contrastTable(150),
                         c50 = contrastTable(50);
    EXPECT_TRUE(std::all_of(c0.begin(), c0.end(), [](uint8_t v) { return v == 127; }));
    EXPECT_EQ(c200[127], 0);
    EXPECT_EQ(c200[128], 255);
    EXPECT_EQ(c150[100], 50);
    EXPECT_EQ(c150[200], 228);
    EXPECT_EQ(c50[0], 64);
    EXPECT_EQ(c50[255], 191);
}

TEST(BrightnessContrast, PaletteImagesChangeOnlyTheirColourTable)
{
    Bitmap d = patterned(9, 4, 8);
    const Bitmap before = d.clone();
    adjustContrast(d, 150, nullptr);
    EXPECT_EQ(std::memcmp(d.pixelData, before.pixelData, static_cast<std::size_t>(d.stride) * 4), 0);
    // The colours are held twice, in the logical palette and in the bitmap header's table, and
    // both must agree after the change.
    for (int i = 0; i < 256; ++i) {
        const PaletteEntry was = before.logicalPalette.entries[static_cast<std::size_t>(i)];
        const PaletteEntry now = d.logicalPalette.entries[static_cast<std::size_t>(i)];
        EXPECT_EQ(now.red, contrast(was.red, 150));
        const RgbQuad q = d.info->bmiColors[static_cast<std::size_t>(i)];
        EXPECT_EQ(q, (RgbQuad{now.blue, now.green, now.red, 0}));
    }
}

TEST(BrightnessContrast, PreviewStartsFromTheCopyAndCancelRestoresExactly)
{
    for (const int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        Bitmap image = patterned(1000, 1100, bits);   // large enough for both cores at 24 bits
        const Bitmap original = image.clone();
        BrightnessContrastSession session;
        ASSERT_TRUE(session.begin(image));
        session.preview(image, 40, 160, nullptr);
        const Bitmap first = image.clone();
        // Repeating the same settings must change nothing; a preview working on its own result
        // would add the 40 a second time.
        session.preview(image, 40, 160, nullptr);
        EXPECT_TRUE(sameImage(image, first));
        // The same as brightness and then contrast on the untouched image.
        Bitmap stepwise = original.clone();
        // The order matters: 100 goes to 140 and then to 209, while contrast first would give 40
        // and then 80.
        adjustBrightness(stepwise, 40, nullptr);
        adjustContrast(stepwise, 160, nullptr);
        EXPECT_TRUE(sameImage(image, stepwise));
        // Contrast 0 turns every component into 127, so the original cannot be computed back from
        // the image and cancel needs the session's copy.
        session.preview(image, -127, 0, nullptr);
        session.cancel(image);
        EXPECT_TRUE(sameImage(image, original));
    }
}

TEST(BrightnessContrast, NeutralSlidersLeaveEverything)
{
    Bitmap image = patterned(7, 3, 24);
    const Bitmap original = image.clone();
    BrightnessContrastSession session;
    ASSERT_TRUE(session.begin(image));
    session.preview(image, 0, kNeutralContrast, nullptr);
    // Accept is not given the image, so what the last preview left there is the result.
    session.accept();
    EXPECT_TRUE(sameImage(image, original));
}

} // namespace
