#pragma once
// The colour depth dialogs as the core asks for them, over the two real windows. Both are made once
// and live as long as their parent, so "Farbtiefe verkleinern..." offers the last choices again.

#include "retouch/DepthDialogs.h"

class QWidget;
class ColourDepthDialog;
class DepthReductionDialog;

class QtDepthDialogs : public DepthDialogs {
public:
    explicit QtDepthDialogs(QWidget* parent);

    bool askColourDepth(int& itemIndex) override;
    std::optional<DepthReductionSettings> askDepthReduction(int targetBits) override;

    ColourDepthDialog* colourDepthDialog = nullptr;
    DepthReductionDialog* depthReductionDialog = nullptr;
};
