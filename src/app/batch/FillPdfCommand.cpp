// feldwerk-batch fill-pdf IN.pdf OUT.pdf (--form FORM.frm [--record N | --all] | --csv DATA)
// [--flatten] [--merge]: writes values into a fillable PDF's own fields, by their fully qualified
// names. The values come from a form's record (a value goes to the PDF field of its name) or from
// the rows of a table read as `import` reads it (the header names are the PDF's field names).
// One record gives OUT.pdf; several (--all, or a table of several rows) give OUT-001.pdf, … or, with
// --merge, all records as the pages of OUT.pdf (flattened, as fields of one name cannot hold several
// values in one file). Names the PDF has no field of are named on stderr, a line each, and the
// command goes on.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/CommandLine.h"
#include "app/batch/TableImportOptions.h"
#include "document/FormDocument.h"
#include "platform/PdfFiller.h"
#include "platform/QtDate.h"
#include "records/CsvExchange.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"

#include <QString>
#include <QVariant>

#include <poppler-qt6.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <set>
#include <sys/stat.h>
#include "text/UiText.h"

namespace {

constexpr const char* kPrefix = "fill-pdf: ";

struct FillOptions {
    std::string formFile, csvFile;
    CsvImportChoice table;
    int32_t record = 1;
    bool recordGiven = false, allRecords = false, flatten = false, merge = false;
};

bool readFillOptions(const BatchArgs& args, FillOptions& options, BatchArgs& files)
{
    std::vector<CommandOption> commandOptions{
        textOption("--form", text(FW_TEXT("BatchTexts", "fill-pdf: --form braucht einen Dateinamen")), options.formFile),
        textOption("--csv", text(FW_TEXT("BatchTexts", "fill-pdf: --csv braucht einen Dateinamen")), options.csvFile),
        valueOption("--record", text(FW_TEXT("BatchTexts", "fill-pdf: --record braucht eine Nummer")),
                    [&](const std::string& value) -> std::string {
                        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.record);
                        if (error != std::errc() || end != value.data() + value.size() || options.record < 1)
                            return text(FW_TEXT("BatchTexts", "fill-pdf: ungültige Datensatznummer %1"), {value});
                        options.recordGiven = true;
                        return {};
                    }),
        switchOption("--all", options.allRecords),
        switchOption("--flatten", options.flatten),
        switchOption("--merge", options.merge)};
    for (CommandOption& option : tableImportOptions(kPrefix, options.table))
        commandOptions.push_back(std::move(option));
    const std::optional<BatchArgs> operands =
        readCommandLine(args, {.messagePrefix = kPrefix, .options = std::move(commandOptions), .maxOperands = 2});
    if (!operands)
        return false;
    if (operands->size() != 2) {
        batchFail(text(FW_TEXT("BatchTexts", "fill-pdf: Eingabe- und Ausgabe-PDF angeben")));
        return false;
    }
    if (options.formFile.empty() == options.csvFile.empty()) {
        batchFail(text(FW_TEXT("BatchTexts", "fill-pdf: genau eines von --form FORMULAR oder --csv DATEN angeben")));
        return false;
    }
    if (options.allRecords && options.recordGiven) {
        batchFail(text(FW_TEXT("BatchTexts", "fill-pdf: --record und --all schließen einander aus")));
        return false;
    }
    files = *operands;
    return true;
}

// The record's values by name, a date field with today's date.
PdfFieldValues valuesOf(const Record& record, const std::set<std::string>& leftOut = {})
{
    return pdfFieldValuesOf(record, todayShortDate(), leftOut);
}

// The records of the form file: the one chosen, or all.
std::string recordsOfForm(const FillOptions& options, std::vector<PdfFieldValues>& records)
{
    FormDocument form;
    if (!openInputForm(options.formFile, false, form))
        return "\n";  // the message is out already
    if (form.recordCount() < 1)
        return text(FW_TEXT("BatchTexts", "fill-pdf: Das Formular %1 hat keinen Datensatz."), {options.formFile});
    if (options.allRecords) {
        for (const Record& record : form.records)
            records.push_back(valuesOf(record));
        return {};
    }
    if (options.record > form.recordCount())
        return text(FW_TEXT("BatchTexts", "fill-pdf: Das Formular hat keinen Datensatz %1 (Datensätze: %2)."),
                    {std::to_string(options.record), std::to_string(form.recordCount())});
    records.push_back(valuesOf(form.record(options.record)));
    return {};
}

// The rows of the table, read as `import` reads it into fields named as the PDF's fields.
std::string recordsOfTable(const FillOptions& options, const std::vector<std::string>& names,
                           std::vector<PdfFieldValues>& records)
{
    struct stat status {};
    if (::stat(options.csvFile.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return text(FW_TEXT("BatchTexts", "fill-pdf: %1 ist keine gewöhnliche Datei und wird nicht gelesen."), {options.csvFile});
    FormDocument table;
    for (const std::string& name : names) {
        table.appendField();
        table.fields.back().name = name;
    }
    table.records.push_back(recordFromFields(table.fields));
    const CsvImportResult result = importCsvFile(table, options.csvFile, options.table);
    if (result.status == CsvImportStatus::CannotOpen)
        return std::string(RecordTexts::kCannotOpen) + " " + options.csvFile;
    if (std::string failure = tableImportFailure(result, options.csvFile, kPrefix); !failure.empty())
        return failure;
    reportColumnMapping(result);
    table.records.erase(table.records.begin());
    std::set<std::string> leftOut;
    for (int32_t field : result.mapping.fieldsWithoutColumn)
        if (field >= 0 && field < table.fieldCount())
            leftOut.insert(table.field(field + 1).name);
    if (options.recordGiven) {
        if (options.record > table.recordCount())
            return text(FW_TEXT("BatchTexts", "fill-pdf: Die Tabelle hat keine Zeile %1."), {std::to_string(options.record)});
        records.push_back(valuesOf(table.record(options.record), leftOut));
        return {};
    }
    for (const Record& record : table.records)
        records.push_back(valuesOf(record, leftOut));
    if (records.empty())
        return text(FW_TEXT("BatchTexts", "fill-pdf: Die Tabelle %1 hat keine Zeile mit Werten."), {options.csvFile});
    return {};
}

// OUT.pdf → OUT-001.pdf, …
std::string numberedName(const std::string& out, std::size_t number, std::size_t count)
{
    std::string stem = out, extension = ".pdf";
    const std::size_t slash = out.find_last_of('/');
    const std::size_t dot = out.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) {
        stem = out.substr(0, dot);
        extension = out.substr(dot);
    }
    const std::size_t digits = std::max<std::size_t>(3, std::to_string(count).size());
    std::string numberText = std::to_string(number);
    if (numberText.size() < digits)
        numberText.insert(0, digits - numberText.size(), '0');
    return stem + "-" + numberText + extension;
}

int runFillPdf(const BatchArgs& args)
{
    FillOptions options;
    BatchArgs files;
    if (!readFillOptions(args, options, files))
        return 1;
    const std::string& in = files[0];
    const std::string& out = files[1];

    // Poppler's own remarks on a damaged file are not the command's output; the message says it.
    Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
    PdfFormFiller filler;
    std::string message;
    if (!filler.open(QString::fromLocal8Bit(in.c_str()), message))
        return batchFail(message);

    std::vector<PdfFieldValues> records;
    const std::string failure =
        options.csvFile.empty() ? recordsOfForm(options, records) : recordsOfTable(options, filler.fieldNames(), records);
    if (failure == "\n")
        return 1;
    if (!failure.empty())
        return batchFail(failure);

    // Each warning once, however many records give it.
    std::vector<std::string> warnings;
    std::set<std::string> told;
    auto warn = [&] {
        for (const std::string& w : warnings)
            if (told.insert(w).second)
                std::cerr << "feldwerk-batch: " << w << "\n";
        warnings.clear();
    };
    const QString target = QString::fromLocal8Bit(out.c_str());
    if (records.size() == 1 || options.merge) {
        const bool written = options.merge ? filler.writeMerged(records, target, warnings, message)
                                           : filler.writeFilled(records.front(), options.flatten, target, warnings, message);
        warn();
        return written ? 0 : batchFail(message);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string name = numberedName(out, i + 1, records.size());
        const bool written = filler.writeFilled(records[i], options.flatten, QString::fromLocal8Bit(name.c_str()), warnings, message);
        warn();
        if (!written)
            return batchFail(message);
    }
    return 0;
}

} // namespace

extern const BatchCommand kFillPdfCommand{
    "fill-pdf",
    FW_TEXT("BatchTexts", "fill-pdf IN.pdf OUT.pdf (--form FORM.frm [--record N | --all] | --csv DATEN [--record N]) "
                          "[--flatten] [--merge] [Optionen von import]   die Felder einer ausfüllbaren PDF-Datei "
                          "ausfüllen (mehrere Datensätze: OUT-001.pdf, … oder mit --merge alle als Seiten einer "
                          "Datei)"),
    runFillPdf};
