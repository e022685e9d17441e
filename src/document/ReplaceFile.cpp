/*
 * Resolves the target, lets the callback fill a temporary file, closes it and renames it over the
 * target. The temporary file lies in the target's own folder because rename() cannot move a file
 * across file systems.
 */
#include "document/ReplaceFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

ReplaceFileStatus replaceFile(const std::filesystem::path& file, const std::function<bool(int fd)>& write)
{
    namespace fs = std::filesystem;
    fs::path target = file;
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::canonical(target, ec);
        if (!ec)
            target = real;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // A name of our own beside the target, created exclusively so no other file is ever overwritten.
    static std::atomic<unsigned> serial{0};
    fs::path temp;
    int fd = -1;
    // Process id and counter make names such as ".a.frm.4711-0.tmp"; a name already taken moves on
    // to the next number, while another error ends the search at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += std::to_string(::getpid());
        name += '-';
        name += std::to_string(serial++);
        name += ".tmp";
        temp = folder / name;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return ReplaceFileStatus::CannotCreate;

    // The new file keeps the access rights of the one it replaces.
    struct stat st {};
    // If no regular file exists yet, the new one keeps 0666 reduced by the umask.
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(fd, st.st_mode & 07777);

    bool written = false;
    try {
        written = write(fd);
    } catch (const std::bad_alloc&) {
        // Caught here so that the descriptor is still closed and the temporary file removed.
        written = false;
    }
    // close() can report a write error that was delayed until then, so its result decides too.
    if (::close(fd) != 0)
        written = false;
    if (!written) {
        ::unlink(temp.c_str());
        return ReplaceFileStatus::CannotWrite;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return ReplaceFileStatus::CannotReplace;
    }
    return ReplaceFileStatus::Ok;
}
