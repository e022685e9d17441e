// feldwerk-batch import-csv FORM.frm IN.csv OUT.frm: appends one record per line of a CSV file, as
// "&Importieren..." does, and writes the form anew.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "document/FormFile.h"
#include "document/FormFileTexts.h"
#include "records/CsvExchange.h"

namespace {

int runImportCsv(const BatchArgs& args)
{
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (!a.starts_with("--") && files.size() < 3)
            files.push_back(a);
        else
            return batchFail("import-csv: unerwartetes Argument: " + a);
    }
    if (files.size() != 3)
        return batchFail("import-csv: Formular, CSV-Datei und Ausgabeformular angeben");

    FormDocument doc;
    if (!readBatchForm(files[0], doc))
        return 1;
    if (doc.recordCount() < 1)
        return batchFail("import-csv: Das Formular " + files[0] +
                         " hat keinen Datensatz; zuerst die Formularfelder übernehmen.");
    const CsvImportResult result = importCsvFile(doc, files[1]);
    switch (result.status) {
    case CsvImportStatus::Ok:
        break;
    case CsvImportStatus::CannotOpen:
        return batchFail("import-csv: Die Datei " + files[1] + " konnte nicht geöffnet werden.");
    case CsvImportStatus::TooMuchData:
        return batchFail("import-csv: Die Datei " + files[1] + " enthält mehr Daten, als ein Formular aufnehmen kann.");
    case CsvImportStatus::NoMemory:
        return batchFail("import-csv: Es ist nicht genügend Arbeitsspeicher frei.");
    }
    const FormFileStatus status = writeFormFile(doc, files[2], nullptr);
    if (status != FormFileStatus::Ok)
        return batchFail("Formular konnte nicht unter " + files[2] + " gespeichert werden. " +
                         FormFileTexts::reason(status));
    return 0;
}

} // namespace

extern const BatchCommand kImportCsvCommand{
    "import-csv", "import-csv FORM.frm IN.csv OUT.frm   je Zeile einen Datensatz anhängen", runImportCsv};
