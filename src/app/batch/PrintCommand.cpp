// feldwerk-batch print FORM.frm (--pdf OUT.pdf | --printer NAME) [--record N | --all] [--names]
// [--with-image] [--calibration LEFT,TOP,WIDTH,HEIGHT] [--landscape] [--paper A4|A5|Letter|Legal]
// [--csv DATA.csv]: prints records of a form file as the "Drucken" tab does, into a PDF file or on a
// printer, without a display.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"

#include "document/FormDocument.h"
#include "platform/QtDate.h"
#include "platform/QtPrinter.h"
#include "ports/Dialogs.h"
#include "print/Calibration.h"
#include "print/PrintCommand.h"
#include "print/PrintTexts.h"
#include "records/CsvExchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

// Messages of the printing flow become the command's one line on stderr; every question is
// answered with no, so a geometry that needs the user's consent is refused.
class BatchDialogs : public Dialogs {
public:
    MsgResult messageBox(const std::string& text, const std::string&, MsgIcon, MsgButtons buttons) override
    {
        if (first.empty())
            first = text;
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
    std::string first;
};

std::string oneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

struct Options {
    std::string form, pdf, printer, csv;
    int32_t record = 1;
    bool all = false, names = false, withImage = false, landscape = false;
    std::optional<Calibration> calibration;
    QPageSize::PageSizeId paper = QPageSize::A4;
};

// Parses the arguments; an error text when they make no sense.
std::string parse(const BatchArgs& args, Options& o)
{
    bool recordGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--pdf") {
            if (!value(o.pdf))
                return "print: --pdf braucht einen Dateinamen";
        } else if (a == "--printer") {
            if (!value(o.printer))
                return "print: --printer braucht einen Druckernamen";
        } else if (a == "--csv") {
            if (!value(o.csv))
                return "print: --csv braucht einen Dateinamen";
        } else if (a == "--record") {
            if (!value(v))
                return "print: --record braucht eine Nummer";
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.record);
            if (ec != std::errc() || end != v.data() + v.size())
                return PrintTexts::kInvalidRecord;
            recordGiven = true;
        } else if (a == "--calibration") {
            if (!value(v))
                return "print: --calibration braucht LINKS,OBEN,BREITE,HÖHE";
            o.calibration = parseCalibration(v);
            if (!o.calibration)
                return "print: ungültige Kalibrierung " + v +
                       " (LINKS,OBEN in 0 bis 6 mm, BREITE,HÖHE in 95 bis 105 mm)";
        } else if (a == "--paper") {
            if (!value(v))
                return "print: --paper braucht A4, A5, Letter oder Legal";
            static const std::map<std::string, QPageSize::PageSizeId> papers = {
                {"A4", QPageSize::A4}, {"A5", QPageSize::A5}, {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}};
            const auto it = papers.find(v);
            if (it == papers.end())
                return "print: unbekanntes Papierformat " + v + " (möglich: A4, A5, Letter, Legal)";
            o.paper = it->second;
        } else if (a == "--all") {
            o.all = true;
        } else if (a == "--names") {
            o.names = true;
        } else if (a == "--with-image") {
            o.withImage = true;
        } else if (a == "--landscape") {
            o.landscape = true;
        } else if (o.form.empty() && !a.starts_with("--")) {
            o.form = a;
        } else {
            return "print: unerwartetes Argument: " + a;
        }
    }
    if (o.form.empty())
        return "print: keine Formulardatei angegeben";
    if (o.pdf.empty() == o.printer.empty())
        return "print: genau eines von --pdf DATEI oder --printer NAME angeben";
    if (o.all && recordGiven)
        return "print: --record und --all schließen einander aus";
    return {};
}

// An input must be a regular file: a folder cannot be read, and a FIFO or a device may never end
// (or never begin). The message when it is not; empty when it is (or when it is missing, which the
// reader reports).
std::string notARegularFile(const std::string& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return "print: " + file + " ist keine gewöhnliche Datei und wird nicht gelesen.";
}

// Replaces the form's records by the records of a CSV file, read as "&Importieren..." reads it
// (within its limits), each with the layout of record 1 (or of the field definitions when the form
// has no records).
std::string takeCsv(FormDocument& doc, const std::string& file)
{
    if (std::string refused = notARegularFile(file); !refused.empty())
        return refused;
    Record layout;
    if (doc.recordCount() > 0) {
        layout = doc.record(1);
    } else {
        for (const FieldDef& e : doc.fields)
            layout.values.push_back(valueFromField(e));
    }
    for (FieldValue& f : layout.values)
        f.text.clear();
    // The import appends to the records and takes the layout of record 1: the layout goes first,
    // and out again after the import.
    FormDocument records;
    records.records.push_back(std::move(layout));
    const CsvImportResult result = importCsvFile(records, file);
    switch (result.status) {
    case CsvImportStatus::Ok:
        break;
    case CsvImportStatus::CannotOpen:
        return "Fehler: Konnte die Datei nicht öffnen! " + file;
    case CsvImportStatus::TooMuchData:
        return "print: Die Datei " + file + " enthält mehr Daten, als ein Formular aufnehmen kann.";
    case CsvImportStatus::NoMemory:
        return "print: Es ist nicht genügend Arbeitsspeicher frei.";
    }
    records.records.erase(records.records.begin());
    doc.records = std::move(records.records);
    return {};
}

int runPrint(const BatchArgs& args)
{
    Options o;
    if (const std::string error = parse(args, o); !error.empty())
        return batchFail(error);

    if (std::string refused = notARegularFile(o.form); !refused.empty())
        return batchFail(refused);
    FormDocument doc;
    if (!readBatchForm(o.form, doc))
        return 1;
    if (!o.csv.empty()) {
        if (const std::string error = takeCsv(doc, o.csv); !error.empty())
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
    if (!o.pdf.empty()) {
        printer.usePdfFile(QString::fromStdString(o.pdf));
    } else if (!printer.usePrinter(QString::fromStdString(o.printer))) {
        return batchFail("print: Drucker nicht gefunden: " + o.printer);
    }
    printer.setPaper(o.paper);
    printer.setLandscape(o.landscape);

    // A PDF has no calibration (unless one is given); a printer prints with the program's.
    CalibrationStore calibrations;
    if (!o.printer.empty()) {
        const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
        const std::filesystem::path userFolder =
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
        calibrations = CalibrationStore(calibrationFolder(programFolder, userFolder));
        calibrations.load();
    }

    BatchDialogs dialogs;
    PrintContext ctx{doc, printer, dialogs, calibrations};
    ctx.today = todayShortDate();
    ctx.calibrationOverride = o.calibration;
    // The command line names its output: it is replaced without a question.
    ctx.askBeforeReplacing = false;
    const PrintChoice choice{o.withImage, o.names ? PrintData::FieldNames : PrintData::CurrentRecord};

    bool ok = false;
    if (o.all) {
        if (doc.recordCount() == 0)
            return batchFail("print: keine Datensätze zu drucken");
        ok = printAllRecords(ctx, choice) == doc.recordCount();
    } else {
        doc.selectRecord(o.record);
        ok = printRecord(ctx, choice);
    }
    if (!ok)
        return batchFail(oneLine(dialogs.first.empty() ? std::string(PrintTexts::kJobFailed) : dialogs.first));
    return 0;
}

} // namespace

extern const BatchCommand kPrintCommand{
    "print",
    "print FORMULAR.frm (--pdf AUS.pdf | --printer NAME) [--record N | --all] [--names] [--with-image] "
    "[--calibration LINKS,OBEN,BREITE,HÖHE] [--landscape] [--paper A4|A5|Letter|Legal] [--csv DATEN.csv]   "
    "Datensätze drucken",
    runPrint};
