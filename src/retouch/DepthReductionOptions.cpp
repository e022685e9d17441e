/*
 * Holds the choices for a depth reduction and the rules that link them. Preparing for a target
 * sets which buttons respond, a palette click updates the buttons that depend on it, and
 * settings() translates the checked flags into the values the conversion takes. Checked flags
 * outlive a change of target, so an earlier choice can still count while its button is disabled.
 */
#include "retouch/DepthReductionOptions.h"

void DepthReductionOptions::prepare(int targetBits)
{
    // 2 colours: black and white, nothing to choose about the palette; 16: the palette, but no
    // halftone and no system colours; 256: all, the halftone only with the standard palette.
    to256Colours_ = targetBits != 1 && targetBits != 4;
    targetColours_ = targetBits == 1 ? 2 : targetBits == 4 ? 16 : 256;
    optimisedPalette_.enabled = targetBits != 1;
    standardPalette_.enabled = targetBits != 1;
    nearest_.enabled = true;
    // After standard palette and halftone at 8 bits, prepare(4) disables this button but leaves it
    // checked, and settings() still gives kMappingHalftone.
    halftone_.enabled = to256Colours_ && !optimisedPalette_.checked;
    floydSteinberg_.enabled = true;
    systemColours_.enabled = to256Colours_;
}

void DepthReductionOptions::chooseOptimisedPalette()
{
    if (!optimisedPalette_.enabled)
        return;
    optimisedPalette_.checked = true;
    standardPalette_.checked = false;
    paletteClicked();
}

void DepthReductionOptions::chooseStandardPalette()
{
    if (!standardPalette_.enabled)
        return;
    standardPalette_.checked = true;
    optimisedPalette_.checked = false;
    paletteClicked();
}

// Both palette choices end here, after the two palette flags have been set; the tests below read
// those flags.
void DepthReductionOptions::paletteClicked()
{
    halftone_.enabled = standardPalette_.checked && to256Colours_;
    systemColours_.enabled = optimisedPalette_.checked && to256Colours_;
    if (!halftone_.enabled && halftone_.checked)
        checkMethod(Method::FloydSteinberg);
}

// Setting all three flags together keeps exactly one method checked.
void DepthReductionOptions::checkMethod(Method method)
{
    nearest_.checked = method == Method::Nearest;
    halftone_.checked = method == Method::Halftone;
    floydSteinberg_.checked = method == Method::FloydSteinberg;
}

void DepthReductionOptions::chooseMethod(Method method)
{
    const OptionButton& button = method == Method::Nearest ? nearest_ : method == Method::Halftone ? halftone_ : floydSteinberg_;
    if (button.enabled)
        checkMethod(method);
}

void DepthReductionOptions::setSystemColours(bool on)
{
    if (systemColours_.enabled)
        systemColours_.checked = on;
}

DepthReductionSettings DepthReductionOptions::settings() const
{
    DepthReductionSettings s;
    s.mapping = halftone_.checked ? kMappingHalftone : floydSteinberg_.checked ? kMappingFloydSteinberg : kMappingNearest;
    s.optimisedPalette = optimisedPalette_.checked;
    s.withSystemColours = systemColours_.checked;
    return s;
}
