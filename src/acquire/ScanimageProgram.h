#pragma once
// The scanimage program of sane-utils, the second way to a scanned image: it lists the devices and
// scans into a file. The program is started directly with an argument list (no shell), so no device
// name or file name is ever read as a command.

#include "acquire/SaneSession.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

class ScanimageProgram {
public:
    struct Result {
        bool ok = false;
        bool cancelled = false;
        std::string error;   // why it failed (the program's last message or the reason it did not start)
    };

    // `program`: a name looked up in PATH or a path.
    explicit ScanimageProgram(std::string program = "scanimage") : program_(std::move(program)) {}

    // Every device the program finds.
    Result listDevices(std::vector<ScanDeviceInfo>& devices);
    // Scans one page from `device` as PNG into `path` (an existing file, e.g. from createTempFile,
    // which is overwritten). `extraArgs` are further settings such as "--resolution", "300".
    Result scanToFile(const std::string& device, const std::string& path, const std::vector<std::string>& extraArgs,
                      const std::function<void(int)>& progress);
    // Ends a running listDevices or scanToFile and makes the following ones end at once, until
    // clearCancel; safe from any thread.
    void cancel();
    void clearCancel() { cancelled_ = false; }

private:
    Result run(const std::vector<std::string>& args, int stdoutFd, std::string* output,
               const std::function<void(int)>& progress);

    std::string program_;
    std::mutex childMutex_;
    pid_t child_ = 0;
    std::atomic<bool> cancelled_{false};
};
