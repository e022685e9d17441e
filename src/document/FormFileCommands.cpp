/*
 * Each command makes one call into the form reader or writer and turns a status other than Ok into
 * an error box with the file name and the reason; the returned bool tells the caller whether it
 * succeeded.
 */
#include "document/FormFileCommands.h"

#include "document/FormFileTexts.h"

bool openFormCommand(FormDocument& doc, const std::filesystem::path& file, bool oldEncoding, Dialogs& dialogs,
                     ProgressSink* progress)
{
    FormReadResult result = readFormFile(file, oldEncoding, progress);
    if (!result) {
        dialogs.messageBox(FormFileTexts::openFailed(file.string(), result.status), "", MsgIcon::Error,
                           MsgButtons::Ok);
        return false;
    }
    // The check above guarantees that `form` holds a value here.
    adoptForm(doc, std::move(*result.form));
    return true;
}

bool saveFormCommand(const FormDocument& doc, const std::filesystem::path& file, Dialogs& dialogs,
                     ProgressSink* progress)
{
    const FormFileStatus status = writeFormFile(doc, file, progress);
    if (status == FormFileStatus::Ok)
        return true;
    dialogs.messageBox(FormFileTexts::saveFailed(file.string(), status), "", MsgIcon::Error, MsgButtons::Ok);
    return false;
}
