// feldwerk-batch from-pdf IN.pdf OUT.frm [--page N] [--dpi D] [--depth 1|8|24] [--no-fields]: a new
// form of a PDF page, as "Öffnen..." makes one: the rendered page as its picture, the geometry from
// the page's size, the page as the picture's source, and the page's own form fields taken over as
// the window takes them over (every one kept, each axis at the picture's own scale, with the first
// empty record), so that `print --csv … --onto-source` and `import` work at once. Each field taken
// over is one line on stdout (name, kind, note, box in pixels), and so is each one left out with
// its reason; --no-fields leaves them all out.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/BatchPdf.h"
#include "app/batch/CommandLine.h"
#include "fields/PdfFieldTakeOver.h"
#include "fields/PdfFieldTexts.h"
#include "platform/PdfFormFields.h"
#include "raster/ImageLibrary.h"
#include "text/UiText.h"

#include <QDir>
#include <QFileInfo>

#include <iostream>

namespace {

std::string boxText(const Rect& box)
{
    return std::to_string(box.left) + "," + std::to_string(box.top) + "," + std::to_string(box.right) + "," +
           std::to_string(box.bottom);
}

std::string kindName(PdfFieldKind kind)
{
    switch (kind) {
    case PdfFieldKind::CheckBox: return PdfFieldTexts::kKindCheckBox;
    case PdfFieldKind::RadioButton: return PdfFieldTexts::kKindRadioButton;
    case PdfFieldKind::Choice: return PdfFieldTexts::kKindChoice;
    case PdfFieldKind::Text:
    case PdfFieldKind::Other: break;
    }
    return PdfFieldTexts::kKindText;
}

std::string oneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return text;
}

// Takes the page's fields over into `form`; the lines to print go into `lines`. False after the
// message when the page's fields cannot be read.
bool takeOverFields(FormDocument& form, const std::string& path, int page, std::vector<std::string>& lines)
{
    const QString absolutePath = QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    const PdfFieldProposal proposal =
        proposeReadPdfFields(readPdfPageWidgets(absolutePath, page), bitmapWidth(form.image), bitmapHeight(form.image));
    if (proposal.status != PdfFormStatus::Ok) {
        batchFail(proposal.message);
        return false;
    }
    const std::string leftOut = text(FW_TEXT("BatchTexts", "ausgelassen"));
    std::vector<std::size_t> offPicture;
    const int32_t before = form.fieldCount();
    appendPdfFields(form, proposal.fields, nullptr, &offPicture);
    int32_t next = before + 1;
    std::size_t off = 0;
    for (std::size_t i = 0; i < proposal.fields.size(); ++i) {
        const ProposedField& proposed = proposal.fields[i];
        if (off < offPicture.size() && offPicture[off] == i) {
            ++off;
            lines.push_back(leftOut + '\t' + oneLine(proposed.field.name) + '\t' + std::string(PdfFieldTexts::kLeftOutOffPicture));
            continue;
        }
        const FieldDef& field = form.field(next++);
        lines.push_back(text(FW_TEXT("BatchTexts", "Feld")) + '\t' + oneLine(field.name) + '\t' + kindName(proposed.kind) +
                        '\t' + oneLine(proposed.note) + '\t' + boxText(field.box));
    }
    for (const LeftOutPdfField& left : proposal.leftOut)
        lines.push_back(leftOut + '\t' + oneLine(left.name) + '\t' + left.reason);
    return true;
}

int runFromPdf(const BatchArgs& args)
{
    PdfRenderRequest request;
    bool noFields = false;
    std::vector<CommandOption> options = pdfPageOptions("from-pdf: ", request);
    options.push_back(switchOption("--no-fields", noFields));
    const std::optional<BatchArgs> files =
        readCommandLine(args, {.messagePrefix = "from-pdf: ", .options = std::move(options), .maxOperands = 2});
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
    std::vector<std::string> lines;
    if (!noFields && !takeOverFields(form, in, request.page, lines))
        return 1;
    if (!writeOutputForm(form, out))
        return 1;
    for (const std::string& line : lines)
        std::cout << line << '\n';
    std::cout.flush();
    return 0;
}

} // namespace

extern const BatchCommand kFromPdfCommand{
    "from-pdf",
    FW_TEXT("BatchTexts", "from-pdf IN.pdf OUT.frm [--page N] [--dpi D] [--depth 1|8|24] [--no-fields]   neues Formular "
                          "aus einer PDF-Seite mit ihren Formularfeldern (ohne Angaben Seite 1 mit 300 dpi in Farbe)"),
    runFromPdf};
