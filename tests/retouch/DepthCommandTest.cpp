#include "retouch/DepthCommand.h"

#include "retouch/DepthDialogs.h"
#include "retouch/DepthDownOptions.h"
#include "support/RecordingProgress.h"

#include "DepthFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace depthtest;

// Answers the two dialogs from a script; the reduction dialog keeps its choices like the real one.
class ScriptedDepthDialogs : public DepthDialogs {
public:
    int answerItem = -1;                                      // -1: Cancel
    std::function<bool(DepthDownOptions&)> onDepthDown;       // false: Cancel
    std::vector<int> offeredItems;
    std::vector<int> reductions;
    DepthDownOptions options;

    bool DepthChangeForm(int& itemIndex) override
    {
        offeredItems.push_back(itemIndex);
        if (answerItem < 0)
            return false;
        itemIndex = answerItem;
        return true;
    }
    std::optional<DepthDownSettings> DepthDownForm(int nbpp) override
    {
        reductions.push_back(nbpp);
        options.prepare(nbpp);
        if (onDepthDown && !onDepthDown(options))
            return std::nullopt;
        return options.settings();
    }
};

dib colourful()
{
    return image24(12, 8, [](int32_t x, int32_t top) { return Rgb{x * 20, top * 30, (x * top * 7) % 256}; });
}

TEST(DepthCommand, OffersTheCurrentDepthAndDoesNothingForIt)
{
    struct Case {
        int bits, item;
    };
    for (const Case c : {Case{1, 0}, Case{4, 1}, Case{8, 2}, Case{24, 3}}) {
        dib d = newdib(4, 4, c.bits, nullptr, 0);
        const uint8_t* pixels = d.poi;
        ScriptedDepthDialogs dialogs;
        dialogs.answerItem = c.item;
        EXPECT_FALSE(changeColourDepth(d, dialogs, nullptr));
        EXPECT_EQ(dialogs.offeredItems, std::vector<int>{c.item});
        EXPECT_EQ(d.poi, pixels);
        EXPECT_TRUE(dialogs.reductions.empty());
    }
    EXPECT_EQ(depthItemIndex(16), 0);
    EXPECT_EQ(depthOfItem(4), 0);
}

TEST(DepthCommand, CancelInEitherDialogChangesNothing)
{
    dib d = colourful();
    const uint8_t* pixels = d.poi;
    ScriptedDepthDialogs dialogs;
    EXPECT_FALSE(changeColourDepth(d, dialogs, nullptr));
    dialogs.answerItem = 1;
    dialogs.onDepthDown = [](DepthDownOptions&) { return false; };
    RecordingProgress progress;
    EXPECT_FALSE(changeColourDepth(d, dialogs, &progress));
    EXPECT_EQ(dialogs.reductions, std::vector<int>{4});
    EXPECT_EQ(d.poi, pixels);
    EXPECT_EQ(DibTief(d), 24);
    EXPECT_EQ(progress.values, std::vector<int>{0});
}

TEST(DepthCommand, LowersWithTheDialogsChoicesAndRaisesWithoutAsking)
{
    dib d = colourful();
    const dib original = d.clone();
    ScriptedDepthDialogs dialogs;
    dialogs.answerItem = 2;
    dialogs.onDepthDown = [](DepthDownOptions& o) {
        o.StdPalCheckClick();
        o.chooseMethod(DepthDownOptions::Method::Dither);
        return true;
    };
    ASSERT_TRUE(changeColourDepth(d, dialogs, nullptr));
    EXPECT_EQ(DibTief(d), 8);
    dib expected = depthDownImage(original, 8, {kRolmodHalftone, false, true}, nullptr);
    for (int32_t top = 0; top < 8; ++top)
        for (int32_t x = 0; x < 12; ++x)
            ASSERT_EQ(pixelAt(d, x, top), pixelAt(expected, x, top));

    // The same dialog later for 16 colours: the halftone is still chosen, and maps by nearest colour.
    dib again = original.clone();
    dialogs.answerItem = 1;
    dialogs.onDepthDown = [](DepthDownOptions& o) {
        EXPECT_TRUE(o.DitherCheck().checked);
        EXPECT_FALSE(o.DitherCheck().enabled);
        return true;
    };
    ASSERT_TRUE(changeColourDepth(again, dialogs, nullptr));
    dib nearest = depthDownImage(original, 4, {kRolmodNearest, false, true}, nullptr);
    for (int32_t top = 0; top < 8; ++top)
        for (int32_t x = 0; x < 12; ++x)
            ASSERT_EQ(pixelAt(again, x, top), pixelAt(nearest, x, top));

    // Raising asks nothing more.
    dialogs.answerItem = 3;
    dialogs.reductions.clear();
    ASSERT_TRUE(changeColourDepth(again, dialogs, nullptr, 3));
    EXPECT_EQ(DibTief(again), 24);
    EXPECT_TRUE(dialogs.reductions.empty());
    EXPECT_EQ(dialogs.offeredItems.back(), 1);
}

} // namespace
