// feldwerk-batch print FORM.frm (--pdf OUT.pdf | --printer NAME) [--record N | --all] [--names]
// [--with-image] [--calibration LEFT,TOP,WIDTH,HEIGHT] [--landscape] [--paper A4|A5|Letter|Legal]
// [--csv DATA.csv] [--strict] [--onto-source]: prints records of a form file as the "Drucken" tab does, into a PDF
// file or on a printer, without a display. Each value that does not fit its box is named on stderr;
// with --strict nothing is printed then.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/BatchTexts.h"
#include "app/batch/CommandLine.h"

#include "document/FormDocument.h"
#include "platform/QtDate.h"
#include "platform/QtPrinter.h"
#include "ports/Dialogs.h"
#include "print/Calibration.h"
#include "print/PrintCommand.h"
#include "print/PrintTexts.h"
#include "app/batch/TableImportOptions.h"
#include "records/CsvExchange.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sys/stat.h>
#include "text/UiText.h"

namespace {

// Messages of the printing flow become the command's one line on stderr; every question is
// answered with no, so a geometry that needs the user's consent is refused.
class BatchDialogs : public Dialogs {
public:
    MsgResult messageBox(const std::string& text, const std::string&, MsgIcon, MsgButtons buttons) override
    {
        if (firstMessage.empty())
            firstMessage = text;
        switch (buttons) {
        case MsgButtons::OkCancel:
            return MsgResult::Cancel;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgResult::No;
        case MsgButtons::Ok:
            break;
        }
        return MsgResult::Ok;
    }
    std::string firstMessage;
};

std::string onOneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

struct PrintOptions {
    std::string formFile, pdfFile, printerName, csvFile;
    // How the --csv file is read (the import's options).
    CsvImportChoice table;
    int32_t record = 1;
    bool recordGiven = false;
    bool allRecords = false, fieldNames = false, withImage = false, landscape = false;
    // Values that do not fit their boxes refuse the print instead of being printed cut.
    bool strict = false;
    // The values go onto the PDF page the form came from.
    bool ontoSource = false;
    bool paperGiven = false;
    std::optional<Calibration> calibration;
    QPageSize::PageSizeId paper = QPageSize::A4;
};

std::string takeRecordNumber(const std::string& value, PrintOptions& options)
{
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.record);
    if (error != std::errc() || end != value.data() + value.size())
        return PrintTexts::kInvalidRecord;
    options.recordGiven = true;
    return {};
}

std::string takeCalibration(const std::string& value, PrintOptions& options)
{
    options.calibration = parseCalibration(value);
    if (!options.calibration)
        return text(FW_TEXT("BatchTexts", "print: ungültige Kalibrierung %1 (LINKS,OBEN in 0 bis 6 mm, BREITE,HÖHE in 95 bis "
                                          "105 mm)"),
                    {value});
    return {};
}

std::string takePaper(const std::string& value, PrintOptions& options)
{
    static const std::map<std::string, QPageSize::PageSizeId> papers = {
        {"A4", QPageSize::A4}, {"A5", QPageSize::A5}, {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}};
    const auto it = papers.find(value);
    if (it == papers.end())
        return text(FW_TEXT("BatchTexts", "print: unbekanntes Papierformat %1 (möglich: A4, A5, Letter, Legal)"), {value});
    options.paper = it->second;
    options.paperGiven = true;
    return {};
}

// Reads the arguments into `options`; false after the message when they make no sense.
bool readPrintOptions(const BatchArgs& args, PrintOptions& options)
{
    std::vector<CommandOption> commandOptions{textOption("--pdf", text(FW_TEXT("BatchTexts", "print: --pdf braucht einen Dateinamen")), options.pdfFile),
                    textOption("--printer", text(FW_TEXT("BatchTexts", "print: --printer braucht einen Druckernamen")), options.printerName),
                    textOption("--csv", text(FW_TEXT("BatchTexts", "print: --csv braucht einen Dateinamen")), options.csvFile),
                    valueOption("--record", text(FW_TEXT("BatchTexts", "print: --record braucht eine Nummer")),
                                [&](const std::string& value) { return takeRecordNumber(value, options); }),
                    valueOption("--calibration", text(FW_TEXT("BatchTexts", "print: --calibration braucht LINKS,OBEN,BREITE,HÖHE")),
                                [&](const std::string& value) { return takeCalibration(value, options); }),
                    valueOption("--paper", text(FW_TEXT("BatchTexts", "print: --paper braucht A4, A5, Letter oder Legal")),
                                [&](const std::string& value) { return takePaper(value, options); }),
                    switchOption("--all", options.allRecords),
                    switchOption("--names", options.fieldNames),
                    switchOption("--with-image", options.withImage),
                    switchOption("--landscape", options.landscape),
                    switchOption("--strict", options.strict),
                    switchOption("--onto-source", options.ontoSource)};
    for (CommandOption& option : tableImportOptions("print: ", options.table))
        commandOptions.push_back(std::move(option));
    const CommandSyntax syntax{
        .messagePrefix = "print: ",
        .options = std::move(commandOptions),
        .maxOperands = 1,
    };
    const std::optional<BatchArgs> forms = readCommandLine(args, syntax);
    if (!forms)
        return false;
    if (forms->empty() || forms->front().empty()) {
        batchFail(text(FW_TEXT("BatchTexts", "print: keine Formulardatei angegeben")));
        return false;
    }
    options.formFile = forms->front();
    if (options.pdfFile.empty() == options.printerName.empty()) {
        batchFail(text(FW_TEXT("BatchTexts", "print: genau eines von --pdf DATEI oder --printer NAME angeben")));
        return false;
    }
    if (options.allRecords && options.recordGiven) {
        batchFail(text(FW_TEXT("BatchTexts", "print: --record und --all schließen einander aus")));
        return false;
    }
    if (options.ontoSource && (options.pdfFile.empty() || options.withImage || options.landscape || options.paperGiven ||
                               options.calibration)) {
        batchFail(BatchTexts::kOntoSourceAlone);
        return false;
    }
    return true;
}

// A CSV file must be a regular file: a folder cannot be read, and a FIFO or a device may never end
// (or never begin). The message when it is not; empty when it is (or when it is missing, which the
// reader reports).
std::string refusalOfIrregularFile(const std::string& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    return text(FW_TEXT("BatchTexts", "print: %1 ist keine gewöhnliche Datei und wird nicht gelesen."), {file});
}

// Replaces the form's records by the records of a CSV file, read as "&Importieren..." reads it
// (within its limits), each with the layout of record 1 (or of the field definitions when the form
// has no records). The message when that failed; the form is then as it was.
std::string replaceRecordsWithCsv(FormDocument& form, const std::string& file, const CsvImportChoice& choice,
                                  CsvImportResult& result)
{
    if (std::string refused = refusalOfIrregularFile(file); !refused.empty())
        return refused;
    // The import appends to the records of a form and gives each the layout of its record 1: the
    // layout goes first into a form of its own, and out again after the import.
    FormDocument imported;
    imported.records.push_back(form.recordCount() > 0 ? emptyRecordLike(form.record(1)) : recordFromFields(form.fields));
    result = importCsvFile(imported, file, choice);
    if (result.status == CsvImportStatus::CannotOpen)
        return std::string(RecordTexts::kCannotOpen) + " " + file;
    if (std::string failure = tableImportFailure(result, file, "print: "); !failure.empty())
        return failure;
    imported.records.erase(imported.records.begin());
    form.records = std::move(imported.records);
    return {};
}

int runPrint(const BatchArgs& args)
{
    PrintOptions options;
    if (!readPrintOptions(args, options))
        return 1;

    FormDocument form;
    if (!openInputForm(options.formFile, false, form))
        return 1;
    CsvImportResult imported;
    if (!options.csvFile.empty()) {
        if (const std::string error = replaceRecordsWithCsv(form, options.csvFile, options.table, imported);
            !error.empty())
            return batchFail(error);
    }

    // Fonts and printing need Qt's GUI; the batch tool draws without a display. Qt's own remarks
    // (a missing runtime folder and the like) are not the command's output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "feldwerk-batch: %s\n", text.toLocal8Bit().constData());
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "feldwerk-batch";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // The calibrations are the program's: the same folder as the window's.
    QCoreApplication::setApplicationName(QStringLiteral("feldwerk"));

    QtPrinter printer;
    if (!options.pdfFile.empty()) {
        printer.usePdfFile(QString::fromStdString(options.pdfFile));
    } else if (!printer.usePrinter(QString::fromStdString(options.printerName))) {
        return batchFail(text(FW_TEXT("BatchTexts", "print: Drucker nicht gefunden: %1"), {options.printerName}));
    }
    printer.setPaper(options.paper);
    printer.setLandscape(options.landscape);

    // A PDF has no calibration (unless one is given); a printer prints with the program's.
    CalibrationStore calibrations;
    if (!options.printerName.empty()) {
        const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
        const std::filesystem::path userFolder =
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
        calibrations = CalibrationStore(calibrationFolder(programFolder, userFolder));
        calibrations.load();
    }

    BatchDialogs dialogs;
    PrintContext context{form, printer, dialogs, calibrations};
    context.today = todayShortDate();
    context.calibrationOverride = options.calibration;
    // The command line names its output: it is replaced without a question.
    context.askBeforeReplacing = false;
    // Every value that does not fit is named, one line each; the print goes on unless --strict.
    bool refusedAsStrict = false;
    context.printDespiteValuesThatDoNotFit = [&](const std::vector<ValueThatDoesNotFit>& values) {
        for (const ValueThatDoesNotFit& value : values)
            std::cerr << BatchTexts::doesNotFitLine(value.record, onOneLine(value.field)) << '\n';
        std::cerr.flush();
        refusedAsStrict = options.strict;
        return !options.strict;
    };
    const PrintChoice choice{options.withImage, options.fieldNames ? PrintData::FieldNames : PrintData::CurrentRecord,
                             options.ontoSource};

    bool printed = false;
    if (options.allRecords) {
        if (form.recordCount() == 0)
            return batchFail(text(FW_TEXT("BatchTexts", "print: keine Datensätze zu drucken")));
        printed = printAllRecords(context, choice) == form.recordCount();
    } else {
        form.selectRecord(options.record);
        printed = printRecord(context, choice);
    }
    if (refusedAsStrict)
        return batchFail(BatchTexts::kValuesDoNotFitStrict);
    if (!printed)
        return batchFail(onOneLine(dialogs.firstMessage.empty() ? std::string(PrintTexts::kJobFailed) : dialogs.firstMessage));
    reportColumnMapping(imported);
    return 0;
}

} // namespace

extern const BatchCommand kPrintCommand{
    "print",
    FW_TEXT("BatchTexts", "print FORMULAR.frm (--pdf AUS.pdf | --printer NAME) [--record N | --all] [--names] "
                          "[--with-image] [--calibration LINKS,OBEN,BREITE,HÖHE] [--landscape] "
                          "[--paper A4|A5|Letter|Legal] [--csv DATEN] [--strict] [--onto-source] "
                          "[Optionen von import]   Datensätze drucken"),
    runPrint};
