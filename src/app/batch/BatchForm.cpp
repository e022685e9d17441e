/*
 * Reads and writes form files for the batch commands and reports failures through batchFail.
 * openInputForm goes through readInputForm and adopts the contents only on success, so a failure
 * is reported once and the target form is not touched.
 */
#include "app/batch/BatchForm.h"

#include "app/batch/BatchCommands.h"
#include "document/FormFileTexts.h"
#include "text/UiText.h"

std::optional<FormFileContents> readInputForm(const std::string& file, bool oldEncoding)
{
    FormReadResult result = readFormFile(file, oldEncoding, nullptr);
    if (!result) {
        // The 1 that batchFail returns is not used here; the empty result tells the caller, which
        // need not print anything more.
        batchFail(text(FW_TEXT("BatchTexts", "Formular %1 konnte nicht geöffnet werden. %2"), {file, std::string(FormFileTexts::reason(result.status))}));
        return std::nullopt;
    }
    return std::move(result.form);
}

bool openInputForm(const std::string& file, bool oldEncoding, FormDocument& form)
{
    std::optional<FormFileContents> contents = readInputForm(file, oldEncoding);
    if (!contents)
        return false;
    adoptForm(form, std::move(*contents));
    return true;
}

bool writeOutputForm(const FormDocument& form, const std::string& file)
{
    const FormFileStatus status = writeFormFile(form, file, nullptr);
    if (status != FormFileStatus::Ok) {
        batchFail(text(FW_TEXT("BatchTexts", "Formular konnte nicht unter %1 gespeichert werden. %2"), {file, std::string(FormFileTexts::reason(status))}));
        return false;
    }
    return true;
}
