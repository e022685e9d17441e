/*
 * Passes the core's two colour depth questions to Qt dialogs created once with the given parent;
 * each call blocks until the user answers.
 */
#include "retouch/ui/ColourDepthDialogs.h"

#include "retouch/ui/DepthChFUnit.h"
#include "retouch/ui/DepthDownUnit.h"

ColourDepthDialogs::ColourDepthDialogs(QWidget* parent)
    : DepthChangeF(new TDepthChangeForm(parent)), DepthDownF(new TDepthDownForm(parent))
{
}

bool ColourDepthDialogs::DepthChangeForm(int& itemIndex) { return DepthChangeF->run(itemIndex); }

std::optional<DepthDownSettings> ColourDepthDialogs::DepthDownForm(int nbpp) { return DepthDownF->run(nbpp); }
