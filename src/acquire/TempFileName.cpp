/*
 * Finds a free numbered file name by creating the file itself, so that testing and claiming a name
 * are one step. createTempFile only picks the folder and leaves the rest to createTempFileIn.
 */
#include "acquire/TempFileName.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
constexpr int kMaxNumber = 100000;
}

std::string createTempFileIn(const std::string& folder, const std::string& part1, const std::string& part2)
{
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    for (int nr = 0; nr < kMaxNumber; ++nr) {
        const std::string name = prefix + part1 + std::to_string(nr) + part2;
        // O_EXCL makes open fail with EEXIST for a taken name, even if it is a link. With "/tmp",
        // "scan" and ".png", an existing /tmp/scan0.png leads to /tmp/scan1.png.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        // Other errors, such as a missing folder, would not go away with the next number.
        if (errno != EEXIST)
            return {};
    }
    return {};
}

std::string createTempFile(const std::string& part1, const std::string& part2)
{
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec || folder.empty())
        folder = "/tmp";
    return createTempFileIn(folder.string(), part1, part2);
}
