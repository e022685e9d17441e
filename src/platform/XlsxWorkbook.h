#pragma once
// Reading a sheet of an Office Open XML workbook (.xlsx): the parts found through the package's
// relationships (never by fixed names), the shared strings, the number formats of the cell styles,
// and the cells of the sheet as the spreadsheet shows them.

#include "platform/SpreadsheetFile.h"

#include <QString>

#include <optional>
#include <string>

class SpreadsheetPackage;

// The part name of the workbook the package's relationships name; nothing when the package has no
// office document (then it is no Office file). `status` tells when the relationships themselves are
// unreadable.
std::optional<QString> findXlsxWorkbook(SpreadsheetPackage& package, const SpreadsheetLimits& limits,
                                        SpreadsheetStatus& status);

// Reads the sheet `sheetName` (the first when empty) of the workbook into `result`.
SpreadsheetStatus readXlsxWorkbook(SpreadsheetPackage& package, const QString& workbookPart,
                                   const std::string& sheetName, const SpreadsheetLimits& limits,
                                   SpreadsheetReadResult& result);
