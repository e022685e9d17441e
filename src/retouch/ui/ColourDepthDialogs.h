#pragma once
// The colour depth dialogs as the core asks for them, over the two real windows. Both are made once
// and live as long as their parent, so "Farbtiefe verkleinern..." offers the last choices again.

#include "retouch/DepthDialogs.h"

class QWidget;
class TDepthChangeForm;
class TDepthDownForm;

class ColourDepthDialogs : public DepthDialogs {
public:
    explicit ColourDepthDialogs(QWidget* parent);

    bool DepthChangeForm(int& itemIndex) override;
    std::optional<DepthDownSettings> DepthDownForm(int nbpp) override;

    TDepthChangeForm* DepthChangeF = nullptr;
    TDepthDownForm* DepthDownF = nullptr;
};
