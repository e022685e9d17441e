// feldwerk-batch: the headless companion of Feldwerk. It links the core and Qt's painting but no
// widgets, so it runs on machines without a display.

#include "app/batch/BatchCommands.h"
#include "platform/ProgramLanguage.h"

#include <iostream>

namespace {

constexpr const char* kVersion = "4.5";

void printHelp()
{
    std::cout << text(FW_TEXT("BatchTexts", "Aufruf: feldwerk-batch BEFEHL [ARGUMENTE]\n"
                                            "Feldwerk ohne Fenster: Formulardateien untersuchen, Formulare aus "
                                            "PDF-Seiten anlegen, Bilder umwandeln und scannen, Datensätze drucken.\n\n"
                                            "Befehle:\n"));
    // The usage lines go through text() only when printed, and they follow the order of the
    // command table.
    for (const BatchCommand& command : batchCommands())
        std::cout << "  " << text(command.usage) << "\n";
    std::cout << text(FW_TEXT("BatchTexts", "\n  --help       diese Hilfe\n"
                                            "  --version    die Programmversion\n\n"
                                            "Rückgabewert: 0 bei Erfolg, 1 bei einem Fehler (mit einer Meldung auf "
                                            "stderr).\n"));
}

} // namespace

// Returns the exit status, so that a command can end with "return batchFail(...)".
int batchFail(const std::string& message)
{
    std::cerr << "feldwerk-batch: " << message << std::endl;
    return 1;
}

const std::vector<BatchCommand>& batchCommands()
{
    // Built on the first call, not at program start: the entries are copied from constants in
    // other source files, and the order of initialisation between files is not fixed.
    static const std::vector<BatchCommand> commands = {
        kInfoCommand,
        kResaveCommand,
        kSetFieldsCommand,
        kConvertCommand,
        kFromPdfCommand,
        kScanCommand,
        kPrintCommand,
        kFillPdfCommand,
        kExportCsvCommand,
        kImportCommand,
        kImportCsvCommand,
        kImageCommand,
        kDetectFieldsCommand,
    };
    return commands;
}

int main(int argc, char** argv)
{
    // The language of the window program's setting, else the system's.
    useProgramLanguage(decideProgramLanguage(storedLanguageSetting().toStdString(), languageEnvironmentOfProcess()));
    if (argc < 2)
        return batchFail(text(FW_TEXT("BatchTexts", "kein Befehl angegeben (--help zeigt die Befehle)")));
    // --help, -h and --version count only as the first argument; after a command name they are
    // passed on to that command.
    const std::string name = argv[1];
    if (name == "--help" || name == "-h") {
        printHelp();
        return 0;
    }
    if (name == "--version") {
        std::cout << "feldwerk-batch " << kVersion << std::endl;
        return 0;
    }

    // The check of argc above keeps this range valid. With argc 3 args holds just argv[2], and
    // with argc 2 it is empty.
    const BatchArgs args(argv + 2, argv + argc);
    for (const BatchCommand& command : batchCommands()) {
        // Compares the text exactly, including case. What the command returns becomes the exit
        // status of the program.
        if (name == command.name)
            return command.run(args);
    }
    return batchFail(text(FW_TEXT("BatchTexts", "unbekannter Befehl: %1"), {name}));
}
