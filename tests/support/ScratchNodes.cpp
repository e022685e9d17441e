#include "support/ScratchNodes.h"

#include <chrono>
#include <cstring>
#include <future>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

bool makeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

bool makeSocket(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    if (name.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool makeNullDevice(const std::filesystem::path& path)
{
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        return false;
    // A folder on a file system mounted without devices has the node but will not open it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        ::unlink(path.c_str());
        return false;
    }
    ::close(fd);
    return true;
}

FifoReader::FifoReader(const std::filesystem::path& fifo)
    : fd_(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
    if (fd_ < 0)
        return;
    thread_ = std::thread([this] {
        // A pipe nobody has written to yet shows no events; one whose writers have all closed shows
        // the hang-up once its bytes are read.
        char buffer[65536];
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            const int ready = ::poll(&p, 1, 50);
            if (ready > 0 && (p.revents & POLLIN)) {
                const ssize_t n = ::read(fd_, buffer, sizeof buffer);
                if (n > 0) {
                    bytes_.append(buffer, static_cast<std::size_t>(n));
                    continue;
                }
            }
            if (ready > 0 && (p.revents & POLLHUP) && !(p.revents & POLLIN))
                return;
            if (ready == 0 && stop_)
                return;
        }
    });
}

FifoReader::~FifoReader()
{
    finish();
    if (fd_ >= 0)
        ::close(fd_);
}

std::string FifoReader::finish()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    return bytes_;
}

bool returnsWithoutAWriter(const std::filesystem::path& fifo, const std::function<void()>& call)
{
    auto done = std::async(std::launch::async, call);
    // A minute: a call that returns by itself does so long before, however busy the machine is.
    if (done.wait_for(std::chrono::seconds(60)) == std::future_status::ready)
        return true;
    // The reader waits in its open: a writer that comes and goes lets it see an empty pipe.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    done.wait();
    return false;
}
