#pragma once
// The texts of the spreadsheet reader: why a file could not be read, and the German words a
// spreadsheet shows in its cells (truth values, names of months and weekdays).

#include "platform/SpreadsheetFile.h"
#include "text/UiText.h"

#include <string>
#include <vector>

namespace SpreadsheetTexts {

inline constexpr UiText kCannotOpen = FW_TEXT("SpreadsheetTexts", "Fehler: Konnte die Datei nicht öffnen!");
inline constexpr UiText kNotASpreadsheet =
    FW_TEXT("SpreadsheetTexts", "Fehler: Die Datei ist keine Tabelle im Format .ods oder .xlsx. Ältere .xls-Dateien speichern Sie "
    "bitte in Ihrer Tabellenkalkulation als .xlsx, .ods oder CSV.");
inline constexpr UiText kEncrypted =
    FW_TEXT("SpreadsheetTexts", "Fehler: Die Tabelle ist mit einem Kennwort geschützt und kann nicht gelesen werden. Speichern Sie "
    "sie bitte in Ihrer Tabellenkalkulation ohne Kennwort.");
inline constexpr UiText kNoSheet = FW_TEXT("SpreadsheetTexts", "Fehler: Die Datei enthält kein Tabellenblatt.");
inline constexpr UiText kTooLarge =
    FW_TEXT("SpreadsheetTexts", "Fehler: Die Tabelle ist zu groß, um gelesen zu werden.");
inline constexpr UiText kDamaged =
    FW_TEXT("SpreadsheetTexts", "Fehler: Die Tabellendatei ist beschädigt und kann nicht gelesen werden.");

// The named sheet is missing: which one, and which sheets there are.
inline std::string sheetMissing(const std::string& sheetName, const std::vector<std::string>& sheetNames)
{
    if (sheetNames.empty())
        return kNoSheet;
    std::string names;
    for (std::size_t i = 0; i < sheetNames.size(); ++i)
        names += (i ? ", " : "") + text(FW_TEXT("SpreadsheetTexts", "„%1“"), {sheetNames[i]});
    return sheetName.empty()
               ? text(FW_TEXT("SpreadsheetTexts", "Fehler: Die Datei enthält kein Tabellenblatt. Vorhandene "
                                                  "Tabellenblätter: %1."),
                      {names})
               : text(FW_TEXT("SpreadsheetTexts", "Fehler: Die Datei enthält kein Tabellenblatt „%1“. Vorhandene "
                                                  "Tabellenblätter: %2."),
                      {sheetName, names});
}

// The message for a failed read; empty for Ok. `sheetName` is the name that was asked for.
inline std::string failureMessage(SpreadsheetStatus status, const std::string& sheetName,
                                  const std::vector<std::string>& sheetNames)
{
    switch (status) {
    case SpreadsheetStatus::Ok:
        return {};
    case SpreadsheetStatus::CannotOpen:
        return kCannotOpen;
    case SpreadsheetStatus::NotASpreadsheet:
        return kNotASpreadsheet;
    case SpreadsheetStatus::Encrypted:
        return kEncrypted;
    case SpreadsheetStatus::SheetMissing:
        return sheetMissing(sheetName, sheetNames);
    case SpreadsheetStatus::TooLarge:
        return kTooLarge;
    case SpreadsheetStatus::Damaged:
        return kDamaged;
    }
    return kDamaged;
}

// Truth values as a German spreadsheet shows them.
inline constexpr const char* kTrue = "WAHR";
inline constexpr const char* kFalse = "FALSCH";

// Months and weekdays in dates, as a German spreadsheet writes them (short forms as Excel has them).
inline constexpr const char* kMonthNames[12] = {"Januar", "Februar", "März", "April", "Mai", "Juni",
                                                "Juli", "August", "September", "Oktober", "November", "Dezember"};
inline constexpr const char* kMonthShortNames[12] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                                     "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
// From Sunday.
inline constexpr const char* kWeekdayNames[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                                                 "Donnerstag", "Freitag", "Samstag"};
inline constexpr const char* kWeekdayShortNames[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

} // namespace SpreadsheetTexts
