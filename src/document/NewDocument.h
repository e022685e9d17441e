#pragma once
// "Neu": after the user agrees, the document becomes empty.

#include "document/FormDocument.h"
#include "ports/Dialogs.h"

// Asks the question of "Neu"; on Yes resets the document (FormDocument::resetToNew) and returns
// true, on any other answer changes nothing and returns false.
bool NewBtnClick(FormDocument& doc, Dialogs& dialogs);
