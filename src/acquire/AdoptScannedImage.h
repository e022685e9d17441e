#pragma once
// Adopting an acquired image into the document.

#include "raster/Bitmap.h"


class FormDocument;

// The document part of showScannedImage: an image without pixels changes nothing (false); otherwise the
// old image is released, `image` becomes the document's image and the retouch selection covers it
// (0, 0, width, height), and the picture no longer comes from a PDF page (`sourcePdf` is emptied).
// Fields, records, reference points and the changed flag stay as they are.
bool adoptScannedImage(FormDocument& doc, Bitmap image);
