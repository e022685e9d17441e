// feldwerk-batch convert IN OUT [--page N] [--dpi D] [--depth 1|8|24]: reads any picture the image
// library reads, or renders a page of a PDF file (page 1 at 300 dpi in colour unless the options say
// otherwise), and writes it in the format that OUT's extension names (one of the formats of the save
// dialog). The options are for PDF files only.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchPdf.h"
#include "app/batch/BatchPictures.h"
#include "app/batch/CommandLine.h"
#include "shell/DroppedFile.h"

#include <string>
#include "text/UiText.h"

namespace {

int runConvert(const BatchArgs& args)
{
    // Every argument that is not one of the page options (with its value) is a file name, whatever
    // it looks like.
    PdfRenderRequest request;
    bool pageOptionGiven = false;
    std::vector<CommandOption> options = pdfPageOptions("convert: ", request);
    for (CommandOption& option : options) {
        option.take = [take = std::move(option.take), &pageOptionGiven](const std::string& value) {
            pageOptionGiven = true;
            return take(value);
        };
    }
    const std::optional<BatchArgs> files = readCommandLine(
        args, {.messagePrefix = "convert: ", .options = std::move(options), .operands = OperandForm::Anything});
    if (!files)
        return 1;
    if (files->size() != 2)
        return batchFail(text(FW_TEXT("BatchTexts", "convert erwartet zwei Dateinamen: EINGABE AUSGABE")));
    const std::string& in = (*files)[0];
    const std::string& out = (*files)[1];

    const std::optional<PictureDestination> destination = pictureDestination(out);
    if (!destination)
        return 1;
    if (isPdfFile(in)) {
        const std::optional<PdfPagePicture> page = readInputPdfPage(in, request);
        return page && savePicture(page->picture, *destination) ? 0 : 1;
    }
    if (pageOptionGiven)
        return batchFail(text(FW_TEXT("BatchTexts", "convert: --page, --dpi und --depth gelten nur für PDF-Dateien")));
    const std::optional<Bitmap> picture = readInputPicture(in);
    if (!picture)
        return 1;
    return savePicture(*picture, *destination) ? 0 : 1;
}

} // namespace

extern const BatchCommand kConvertCommand{
    "convert",
    FW_TEXT("BatchTexts", "convert EINGABE AUSGABE [--page N] [--dpi D] [--depth 1|8|24]   ein Bild oder eine PDF-Seite "
                          "in das Format der Endung von AUSGABE umwandeln"),
    runConvert};
