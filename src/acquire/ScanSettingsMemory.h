#pragma once
// The settings a scanner was last used with, to give them back the next time it is opened: a SANE
// device starts with its own defaults whenever it is opened, so without this every scan would
// begin again at the driver's resolution, mode and area.

#include <optional>
#include <string>
#include <utility>
#include <vector>

class ScanDevice;

class ScanSettingsMemory {
public:
    // One setting as text: a string setting's value, or the number(s) of a number or switch.
    using Entry = std::pair<std::string, std::string>;

    // The values of every setting of `device` the user can change (in effect, settable, one value,
    // not a button and not the preview switch), in the device's order.
    static ScanSettingsMemory of(const ScanDevice& device);
    // Settings as they were kept (in a settings file); entries without a name are left out.
    ScanSettingsMemory(std::string deviceName, std::vector<Entry> entries);

    const std::string& deviceName() const { return deviceName_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The value kept for a setting.
    std::optional<std::string> value(const std::string& name) const;

    // Sets the kept values on `device` when it is the device they were taken from, in the device's
    // order and once more for those that a later setting only brought into effect. Values the
    // device refuses, or does not know any more, leave its own; nothing is reported. Returns how
    // many settings took a kept value.
    int applyTo(ScanDevice& device) const;

private:
    std::string deviceName_;
    std::vector<Entry> entries_;
};
