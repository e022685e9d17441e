#pragma once
// Appending proposed fields (taken over from a PDF page, or found on the picture) to the form, as one
// step the user can undo.

#include "fields/PdfFieldMapping.h"

#include <cstdint>
#include <string>
#include <vector>

class FormDocument;
class FormHistory;

// Appends `kept` (in their order, above the form's fields) as the step "Felder aus PDF übernehmen".
// A name the form has already gets a number (" 2", " 3", …), so that no value goes to the wrong
// field; a box is cut to the picture, and a field wholly off the picture is left out (its index in
// `kept` goes into `offPicture` when given). The last field appended is selected. A form that had
// no record gets its first, empty one with the new fields' layout in the same step, as "Formular-
// felder übernehmen" makes it, so that values can be typed, imported and filled at once. Answers
// how many were appended.
int32_t appendPdfFields(FormDocument& doc, const std::vector<ProposedField>& kept, FormHistory* history,
                        std::vector<std::size_t>* offPicture = nullptr);

// The same with the step labelled `stepLabel`, and no record made.
int32_t appendProposedFields(FormDocument& doc, const std::vector<ProposedField>& kept, FormHistory* history,
                             const std::string& stepLabel, std::vector<std::size_t>* offPicture = nullptr);
