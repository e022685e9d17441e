#pragma once
// "Felder erkennen…": the boxes printed on the form's picture proposed as fields, named after their
// printed labels when words could be read, and the ones the user keeps appended as one step.

#include "document/FormDocument.h"
#include "fields/PdfFieldMapping.h"
#include "ports/TextRecognition.h"
#include "retouch/PrintedBoxes.h"

#include <cstdint>
#include <vector>

class FormHistory;

// The picture's pixels per millimetre: from the two reference points when they are set and apart,
// otherwise as if the picture were as wide as an A4 sheet (210 mm upright, 297 mm lying).
double picturePixelsPerMm(const FormDocument& doc);

// The found boxes as fields: boxes already covered by one of the form's fields (half of the box or
// more) are left out; each is named after its label among `words` (left of it on its line, above
// it, inside its top-left corner, or below a write-on line), otherwise "Feld 1", "Feld 2", … in
// order; a comb row gets its cells, a box high enough for three written lines is multi-line, and the
// font size follows the box's height. The note says what was found ("Kästchenreihe (22)").
std::vector<ProposedField> proposeDetectedFields(const FormDocument& doc, const std::vector<PrintedBox>& boxes,
                                                 const std::vector<RecognizedWord>& words);

// Appends `kept` as the step "Erkannte Felder übernehmen" (names made unique, boxes cut to the
// picture, the last one selected). Answers how many were appended.
int32_t appendDetectedFields(FormDocument& doc, const std::vector<ProposedField>& kept, FormHistory* history);
