// feldwerk-batch from-pdf IN.pdf OUT.frm [--page N] [--dpi D] [--depth 1|8|24]: a new form of a PDF
// page, as "Öffnen..." makes one: the rendered page as its picture, the geometry from the page's
// size, the page as the picture's source, no fields and no records.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/BatchPdf.h"
#include "app/batch/CommandLine.h"
#include "text/UiText.h"

namespace {

int runFromPdf(const BatchArgs& args)
{
    PdfRenderRequest request;
    const std::optional<BatchArgs> files = readCommandLine(
        args, {.messagePrefix = "from-pdf: ", .options = pdfPageOptions("from-pdf: ", request), .maxOperands = 2});
    if (!files)
        return 1;
    if (files->size() != 2)
        return batchFail(text(FW_TEXT("BatchTexts", "from-pdf: PDF-Datei und Formulardatei angeben")));
    const std::string& in = (*files)[0];
    const std::string& out = (*files)[1];

    std::optional<PdfPagePicture> page = readInputPdfPage(in, request);
    if (!page)
        return 1;
    FormDocument form;
    form.resetToNew();
    if (!adoptPdfPage(form, std::move(*page)))
        return batchFail(text(FW_TEXT("BatchTexts", "from-pdf: die Seite lässt sich nicht als Bild übernehmen")));
    return writeOutputForm(form, out) ? 0 : 1;
}

} // namespace

extern const BatchCommand kFromPdfCommand{
    "from-pdf",
    FW_TEXT("BatchTexts", "from-pdf IN.pdf OUT.frm [--page N] [--dpi D] [--depth 1|8|24]   neues Formular aus einer "
                          "PDF-Seite (ohne Angaben Seite 1 mit 300 dpi in Farbe)"),
    runFromPdf};
