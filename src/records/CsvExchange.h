#pragma once
// The exchange of record values with other programs as CSV files (the dialect in CsvDialect):
// "&Exportieren..." writes every record as one line, "&Importieren..." appends one record per line
// read. Only values travel; names, layout and fonts do not, and values are matched to fields by
// position. Existing records are never changed by an import.

#include "document/FormDocument.h"
#include "files/ReplaceFile.h"
#include "ports/Dialogs.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class RecordBook;

// The largest CSV file an import reads; a form could not take more.
inline constexpr uint64_t kMaxCsvFileBytes = uint64_t{1} << 30;

enum class CsvImportStatus {
    Ok,
    CannotOpen,    // missing, unreadable or not a regular file
    TooMuchData,   // more records, or a longer value, than a form file can hold
    NoMemory,
};

struct CsvImportResult {
    CsvImportStatus status = CsvImportStatus::Ok;
    int32_t added = 0;
};

// Appends one record per record of the CSV text, each with the layout of record 1 and value k in
// field k where the record has one; the document must hold a record. Either every record is added
// or, when the form could not hold them, none.
CsvImportResult appendCsvRecords(FormDocument& doc, std::string_view text);
// The same from a file, its encoding recognised.
CsvImportResult importCsvFile(FormDocument& doc, const std::filesystem::path& file);

// Writes the bytes through a temporary file that replaces `file` only when everything was written.
ReplaceFileStatus writeCsvFile(const std::filesystem::path& file, std::string_view bytes);

// The file dialog of a command: the chosen path, or empty when the user cancelled.
using CsvPathChooser = std::function<std::string()>;

// "&Exportieren...": all records into a chosen file. Windows-1252 when it can hold every value,
// otherwise UTF-8 with a byte-order mark if the user agrees, and nothing written if not.
void exportRecords(const FormDocument& doc, Dialogs& dialogs, const CsvPathChooser& choosePath);
// "&Importieren...": one new record per line of a chosen file; afterwards the book shows the
// selected record, the last one imported.
void importRecords(FormDocument& doc, RecordBook& book, Dialogs& dialogs, const CsvPathChooser& choosePath);
