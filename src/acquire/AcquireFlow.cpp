/*
 * Gets a picture from a scanner through the scanimage program and hands over to the SANE callbacks
 * where that program is switched off or finds no device. A scan runs from the device list through
 * the choice of a device and a temporary file to loading and adopting the image. Cancelling ends
 * the flow, while a failure up to and including the scan leads to the fallback. The callbacks in
 * AcquireActions are optional and are tested before each call.
 */
#include "acquire/AcquireFlow.h"

#include "acquire/AcquireTexts.h"
#include "acquire/TempFileName.h"
#include "ports/Dialogs.h"

#include <cstdio>

namespace {

ScanNowResult fallBack(const AcquireActions& a)
{
    if (a.scanWithSane)
        a.scanWithSane();
    return ScanNowResult::SaneScanStarted;
}

} // namespace

ScanNowResult scanImageNow(bool useScanimage, ScanimageProgram& program, const AcquireActions& a)
{
    if (!useScanimage)
        return fallBack(a);
    // Done before the listing, so that an earlier cancel does not end this run.
    program.clearCancel();

    std::vector<ScanDeviceInfo> devices;
    const ScanimageProgram::Result listed = program.listDevices(devices);
    // Tested before ok, or a cancelled listing would start the SANE scan.
    if (listed.cancelled)
        return ScanNowResult::Cancelled;
    if (!listed.ok || devices.empty())
        return fallBack(a);

    std::string device = devices.front().name;
    // A single device is used without asking. Among several, no choice, or no callback to ask
    // with, counts as cancelled.
    if (devices.size() > 1) {
        const std::optional<std::string> chosen = a.chooseDevice ? a.chooseDevice(devices) : std::nullopt;
        if (!chosen)
            return ScanNowResult::Cancelled;
        device = *chosen;
    }

    const std::string path =
        a.tempFolder.empty()
            ? createTempFile(AcquireTexts::kTempFilePart1, AcquireTexts::kTempFilePart2)
            : createTempFileIn(a.tempFolder, AcquireTexts::kTempFilePart1, AcquireTexts::kTempFilePart2);
    if (path.empty())
        return fallBack(a);

    const ScanimageProgram::Result scanned = program.scanToFile(device, path, {}, a.progress);
    if (a.progress)
        a.progress(0);
    if (!scanned.ok) {
        // The temporary file exists since before the scan, so this exit has to remove it too.
        std::remove(path.c_str());
        if (scanned.cancelled) {
            if (a.dialogs)
                a.dialogs->messageBox(AcquireTexts::kScanCancelled, AcquireTexts::kScannerCaption,
                                      MsgIcon::Information, MsgButtons::Ok);
            return ScanNowResult::Cancelled;
        }
        return fallBack(a);
    }

    Bitmap image = a.loadImage ? a.loadImage(path) : Bitmap{};
    // Noted before the image is moved away, because the return value still needs it.
    const bool loaded = image.hasPixels();
    if (!loaded && a.dialogs)
        a.dialogs->messageBox(text(AcquireTexts::kCouldNotLoadImage, {path}), AcquireTexts::kCouldNotLoadImageCaption,
                              MsgIcon::None, MsgButtons::Ok);
    if (loaded && a.adoptImage)
        a.adoptImage(std::move(image));
    std::remove(path.c_str()); // a failure to delete is of no consequence
    return loaded ? ScanNowResult::Adopted : ScanNowResult::NotLoaded;
}

void selectScanDevice(bool useScanimage, ScanimageProgram& program, const AcquireActions& a)
{
    if (useScanimage) {
        program.clearCancel();
        std::vector<ScanDeviceInfo> devices;
        const ScanimageProgram::Result listed = program.listDevices(devices);
        if (listed.cancelled)
            return;
        if (listed.ok && !devices.empty()) {
            if (a.chooseDevice)
                a.chooseDevice(devices); // shown as the system's device choice; not kept
            // Returns even if nothing was chosen; the SANE selection is only for when no device
            // was listed.
            return;
        }
    }
    if (a.selectWithSane)
        a.selectWithSane();
}
