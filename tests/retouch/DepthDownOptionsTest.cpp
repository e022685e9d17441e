/*
 * Checks the state behind the dialog for reducing colours: which buttons are checked or enabled
 * and which settings follow from them. A test prepares the options for a target depth, imitates
 * clicks and reads the result. Choices outlive a later prepare, so some tests prepare the same
 * object twice to see what a new target keeps and what it disables. Clicks on disabled buttons
 * must have no effect.
 */
#include "retouch/DepthDownOptions.h"

#include <gtest/gtest.h>

namespace {

using Method = DepthDownOptions::Method;

// The fields are filled by position, both in enabled() and in the table of cases, so their order
// must be the same in all three places.
struct Enabled {
    bool optPal, stdPal, near, dither, fsErr, winCol;
    friend bool operator==(const Enabled&, const Enabled&) = default;
};

Enabled enabled(const DepthDownOptions& o)
{
    return {o.OptPalCheck().enabled, o.StdPalCheck().enabled, o.NearCheck().enabled,
            o.DitherCheck().enabled, o.FSErrCheck().enabled, o.WinColCheck().enabled};
}

TEST(DepthDownOptions, OpensWithTheOptimisedPaletteFloydSteinbergAndTheWindowsColours)
{
    DepthDownOptions o;
    o.prepare(8);
    EXPECT_TRUE(o.OptPalCheck().checked);
    EXPECT_FALSE(o.StdPalCheck().checked);
    EXPECT_TRUE(o.FSErrCheck().checked);
    EXPECT_TRUE(o.WinColCheck().checked);
    // The settings go in the order mapping, optimised palette, Windows colours.
    EXPECT_EQ(o.settings(), (DepthDownSettings{kRolmodFloydSteinberg, true, true}));
}

TEST(DepthDownOptions, ButtonsEnabledPerTarget)
{
    struct Case {
        int bits;
        bool standardChosen;
        Enabled expected;
        bool to256;
        int zcols;
    };
    const Case cases[] = {
        {1, false, {false, false, true, false, true, false}, false, 2},
        {4, false, {true, true, true, false, true, false}, false, 16},
        {8, false, {true, true, true, false, true, true}, true, 256},
        {8, true, {true, true, true, true, true, true}, true, 256},
    };
    for (const Case& c : cases) {
        DepthDownOptions o;
        // The palette is chosen while the options stand at 8 bits, because its buttons do not
        // react at 1 bit. The second prepare then switches to the target under test.
        o.prepare(8);
        if (c.standardChosen)
            o.StdPalCheckClick();
        o.prepare(c.bits);
        EXPECT_EQ(enabled(o), c.expected) << c.bits << " bits, standard " << c.standardChosen;
        EXPECT_EQ(o.To256(), c.to256);
        EXPECT_EQ(o.zcols(), c.zcols);
    }
}

TEST(DepthDownOptions, ThePaletteDecidesTheHalftoneAndTheWindowsColours)
{
    DepthDownOptions o;
    o.prepare(8);
    // The method keeps its old value, Floyd–Steinberg, because the click on a disabled button is
    // ignored.
    o.chooseMethod(Method::Dither);   // disabled with the optimised palette
    EXPECT_TRUE(o.FSErrCheck().checked);

    o.StdPalCheckClick();
    EXPECT_TRUE(o.DitherCheck().enabled);
    EXPECT_FALSE(o.WinColCheck().enabled);
    o.chooseMethod(Method::Dither);
    o.setWinCols(false);   // disabled: stays
    // The last field is still true: the attempt to switch the Windows colours off came while their
    // box was disabled.
    EXPECT_EQ(o.settings(), (DepthDownSettings{kRolmodHalftone, false, true}));

    // Back to the optimised palette: the halftone gives way to Floyd–Steinberg.
    o.OptPalCheckClick();
    EXPECT_FALSE(o.DitherCheck().enabled);
    EXPECT_FALSE(o.DitherCheck().checked);
    EXPECT_TRUE(o.FSErrCheck().checked);
    EXPECT_TRUE(o.WinColCheck().enabled);
    // The same call as before now takes effect, as the optimised palette has enabled the box
    // again.
    o.setWinCols(false);
    o.chooseMethod(Method::Near);
    EXPECT_EQ(o.settings(), (DepthDownSettings{kRolmodNearest, true, false}));
}

TEST(DepthDownOptions, AHalftoneChosenFor256ColoursStaysChosenButDisabledFor16)
{
    DepthDownOptions o;
    o.prepare(8);
    o.StdPalCheckClick();
    o.chooseMethod(Method::Dither);

    // A new target disables the halftone but does not uncheck it, so the settings below still
    // report it.
    o.prepare(4);
    EXPECT_FALSE(o.DitherCheck().enabled);
    EXPECT_TRUE(o.DitherCheck().checked);
    EXPECT_EQ(o.settings().rolmod, kRolmodHalftone);   // which maps 16 colours by nearest colour

    // Choosing the standard palette again at 16 colours lets it go.
    o.StdPalCheckClick();
    EXPECT_TRUE(o.FSErrCheck().checked);
    EXPECT_EQ(o.settings().rolmod, kRolmodFloydSteinberg);

    // At 1 bit the palette buttons cannot be clicked.
    o.prepare(1);
    o.OptPalCheckClick();
    // The standard palette was chosen at the higher depths and is still checked, which shows that
    // the click was ignored.
    EXPECT_TRUE(o.StdPalCheck().checked);
}

} // namespace
