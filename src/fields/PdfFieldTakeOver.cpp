/*
 * Adds proposed fields to a form in two passes. The first cuts, names and collects them without
 * touching the document; the second changes it under a single recorded step. Both public functions
 * share this path and differ in the step's label and in whether a first record is made.
 */
#include "fields/PdfFieldTakeOver.h"

#include "document/FormDocument.h"
#include "fields/PdfFieldTexts.h"
#include "history/FormHistory.h"
#include "records/RecordBook.h"

#include <algorithm>

namespace {

int32_t appendFields(FormDocument& doc, const std::vector<ProposedField>& kept, FormHistory* history,
                     const std::string& stepLabel, std::vector<std::size_t>* offPicture, bool firstRecord)
{
    const int32_t width = bitmapWidth(doc.image), height = bitmapHeight(doc.image);
    std::vector<FieldDef> appended;
    std::vector<std::string> names;
    for (const FieldDef& field : doc.fields)
        names.push_back(field.name);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const ProposedField& proposed = kept[i];
        FieldDef field = proposed.field;
        field.identity = newFieldIdentity();
        Rect& box = field.box;
        // On a picture 1000 pixels wide, a box from -10 to 40 becomes 0 to 40, and one from 1200
        // to 1300 shrinks to nothing and is left out.
        box.left = std::clamp(box.left, 0, width);
        box.right = std::clamp(box.right, 0, width);
        box.top = std::clamp(box.top, 0, height);
        box.bottom = std::clamp(box.bottom, 0, height);
        if (box.right <= box.left || box.bottom <= box.top) {
            if (offPicture)
                offPicture->push_back(i);
            continue;
        }
        field.name = unusedFieldName(field.name, names);
        // Added at once so that two proposals with the same name also get different ones.
        names.push_back(field.name);
        appended.push_back(std::move(field));
    }
    if (appended.empty())
        return 0;
    // Created only after the empty check and before the first change to the document.
    RecordedStep step(history, doc, stepLabel, FormPage::Fields);
    for (FieldDef& field : appended)
        doc.fields.push_back(std::move(field));
    doc.fieldsChangedSinceTakeOver = true;
    if (firstRecord && doc.recordCount() == 0) {
        // Needs the new fields already in the document, since the record is built from them.
        doc.records.push_back(recordFromFields(doc.fields));
        doc.selectRecord(1);
        doc.fieldsChangedSinceTakeOver = false;
    }
    doc.selectField(doc.fieldCount());
    // The fields were moved out, but the vector keeps its size.
    return static_cast<int32_t>(appended.size());
}

} // namespace

int32_t appendPdfFields(FormDocument& doc, const std::vector<ProposedField>& kept, FormHistory* history,
                        std::vector<std::size_t>* offPicture)
{
    return appendFields(doc, kept, history, PdfFieldTexts::kTakeOverStep, offPicture, true);
}

int32_t appendProposedFields(FormDocument& doc, const std::vector<ProposedField>& kept, FormHistory* history,
                             const std::string& stepLabel, std::vector<std::size_t>* offPicture)
{
    return appendFields(doc, kept, history, stepLabel, offPicture, false);
}
