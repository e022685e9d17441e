#include "retouch/DepthCommand.h"

#include "retouch/DepthDialogs.h"
#include "retouch/DepthReductionOptions.h"
#include "support/RecordingProgress.h"

#include "DepthFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace depthtest;

// Answers the two dialogs from a script; the reduction dialog keeps its choices like the real one.
class ScriptedDepthDialogs : public DepthDialogs {
public:
    // The items 0 to 3 stand for 1, 4, 8 and 24 bits.
    int answerItem = -1;                                      // -1: Cancel
    // Left empty, it accepts the options as they stand after prepare.
    std::function<bool(DepthReductionOptions&)> onDepthReduction;       // false: Cancel
    std::vector<int> offeredItems;
    std::vector<int> reductions;
    DepthReductionOptions options;

    bool askColourDepth(int& itemIndex) override
    {
        // The parameter carries the offered item in and the answer out, so it has to be recorded
        // before it is overwritten.
        offeredItems.push_back(itemIndex);
        if (answerItem < 0)
            return false;
        itemIndex = answerItem;
        return true;
    }
    std::optional<DepthReductionSettings> askDepthReduction(int targetBits) override
    {
        reductions.push_back(targetBits);
        // The options are prepared for the target before the script sees them, as its callback may
        // check which buttons are enabled.
        options.prepare(targetBits);
        if (onDepthReduction && !onDepthReduction(options))
            return std::nullopt;
        return options.settings();
    }
};

Bitmap colourful()
{
    // The blue product reaches 11 * 7 * 7 = 539 and is reduced to a byte; red and green stay at
    // 220 and 210 at most.
    return image24(12, 8, [](int32_t x, int32_t top) { return Rgb{x * 20, top * 30, (x * top * 7) % 256}; });
}

TEST(DepthCommand, OffersTheCurrentDepthAndDoesNothingForIt)
{
    struct Case {
        int bits, item;
    };
    for (const Case c : {Case{1, 0}, Case{4, 1}, Case{8, 2}, Case{24, 3}}) {
        Bitmap d = makeBitmap(4, 4, c.bits, nullptr, 0);
        const uint8_t* pixels = d.pixelData;
        ScriptedDepthDialogs dialogs;
        dialogs.answerItem = c.item;
        EXPECT_FALSE(changeColourDepth(d, dialogs, nullptr));
        // The offered item must match the one answered, which makes the choice the current depth.
        // No second dialog follows.
        EXPECT_EQ(dialogs.offeredItems, std::vector<int>{c.item});
        EXPECT_EQ(d.pixelData, pixels);
        EXPECT_TRUE(dialogs.reductions.empty());
    }
    EXPECT_EQ(depthItemIndex(16), 0);
    EXPECT_EQ(depthOfItem(4), 0);
}

TEST(DepthCommand, CancelInEitherDialogChangesNothing)
{
    Bitmap d = colourful();
    const uint8_t* pixels = d.pixelData;
    ScriptedDepthDialogs dialogs;
    // The script still answers Cancel here, so this call ends at the first dialog. The next one
    // gets through to the second.
    EXPECT_FALSE(changeColourDepth(d, dialogs, nullptr));
    dialogs.answerItem = 1;
    dialogs.onDepthReduction = [](DepthReductionOptions&) { return false; };
    RecordingProgress progress;
    EXPECT_FALSE(changeColourDepth(d, dialogs, &progress));
    EXPECT_EQ(dialogs.reductions, std::vector<int>{4});
    EXPECT_EQ(d.pixelData, pixels);
    EXPECT_EQ(bitmapBitsPerPixel(d), 24);
    // A cancelled reduction still reports a single 0 to the progress.
    EXPECT_EQ(progress.values, std::vector<int>{0});
}

TEST(DepthCommand, LowersWithTheDialogsChoicesAndRaisesWithoutAsking)
{
    Bitmap d = colourful();
    const Bitmap original = d.clone();
    ScriptedDepthDialogs dialogs;
    dialogs.answerItem = 2;
    dialogs.onDepthReduction = [](DepthReductionOptions& o) {
        o.chooseStandardPalette();
        o.chooseMethod(DepthReductionOptions::Method::Halftone);
        return true;
    };
    ASSERT_TRUE(changeColourDepth(d, dialogs, nullptr));
    EXPECT_EQ(bitmapBitsPerPixel(d), 8);
    // The system colours stay requested although the standard palette was chosen, so the expected
    // settings carry true in the last place.
    Bitmap expected = loweredDepthCopy(original, 8, {kMappingHalftone, false, true}, nullptr);
    for (int32_t top = 0; top < 8; ++top)
        for (int32_t x = 0; x < 12; ++x)
            ASSERT_EQ(pixelAt(d, x, top), pixelAt(expected, x, top));

    // The same dialog later for 16 colours: the halftone is still chosen, and maps by nearest colour.
    Bitmap again = original.clone();
    dialogs.answerItem = 1;
    dialogs.onDepthReduction = [](DepthReductionOptions& o) {
        EXPECT_TRUE(o.halftoneButton().checked);
        EXPECT_FALSE(o.halftoneButton().enabled);
        return true;
    };
    ASSERT_TRUE(changeColourDepth(again, dialogs, nullptr));
    // The standard palette is also carried over from the first call, as the callback for 16
    // colours chooses nothing.
    Bitmap nearest = loweredDepthCopy(original, 4, {kMappingNearest, false, true}, nullptr);
    for (int32_t top = 0; top < 8; ++top)
        for (int32_t x = 0; x < 12; ++x)
            ASSERT_EQ(pixelAt(again, x, top), pixelAt(nearest, x, top));

    // Raising asks nothing more.
    dialogs.answerItem = 3;
    // Both earlier reductions are recorded by now, so the list is emptied before the check that
    // raising adds none.
    dialogs.reductions.clear();
    ASSERT_TRUE(changeColourDepth(again, dialogs, nullptr, 3));
    EXPECT_EQ(bitmapBitsPerPixel(again), 24);
    EXPECT_TRUE(dialogs.reductions.empty());
    EXPECT_EQ(dialogs.offeredItems.back(), 1);
}

} // namespace
