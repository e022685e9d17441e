#pragma once
// The two ways of the scan buttons: through the scanning library (first route) or through the
// scanimage program into a temporary PNG file that is read back and deleted (second route). Any
// failure of the second route before an image file exists falls back to the first route.
//
// The flows run on any thread; every action that involves the window goes through `AcquireActions`.

#include "acquire/SaneSession.h"
#include "acquire/ScanimageProgram.h"
#include "raster/Bitmap.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Dialogs;

struct AcquireActions {
    // The second route's device list; the chosen name or nothing (cancelled).
    std::function<std::optional<std::string>(const std::vector<ScanDeviceInfo>&)> chooseDevice;
    // Reads an image file (the image library's openImageFile(path, nullptr)); no pixels on failure.
    std::function<Bitmap(const std::string& path)> loadImage;
    // showScannedImage.
    std::function<void(Bitmap)> adoptImage;
    // startScan and selectScanner with the window as host.
    std::function<void()> scanWithSane;
    std::function<void()> selectWithSane;
    // Progress of the second route's scan, 0 clears (optional).
    std::function<void(int)> progress;
    // Message boxes.
    Dialogs* dialogs = nullptr;
    // Folder of the temporary file; empty: the user's temporary folder.
    std::string tempFolder;
};

enum class ScanNowResult {
    SaneScanStarted,   // the first route was started (chosen, or fallen back to)
    Adopted,      // the second route delivered an image and handed it to adoptImage
    NotLoaded,    // the file of the second route could not be read ("Could not load image: ")
    Cancelled,    // the user cancelled the device choice or the scan; nothing changed
};

// scanImageNow: acquires one image by the route `useScanimage` selects.
ScanNowResult scanImageNow(bool useScanimage, ScanimageProgram& program, const AcquireActions& actions);

// selectScanDevice after the button picture is restored: the second route shows its device list
// (the choice is not kept: every scan asks again when there are several devices); the first route,
// or the second failing, runs selectScanner.
void selectScanDevice(bool useScanimage, ScanimageProgram& program, const AcquireActions& actions);
