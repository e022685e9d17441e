#pragma once
// Before the open form is replaced ("Neu", opening another form) or the program ends: when the form
// has changes that are in no file, the user chooses to save them, to let them go, or to stay.

#include "ports/Dialogs.h"

#include <string>

// What the form is about to make way for.
enum class FormReplacement { NewForm, OpenForm, Quit };

enum class UnsavedChoice { Save, Discard, Stay };

// Asks only when `changed`; without changes the answer is Discard (nothing to lose). `fileName` is
// the file about to be opened (only for OpenForm; may be empty).
UnsavedChoice askAboutUnsavedChanges(bool changed, FormReplacement replacement, const std::string& fileName,
                                     Dialogs& dialogs);
