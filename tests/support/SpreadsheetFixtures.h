#pragma once
// Spreadsheet files made by the tests themselves: a zip writer (QuaZip) and the smallest .xlsx and
// .ods packages around hand-written sheet XML, as Excel and LibreOffice lay them out.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool stored = false;   // kept uncompressed (as the mimetype of an OpenDocument file is)
    std::string password;  // encrypted with the zip format's own method when given
};

// False when the file could not be written.
bool writeZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries);

// `text` for an XML attribute value or element content (& < > " escaped).
std::string xmlEscaped(std::string_view text);

struct XlsxSheet {
    std::string name;
    std::string rows;  // the inside of <sheetData>: <row r="1"><c r="A1" t="s"><v>0</v></c></row>…
};

struct XlsxBook {
    std::vector<XlsxSheet> sheets;
    std::vector<std::string> sharedStrings;                  // the inside of each <si>, e.g. "<t>Text</t>"
    std::vector<std::pair<int, std::string>> numberFormats;  // the workbook's own formats: id, code
    std::vector<int> cellStyles;  // the number format of each cell style (s="index"); none: no styles part
    bool date1904 = false;
};

// The parts of the workbook at the places Excel writes them (xl/workbook.xml, xl/worksheets/…).
std::vector<ZipEntry> xlsxEntries(const XlsxBook& book);
bool writeXlsx(const std::filesystem::path& file, const XlsxBook& book);

struct OdsSheet {
    std::string name;
    std::string rows;  // the inside of <table:table>: columns and <table:table-row>…
};

// content.xml with the sheets, beside the mimetype and the manifest.
std::vector<ZipEntry> odsEntries(const std::vector<OdsSheet>& sheets);
bool writeOds(const std::filesystem::path& file, const std::vector<OdsSheet>& sheets);
