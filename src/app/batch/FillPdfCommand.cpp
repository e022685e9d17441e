// feldwerk-batch fill-pdf IN.pdf OUT.pdf (--form FORM.frm [--record N | --all] | --csv DATA)
// [--flatten] [--merge] [--strict] [--overwrite]: writes values into a fillable PDF's own fields,
// by their fully qualified names. The values come from a form's record (a value goes to the PDF
// field of its name) or from the rows of a table read as `import` reads it (the header names are
// the PDF's field names). One record gives OUT.pdf; several (--all, or a table of several rows)
// give OUT-001.pdf, … (refused when one of them exists, unless --overwrite) or, with --merge, all
// records as the pages of OUT.pdf (flattened, as fields of one name cannot hold several values in
// one file). No output is ever one of the input files. Names the PDF has no field of are named on
// stderr, a line each, and the command goes on; so is every value that does not fit its box and
// every character no font of the file shows, as print names them — with --strict nothing is
// written then.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/BatchTexts.h"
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
#include <optional>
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
    bool strict = false, overwrite = false;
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
        switchOption("--merge", options.merge),
        switchOption("--strict", options.strict),
        switchOption("--overwrite", options.overwrite)};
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

// The records of the form file: the one chosen, or all; `numbers` their record numbers.
std::string recordsOfForm(const FillOptions& options, std::vector<PdfFieldValues>& records, std::vector<int32_t>& numbers)
{
    FormDocument form;
    if (!openInputForm(options.formFile, false, form))
        return "\n";  // the message is out already
    if (form.recordCount() < 1)
        return text(FW_TEXT("BatchTexts", "fill-pdf: Das Formular %1 hat keinen Datensatz."), {options.formFile});
    if (options.allRecords) {
        for (const Record& record : form.records) {
            records.push_back(valuesOf(record));
            numbers.push_back(static_cast<int32_t>(records.size()));
        }
        return {};
    }
    if (options.record > form.recordCount())
        return text(FW_TEXT("BatchTexts", "fill-pdf: Das Formular hat keinen Datensatz %1 (Datensätze: %2)."),
                    {std::to_string(options.record), std::to_string(form.recordCount())});
    records.push_back(valuesOf(form.record(options.record)));
    numbers.push_back(options.record);
    return {};
}

// The rows of the table, read as `import` reads it into fields named as the PDF's fields.
std::string recordsOfTable(const FillOptions& options, const std::vector<std::string>& names,
                           std::vector<PdfFieldValues>& records, std::vector<int32_t>& numbers, CsvImportResult& read)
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
    read = result;
    table.records.erase(table.records.begin());
    std::set<std::string> leftOut;
    for (int32_t field : result.mapping.fieldsWithoutColumn)
        if (field >= 0 && field < table.fieldCount())
            leftOut.insert(table.field(field + 1).name);
    if (options.recordGiven) {
        if (options.record > table.recordCount())
            return text(FW_TEXT("BatchTexts", "fill-pdf: Die Tabelle hat keine Zeile %1."), {std::to_string(options.record)});
        records.push_back(valuesOf(table.record(options.record), leftOut));
        numbers.push_back(options.record);
        return {};
    }
    for (const Record& record : table.records) {
        records.push_back(valuesOf(record, leftOut));
        numbers.push_back(static_cast<int32_t>(records.size()));
    }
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

// The identity of an existing file (device and inode, links followed); nothing when it does not exist.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const std::string& file)
{
    struct stat status {};
    if (file.empty() || ::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return std::pair<dev_t, ino_t>{status.st_dev, status.st_ino};
}

// The reason not to write `outputs`: one of them is an input file, or (without `overwrite`) a
// numbered output exists already. Empty when they may be written.
std::string refusalOfOutputs(const std::vector<std::string>& outputs, const std::vector<std::string>& inputs,
                             bool numbered, bool overwrite)
{
    std::set<std::pair<dev_t, ino_t>> read;
    for (const std::string& in : inputs)
        if (const auto identity = fileIdentity(in))
            read.insert(*identity);
    for (const std::string& out : outputs) {
        const auto identity = fileIdentity(out);
        if (identity && read.count(*identity))
            return BatchTexts::outputIsInput(out);
    }
    if (numbered && !overwrite)
        for (const std::string& out : outputs)
            if (fileIdentity(out))
                return BatchTexts::numberedOutputExists(out);
    return {};
}

// The lines of what the values of record `record` lost; whether there was any.
bool reportProblems(int32_t record, const std::vector<PdfValueProblem>& problems)
{
    for (const PdfValueProblem& p : problems) {
        std::string field = p.field;
        for (char& c : field)
            if (c == '\n' || c == '\r')
                c = ' ';
        if (p.doesNotFit)
            std::cerr << BatchTexts::doesNotFitLine(record, field) << '\n';
        if (!p.unshownCharacters.empty())
            std::cerr << BatchTexts::cannotShowLine(record, field, p.unshownCharacters) << '\n';
    }
    std::cerr.flush();
    return !problems.empty();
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
    std::vector<int32_t> numbers;
    CsvImportResult table;
    const std::string failure = options.csvFile.empty()
                                    ? recordsOfForm(options, records, numbers)
                                    : recordsOfTable(options, filler.fieldNames(), records, numbers, table);
    if (failure == "\n")
        return 1;
    if (!failure.empty())
        return batchFail(failure);

    const bool numbered = records.size() > 1 && !options.merge;
    std::vector<std::string> outputs;
    if (numbered)
        for (std::size_t i = 0; i < records.size(); ++i)
            outputs.push_back(numberedName(out, i + 1, records.size()));
    else
        outputs.push_back(out);
    if (const std::string refused = refusalOfOutputs(outputs, {in, options.formFile, options.csvFile}, numbered,
                                                     options.overwrite);
        !refused.empty())
        return batchFail(refused);
    reportColumnMapping(table);
    for (const std::string& note : filler.notes())
        std::cerr << "feldwerk-batch: " << note << "\n";
    if (options.strict) {
        bool any = false;
        for (std::size_t i = 0; i < records.size(); ++i)
            any = reportProblems(numbers[i], filler.problemsOf(records[i])) || any;
        if (any)
            return batchFail(BatchTexts::kFillValuesDoNotFitStrict);
    }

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
    if (options.merge) {
        std::vector<std::vector<PdfValueProblem>> problems;
        const bool written = filler.writeMerged(records, target, warnings, message, &problems);
        warn();
        for (std::size_t i = 0; i < problems.size() && i < numbers.size(); ++i)
            reportProblems(numbers[i], problems[i]);
        return written ? 0 : batchFail(message);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::vector<PdfValueProblem> problems;
        const bool written = filler.writeFilled(records[i], options.flatten, QString::fromLocal8Bit(outputs[i].c_str()),
                                                warnings, message, &problems);
        warn();
        reportProblems(numbers[i], problems);
        if (!written)
            return batchFail(message);
    }
    return 0;
}

} // namespace

extern const BatchCommand kFillPdfCommand{
    "fill-pdf",
    FW_TEXT("BatchTexts", "fill-pdf IN.pdf OUT.pdf (--form FORM.frm [--record N | --all] | --csv DATEN [--record N]) "
                          "[--flatten] [--merge] [--strict] [--overwrite] [Optionen von import]   die Felder einer "
                          "ausfüllbaren PDF-Datei ausfüllen (mehrere Datensätze: OUT-001.pdf, … oder mit --merge alle "
                          "als Seiten einer Datei)"),
    runFillPdf};
