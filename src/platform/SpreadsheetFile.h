#pragma once
// Reading one sheet of a spreadsheet file (.ods or .xlsx) into a table of the texts its cells show.
//
// Text cells arrive exactly as typed. Numbers and dates of an .xlsx file arrive as the spreadsheet
// shows them in German (decimal comma, thousands dot, dd.mm.yyyy), from the cell's number format;
// an .ods file stores the shown text itself, and that is what arrives. The reader never follows a
// reference to another file and refuses what it cannot read with a status, never with a crash.

#include <cstdint>
#include <string>
#include <vector>

enum class SpreadsheetStatus {
    Ok,
    CannotOpen,        // missing, unreadable, or not a regular file
    NotASpreadsheet,   // not a zip file, or a zip file without a workbook (an older .xls file too)
    Encrypted,         // protected by a password
    SheetMissing,      // the named sheet is not in the file (or the file has no sheet at all)
    TooLarge,          // beyond the limits below
    Damaged,           // a spreadsheet file whose parts cannot be read
};

// What the reader takes in at most, so that no file (a zip bomb, a repeat count in the billions)
// can exhaust the memory or the time.
struct SpreadsheetLimits {
    std::uint64_t maxPartBytes = std::uint64_t{256} << 20;  // unpacked bytes of one part of the file
    std::uint64_t maxCells = 5'000'000;                      // rows × columns of the table
    std::uint64_t maxTextBytes = std::uint64_t{256} << 20;   // text of the table and of the shared strings
};

struct SpreadsheetReadResult {
    SpreadsheetStatus status = SpreadsheetStatus::CannotOpen;
    // Every sheet of the file in the order of its tabs (also when the named one is missing).
    std::vector<std::string> sheetNames;
    // The sheet that was read.
    std::string sheetName;
    // The cells as text (UTF-8), row by row from the first row of the sheet, each cell in its
    // column (an empty string where a cell is empty). Every row has the same number of cells; empty
    // rows and columns after the last filled cell are left out.
    std::vector<std::vector<std::string>> rows;
};

// Reads the sheet named `sheetName` (the exact name; failing that, the only one equal but for case),
// or the first sheet when no name is given. `path` is UTF-8.
SpreadsheetReadResult readSpreadsheet(const std::string& path, const std::string& sheetName = {},
                                      const SpreadsheetLimits& limits = {});
