#include "app/batch/BatchForm.h"

#include "app/batch/BatchCommands.h"
#include "document/FormFileTexts.h"

std::optional<FormFileContents> readInputForm(const std::string& file, bool oldEncoding)
{
    FormReadResult result = readFormFile(file, oldEncoding, nullptr);
    if (!result) {
        batchFail("Formular " + file + " konnte nicht geöffnet werden. " + FormFileTexts::reason(result.status));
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
        batchFail("Formular konnte nicht unter " + file + " gespeichert werden. " + FormFileTexts::reason(status));
        return false;
    }
    return true;
}
