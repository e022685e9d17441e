/*
 * Answers the core's two colour depth questions by handing each to the `run` of its own window,
 * both created up front with the same parent.
 */
#include "retouch/ui/QtDepthDialogs.h"

#include "retouch/ui/ColourDepthDialog.h"
#include "retouch/ui/DepthReductionDialog.h"

QtDepthDialogs::QtDepthDialogs(QWidget* parent)
    : colourDepthDialog(new ColourDepthDialog(parent)), depthReductionDialog(new DepthReductionDialog(parent))
{
}

bool QtDepthDialogs::askColourDepth(int& itemIndex) { return colourDepthDialog->run(itemIndex); }

std::optional<DepthReductionSettings> QtDepthDialogs::askDepthReduction(int targetBits) { return depthReductionDialog->run(targetBits); }
