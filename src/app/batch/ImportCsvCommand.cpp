// feldwerk-batch import-csv FORM.frm IN.csv OUT.frm: appends one record per line of a CSV file, as
// "&Importieren..." does, and writes the form anew.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/CommandLine.h"
#include "records/CsvExchange.h"

namespace {

int runImportCsv(const BatchArgs& args)
{
    const std::optional<BatchArgs> files = readCommandLine(args, {.messagePrefix = "import-csv: ", .maxOperands = 3});
    if (!files)
        return 1;
    if (files->size() != 3)
        return batchFail("import-csv: Formular, CSV-Datei und Ausgabeformular angeben");
    const std::string& formFile = (*files)[0];
    const std::string& csvFile = (*files)[1];
    const std::string& out = (*files)[2];

    FormDocument form;
    if (!openInputForm(formFile, false, form))
        return 1;
    if (form.recordCount() < 1)
        return batchFail("import-csv: Das Formular " + formFile +
                         " hat keinen Datensatz; zuerst die Formularfelder übernehmen.");
    const CsvImportResult result = importCsvFile(form, csvFile);
    switch (result.status) {
    case CsvImportStatus::Ok:
        break;
    case CsvImportStatus::CannotOpen:
        return batchFail("import-csv: Die Datei " + csvFile + " konnte nicht geöffnet werden.");
    case CsvImportStatus::TooMuchData:
        return batchFail("import-csv: Die Datei " + csvFile + " enthält mehr Daten, als ein Formular aufnehmen kann.");
    case CsvImportStatus::NoMemory:
        return batchFail("import-csv: Es ist nicht genügend Arbeitsspeicher frei.");
    }
    return writeOutputForm(form, out) ? 0 : 1;
}

} // namespace

extern const BatchCommand kImportCsvCommand{
    "import-csv", "import-csv FORM.frm IN.csv OUT.frm   je Zeile einen Datensatz anhängen", runImportCsv};
