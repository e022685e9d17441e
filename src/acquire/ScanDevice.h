#pragma once
// An opened scanner: its settings and one acquisition at a time. The scan runs on the calling
// thread (the scanning library calls it from its worker thread); `cancel` may be called from any
// thread and ends it at the next piece of data.

#include "acquire/SaneSession.h"
#include "acquire/ScanOption.h"
#include "raster/Bitmap.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class ScanColorMode { Color, Gray, Lineart };

enum class ScanStatus { Done, Cancelled, Failed };

struct ScanOutcome {
    ScanStatus status = ScanStatus::Failed;
    Bitmap image;
    std::string message;   // German, for Cancelled and Failed
};

// A rectangle of the scan area in the unit of the device's geometry settings (normally mm).
struct ScanArea {
    double left = 0, top = 0, right = 0, bottom = 0;
};

using ScanProgress = std::function<void(int percent)>;

class ScanDevice {
public:
    // Opens a device by its SANE name. Null with a German reason on failure.
    static std::unique_ptr<ScanDevice> open(const std::string& name, std::string* error);
    ~ScanDevice();
    ScanDevice(const ScanDevice&) = delete;
    ScanDevice& operator=(const ScanDevice&) = delete;

    const std::string& name() const { return name_; }

    // Settings, in the device's order, group titles included.
    const std::vector<ScanOption>& options() const { return options_; }
    const ScanOption* option(const std::string& name) const;
    // Reads every setting again from the device.
    void reload();

    // Changing a setting; false with a German reason. Afterwards every setting is read again, as
    // one setting may change others.
    bool setNumbers(const std::string& name, const std::vector<double>& values, std::string* error);
    bool setNumber(const std::string& name, double value, std::string* error);
    bool setText(const std::string& name, const std::string& value, std::string* error);
    bool setBool(const std::string& name, bool value, std::string* error);
    bool setAutomatic(const std::string& name, std::string* error);
    bool press(const std::string& name, std::string* error);

    // The usual settings under their usual names, tolerant of the spellings devices use.
    bool setMode(ScanColorMode mode, std::string* error);
    bool setResolution(double dpi, std::string* error);
    double resolution() const;
    bool hasArea() const;
    ScanArea area() const;
    ScanArea fullArea() const;
    bool setArea(const ScanArea& area, std::string* error);

    // One acquisition with the current settings. Progress in per cent, reported on change.
    ScanOutcome scan(const ScanProgress& progress);
    // A quick low-resolution scan of the whole area for choosing the area; the settings are restored
    // afterwards. `previewArea` receives the area the preview shows.
    ScanOutcome previewScan(const ScanProgress& progress, ScanArea* previewArea);
    // Asks a running scan to stop; safe from any thread.
    void cancel() { cancelRequested_ = true; }

private:
    ScanDevice() = default;
    bool control(const std::string& name, int action, void* value, std::string* error);

    std::shared_ptr<SaneSession> session_;
    void* handle_ = nullptr;
    std::string name_;
    std::vector<ScanOption> options_;
    std::atomic<bool> cancelRequested_{false};
};
