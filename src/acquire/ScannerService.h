#pragma once
// The scanning library: choose a scanner, scan with the scanner's own settings, take the finished
// image. It drives SANE; the scan itself runs on a worker thread of the library, so the window
// stays responsive, and the result reaches the window the way a window message would: through
// `ScanHost::postImage` with a number that `takeScannedImage` turns into the image.
//
// The library never touches the document: it hands over images, the window adopts them.

#include "acquire/SaneSession.h"
#include "acquire/ScanSettingsMemory.h"
#include "raster/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ScanDevice;

// A running scan, for cancelling it and for waiting until its thread has ended.
class ScanJob {
public:
    virtual ~ScanJob() = default;
    virtual void cancel() = 0;
    // Blocks until the scan has ended and its result has been posted.
    virtual void wait() = 0;
    virtual bool finished() const = 0;
};

// What the library needs of the window that asks for a scan. The first group is called on the
// calling thread, the second from the worker thread and must only queue work for the window's thread.
class ScanHost {
public:
    virtual ~ScanHost() = default;

    // The device list dialog; the chosen SANE name, or nothing when the user cancels.
    virtual std::optional<std::string> chooseScanner(const std::vector<ScanDeviceInfo>& devices,
                                                     const std::string& current) = 0;
    // The device's own settings dialog; true: scan with these settings, false: cancelled.
    virtual bool editScanSettings(ScanDevice& device) = 0;
    // A message box with a German text (caption: "Scanner").
    virtual void showMessage(const std::string& text) = 0;
    // The device chosen last time (kept between runs by the window's settings).
    virtual std::string rememberedScanner() = 0;
    virtual void rememberScanner(const std::string& name) = 0;
    // The settings of the last scan (kept for the run, and between runs where the window can), and
    // the settings of a scan about to start, to keep.
    virtual std::optional<ScanSettingsMemory> rememberedSettings() = 0;
    virtual void rememberSettings(const ScanSettingsMemory& settings) = 0;
    // A scan has begun; the window may offer to cancel it. Called before any post… call.
    virtual void scanStarted(std::shared_ptr<ScanJob> job) = 0;

    // From the worker thread: progress in per cent (0 clears), the image ready for `takeScannedImage`,
    // or a German message why there is no image (cancelled, device gone, scan error). Exactly one
    // of postImage and postFailure ends every scan.
    virtual void postProgress(int percent) = 0;
    virtual void postImage(uint32_t id) = 0;
    virtual void postFailure(const std::string& text) = 0;
};

// Shows the list of scanners and remembers the choice.
void selectScanner(ScanHost& host);
// Opens the chosen scanner (asking when none is chosen yet), gives it the settings of the last scan
// with it, shows its settings and starts the scan, keeping the settings it scans with. Returns at
// once after starting; the image arrives later through the host.
void startScan(ScanHost& host);
// The image posted under `id`; ownership passes to the caller. A second call with the same number,
// or an unknown number, gives an image without pixels.
Bitmap takeScannedImage(uint32_t id);
