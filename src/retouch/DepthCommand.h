#pragma once
// The command "Farben..." of the "Scannen" tab: ask for the new number of colours and raise or
// lower the depth of the document's image.

#include "raster/dib.h"

#include <cstdint>
#include <optional>

class DepthDialogs;
class ProgressSink;

// The item of "Anzahl der Farben ändern" for a depth (1 → 0, 4 → 1, 8 → 2, 24 → 3, other → 0), and
// the depth of an item (0 for an item that is none).
int depthItemIndex(int bits);
int depthOfItem(int itemIndex);

// Runs "Anzahl der Farben ändern" and converts `di` to the depth chosen: lower by DepthDownTo,
// higher by DepthUpTo, the same not at all. True when the image was replaced. `seed` draws the
// random palette entries of a raised image (the clock when not given).
bool changeColourDepth(dib& di, DepthDialogs& dialogs, ProgressSink* progress, std::optional<uint32_t> seed = {});

// Runs "Farbtiefe verkleinern..." for a reduction to `nbpp` bits and converts `di` as chosen; false
// when cancelled or when the new image could not be made (`di` stays as it was, no message).
bool DepthDownTo(dib& di, int nbpp, DepthDialogs& dialogs, ProgressSink* progress);
