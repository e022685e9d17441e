#pragma once
// The exchange of record values with other programs as CSV files: "&Exportieren..." writes every
// record as one line (the dialect in CsvDialect), "&Importieren..." appends one record per row of a
// table in text, whichever program wrote it (TableText): the program's own files and plain
// semicolon lines read as they always did, spreadsheets' CSV as spreadsheets write it. A first row
// that names fields is a header, and its columns go to the fields of those names; otherwise the
// columns go to the fields in order (ColumnMapping). Only values travel; names, layout and fonts do
// not. Existing records are never changed by an import.

#include "document/FormDocument.h"
#include "files/ReplaceFile.h"
#include "ports/Dialogs.h"
#include "records/ColumnMapping.h"
#include "records/TableText.h"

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
    UnclearColumns,   // which column goes into which field cannot be told (see ColumnMapping)
};

struct CsvImportResult {
    CsvImportStatus status = CsvImportStatus::Ok;
    int32_t added = 0;
    // In German, a line each: whether the first row was a header, which column went into which
    // field, the columns without a field and the fields without a column, and with UnclearColumns
    // why the columns could not be matched.
    std::vector<std::string> summary;
    // How the columns were matched to the fields.
    ColumnMapping mapping;
};

// What the caller decides instead of the recognition.
struct CsvImportChoice {
    TableReadChoice read;
    HeaderChoice header = HeaderChoice::Auto;
};

// The names of the fields the records hold, in order: the field names of record 1.
std::vector<std::string> recordFieldNames(const FormDocument& doc);

// Appends one record per row of the table in the bytes (CSV or tab-separated text in any of the
// encodings TableText knows), each with the layout of record 1, the columns matched to its fields;
// the document must hold a record. Either every record is added or none: when the form could not
// hold them, or when the columns cannot be matched unambiguously (UnclearColumns).
CsvImportResult appendCsvRecords(FormDocument& doc, std::string_view bytes, const CsvImportChoice& choice = {});
// The same from a file.
CsvImportResult importCsvFile(FormDocument& doc, const std::filesystem::path& file, const CsvImportChoice& choice = {});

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
