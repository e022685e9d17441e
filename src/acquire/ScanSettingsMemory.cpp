#include "acquire/ScanSettingsMemory.h"

#include "acquire/ScanDevice.h"

#include <sane/saneopts.h>

#include <charconv>
#include <cmath>
#include <set>

namespace {

bool kept(const ScanOption& o)
{
    return o.editable() && o.readable && o.count == 1 && !o.name.empty() && o.name != SANE_NAME_PREVIEW &&
           o.type != ScanOptionType::Button && o.type != ScanOptionType::Group;
}

// The shortest text that reads back as the same number.
std::string numberText(double v)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::optional<double> numberOf(const std::string& text)
{
    double v = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, v);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string valueText(const ScanOption& o) { return o.type == ScanOptionType::String ? o.text : numberText(o.number()); }

// Sets one kept value if the device's setting differs from it; true when it now has it. Setting
// reads every setting anew, so nothing of `o` is used after that.
bool setKept(ScanDevice& device, const ScanOption& o, const std::string& value)
{
    if (valueText(o) == value)
        return true;
    const std::string name = o.name;
    std::string ignored;
    if (o.type == ScanOptionType::String)
        return device.setText(name, value, &ignored);
    const std::optional<double> v = numberOf(value);
    if (!v)
        return false;
    if (o.type == ScanOptionType::Bool)
        return device.setBool(name, *v != 0.0, &ignored);
    return device.setNumber(name, *v, &ignored);
}

} // namespace

ScanSettingsMemory ScanSettingsMemory::of(const ScanDevice& device)
{
    std::vector<Entry> entries;
    for (const ScanOption& o : device.options())
        if (kept(o))
            entries.emplace_back(o.name, valueText(o));
    return ScanSettingsMemory(device.name(), std::move(entries));
}

ScanSettingsMemory::ScanSettingsMemory(std::string deviceName, std::vector<Entry> entries)
    : deviceName_(std::move(deviceName))
{
    for (Entry& e : entries)
        if (!e.first.empty())
            entries_.push_back(std::move(e));
}

std::optional<std::string> ScanSettingsMemory::value(const std::string& name) const
{
    for (const Entry& e : entries_)
        if (e.first == name)
            return e.second;
    return std::nullopt;
}

int ScanSettingsMemory::applyTo(ScanDevice& device) const
{
    if (device.name() != deviceName_ || entries_.empty())
        return 0;
    std::set<std::string> done;
    int changed = 0;
    // Twice: a setting may only come into effect through one that follows it.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::string> names;
        for (const ScanOption& o : device.options())
            names.push_back(o.name);
        for (const std::string& name : names) {
            if (done.count(name))
                continue;
            const std::optional<std::string> wanted = value(name);
            const ScanOption* o = device.option(name);   // read again: the last setting may have changed it
            if (!wanted || !o || !kept(*o))
                continue;
            const bool differed = valueText(*o) != *wanted;
            if (setKept(device, *o, *wanted)) {
                done.insert(name);
                changed += differed ? 1 : 0;
            }
        }
    }
    return changed;
}
