// feldwerk-batch scan: scanning without windows through the scanning library.
//
//   feldwerk-batch scan --list
//   feldwerk-batch scan [--device NAME] [--mode Color|Gray|Lineart] [--resolution DPI] OUT
//
// OUT is written in the format of its extension: .pbm/.pgm/.ppm/.pnm here, every format of the image
// library (.bmp, .tif, …) through SaveDib.

#include "app/batch/BatchCommands.h"

#include "acquire/SaneSession.h"
#include "acquire/ScanDevice.h"
#include "raster/Pixkern3.h"

#if __has_include("raster/ImageFiles.h")
#include "raster/ImageFiles.h"
#define FELDWERK_HAVE_SAVEDIB 1
#endif

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

std::string lowerExtension(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Portable bitmap, greymap or pixmap after the depth of the image: P4 for 1 bit, P5 for 8 bits, P6
// for 24 bits. Written beside the target and renamed into place.
bool writePnm(const dib& d, const std::string& path, std::string& error)
{
    const int32_t w = DibBreit(d);
    const int32_t h = DibHoch(d);
    const int bits = DibTief(d);
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = path + " kann nicht geschrieben werden";
            return false;
        }
        out << (bits == 1 ? "P4" : bits == 8 ? "P5" : "P6") << "\n" << w << " " << h << "\n";
        if (bits != 1)
            out << "255\n";
        std::vector<char> line;
        for (int32_t y = h - 1; y >= 0; --y) { // the top row first
            line.clear();
            const uint8_t* row = d.row(y);
            if (bits == 1) {
                // A dark colour table entry is a set bit.
                for (int32_t x = 0; x < w; x += 8) {
                    uint8_t byte = 0;
                    for (int b = 0; b < 8 && x + b < w; ++b) {
                        const rgb0_& c = d.pal.rgb0[getpixel(d, x + b, y)];
                        if (c.red + c.green + c.blue < 384)
                            byte |= static_cast<uint8_t>(0x80 >> b);
                    }
                    line.push_back(static_cast<char>(byte));
                }
            } else if (bits == 8) {
                for (int32_t x = 0; x < w; ++x) {
                    const rgb0_& c = d.pal.rgb0[row[x]];
                    line.push_back(static_cast<char>((c.red * 299 + c.green * 587 + c.blue * 114) / 1000));
                }
            } else {
                for (int32_t x = 0; x < w; ++x) {
                    line.push_back(static_cast<char>(row[3 * x + 2]));
                    line.push_back(static_cast<char>(row[3 * x + 1]));
                    line.push_back(static_cast<char>(row[3 * x]));
                }
            }
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
        }
        if (!out.flush()) {
            error = path + " kann nicht geschrieben werden";
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = path + " kann nicht geschrieben werden: " + ec.message();
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// The image library's format number for an extension (the table of the save dialog), 0 if none.
int saveFormat(const std::string& ext)
{
    static const std::pair<const char*, int> formats[] = {
        {".bmp", 3}, {".dib", 4}, {".gif", 5},  {".iff", 6},  {".jif", 7},  {".jpg", 8}, {".jpeg", 8},
        {".lbm", 9}, {".pcx", 10}, {".rle", 11}, {".tga", 12}, {".tif", 13}, {".tiff", 13},
    };
    for (const auto& [e, nr] : formats)
        if (ext == e)
            return nr;
    return 0;
}

bool writeImage(const dib& d, const std::string& path, std::string& error)
{
    const std::string ext = lowerExtension(path);
    if (ext == ".pnm" || (ext == ".pbm" && DibTief(d) == 1) || (ext == ".pgm" && DibTief(d) == 8) ||
        (ext == ".ppm" && DibTief(d) == 24))
        return writePnm(d, path, error);
    if (ext == ".pbm" || ext == ".pgm" || ext == ".ppm") {
        error = "die Endung " + ext + " passt nicht zum Modus (.pnm wählt selbst)";
        return false;
    }
    const int format = saveFormat(ext);
#ifdef FELDWERK_HAVE_SAVEDIB
    if (format != 0) {
        SaveDib(d, path, format, nullptr);
        if (std::filesystem::exists(path))
            return true;
        error = path + " konnte nicht geschrieben werden";
        return false;
    }
#endif
    error = format != 0 ? "das Format " + ext + " kann noch nicht geschrieben werden"
                        : "unbekanntes Bildformat: " + (ext.empty() ? path : ext);
    return false;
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

BatchCommand scanBatchCommand()
{
    return {"scan",
            "scan [--device NAME] [--mode Color|Gray|Lineart] [--resolution DPI] AUSGABE   scannt ein Bild "
            "(scan --list zeigt die Scanner)",
            runScan};
}
