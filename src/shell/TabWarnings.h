#pragma once
// The reminders to take the field structure over into the records, shown when the user reaches
// "Daten eingeben" or comes back to "Formularfelder" after the fields may have changed.

#include "document/FormDocument.h"
#include "ports/Dialogs.h"

inline constexpr int kPageScan = 0;
inline constexpr int kPageRetouch = 1;
inline constexpr int kPageSize = 2;
inline constexpr int kPageFields = 3;
inline constexpr int kPageRecords = 4;
inline constexpr int kPagePrint = 5;

// The active page became `pageIndex`: on "Daten eingeben" with changed fields, warn once.
void onTabChanged(FormDocument& doc, Dialogs& dialogs, int pageIndex);
// The input focus moved into "Formularfelder": with changed fields, warn once.
void onFieldsTabEntered(FormDocument& doc, Dialogs& dialogs);
