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

class DepthReductionOptions {
public:
    enum class Method { Nearest, Halftone, FloydSteinberg };

    // Prepares the buttons for a reduction to `targetBits` bits (1, 4 or 8; anything else counts as 8).
    void prepare(int targetBits);

    // The user chose a palette: "&Optimierte Palette" or "&Standard-Palette". The halftone button
    // can be chosen only with the standard palette at 256 colours, the Windows colours only with the
    // optimised one; a halftone choice that thereby becomes impossible gives way to Floyd–Steinberg.
    void chooseOptimisedPalette();
    void chooseStandardPalette();
    // The user chose a method, or switched the Windows colours; ignored while the button is disabled.
    void chooseMethod(Method method);
    void setSystemColours(bool on);

    // What the reduction does with these choices: the halftone counts when it is chosen, even while
    // its button is disabled.
    DepthReductionSettings settings() const;

    const OptionButton& optimisedPaletteButton() const { return optimisedPalette_; }
    const OptionButton& standardPaletteButton() const { return standardPalette_; }
    const OptionButton& nearestColourButton() const { return nearest_; }
    const OptionButton& halftoneButton() const { return halftone_; }
    const OptionButton& floydSteinbergButton() const { return floydSteinberg_; }
    const OptionButton& systemColoursButton() const { return systemColours_; }
    // The reduction goes to 256 colours.
    bool to256Colours() const { return to256Colours_; }
    // Number of target colours: 2, 16 or 256.
    int targetColours() const { return targetColours_; }

private:
    void paletteClicked();
    void checkMethod(Method method);

    OptionButton optimisedPalette_{true, true};
    OptionButton standardPalette_{false, true};
    OptionButton nearest_{false, true};
    OptionButton halftone_{false, true};
    OptionButton floydSteinberg_{true, true};
    OptionButton systemColours_{true, true};
    bool to256Colours_ = true;
    int targetColours_ = 256;
};
