#pragma once
// The choices of "Farbtiefe verkleinern..." and which of them can be changed for the current
// target. The dialog lives as long as the program, so the last choices are offered again within a
// run; a choice that a target disables stays chosen (a chosen "Dithering für Standard-Palette"
// still counts when a later reduction to 16 colours greys it out, and maps by nearest colour).

#include "retouch/ColourDepth.h"

struct OptionButton {
    bool checked = false;
    bool enabled = true;
    friend bool operator==(const OptionButton&, const OptionButton&) = default;
};

class DepthDownOptions {
public:
    enum class Method { Near, Dither, FSErr };

    // Prepares the buttons for a reduction to `nbpp` bits (1, 4 or 8; anything else counts as 8).
    void prepare(int nbpp);

    // The user chose a palette: "&Optimierte Palette" or "&Standard-Palette". The halftone button
    // can be chosen only with the standard palette at 256 colours, the Windows colours only with the
    // optimised one; a halftone choice that thereby becomes impossible gives way to Floyd–Steinberg.
    void OptPalCheckClick();
    void StdPalCheckClick();
    // The user chose a method, or switched the Windows colours; ignored while the button is disabled.
    void chooseMethod(Method method);
    void setWinCols(bool on);

    // What the reduction does with these choices: the halftone counts when it is chosen, even while
    // its button is disabled.
    DepthDownSettings settings() const;

    const OptionButton& OptPalCheck() const { return optPal_; }
    const OptionButton& StdPalCheck() const { return stdPal_; }
    const OptionButton& NearCheck() const { return near_; }
    const OptionButton& DitherCheck() const { return dither_; }
    const OptionButton& FSErrCheck() const { return fsErr_; }
    const OptionButton& WinColCheck() const { return winCol_; }
    // The reduction goes to 256 colours.
    bool To256() const { return to256_; }
    // Number of target colours: 2, 16 or 256.
    int zcols() const { return zcols_; }

private:
    void paletteClicked();
    void checkMethod(Method method);

    OptionButton optPal_{true, true};
    OptionButton stdPal_{false, true};
    OptionButton near_{false, true};
    OptionButton dither_{false, true};
    OptionButton fsErr_{true, true};
    OptionButton winCol_{true, true};
    bool to256_ = true;
    int zcols_ = 256;
};
