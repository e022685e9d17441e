// feldwerk-batch import FORM.frm DATA OUT.frm (also called import-csv): appends one record per row
// of a table — CSV, tab-separated text, .ods or .xlsx — as "&Importieren..." does, and writes the
// form anew. The columns go to the fields by the names of a header row, or in order; where that
// cannot be told, the command refuses and says how to settle it. What went where goes to stderr.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/CommandLine.h"
#include "app/batch/TableImportOptions.h"
#include "records/CsvExchange.h"
#include "text/UiText.h"

namespace {

int runImportAs(const BatchArgs& args, const std::string& name)
{
    const std::string prefix = name + ": ";
    CsvImportChoice choice;
    const std::optional<BatchArgs> files =
        readCommandLine(args, {.messagePrefix = prefix, .options = tableImportOptions(prefix, choice), .maxOperands = 3});
    if (!files)
        return 1;
    if (files->size() != 3)
        return batchFail(prefix + (name == "import-csv" ? text(FW_TEXT("BatchTexts", "Formular, CSV-Datei und Ausgabeformular angeben"))
                                                        : text(FW_TEXT("BatchTexts", "Formular, Datendatei und Ausgabeformular angeben"))));
    const std::string& formFile = (*files)[0];
    const std::string& dataFile = (*files)[1];
    const std::string& out = (*files)[2];

    FormDocument form;
    if (!openInputForm(formFile, false, form))
        return 1;
    if (form.recordCount() < 1)
        return batchFail(prefix + text(FW_TEXT("BatchTexts", "Das Formular %1 hat keinen Datensatz; zuerst die "
                                                              "Formularfelder übernehmen."),
                                          {formFile}));
    const CsvImportResult result = importCsvFile(form, dataFile, choice);
    if (const std::string failure = tableImportFailure(result, dataFile, prefix); !failure.empty())
        return batchFail(failure);
    if (!writeOutputForm(form, out))
        return 1;
    reportColumnMapping(result);
    return 0;
}

int runImport(const BatchArgs& args) { return runImportAs(args, "import"); }
int runImportCsv(const BatchArgs& args) { return runImportAs(args, "import-csv"); }

} // namespace

extern const BatchCommand kImportCommand{
    "import",
    FW_TEXT("BatchTexts", "import [--separator Z] [--encoding KODIERUNG] [--header yes|no|auto] [--sheet BLATT] "
                          "[--rows 2-5,9] [--map SPALTE=FELD]... FORM.frm DATEN OUT.frm   je Zeile einer Tabelle (CSV, "
                          "TSV, .ods, .xlsx) einen Datensatz anhängen"),
    runImport};
extern const BatchCommand kImportCsvCommand{
    "import-csv",
    FW_TEXT("BatchTexts", "import-csv FORM.frm IN.csv OUT.frm   je Zeile einen Datensatz anhängen (wie import)"),
    runImportCsv};
