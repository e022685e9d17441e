#include "retouch/DepthDownOptions.h"

void DepthDownOptions::prepare(int nbpp)
{
    switch (nbpp) {
    case 1:
        optPal_.enabled = false;
        stdPal_.enabled = false;
        near_.enabled = true;
        dither_.enabled = false;
        fsErr_.enabled = true;
        winCol_.enabled = false;
        to256_ = false;
        zcols_ = 2;
        break;
    case 4:
        optPal_.enabled = true;
        stdPal_.enabled = true;
        near_.enabled = true;
        dither_.enabled = false;
        fsErr_.enabled = true;
        winCol_.enabled = false;
        to256_ = false;
        zcols_ = 16;
        break;
    default:
        optPal_.enabled = true;
        stdPal_.enabled = true;
        near_.enabled = true;
        dither_.enabled = !optPal_.checked;
        fsErr_.enabled = true;
        winCol_.enabled = true;
        to256_ = true;
        zcols_ = 256;
        break;
    }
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
    s.rolmod = dither_.checked ? kRolmodHalftone : fsErr_.checked ? kRolmodFloydSteinberg : kRolmodNearest;
    s.PalIdeal = optPal_.checked;
    s.IWinCols = winCol_.checked;
    return s;
}
