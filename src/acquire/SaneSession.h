#pragma once
// The connection to SANE, the scanner interface: one sane_init for as long as anybody needs it,
// shared by the device list, open devices and running scans.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct ScanDeviceInfo {
    std::string name;    // SANE device name, e.g. "epson2:libusb:001:004"
    std::string vendor;
    std::string model;
    std::string type;
    // "vendor model (name)" for lists shown to the user.
    std::string label() const;
};

class SaneSession {
public:
    // The running session, started when nobody holds one. Null with a German reason on failure.
    static std::shared_ptr<SaneSession> acquire(std::string* error = nullptr);
    ~SaneSession();
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    // Every device the backends find (this may take a few seconds with network scanners).
    std::vector<ScanDeviceInfo> devices(std::string* error = nullptr);

private:
    SaneSession() = default;
};

// A SANE status as a sentence in the language shown.
std::string saneStatusText(int status);
