#include "files/ReplaceFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <new>
#include <string>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The kernel's own limit on links followed in one name.
constexpr int kMaxLinks = 40;

bool callWriter(const std::function<bool(int fd)>& write, int fd)
{
    try {
        return write(fd);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The name a link chain ends at, for a name that names nothing yet: a link that points nowhere
// makes the file where it points. False for a circle of links.
bool followDanglingLinks(fs::path& target)
{
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            return false;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return false;
}

// A pipe's reader that goes away early must not end the program with SIGPIPE (a window with unsaved
// work in it, or a batch run that should say what went wrong): while the bytes go in, the signal is
// held back on this thread, so that the write fails with EPIPE instead, and one that arrived is
// taken away again.
class BrokenPipeHeldBack {
public:
    BrokenPipeHeldBack()
    {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    }
    ~BrokenPipeHeldBack()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!pendingBefore_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec noWait{};
            sigtimedwait(&pipeSignal_, nullptr, &noWait);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    BrokenPipeHeldBack(const BrokenPipeHeldBack&) = delete;
    BrokenPipeHeldBack& operator=(const BrokenPipeHeldBack&) = delete;

private:
    sigset_t pipeSignal_;
    sigset_t previous_;
    bool pendingBefore_ = false;
};

// A named pipe or a device: the bytes go straight in. The name is opened without O_CREAT, so that
// should it have gone in the meantime no file of our own appears there.
ReplaceFileStatus writeInPlace(const fs::path& file, const std::function<bool(int fd)>& write)
{
    const BrokenPipeHeldBack heldBack;
    int fd = -1;
    do
        fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return ReplaceFileStatus::CannotCreate;
    bool written = callWriter(write, fd);
    if (::close(fd) != 0)
        written = false;
    return written ? ReplaceFileStatus::Ok : ReplaceFileStatus::CannotWrite;
}

ReplaceFileStatus writeAndRename(const fs::path& target, const struct stat* old,
                                 const std::function<bool(int fd)>& write)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // A name of our own beside the target, created exclusively so no other file is ever overwritten.
    static std::atomic<unsigned> serial{0};
    fs::path temp;
    int fd = -1;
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

    // The new file keeps the owner (where we may) and the access rights of the one it replaces.
    if (old) {
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
            // Only root gives a file away; everyone else's files stay theirs anyway.
        }
        ::fchmod(fd, old->st_mode & 07777);
    }

    // On the disk before it takes the old file's place, so that a crash leaves one or the other.
    bool written = callWriter(write, fd) && ::fsync(fd) == 0;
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

} // namespace

ReplaceFileStatus replaceFile(const fs::path& file, const std::function<bool(int fd)>& write)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ELOOP)
            return ReplaceFileStatus::CannotReplace;
        // Nothing there yet (or a link to nothing): a new file.
        fs::path target = file;
        if (!followDanglingLinks(target))
            return ReplaceFileStatus::CannotReplace;
        return writeAndRename(target, nullptr, write);
    }
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return writeInPlace(file, write);
    if (!S_ISREG(st.st_mode))
        return ReplaceFileStatus::CannotReplace;

    // A regular file, maybe behind links: the file itself is replaced, the links stay.
    std::error_code ec;
    const fs::path target = fs::canonical(file, ec);
    if (ec)
        return ReplaceFileStatus::CannotReplace;
    return writeAndRename(target, &st, write);
}

bool writeAllBytes(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

ReplaceFileStatus replaceFileWithBytes(const fs::path& file, std::string_view bytes)
{
    return replaceFile(file, [bytes](int fd) { return writeAllBytes(fd, bytes); });
}
