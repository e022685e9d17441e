#pragma once
// Adopting an acquired image into the document.

#include "raster/dib.h"


class FormDocument;

// The document part of UseScannedDIB: an image without pixels changes nothing (false); otherwise the
// old image is released, `di2` becomes the document's image and the retouch selection covers it
// (0, 0, width, height). Fields, records, reference points and the changed flag stay as they are.
bool adoptScannedImage(FormDocument& doc, dib di2);
