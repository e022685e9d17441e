// feldwerk-batch scan: scanning without windows through the scanning library.
//
//   feldwerk-batch scan --list
//   feldwerk-batch scan [--device NAME] [--mode Color|Gray|Lineart] [--resolution DPI] OUT
//
// OUT is written in the format of its extension, one of the formats of the save dialog.

#include "app/batch/BatchCommands.h"

#include "acquire/SaneSession.h"
#include "acquire/ScanDevice.h"
#include "raster/ImageLibrary.h"

#include "raster/ImageFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

bool writeImage(const Bitmap& d, const std::string& path, std::string& error)
{
    const int format = saveFormatForPath(path);
    if (format == 0) {
        error = "unbekanntes Zielformat: " + path + " (" + kSaveExtensionsHint + ")";
        return false;
    }
    const EncodeResult written = saveImageFile(d, path, format, nullptr);
    if (!written.ok()) {
        error = path + ": " + imageErrorText(written.status);
        return false;
    }
    return true;
}

int listDevices()
{
    std::string error;
    auto session = SaneSession::acquire(&error);
    if (!session)
        return batchFail(error);
    const auto devices = session->devices(&error);
    if (!error.empty())
        return batchFail(error);
    for (const ScanDeviceInfo& d : devices)
        std::cout << d.name << "\t" << d.vendor << " " << d.model << " (" << d.type << ")\n";
    return 0;
}

int runScan(const BatchArgs& args)
{
    if (args.size() == 1 && args[0] == "--list")
        return listDevices();
    std::string device, out;
    std::optional<ScanColorMode> mode;
    double resolution = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--device" && hasValue) {
            device = args[++i];
        } else if (a == "--mode" && hasValue) {
            const std::string m = args[++i];
            if (m == "Color")
                mode = ScanColorMode::Color;
            else if (m == "Gray")
                mode = ScanColorMode::Gray;
            else if (m == "Lineart")
                mode = ScanColorMode::Lineart;
            else
                return batchFail("unbekannter Modus: " + m + " (Color, Gray oder Lineart)");
        } else if (a == "--resolution" && hasValue) {
            char* end = nullptr;
            resolution = std::strtod(args[++i].c_str(), &end);
            if (*end != '\0' || !(resolution > 0 && resolution <= 100000))
                return batchFail("ungültige Auflösung: " + args[i]);
        } else if (!a.empty() && a[0] != '-' && out.empty()) {
            out = a;
        } else {
            return batchFail("unerwartetes Argument: " + a);
        }
    }
    if (out.empty())
        return batchFail("keine Ausgabedatei angegeben");

    std::string error;
    if (device.empty()) {
        auto session = SaneSession::acquire(&error);
        if (!session)
            return batchFail(error);
        const auto devices = session->devices();
        if (devices.empty())
            return batchFail("es wurde kein Scanner gefunden");
        device = devices.front().name;
    }
    auto scanner = ScanDevice::open(device, &error);
    if (!scanner)
        return batchFail(error);
    if (mode && !scanner->setMode(*mode, &error))
        return batchFail(error);
    if (resolution > 0 && !scanner->setResolution(resolution, &error))
        return batchFail(error);
    const ScanOutcome result = scanner->scan(nullptr);
    if (result.status != ScanStatus::Done)
        return batchFail(result.message);
    if (!writeImage(result.image, out, error))
        return batchFail(error);
    return 0;
}

} // namespace

extern const BatchCommand kScanCommand{
    "scan",
    "scan [--device NAME] [--mode Color|Gray|Lineart] [--resolution DPI] AUSGABE   ein Bild scannen "
    "(scan --list zeigt die Scanner)",
    runScan};
