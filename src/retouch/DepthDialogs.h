#pragma once
// The two dialogs of the colour depth, as the core asks for them: "Anzahl der Farben ändern" and
// "Farbtiefe verkleinern...". The platform shows real windows; tests answer from a script.

#include "retouch/ColourDepth.h"

#include <optional>

class DepthDialogs {
public:
    virtual ~DepthDialogs() = default;
    // "Anzahl der Farben ändern" with item `itemIndex` (0 … 3: 1, 4, 8, 24 bits) selected; on OK
    // `itemIndex` is the item chosen and the answer is true.
    virtual bool askColourDepth(int& itemIndex) = 0;
    // "Farbtiefe verkleinern..." prepared for a reduction to `targetBits` bits (1, 4 or 8): the choices on
    // OK, nothing on Cancel. The dialog keeps its choices for the next time.
    virtual std::optional<DepthReductionSettings> askDepthReduction(int targetBits) = 0;
};
