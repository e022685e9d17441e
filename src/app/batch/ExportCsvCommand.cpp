// feldwerk-batch export-csv [--utf8 | --sheet] FORM.frm OUT.csv: the records of a form as a CSV file,
// one line per record, as "&Exportieren..." writes them: in the program's own form, or with --sheet
// as spreadsheets read CSV (a header row of the field names, UTF-8).

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/CommandLine.h"
#include "records/CsvDialect.h"
#include "records/CsvExchange.h"
#include "records/RecordTexts.h"
#include "records/SheetCsv.h"
#include "text/UiText.h"

namespace {

// Gathers the complete file contents in memory before writing, so a bad argument, a form without
// records or an unencodable value ends the command with OUT.csv untouched.
int runExportCsv(const BatchArgs& args)
{
    bool utf8 = false;
    bool sheet = false;
    const std::optional<BatchArgs> files = readCommandLine(
        args, {.messagePrefix = "export-csv: ",
               .options = {switchOption("--utf8", utf8), switchOption("--sheet", sheet)},
               .maxOperands = 2});
    if (!files)
        return 1;
    // The reader has already refused a third operand, so this catches none or one.
    if (files->size() != 2)
        return batchFail(text(FW_TEXT("BatchTexts", "export-csv: Formular und CSV-Datei angeben")));
    const std::string& formFile = (*files)[0];
    const std::string& csvFile = (*files)[1];

    FormDocument form;
    // openInputForm has printed its reason by the time it answers false; only the exit status is
    // left to give.
    if (!openInputForm(formFile, false, form))
        return 1;
    if (form.recordCount() < 1)
        return batchFail(text(FW_TEXT("BatchTexts", "export-csv: Das Formular %1 hat keine Datensätze."), {formFile}));
    // Only the default output is Windows-1252, which cannot hold every character, so the values
    // are checked just for that case. The message names the record and field and points to --utf8.
    if (!utf8 && !sheet) {
        if (const auto unencodable = firstUnencodable(form.records))
            return batchFail(text(FW_TEXT("BatchTexts", "export-csv: %1 Mit --utf8 wird die Datei als UTF-8 geschrieben."),
                                  {RecordTexts::unencodableValue(unencodable->record, unencodable->field,
                                                                 unencodable->name)}));
    }
    // The sheet form is tested first: when both switches are given, --sheet decides and --utf8
    // changes nothing.
    const std::string bytes =
        sheet ? sheetCsvFileBytes(sheetCsvText(recordFieldNames(form), form.records))
              : csvFileBytes(csvText(form.records), utf8 ? CsvEncoding::Utf8WithBom : CsvEncoding::Windows1252);
    if (writeCsvFile(csvFile, bytes) != ReplaceFileStatus::Ok)
        return batchFail(text(FW_TEXT("BatchTexts", "export-csv: Die Datei %1 konnte nicht geschrieben werden."), {csvFile}));
    return 0;
}

} // namespace

// A const object at namespace scope has internal linkage by default; extern makes this one visible
// to other source files.
extern const BatchCommand kExportCsvCommand{
    "export-csv",
    FW_TEXT("BatchTexts", "export-csv [--utf8 | --sheet] FORM.frm OUT.csv   Datensätze als CSV-Datei (Windows-1252, mit "
                          "--utf8 UTF-8, mit --sheet für Tabellenkalkulationen: Kopfzeile, UTF-8)"),
    runExportCsv};
