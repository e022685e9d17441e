#pragma once
// Names that are not regular files, made in a test's temporary folder (never in /dev): named pipes,
// sockets and a character device, with the helpers that write into a pipe, read from it, and free a
// reader that waits on one for ever.

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

bool makeFifo(const std::filesystem::path& path);
// A bound local socket; the node stays after the socket is closed.
bool makeSocket(const std::filesystem::path& path);
// A character device that takes every byte and reads empty, as /dev/null does; false where the test
// may not make device nodes (not root, or a folder on a file system without devices).
bool makeNullDevice(const std::filesystem::path& path);

// Collects what is written into a named pipe, from the moment it is made until `finish`. Its end of
// the pipe is open at once, so a writer never waits for it, and it never waits for a writer.
class FifoReader {
public:
    explicit FifoReader(const std::filesystem::path& fifo);
    ~FifoReader();
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // Once the writers are done: everything that came through the pipe.
    std::string finish();

private:
    int fd_ = -1;
    std::string bytes_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Runs `call`, which reads `fifo`. True when it came back by itself; false when it still waited
// after some seconds for a writer, which it then got (one that writes nothing), so that the test can
// fail instead of hanging.
bool returnsWithoutAWriter(const std::filesystem::path& fifo, const std::function<void()>& call);
