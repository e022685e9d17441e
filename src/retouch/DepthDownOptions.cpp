/*
 * Keeps the state of a group of option buttons, with checked and enabled held apart. A new target
 * changes only what is enabled, while clicks change what is checked and are ignored on disabled
 * buttons. The result is read from the checked flags alone, so prepare comes before the clicks it
 * is to govern.
 */
#include "retouch/DepthDownOptions.h"

void DepthDownOptions::prepare(int nbpp)
{
    // 2 colours: black and white, nothing to choose about the palette; 16: the palette, but no
    // halftone and no system colours; 256: all, the halftone only with the standard palette.
    to256_ = nbpp != 1 && nbpp != 4;
    zcols_ = nbpp == 1 ? 2 : nbpp == 4 ? 16 : 256;
    optPal_.enabled = nbpp != 1;
    stdPal_.enabled = nbpp != 1;
    near_.enabled = true;
    // Only the enabled flag changes here, so a halftone chosen earlier stays checked.
    dither_.enabled = to256_ && !optPal_.checked;
    fsErr_.enabled = true;
    winCol_.enabled = to256_;
}

void DepthDownOptions::OptPalCheckClick()
{
    if (!optPal_.enabled)
        return;
    optPal_.checked = true;
    stdPal_.checked = false;
    paletteClicked();
}

void DepthDownOptions::StdPalCheckClick()
{
    if (!stdPal_.enabled)
        return;
    stdPal_.checked = true;
    optPal_.checked = false;
    paletteClicked();
}

void DepthDownOptions::paletteClicked()
{
    dither_.enabled = stdPal_.checked && to256_;
    winCol_.enabled = optPal_.checked && to256_;
    // A palette click at 16 colours also ends up here, since the halftone is then disabled with
    // either palette.
    if (!dither_.enabled && dither_.checked)
        checkMethod(Method::FSErr);
}

void DepthDownOptions::checkMethod(Method method)
{
    near_.checked = method == Method::Near;
    dither_.checked = method == Method::Dither;
    fsErr_.checked = method == Method::FSErr;
}

void DepthDownOptions::chooseMethod(Method method)
{
    const OptionButton& button = method == Method::Near ? near_ : method == Method::Dither ? dither_ : fsErr_;
    if (button.enabled)
        checkMethod(method);
}

void DepthDownOptions::setWinCols(bool on)
{
    if (winCol_.enabled)
        winCol_.checked = on;
}

DepthDownSettings DepthDownOptions::settings() const
{
    DepthDownSettings s;
    // Nearest colour is the fallback when neither of the other two is checked.
    s.rolmod = dither_.checked ? kRolmodHalftone : fsErr_.checked ? kRolmodFloydSteinberg : kRolmodNearest;
    s.PalIdeal = optPal_.checked;
    s.IWinCols = winCol_.checked;
    return s;
}
