// feldwerk-batch resave [--old-encoding] IN.frm OUT.frm: reads a form file and writes it anew.

#include "app/batch/BatchCommands.h"
#include "document/FormFile.h"
#include "document/FormFileTexts.h"

namespace {

int runResave(const BatchArgs& args)
{
    bool oldEncoding = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--old-encoding")
            oldEncoding = true;
        else if (!a.starts_with("--") && files.size() < 2)
            files.push_back(a);
        else
            return batchFail("resave: unerwartetes Argument: " + a);
    }
    if (files.size() != 2)
        return batchFail("resave: Eingabe- und Ausgabedatei angeben");

    FormReadResult result = readFormFile(files[0], oldEncoding, nullptr);
    if (!result)
        return batchFail("Formular " + files[0] + " konnte nicht geöffnet werden. " +
                         FormFileTexts::reason(result.status));
    FormDocument doc;
    adoptForm(doc, std::move(*result.form));
    const FormFileStatus status = writeFormFile(doc, files[1], nullptr);
    if (status != FormFileStatus::Ok)
        return batchFail("Formular konnte nicht unter " + files[1] + " gespeichert werden. " +
                         FormFileTexts::reason(status));
    return 0;
}

} // namespace

extern const BatchCommand kResaveCommand{"resave", "resave [--old-encoding] IN.frm OUT.frm   Formular lesen und neu schreiben",
                                         runResave};
