#pragma once
// The form file commands of the tool strip, after their file dialog: "Ö&ffnen...", "Alte Dateien
// ö&ffnen..." and "&Speichern unter...". The window refreshes its views after a successful open.

#include "document/FormDocument.h"
#include "document/FormFile.h"
#include "ports/Dialogs.h"
#include "ports/ProgressSink.h"

#include <filesystem>

// Reads `file` (in the old 8-bit encoding with `oldEncoding`) and on success makes it the document
// (adoptForm) and returns true. Otherwise shows "Formular konnte nicht geöffnet werden." with the file
// and the reason (error icon, application title) and returns false; the document is then exactly as
// before.
bool openFormCommand(FormDocument& doc, const std::filesystem::path& file, bool oldEncoding, Dialogs& dialogs,
                     ProgressSink* progress);

// Saves the document to `file`; on failure shows why (error icon, application title) and returns
// false, and a file of that name is left as it was.
bool saveFormCommand(const FormDocument& doc, const std::filesystem::path& file, Dialogs& dialogs,
                     ProgressSink* progress);
