/*
 * Moves record values between a form document and files, reporting to the user through dialogs. An
 * import opens a file as an ImportSource, which holds either the raw bytes of a text table or the
 * rows of a spreadsheet's sheet, then turns it into a TableText, and appendTableRecords matches
 * columns to fields and appends the records. The source must be opened before a table is asked of
 * it. New records are collected beside the document and inserted in one step at the end, so an
 * import that is refused leaves the document as it was. An export runs the other way, from the
 * records through CSV text to bytes that replace the chosen file.
 */
#include "records/CsvExchange.h"

#include "document/FormFile.h"
#include "files/OpenRegularFile.h"
#include "records/CsvDialect.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"
#include "records/SheetCsv.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole file, when it is a regular file of at most kMaxCsvFileBytes.
CsvImportStatus readCsvFile(const std::filesystem::path& file, std::string& bytes)
{
    const int fd = openRegularFileForReading(file);
    if (fd < 0)
        return CsvImportStatus::CannotOpen;
    CsvImportStatus status = CsvImportStatus::Ok;
    struct stat st {};
    // The check is made on the open descriptor, so the type and size belong to the very file that
    // is read below, even if the path comes to name another one meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        status = CsvImportStatus::CannotOpen;
    } else if (static_cast<uint64_t>(st.st_size) > kMaxCsvFileBytes) {
        status = CsvImportStatus::TooMuchData;
    } else {
        // The size found by fstat fixes how much is read: bytes added to the file after that are
        // left out.
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            // A signal arrived before any byte was read; `done` has not moved, so the same read is
            // simply repeated.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                status = CsvImportStatus::CannotOpen;
                break;
            }
            if (got == 0)
                break;  // the file shrank while it was read
            done += static_cast<std::size_t>(got);
        }
        // Cuts off the zero bytes that resize put in and no read filled. After a read error this
        // leaves the part read so far, so the caller has to look at the status before using
        // `bytes`.
        bytes.resize(done);
    }
    ::close(fd);
    return status;
}


std::string columnOverrideError(ColumnOverrideError error, const std::string& text)
{
    switch (error) {
    case ColumnOverrideError::None:
        return {};
    case ColumnOverrideError::NoEqualsSign:
        return RecordTexts::overrideWithoutEqualsSign(text);
    case ColumnOverrideError::UnknownColumn:
        return RecordTexts::overrideUnknownColumn(text);
    case ColumnOverrideError::UnknownField:
        return RecordTexts::overrideUnknownField(text);
    }
    // Reached only by a value that is none of the cases above, since each of them returns.
    return RecordTexts::overrideWithoutEqualsSign(text);
}
void showError(Dialogs& dialogs, const std::string& message)
{
    dialogs.messageBox(message, "", MsgIcon::Error, MsgButtons::Ok);
}

// The rows of a spreadsheet's sheet as a table.
TableText tableOfSheet(std::vector<TableRow> rows)
{
    // The column count is that of the widest row: rows of 2, 5 and 3 cells give 5. Column
    // assignments are checked against this count, so a column that is filled in just one row can
    // still be assigned.
    TableText table;
    table.dialect.format = TableFormat::Spreadsheet;
    for (const TableRow& row : rows)
        table.columnCount = std::max(table.columnCount, row.size());
    table.rows = std::move(rows);
    return table;
}

// What an import did, told the user.
void showImportResult(FormDocument& doc, RecordBook& book, Dialogs& dialogs, const CsvImportResult& result,
                      const std::function<void()>& showRecords)
{
    switch (result.status) {
    case CsvImportStatus::Ok: {
        // Records count from 1 and imported ones stand at the end: when 3 were added to 7, record
        // 10 is selected and records 8 to 10 are searched for values that are too long.
        if (result.added > 0)
            doc.selectRecord(doc.recordCount());
        // Values wider than their boxes are kept whole and named, so that nothing is cut on paper
        // unnoticed; columns matched by name, or columns or fields left over: the user sees
        // where each went, beside the records as they arrived.
        const std::vector<RecordBook::TooLongValue> tooLong =
            result.added > 0 ? book.tooLongValues(doc.recordCount() - result.added + 1, doc.recordCount())
                             : std::vector<RecordBook::TooLongValue>{};
        const bool columnsWorthTelling = result.mapping.header || !result.mapping.columnsWithoutField.empty() ||
                                         !result.mapping.fieldsWithoutColumn.empty();
        // An import without a header, with no column or field left over and no value too long,
        // ends without a message, as does one that added nothing.
        if (result.added > 0 && (columnsWorthTelling || !tooLong.empty())) {
            book.showCurrentRecord();
            if (showRecords)
                showRecords();
            // When only the long values are worth telling, the column summary is left out and the
            // message holds just the warning about them.
            std::vector<std::string> lines = columnsWorthTelling ? result.summary : std::vector<std::string>{};
            if (!tooLong.empty()) {
                std::vector<std::pair<int32_t, std::string>> values;
                for (const RecordBook::TooLongValue& v : tooLong)
                    values.emplace_back(v.record, v.field);
                lines.push_back(RecordTexts::importedValuesTooLong(values));
            }
            dialogs.messageBox(RecordTexts::importSummary(result.added, lines), RecordTexts::kImportTitle,
                               tooLong.empty() ? MsgIcon::Information : MsgIcon::Warning, MsgButtons::Ok);
        }
        break;
    }
    case CsvImportStatus::CannotOpen:
        showError(dialogs, RecordTexts::kCannotOpen);
        break;
    case CsvImportStatus::TooMuchData:
        showError(dialogs, RecordTexts::kTooMuchData);
        break;
    case CsvImportStatus::NoMemory:
        showError(dialogs, RecordTexts::kNoMemory);
        break;
    case CsvImportStatus::UnclearColumns:
        showError(dialogs, RecordTexts::importUnclear(result.summary).c_str());
        break;
    case CsvImportStatus::CannotReadTable:
    case CsvImportStatus::BadChoice:
        showError(dialogs, result.failure.c_str());
        break;
    }
}

// The import of a file the user has looked at and decided how to read.
CsvImportResult importAskingTheUser(FormDocument& doc, const std::filesystem::path& file,
                                    const TableFileReader& tableFileReader, const ImportChoiceAsker& askChoice,
                                    bool& cancelled)
{
    // Reads the table twice: first with nothing decided, to fill the question, then with the
    // user's choice, whose encoding, separator or sheet may differ. The file is opened as a source
    // once, and the document is not touched before the user has answered.
    CsvImportResult result;
    try {
        ImportSource source;
        result.status = source.open(file, tableFileReader, result.failure);
        if (result.status != CsvImportStatus::Ok)
            return result;
        ImportQuestion question;
        // The pointer is to a local object, so it is valid only while askChoice runs; the asker
        // must not keep it.
        question.source = &source;
        question.fieldNames = recordFieldNames(doc);
        question.choice.tableFileReader = tableFileReader;
        std::optional<TableText> table = source.table(question.choice, result.failure);
        if (!table) {
            result.status = CsvImportStatus::CannotReadTable;
            return result;
        }
        question.table = std::move(*table);
        question.mapping = mapTableColumns(question.table, question.fieldNames, question.choice.header);
        std::optional<CsvImportChoice> choice = askChoice(question);
        if (!choice) {
            // The result stays Ok with nothing added, so this flag is what tells a cancelled
            // import from one of a table without records.
            cancelled = true;
            return result;
        }
        choice->tableFileReader = tableFileReader;
        table = source.table(*choice, result.failure);
        if (!table) {
            result.status = CsvImportStatus::CannotReadTable;
            return result;
        }
        return appendTableRecords(doc, std::move(*table), *choice);
    } catch (const std::bad_alloc&) {
        return {CsvImportStatus::NoMemory, 0, {}, {}};
    }
}

} // namespace

std::vector<std::string> recordFieldNames(const FormDocument& doc)
{
    // The position of a name in this list is the field index used by the column mapping and by the
    // values of a record, so the order must stay that of record 1 and repeated names must not be
    // merged.
    std::vector<std::string> names;
    if (doc.recordCount() < 1)
        return names;
    for (const FieldValue& value : doc.record(1).values)
        names.push_back(value.name);
    return names;
}

CsvImportResult appendCsvRecords(FormDocument& doc, std::string_view bytes, const CsvImportChoice& choice)
{
    // Without a record there is no layout to copy; the result is then Ok with 0 added, here as in
    // appendTableRecords.
    if (doc.recordCount() < 1)
        return {};
    return appendTableRecords(doc, readTableText(bytes, choice.read), choice);
}

CsvImportResult appendTableRecords(FormDocument& doc, TableText table, const CsvImportChoice& choice)
{
    if (doc.recordCount() < 1)
        return {};
    const std::vector<std::string> fieldNames = recordFieldNames(doc);
    CsvImportResult result;
    std::vector<ColumnOverride> overrides;
    if (!choice.columnOverrides.empty()) {
        // With Auto the first row is offered for looking up column names although it is not yet
        // settled whether it is a header; only an explicit No, or a table without rows, withholds
        // it.
        const TableRow* headerRow =
            choice.header != HeaderChoice::No && !table.rows.empty() ? &table.rows.front() : nullptr;
        const ColumnOverrideParse parsed =
            parseColumnOverrides(choice.columnOverrides, headerRow, table.columnCount, fieldNames);
        if (parsed.error != ColumnOverrideError::None) {
            result.status = CsvImportStatus::BadChoice;
            result.failure = columnOverrideError(parsed.error, parsed.faultyText);
            return result;
        }
        overrides = parsed.overrides;
    }
    for (const ColumnOverride& assigned : choice.columnFields) {
        // The tests for too small a number come before the casts, because a negative number cast
        // to an unsigned type would turn into a huge one. With 3 columns, 0 to 2 are accepted;
        // kNoField is a valid target and means that the column goes into no field.
        if (assigned.column < 0 || static_cast<std::size_t>(assigned.column) >= table.columnCount ||
            assigned.field < kNoField || (assigned.field != kNoField && static_cast<std::size_t>(assigned.field) >= fieldNames.size())) {
            result.status = CsvImportStatus::BadChoice;
            // The message counts from 1 while the indexes count from 0: column 4 with field 9 is
            // shown as "5=10". Widening to 64 bits first keeps the addition from overflowing at
            // the largest 32-bit index.
            result.failure = RecordTexts::overrideUnknownColumn(std::to_string(int64_t{assigned.column} + 1) + "=" +
                                                                std::to_string(int64_t{assigned.field} + 1));
            return result;
        }
        overrides.push_back(assigned);
    }
    const ColumnMapping mapping = mapTableColumns(table, fieldNames, choice.header, overrides);
    // Must come before the loop that moves the rows out of the table, as it needs the cells of the
    // first row. It also comes before the test for ambiguity, because the message about unclear
    // columns is made from this summary.
    result.summary =
        columnMappingSummary(mapping, table.rows.empty() ? TableRow{} : table.rows.front(), fieldNames);
    result.mapping = mapping;
    if (mapping.ambiguous()) {
        result.status = CsvImportStatus::UnclearColumns;
        return result;
    }
    // Taken once as a pattern and copied for every row; a field that no value reaches keeps what
    // this pattern holds.
    const Record empty = emptyRecordLike(doc.record(1));
    std::vector<Record> added;
    const std::size_t firstRecordRow = mapping.header ? 1 : 0;
    std::vector<std::size_t> rowsToImport;
    if (choice.rows.empty()) {
        for (std::size_t r = firstRecordRow; r < table.rows.size(); ++r)
            rowsToImport.push_back(r);
    } else {
        // The comparison guards the unsigned subtraction, which would wrap around for a header
        // without any rows. The numbers from selectRows are offsets among the record rows, so with
        // a header offset 2 becomes table.rows[3].
        const std::size_t recordRows = table.rows.size() > firstRecordRow ? table.rows.size() - firstRecordRow : 0;
        for (std::size_t r : selectRows(choice.rows, recordRows).rows)
            rowsToImport.push_back(firstRecordRow + r);
    }
    for (const std::size_t r : rowsToImport) {
        // Counts the records waiting in `added` as well as those in the document. With one place
        // left, the first row is taken and the second ends the import with TooMuchData, which
        // drops the waiting records too.
        if (static_cast<int64_t>(doc.recordCount()) + static_cast<int64_t>(added.size()) >= kMaxFormRecords)
            return {CsvImportStatus::TooMuchData, 0, std::move(result.summary), mapping};
        // The row is given away here and must not be read again, so an index should stand in
        // rowsToImport just once.
        std::vector<std::string> values = fieldValuesOfRow(std::move(table.rows[r]), mapping, empty.values.size());
        Record record = empty;
        for (std::size_t k = 0; k < values.size() && k < record.values.size(); ++k) {
            // The limit is in bytes, not characters, and a value of exactly that size still fits.
            if (values[k].size() > kMaxFormTextBytes)
                return {CsvImportStatus::TooMuchData, 0, std::move(result.summary), mapping};
            record.values[k].text = std::move(values[k]);
        }
        added.push_back(std::move(record));
    }
    // The one place where the document changes. Every check that can refuse the import lies above
    // it, which is what makes it all or nothing; a new check belongs above this line as well.
    doc.records.insert(doc.records.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    result.added = static_cast<int32_t>(added.size());
    return result;
}

CsvImportResult importCsvFile(FormDocument& doc, const std::filesystem::path& file, const CsvImportChoice& choice)
{
    try {
        ImportSource source;
        CsvImportResult failed;
        // The chosen sheet is already named at opening, so that table() finds it as the opened one
        // and does not read the file a second time.
        failed.status = source.open(file, choice.tableFileReader, failed.failure, choice.sheet);
        if (failed.status != CsvImportStatus::Ok)
            return failed;
        std::optional<TableText> table = source.table(choice, failed.failure);
        if (!table) {
            failed.status = CsvImportStatus::CannotReadTable;
            return failed;
        }
        return appendTableRecords(doc, std::move(*table), choice);
    } catch (const std::bad_alloc&) {
        return {CsvImportStatus::NoMemory, 0, {}, {}};
    }
}

CsvImportStatus ImportSource::open(const std::filesystem::path& file, const TableFileReader& tableFileReader,
                                   std::string& failure, const std::string& sheet)
{
    // Path and reader are kept because table() may need them later for another sheet. An object is
    // meant to be opened once: `spreadsheet_` is set further down and nowhere reset.
    file_ = file;
    tableFileReader_ = tableFileReader;
    if (tableFileReader) {
        TableFileRead read = tableFileReader(file, sheet);
        if (read.isTableFile) {
            if (!read.failure.empty()) {
                failure = std::move(read.failure);
                return CsvImportStatus::CannotReadTable;
            }
            spreadsheet_ = true;
            sheetNames_ = std::move(read.sheetNames);
            openedSheet_ = tableOfSheet(std::move(read.rows));
            openedSheetName_ = sheet;
            return CsvImportStatus::Ok;
        }
    }
    // Without a reader, or when the reader says the file is no table file of its kind, the file is
    // taken as text; a failure text from the reader counts only together with isTableFile.
    return readCsvFile(file, bytes_);
}

std::optional<TableText> ImportSource::table(const CsvImportChoice& choice, std::string& failure) const
{
    // The bytes stay as they are, so the same text can be read any number of times with different
    // encodings and separators; `failure` is not touched here.
    if (!spreadsheet_)
        return readTableText(bytes_, choice.read);
    // With the sheets "Jan" and "Feb" and the file opened without a sheet name, both an empty name
    // and "Jan" return the rows already held, while "Feb" goes back to the file. Opened as "Jan",
    // an empty name goes back to the file too.
    const bool asOpened = choice.sheet == openedSheetName_ ||
                          (openedSheetName_.empty() && !sheetNames_.empty() && choice.sheet == sheetNames_.front());
    if (asOpened)
        return openedSheet_;
    TableFileRead read = tableFileReader_(file_, choice.sheet);
    if (!read.failure.empty()) {
        failure = std::move(read.failure);
        return std::nullopt;
    }
    return tableOfSheet(std::move(read.rows));
}

ReplaceFileStatus writeCsvFile(const std::filesystem::path& file, std::string_view bytes)
{
    return replaceFileWithBytes(file, bytes);
}

void exportRecords(const FormDocument& doc, Dialogs& dialogs, const CsvPathChooser& choosePath,
                   const std::function<CsvExportForm()>& formChosen)
{
    if (doc.recordCount() <= 0) {
        showError(dialogs, RecordTexts::kCreateFieldsFirst);
        return;
    }
    const std::string path = choosePath();
    if (path.empty())
        return;
    try {
        // Without `formChosen` the program's own form is written. The sheet form leaves before the
        // question about the encoding, which concerns the program's form alone.
        if (formChosen && formChosen() == CsvExportForm::Sheet) {
            const std::string bytes = sheetCsvFileBytes(sheetCsvText(recordFieldNames(doc), doc.records));
            if (writeCsvFile(path, bytes) != ReplaceFileStatus::Ok)
                showError(dialogs, RecordTexts::kCannotCreate);
            return;
        }
        CsvEncoding encoding = CsvEncoding::Windows1252;
        // This has to be settled before the bytes are made, since csvFileBytes returns only bytes
        // and cannot report a character that Windows-1252 lacks. The search stops at the first
        // such value, for instance one with "Ł", and the question names that one even if more
        // follow.
        if (const auto unencodable = firstUnencodable(doc.records)) {
            const MsgResult answer =
                dialogs.messageBox(RecordTexts::askUtf8(unencodable->record, unencodable->field, unencodable->name),
                                   RecordTexts::kExportTitle, MsgIcon::Question, MsgButtons::YesNo);
            if (answer != MsgResult::Yes)
                return;
            encoding = CsvEncoding::Utf8WithBom;
        }
        const std::string bytes = csvFileBytes(csvText(doc.records), encoding);
        if (writeCsvFile(path, bytes) != ReplaceFileStatus::Ok)
            showError(dialogs, RecordTexts::kCannotCreate);
    } catch (const std::bad_alloc&) {
        showError(dialogs, RecordTexts::kNoMemory);
    }
}

void importRecords(FormDocument& doc, RecordBook& book, Dialogs& dialogs, const CsvPathChooser& choosePath,
                   const TableFileReader& tableFileReader, const std::function<void()>& showRecords,
                   const ImportChoiceAsker& askChoice)
{
    if (doc.recordCount() < 1) {
        showError(dialogs, RecordTexts::kCreateFieldsFirst);
        return;
    }
    const std::string path = choosePath();
    if (!path.empty() && askChoice) {
        bool cancelled = false;
        const CsvImportResult result = importAskingTheUser(doc, path, tableFileReader, askChoice, cancelled);
        if (!cancelled)
            showImportResult(doc, book, dialogs, result, showRecords);
    } else if (!path.empty()) {
        CsvImportChoice choice;
        choice.tableFileReader = tableFileReader;
        CsvImportResult result = importCsvFile(doc, path, choice);
        // The first attempt ended before anything was appended, so importing the file again cannot
        // add records twice.
        if (result.status == CsvImportStatus::UnclearColumns &&
            result.mapping.problem == MappingProblem::FirstRowNamesNoField) {
            // Only the user can say whether the first row names the columns.
            const MsgResult answer = dialogs.messageBox(RecordTexts::askWhetherFirstRowIsHeader(result.summary.back()),
                                                        RecordTexts::kImportTitle, MsgIcon::Question,
                                                        MsgButtons::YesNoCancel);
            if (answer == MsgResult::Cancel) {
                book.showCurrentRecord();
                return;
            }
            // Any answer but Yes counts as No here, Cancel having left already. With the header
            // decided, a second result that is still unclear is shown as an error and not asked
            // about again.
            choice.header = answer == MsgResult::Yes ? HeaderChoice::Yes : HeaderChoice::No;
            result = importCsvFile(doc, path, choice);
        }
        showImportResult(doc, book, dialogs, result, showRecords);
    }
    // Also reached when no path was chosen, when the user cancelled the choice and after an error,
    // so the book shows the current record however the command ended.
    book.showCurrentRecord();
}
