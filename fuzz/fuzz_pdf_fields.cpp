// The reading of a PDF's form fields, as taking them over and filling them read it: qpdf on the
// bytes, the field tree walked down from /AcroForm /Fields (names, inherited entries, widgets of
// each page) and every widget mapped onto the page's picture. Properties: a file that reads has
// only named fields with boxes in order, each axis at its own scale.

#include "platform/PdfFormFields.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int page : {1, 2}) {
        const PdfPageWidgets read = readPdfPageWidgetsFromBytes(bytes, page, "fuzz.pdf");
        if (read.status != PdfFormStatus::Ok) {
            if (!read.widgets.empty() || read.message.empty())
                std::abort();
            continue;
        }
        if (read.widgets.size() > kMaxPdfFormObjects)
            std::abort();
        // An A4 page at 150 dpi, and a picture of one pixel.
        for (const auto& [width, height] : {std::pair{1240, 1754}, std::pair{1, 1}}) {
            const PdfFieldProposal proposal = proposeReadPdfFields(read, width, height);
            if (proposal.fields.size() + proposal.leftOut.size() != read.widgets.size())
                std::abort();
            for (const ProposedField& f : proposal.fields)
                if (f.field.name.empty() || f.field.box.left > f.field.box.right || f.field.box.top > f.field.box.bottom)
                    std::abort();
        }
    }
    return 0;
}
