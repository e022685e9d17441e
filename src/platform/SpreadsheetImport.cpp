/*
 * Runs the spreadsheet reader for the import and decides from its status who deals with the file.
 * With isTableFile false the file is left to the text reader; with it true the result holds either
 * the rows or a failure message.
 */
#include "platform/SpreadsheetImport.h"

#include "platform/SpreadsheetFile.h"
#include "platform/SpreadsheetTexts.h"

#include <array>
#include <cstring>
#include <fstream>

namespace {

// Whether the file begins as a zip file or as an OLE compound file (an older .xls) does.
bool looksLikeABinaryContainer(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<char, 8> head{};
    // A file shorter than eight bytes fails this read and counts as text.
    if (!in.read(head.data(), head.size()))
        return false;
    static constexpr char kZip[] = {'P', 'K', '\x03', '\x04'};
    static constexpr char kOle[] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};
    return std::memcmp(head.data(), kZip, sizeof kZip) == 0 || std::memcmp(head.data(), kOle, sizeof kOle) == 0;
}

} // namespace

TableFileRead readSpreadsheetForImport(const std::filesystem::path& file, const std::string& sheet)
{
    TableFileRead read;
    SpreadsheetReadResult result = readSpreadsheet(file.string(), sheet);
    switch (result.status) {
    case SpreadsheetStatus::Ok:
        read.isTableFile = true;
        read.rows = std::move(result.rows);
        read.sheetNames = std::move(result.sheetNames);
        return read;
    case SpreadsheetStatus::CannotOpen:
        // The text reader says so in its words.
        return read;
    case SpreadsheetStatus::NotASpreadsheet:
        // Neither signature is there, so this may well be a CSV file and is not reported as a
        // failure.
        if (!looksLikeABinaryContainer(file))
            return read;
        break;
    default:
        break;
    }
    read.isTableFile = true;
    read.failure = SpreadsheetTexts::failureMessage(result.status, sheet, result.sheetNames);
    return read;
}
