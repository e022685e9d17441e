#pragma once
// Adopting an acquired image into the document, and the read-outs of the "Scannen" tab.

#include "raster/dib.h"

#include <string>

class FormDocument;

// The document part of UseScannedDIB: an image without pixels changes nothing (false); otherwise the
// old image is released, `di2` becomes the document's image and the retouch selection covers it
// (0, 0, width, height). Fields, records, reference points and the changed flag stay as they are.
bool adoptScannedImage(FormDocument& doc, dib di2);

// The three read-outs: "2480 Pixels", "3507 Pixels", and the number of colours ("16777216").
struct ScanReadouts {
    std::string BreitED;
    std::string HochED;
    std::string Tief;
};
ScanReadouts scanReadouts(const dib& image);
