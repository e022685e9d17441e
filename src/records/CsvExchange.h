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
#include "records/RowRanges.h"
#include "records/TableText.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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
    CannotReadTable,  // a spreadsheet file that could not be read (`failure` says why)
    BadChoice,        // a column assignment of the caller names no column or field (`failure` says which)
};

// Tables in files other than text (spreadsheets) are read outside the core, by a reader the caller
// hands in: it tells whether the file is such a table and gives its rows, or why it could not be read.
struct TableFileRead {
    bool isTableFile = false;      // false: the file is read as text
    std::string failure;           // German, when it is one and could not be read
    std::vector<TableRow> rows;
    std::vector<std::string> sheetNames;   // every sheet of the file, in the order of its tabs
};
using TableFileReader = std::function<TableFileRead(const std::filesystem::path& file, const std::string& sheet)>;

struct CsvImportResult {
    CsvImportStatus status = CsvImportStatus::Ok;
    int32_t added = 0;
    // In German, a line each: whether the first row was a header, which column went into which
    // field, the columns without a field and the fields without a column, and with UnclearColumns
    // why the columns could not be matched.
    std::vector<std::string> summary;
    // How the columns were matched to the fields.
    ColumnMapping mapping;
    // With CannotReadTable: why, in German.
    std::string failure;
};

// What the caller decides instead of the recognition.
struct CsvImportChoice {
    TableReadChoice read;
    HeaderChoice header = HeaderChoice::Auto;
    // The reader of spreadsheet files and the sheet to read (empty: the first).
    TableFileReader tableFileReader;
    std::string sheet;
    // Assignments "Column=Field" that come before the header names and the order (parseColumnOverrides).
    std::vector<std::string> columnOverrides;
    // The rows to import, counted from 1 after the header; empty: all.
    std::vector<RowRange> rows;
    // Columns the user assigned by number (0-based column to 0-based field or kNoField), after those
    // of `columnOverrides`.
    std::vector<ColumnOverride> columnFields;
};

// The names of the fields the records hold, in order: the field names of record 1.
std::vector<std::string> recordFieldNames(const FormDocument& doc);

// Appends one record per row of the table in the bytes (CSV or tab-separated text in any of the
// encodings TableText knows), each with the layout of record 1, the columns matched to its fields;
// the document must hold a record. Either every record is added or none: when the form could not
// hold them, or when the columns cannot be matched unambiguously (UnclearColumns).
CsvImportResult appendCsvRecords(FormDocument& doc, std::string_view bytes, const CsvImportChoice& choice = {});
// The same for the rows of a table already read.
CsvImportResult appendTableRecords(FormDocument& doc, TableText table, const CsvImportChoice& choice = {});
// The same from a file.
CsvImportResult importCsvFile(FormDocument& doc, const std::filesystem::path& file, const CsvImportChoice& choice = {});

// A chosen file read once, so that it can be shown and read again in other ways before anything is
// imported: the bytes of a text table stay in memory, a spreadsheet file is read again per sheet.
class ImportSource {
public:
    // Reads the file (a spreadsheet when `tableFileReader` says it is one; of that, the sheet `sheet`,
    // empty: the first). Ok, CannotOpen, TooMuchData, NoMemory, or CannotReadTable with `failure` in
    // German.
    CsvImportStatus open(const std::filesystem::path& file, const TableFileReader& tableFileReader,
                         std::string& failure, const std::string& sheet = {});

    const std::filesystem::path& file() const { return file_; }
    bool isSpreadsheet() const { return spreadsheet_; }
    // The sheets of a spreadsheet file, in the order of its tabs.
    const std::vector<std::string>& sheetNames() const { return sheetNames_; }
    // The table read with the choice's encoding and separator (text) or its sheet (spreadsheets);
    // nothing, with `failure` in German, when the sheet cannot be read.
    std::optional<TableText> table(const CsvImportChoice& choice, std::string& failure) const;

private:
    std::filesystem::path file_;
    TableFileReader tableFileReader_;
    bool spreadsheet_ = false;
    std::string bytes_;
    TableText openedSheet_;
    std::string openedSheetName_;   // as asked at opening: empty for the first
    std::vector<std::string> sheetNames_;
};

// What the import recognised in a chosen file, for the user to check and change.
struct ImportQuestion {
    const ImportSource* source = nullptr;
    std::vector<std::string> fieldNames;
    TableText table;          // read as recognised
    CsvImportChoice choice;   // nothing decided: encoding, separator and header as recognised
    ColumnMapping mapping;    // the columns as they would go with `choice`
};
// Asks the user how to import the file: the choice, or nothing when the user cancelled.
using ImportChoiceAsker = std::function<std::optional<CsvImportChoice>(const ImportQuestion&)>;

// Writes the bytes through a temporary file that replaces `file` only when everything was written.
ReplaceFileStatus writeCsvFile(const std::filesystem::path& file, std::string_view bytes);

// The file dialog of a command: the chosen path, or empty when the user cancelled.
using CsvPathChooser = std::function<std::string()>;

// "&Exportieren...": all records into a chosen file. Windows-1252 when it can hold every value,
// otherwise UTF-8 with a byte-order mark if the user agrees, and nothing written if not.
// `formChosen`, asked after the path, says which form the file takes: the program's own (as
// before; also without it) or the sheet form spreadsheets read (SheetCsv: a header row, UTF-8).
enum class CsvExportForm { Program, Sheet };
void exportRecords(const FormDocument& doc, Dialogs& dialogs, const CsvPathChooser& choosePath,
                   const std::function<CsvExportForm()>& formChosen = {});
// "&Importieren...": one new record per line of a chosen file; afterwards the book shows the
// selected record, the last one imported.
// Spreadsheet files are read by `tableFileReader` when one is given. `showRecords` shows the records
// imported before the summary of which column went where comes up. With `askChoice` the user sees
// what was recognised and decides how the file is read before anything is imported (cancelled:
// nothing is); without it the recognised choice is taken, and only a first row that may or may not
// be a header is asked about.
void importRecords(FormDocument& doc, RecordBook& book, Dialogs& dialogs, const CsvPathChooser& choosePath,
                   const TableFileReader& tableFileReader = {}, const std::function<void()>& showRecords = {},
                   const ImportChoiceAsker& askChoice = {});
