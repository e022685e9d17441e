#pragma once
// The command "Farben..." of the "Scannen" tab: ask for the new number of colours and raise or
// lower the depth of the document's image.

#include "raster/Bitmap.h"

#include <cstdint>
#include <optional>

class DepthDialogs;
class ProgressSink;

// The item of "Anzahl der Farben ändern" for a depth (1 → 0, 4 → 1, 8 → 2, 24 → 3, other → 0), and
// the depth of an item (0 for an item that is none).
int depthItemIndex(int bits);
int depthOfItem(int itemIndex);

// Runs "Anzahl der Farben ändern" and converts `image` to the depth chosen: lower by lowerDepthAsChosen,
// higher by raiseDepth, the same not at all. True when the image was replaced. `seed` draws the
// random palette entries of a raised image (the clock when not given).
bool changeColourDepth(Bitmap& image, DepthDialogs& dialogs, ProgressSink* progress, std::optional<uint32_t> seed = {});

// Runs "Farbtiefe verkleinern..." for a reduction to `targetBits` bits and converts `image` as chosen; false
// when cancelled or when the new image could not be made (`image` stays as it was, no message).
bool lowerDepthAsChosen(Bitmap& image, int targetBits, DepthDialogs& dialogs, ProgressSink* progress);
