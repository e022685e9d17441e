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
// field; a box is cut to the picture, and a field wholly off the picture is left out. The last
// field appended is selected. Answers how many were appended.
int32_t appendPdfFields(FormDocument& doc, const std::vector<ProposedField>& kept, FormHistory* history);

// The same with the step labelled `stepLabel`.
int32_t appendProposedFields(FormDocument& doc, const std::vector<ProposedField>& kept, FormHistory* history,
                             const std::string& stepLabel);
