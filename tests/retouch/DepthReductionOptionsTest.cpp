/*
 * Tests the state behind the depth reduction dialog without a window. prepare() sets the target
 * depth in bits, the choose and set calls act like clicks on the buttons, and settings() yields
 * the mapping, the optimised palette flag and the Windows colours flag, in that order. A call on a
 * disabled button changes nothing, so several tests make such a call and then check that the old
 * state stands. Choices survive a later prepare(), which is why its order relative to the clicks
 * matters.
 */
#include "retouch/DepthReductionOptions.h"

#include <gtest/gtest.h>

namespace {

using Method = DepthReductionOptions::Method;

struct Enabled {
    bool optimisedPalette, standardPalette, nearest, halftone, floydSteinberg, systemColours;
    // The defaulted comparison lets a single EXPECT_EQ check all six buttons.
    friend bool operator==(const Enabled&, const Enabled&) = default;
};

Enabled enabled(const DepthReductionOptions& o)
{
    // The values follow the member order of Enabled. All are bool, so two swapped ones would still
    // compile and make the table below misleading.
    return {o.optimisedPaletteButton().enabled, o.standardPaletteButton().enabled, o.nearestColourButton().enabled,
            o.halftoneButton().enabled, o.floydSteinbergButton().enabled, o.systemColoursButton().enabled};
}

TEST(DepthReductionOptions, OpensWithTheOptimisedPaletteFloydSteinbergAndTheWindowsColours)
{
    DepthReductionOptions o;
    o.prepare(8);
    EXPECT_TRUE(o.optimisedPaletteButton().checked);
    EXPECT_FALSE(o.standardPaletteButton().checked);
    EXPECT_TRUE(o.floydSteinbergButton().checked);
    EXPECT_TRUE(o.systemColoursButton().checked);
    EXPECT_EQ(o.settings(), (DepthReductionSettings{kMappingFloydSteinberg, true, true}));
}

TEST(DepthReductionOptions, ButtonsEnabledPerTarget)
{
    struct Case {
        int bits;
        bool standardChosen;
        Enabled expected;
        bool to256Colours;
        int targetColours;
    };
    // At 1 bit there is no palette to choose, so just nearest colour and Floyd–Steinberg stay
    // enabled. Halftone needs both 8 bits and the standard palette: of the four rows only the last
    // enables it.
    const Case cases[] = {
        {1, false, {false, false, true, false, true, false}, false, 2},
        {4, false, {true, true, true, false, true, false}, false, 16},
        {8, false, {true, true, true, false, true, true}, true, 256},
        {8, true, {true, true, true, true, true, true}, true, 256},
    };
    for (const Case& c : cases) {
        DepthReductionOptions o;
        // The standard palette can be chosen only while its button is enabled, so the options are
        // first prepared for 8 bits and then for the depth of the case.
        o.prepare(8);
        if (c.standardChosen)
            o.chooseStandardPalette();
        o.prepare(c.bits);
        EXPECT_EQ(enabled(o), c.expected) << c.bits << " bits, standard " << c.standardChosen;
        EXPECT_EQ(o.to256Colours(), c.to256Colours);
        EXPECT_EQ(o.targetColours(), c.targetColours);
    }
}

TEST(DepthReductionOptions, ThePaletteDecidesTheHalftoneAndTheWindowsColours)
{
    DepthReductionOptions o;
    o.prepare(8);
    o.chooseMethod(Method::Halftone);   // disabled with the optimised palette
    EXPECT_TRUE(o.floydSteinbergButton().checked);

    o.chooseStandardPalette();
    EXPECT_TRUE(o.halftoneButton().enabled);
    EXPECT_FALSE(o.systemColoursButton().enabled);
    o.chooseMethod(Method::Halftone);
    o.setSystemColours(false);   // disabled: stays
    // The third value is still true because the call on the disabled Windows colours button was
    // ignored.
    EXPECT_EQ(o.settings(), (DepthReductionSettings{kMappingHalftone, false, true}));

    // Back to the optimised palette: the halftone gives way to Floyd–Steinberg.
    o.chooseOptimisedPalette();
    EXPECT_FALSE(o.halftoneButton().enabled);
    EXPECT_FALSE(o.halftoneButton().checked);
    EXPECT_TRUE(o.floydSteinbergButton().checked);
    EXPECT_TRUE(o.systemColoursButton().enabled);
    o.setSystemColours(false);
    o.chooseMethod(Method::Nearest);
    EXPECT_EQ(o.settings(), (DepthReductionSettings{kMappingNearest, true, false}));
}

TEST(DepthReductionOptions, AHalftoneChosenFor256ColoursStaysChosenButDisabledFor16)
{
    DepthReductionOptions o;
    o.prepare(8);
    o.chooseStandardPalette();
    o.chooseMethod(Method::Halftone);

    // A new depth disables the halftone button but leaves the choice alone; it is the next palette
    // click that replaces it.
    o.prepare(4);
    EXPECT_FALSE(o.halftoneButton().enabled);
    EXPECT_TRUE(o.halftoneButton().checked);
    EXPECT_EQ(o.settings().mapping, kMappingHalftone);   // which maps 16 colours by nearest colour

    // Choosing the standard palette again at 16 colours lets it go.
    o.chooseStandardPalette();
    // The standard palette was already chosen, yet the click still has an effect: it replaces a
    // method that is not available at this depth.
    EXPECT_TRUE(o.floydSteinbergButton().checked);
    EXPECT_EQ(o.settings().mapping, kMappingFloydSteinberg);

    // At 1 bit the palette buttons cannot be clicked.
    o.prepare(1);
    // The standard palette chosen at 8 bits therefore stays checked although its button is
    // disabled too.
    o.chooseOptimisedPalette();
    EXPECT_TRUE(o.standardPaletteButton().checked);
}

} // namespace
