#pragma once
// Reading a sheet of an OpenDocument spreadsheet (.ods): the tables of content.xml, their rows and
// cells with repeats expanded (an empty repeated tail never is), and the text each cell shows,
// which the file stores itself.

#include "platform/SpreadsheetFile.h"

#include <string>

class SpreadsheetPackage;

// Whether the package is an OpenDocument file at all: it has content.xml.
bool isOdsPackage(SpreadsheetPackage& package);

// Reads the sheet `sheetName` (the first when empty) into `result`.
SpreadsheetStatus readOdsDocument(SpreadsheetPackage& package, const std::string& sheetName,
                                  const SpreadsheetLimits& limits, SpreadsheetReadResult& result);
