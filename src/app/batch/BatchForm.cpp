#include "app/batch/BatchForm.h"

#include "app/batch/BatchCommands.h"
#include "document/FormFile.h"
#include "document/FormFileTexts.h"

bool readBatchForm(const std::string& file, FormDocument& doc)
{
    FormReadResult result = readFormFile(file, false, nullptr);
    if (!result) {
        batchFail("Formular " + file + " konnte nicht geöffnet werden. " + FormFileTexts::reason(result.status));
        return false;
    }
    adoptForm(doc, std::move(*result.form));
    return true;
}
