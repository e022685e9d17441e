#pragma once
// The retouch dialogs answered from a script.

#include "retouch/RetouchDialogs.h"

#include <optional>
#include <utility>
#include <vector>

// Answers the retouch dialogs from what the test sets, and remembers what they were shown.
class ScriptedRetouchDialogs : public RetouchDialogs {
public:
    std::optional<RotateChoice> rotate;                        // nullopt: Cancel
    std::optional<ResizeChoice> resize;
    std::vector<std::pair<int32_t, int32_t>> previews;         // "&Vorschau" presses
    bool brightnessContrastOk = true;
    std::optional<uint32_t> rotateColour;                      // the colour picked; nullopt: the swatch's
    RotateChoice rotateShown;
    bool interpolationEnabledShown = false;

    bool askRotation(RotateChoice& choice) override
    {
        rotateShown = choice;
        if (!rotate)
            return false;
        const uint32_t swatch = choice.color;
        choice = *rotate;
        choice.color = rotateColour.value_or(swatch);
        return true;
    }
    bool askNewSize(ResizeChoice& choice, int32_t, int32_t, bool interpolationEnabled) override
    {
        interpolationEnabledShown = interpolationEnabled;
        if (!resize)
            return false;
        choice = *resize;
        return true;
    }
    bool askBrightnessContrast(const std::function<void(int32_t, int32_t)>& preview) override
    {
        for (const auto& [h, k] : previews)
            preview(h, k);
        return brightnessContrastOk;
    }
};
