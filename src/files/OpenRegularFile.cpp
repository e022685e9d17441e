#include "files/OpenRegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int openRegularFileForReading(const std::filesystem::path& file, OpenForReadingStatus* status)
{
    const auto fail = [status](OpenForReadingStatus why) {
        if (status)
            *status = why;
        return -1;
    };
    // Asked before opening: opening a named pipe would wait for a writer, and opening a device may
    // already do something.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return fail(OpenForReadingStatus::CannotOpen);
    if (!S_ISREG(st.st_mode))
        return fail(OpenForReadingStatus::NotAFile);
    // Should the name have become a pipe in the meantime, O_NONBLOCK still returns at once, and the
    // second look tells.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return fail(OpenForReadingStatus::CannotOpen);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(OpenForReadingStatus::NotAFile);
    }
    // A regular file never blocks; the flag goes so that reads behave as they always do.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (status)
        *status = OpenForReadingStatus::Ok;
    return fd;
}
