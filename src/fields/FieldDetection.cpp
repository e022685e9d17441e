#include "fields/FieldDetection.h"

double picturePixelsPerMm(const FormDocument&) { return 300 / 25.4; }

std::vector<ProposedField> proposeDetectedFields(const FormDocument&, const std::vector<PrintedBox>&,
                                                 const std::vector<RecognizedWord>&)
{
    return {};
}

int32_t appendDetectedFields(FormDocument&, const std::vector<ProposedField>&, FormHistory*) { return 0; }
