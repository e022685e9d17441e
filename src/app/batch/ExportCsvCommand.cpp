// feldwerk-batch export-csv [--utf8] FORM.frm OUT.csv: the records of a form as a CSV file, one
// line per record, as "&Exportieren..." writes them.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "records/CsvDialect.h"
#include "records/CsvExchange.h"
#include "records/RecordTexts.h"

namespace {

int runExportCsv(const BatchArgs& args)
{
    bool utf8 = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--utf8")
            utf8 = true;
        else if (!a.starts_with("--") && files.size() < 2)
            files.push_back(a);
        else
            return batchFail("export-csv: unerwartetes Argument: " + a);
    }
    if (files.size() != 2)
        return batchFail("export-csv: Formular und CSV-Datei angeben");

    FormDocument doc;
    if (!readBatchForm(files[0], doc))
        return 1;
    if (doc.recordCount() < 1)
        return batchFail("export-csv: Das Formular " + files[0] + " hat keine Datensätze.");
    if (!utf8) {
        if (const auto unencodable = firstUnencodable(doc.records))
            return batchFail("export-csv: " +
                             RecordTexts::unencodableValue(unencodable->record, unencodable->field, unencodable->name) +
                             " Mit --utf8 wird die Datei als UTF-8 geschrieben.");
    }
    const std::string bytes = csvFileBytes(csvText(doc.records), utf8 ? CsvEncoding::Utf8WithBom : CsvEncoding::Windows1252);
    if (writeCsvFile(files[1], bytes) != ReplaceFileStatus::Ok)
        return batchFail("export-csv: Die Datei " + files[1] + " konnte nicht geschrieben werden.");
    return 0;
}

} // namespace

extern const BatchCommand kExportCsvCommand{
    "export-csv", "export-csv [--utf8] FORM.frm OUT.csv   Datensätze als CSV-Datei (Windows-1252, mit --utf8 UTF-8)",
    runExportCsv};
