#pragma once
// The form files of the batch commands: the one place that says a form could not be read, and the
// one that says it could not be written.

#include "document/FormDocument.h"
#include "document/FormFile.h"

#include <optional>
#include <string>

// The contents of `file` (texts in the old 8-bit encoding with `oldEncoding`). When it cannot be
// read, prints "Formular FILE konnte nicht geöffnet werden. REASON" (as batchFail does) and
// answers nullopt.
std::optional<FormFileContents> readInputForm(const std::string& file, bool oldEncoding);

// The same, taken over into `form`; false after the message, `form` then unchanged.
bool openInputForm(const std::string& file, bool oldEncoding, FormDocument& form);

// Writes `form` to `file`; false after printing "Formular konnte nicht unter FILE gespeichert
// werden. REASON" (an existing file is then as it was).
bool writeOutputForm(const FormDocument& form, const std::string& file);
