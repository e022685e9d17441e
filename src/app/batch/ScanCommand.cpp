// feldwerk-batch scan: scanning without windows through the scanning library.
//
//   feldwerk-batch scan --list
//   feldwerk-batch scan [--device NAME] [--mode Color|Gray|Lineart] [--resolution DPI] OUT
//
// OUT is written in the format of its extension, one of the formats of the save dialog.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchPictures.h"
#include "app/batch/CommandLine.h"

#include "acquire/SaneSession.h"
#include "acquire/ScanDevice.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include "text/UiText.h"

namespace {

// Prints one line per device, with the name set off by a tab. That name is the same field runScan
// passes to ScanDevice::open, so what stands before the tab can be given to --device.
int listScanners()
{
    std::string error;
    auto session = SaneSession::acquire(&error);
    if (!session)
        return batchFail(error);
    const auto devices = session->devices(&error);
    // Failure is told by the error text, not by an empty list: with no devices and no error
    // nothing is printed and the command still returns 0.
    if (!error.empty())
        return batchFail(error);
    for (const ScanDeviceInfo& device : devices)
        std::cout << device.name << "\t" << device.vendor << " " << device.model << " (" << device.type << ")\n";
    return 0;
}

// Answers an empty string when the value is taken, otherwise the message. The comparison is exact,
// so "gray" is refused, and a refused value leaves `mode` unchanged.
std::string takeMode(const std::string& value, std::optional<ScanColorMode>& mode)
{
    if (value == "Color")
        mode = ScanColorMode::Color;
    else if (value == "Gray")
        mode = ScanColorMode::Gray;
    else if (value == "Lineart")
        mode = ScanColorMode::Lineart;
    else
        return text(FW_TEXT("BatchTexts", "unbekannter Modus: %1 (Color, Gray oder Lineart)"), {value});
    return {};
}

// The whole text must be a number: for "300dpi" strtod stops at the "d", so `end` is not at the
// terminator and the value is refused. An empty value gives 0 and fails the range. The range is
// written as a negated condition so that NaN, for which every comparison is false, is refused too.
std::string takeResolution(const std::string& value, double& resolution)
{
    char* end = nullptr;
    resolution = std::strtod(value.c_str(), &end);
    if (*end != '\0' || !(resolution > 0 && resolution <= 100000))
        return text(FW_TEXT("BatchTexts", "ungültige Auflösung: %1"), {value});
    return {};
}

int runScan(const BatchArgs& args)
{
    // "--list" is a form of the command of its own, never an option among others.
    if (args.size() == 1 && args[0] == "--list")
        return listScanners();
    std::string device;
    // An empty mode and a resolution of 0 both mean "not given". takeResolution refuses 0, so a
    // user's value cannot be mistaken for this mark.
    std::optional<ScanColorMode> mode;
    double resolution = 0;
    // A missing value makes the option an unexpected argument; an output name never starts with "-".
    const CommandSyntax syntax{
        .messagePrefix = "",
        .options = {textOption("--device", "", device),
                    valueOption("--mode", "", [&](const std::string& value) { return takeMode(value, mode); }),
                    valueOption("--resolution", "",
                                [&](const std::string& value) { return takeResolution(value, resolution); })},
        .operands = OperandForm::NoLeadingDash,
        .maxOperands = 1,
    };
    // Reading the line fills device, mode and resolution through the references held by the
    // options, so they may be used only after this call.
    const std::optional<BatchArgs> files = readCommandLine(args, syntax);
    if (!files)
        return 1;
    if (files->empty())
        return batchFail(text(FW_TEXT("BatchTexts", "keine Ausgabedatei angegeben")));
    const std::string& out = files->front();

    std::string error;
    // Without --device the first device of the list is used. Here, unlike in listScanners, an
    // empty list is a failure, because there is nothing to open.
    if (device.empty()) {
        auto session = SaneSession::acquire(&error);
        if (!session)
            return batchFail(error);
        const auto devices = session->devices();
        if (devices.empty())
            return batchFail(text(FW_TEXT("BatchTexts", "es wurde kein Scanner gefunden")));
        device = devices.front().name;
    }
    auto scanner = ScanDevice::open(device, &error);
    if (!scanner)
        return batchFail(error);
    // Settings go to the device before the scan starts. One that was not given causes no call at
    // all, and one the device refuses ends the command before any scanning.
    if (mode && !scanner->setMode(*mode, &error))
        return batchFail(error);
    if (resolution > 0 && !scanner->setResolution(resolution, &error))
        return batchFail(error);
    const ScanOutcome result = scanner->scan(nullptr);
    // Any status other than Done ends here with the result's own message, so no picture is written
    // from such a scan.
    if (result.status != ScanStatus::Done)
        return batchFail(result.message);
    const std::optional<PictureDestination> destination = pictureDestination(out);
    if (!destination)
        return 1;
    return savePicture(result.image, *destination) ? 0 : 1;
}

} // namespace

extern const BatchCommand kScanCommand{
    "scan",
    FW_TEXT("BatchTexts", "scan [--device NAME] [--mode Color|Gray|Lineart] [--resolution DPI] AUSGABE   ein Bild "
                          "scannen (scan --list zeigt die Scanner)"),
    runScan};
