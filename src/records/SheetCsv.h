#pragma once
// The records as spreadsheets read CSV, for people who go on working with them in a spreadsheet:
// a header row of the field names, then one row per record; a cell in double quotes only where it
// holds a separator (any of those a reader might take: comma, semicolon, tab, bar, so that the
// separator of the file is never in doubt), a double quote, a line break or blanks at its start or
// end (which some programs would drop), a quote inside written as two; line breaks inside values as they are, and
// backslashes plain. UTF-8 with a byte-order mark (so that spreadsheets take it for UTF-8), CR LF
// after every row. readTableText gives every value back exactly.
//
// A row that would be an empty line (one empty cell) is written `""`, so that it is not passed
// over as an empty line. (A file in which every single cell needs quotes and no value holds a line
// break looks like the program's own export; a backslash before r, n or a backslash in it would
// then read as an escape. Real tables always have a cell without quotes.)

#include "document/FormDocument.h"

#include <string>
#include <string_view>
#include <vector>

// The header row and the records' values, in UTF-8.
std::string sheetCsvText(const std::vector<std::string>& fieldNames, const std::vector<Record>& records,
                         char separator = ',');

// The text as the bytes of a file: UTF-8 after a byte-order mark.
std::string sheetCsvFileBytes(std::string_view text);
