// feldwerk-batch resave [--old-encoding] IN.frm OUT.frm: reads a form file and writes it anew.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/CommandLine.h"
#include "text/UiText.h"

namespace {

int runResave(const BatchArgs& args)
{
    // Declared before the command line is read because the switch stores into it by reference; it
    // stays false when the option is absent.
    bool oldEncoding = false;
    const std::optional<BatchArgs> files =
        readCommandLine(args, {.messagePrefix = "resave: ",
                               .options = {switchOption("--old-encoding", oldEncoding)},
                               .maxOperands = 2});
    if (!files)
        return 1;
    // The upper limit is given to the reader as maxOperands, so this comparison is there for one
    // file name or none.
    if (files->size() != 2)
        return batchFail(text(FW_TEXT("BatchTexts", "resave: Eingabe- und Ausgabedatei angeben")));
    const std::string& in = (*files)[0];
    const std::string& out = (*files)[1];

    FormDocument form;
    // The output is touched only after the input has been opened, so a failed read leaves OUT as
    // it was.
    if (!openInputForm(in, oldEncoding, form))
        return 1;
    return writeOutputForm(form, out) ? 0 : 1;
}

} // namespace

extern const BatchCommand kResaveCommand{
    "resave", FW_TEXT("BatchTexts", "resave [--old-encoding] IN.frm OUT.frm   Formular lesen und neu schreiben"),
    runResave};
