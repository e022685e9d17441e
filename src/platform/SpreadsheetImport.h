#pragma once
// Spreadsheet files (.ods, .xlsx) for the record import: the reader of table files that the core's
// import (CsvExchange) takes, so that "Importieren…" and the batch tool read them as they read CSV.

#include "records/CsvExchange.h"

#include <filesystem>
#include <string>

// The sheet `sheet` (empty: the first) of a spreadsheet file. A file that is not a spreadsheet is
// left to be read as text, except an older spreadsheet (.xls) or another zip file, which would read
// as nonsense: those, and spreadsheets that cannot be read, come with the reason in German.
TableFileRead readSpreadsheetForImport(const std::filesystem::path& file, const std::string& sheet);
