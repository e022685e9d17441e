#pragma once
// "Felder erkennen…" from the picture to the proposals, the same for the window and the batch tool:
// the printed boxes found on the form's picture, its words read when a recognizer is installed, and
// the fields proposed from both (see FieldDetection.h).

#include "document/FormDocument.h"
#include "fields/PdfFieldMapping.h"
#include "ports/ProgressSink.h"
#include "ports/TextRecognition.h"
#include "raster/Bitmap.h"
#include "retouch/PrintedBoxes.h"

#include <cstdint>
#include <functional>
#include <vector>

// What finds the boxes: the program's own finder, or another one a test gives.
using PrintedBoxFinder = std::function<std::vector<PrintedBox>(const Bitmap&, double pixelsPerMm, ProgressSink*)>;

// The fields proposed for `doc`'s picture, in the finder's order. The words are read only when
// boxes were found and `recognition` is given and available; without them the fields are numbered.
// The progress runs once from 0 to 100 over finding and reading and is cleared at the end.
// A picture without pixels proposes nothing. Lack of memory comes out as std::bad_alloc.
std::vector<ProposedField> detectFields(const FormDocument& doc, TextRecognition* recognition, ProgressSink* progress,
                                        const PrintedBoxFinder& finder = findPrintedBoxes);

// The picture in grey, `width` × `height` bytes, rows from the top, 0 black … 255 white, from any
// depth (the colour table's greys for 1, 4 and 8 bits); empty for a picture without pixels.
std::vector<uint8_t> greyPicture(const Bitmap& picture);
