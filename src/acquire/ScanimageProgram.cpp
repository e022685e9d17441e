/*
 * Runs an external scanner program as a child process and turns its output into results.
 * listDevices and scanToFile both go through run: the first collects standard output in a string
 * through a pipe, the second lets the child write the image straight into an open file. Standard
 * error is piped in both cases and supplies the progress and the message for a failure. cancel()
 * shares cancelled_ and child_ with run and takes childMutex_; the flag stays set until
 * clearCancel.
 */
#include "acquire/ScanimageProgram.h"

#include "text/UiText.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd() { reset(); }
    // Setting -1 keeps the destructor from closing a number that may by then belong to another
    // file. run also uses -1 as the sign that a pipe is finished.
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

// A control character as separator lets vendor and model names contain spaces or commas without
// being split.
constexpr char kFieldSeparator = '\x1f';

// Empty parts are kept, so there is always at least one: "a\n" split at '\n' gives "a" and "".
std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = s.find(sep, start);
        // Without a further separator `end` is npos; the length is then larger than the rest, and
        // substr stops at the end of the string.
        parts.push_back(s.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// "Progress: 45.3%" as printed by scanimage --progress.
bool parseProgress(const std::string& line, int& percent)
{
    const auto at = line.find("Progress: ");
    if (at == std::string::npos)
        return false;
    char* end = nullptr;
    // 10 is the length of "Progress: ". strtod stops at the percent sign, so "Progress: 45.3%"
    // gives 45.3 and, cut to an integer, 45.
    const double v = std::strtod(line.c_str() + at + 10, &end);
    if (end == line.c_str() + at + 10)
        return false;
    percent = static_cast<int>(v < 0 ? 0 : (v > 100 ? 100 : v));
    return true;
}

} // namespace

ScanimageProgram::Result ScanimageProgram::run(const std::vector<std::string>& args, int stdoutFd,
                                               std::string* output, const std::function<void(int)>& progress)
{
    Result result;
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    // Close-on-exec keeps these descriptors out of started programs, where a stray write end would
    // hold a pipe open. If the second pipe fails, the first is closed by hand, because the Fd
    // guards do not exist yet.
    if ((output && ::pipe2(outPipe, O_CLOEXEC) != 0) || ::pipe2(errPipe, O_CLOEXEC) != 0) {
        result.error = std::strerror(errno);
        if (outPipe[0] >= 0) {
            ::close(outPipe[0]);
            ::close(outPipe[1]);
        }
        return result;
    }
    Fd outRead{outPipe[0]}, outWrite{outPipe[1]}, errRead{errPipe[0]}, errWrite{errPipe[1]};

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program_.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The copies made as 1 and 2 do not inherit close-on-exec, so exactly these stay open in the
    // child.
    posix_spawn_file_actions_adddup2(&actions, output ? outWrite.fd : stdoutFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errWrite.fd, 2);

    pid_t pid = 0;
    {
        // Checking cancelled_ and storing child_ under one lock leaves no gap: cancel() either
        // comes first and prevents the start, or finds a process to signal.
        std::lock_guard lock(childMutex_);
        if (cancelled_) {
            posix_spawn_file_actions_destroy(&actions);
            result.cancelled = true;
            return result;
        }
        const int rc = posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            result.error = program_ + ": " + std::strerror(rc);
            return result;
        }
        child_ = pid;
    }
    // The parent has to drop its own write ends, or the pipes never report their end and the loop
    // below does not finish.
    outWrite.reset();
    errWrite.reset();

    // Read both pipes until the program closes them.
    std::string errText, errLine, lastMessage;
    char buffer[4096];
    // Both pipes are served together, since the child would block on a full one while we waited
    // for the other. Without `output`, outRead is -1 from the start and only standard error is
    // read.
    while (outRead.fd >= 0 || errRead.fd >= 0) {
        pollfd fds[2];
        nfds_t n = 0;
        if (outRead.fd >= 0)
            fds[n++] = pollfd{outRead.fd, POLLIN, 0};
        if (errRead.fd >= 0)
            fds[n++] = pollfd{errRead.fd, POLLIN, 0};
        if (::poll(fds, n, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (nfds_t i = 0; i < n; ++i) {
            // A hang-up also leads to a read: it fetches what is left in the pipe and then returns
            // 0, which closes our end.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            Fd& which = fds[i].fd == outRead.fd ? outRead : errRead;
            if (got <= 0) {
                if (got < 0 && errno == EINTR)
                    continue;
                which.reset();
                continue;
            }
            if (&which == &outRead) {
                output->append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            for (ssize_t k = 0; k < got; ++k) {
                const char c = buffer[k];
                // Progress lines may end in '\r' alone, so both characters end a line. errLine
                // lives outside the loop because a line can be spread over several reads; beyond
                // 4096 characters the rest is dropped.
                if (c != '\r' && c != '\n') {
                    if (errLine.size() < 4096)
                        errLine += c;
                    continue;
                }
                int percent = 0;
                if (parseProgress(errLine, percent)) {
                    if (progress)
                        progress(percent);
                } else if (!errLine.empty()) {
                    lastMessage = errLine;
                }
                errLine.clear();
            }
        }
    }
    // A last message without a line end still counts.
    if (!errLine.empty())
        lastMessage = errLine;

    // Wait without reaping first, so that cancel() never signals a process number used again.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    {
        // The ended process keeps its number until waitpid below, so child_ must be cleared before
        // that call.
        std::lock_guard lock(childMutex_);
        child_ = 0;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Tested before the exit status, so that a program ended by our signal counts as cancelled and
    // not as failed.
    if (cancelled_) {
        result.cancelled = true;
        return result;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        result.ok = true;
        return result;
    }
    // Exit status 127 is the usual sign that a program could not be started, for cases where the
    // spawn call itself reported success.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127 && lastMessage.empty())
        lastMessage = text(FW_TEXT("AcquireTexts", "%1: nicht gefunden"), {program_});
    result.error = lastMessage.empty() ? text(FW_TEXT("AcquireTexts", "%1 ist mit einem Fehler beendet worden."), {program_})
                                       : lastMessage;
    return result;
}

void ScanimageProgram::cancel()
{
    std::lock_guard lock(childMutex_);
    cancelled_ = true;
    // The test matters: kill with process number 0 would signal our whole process group.
    if (child_ > 0)
        ::kill(child_, SIGTERM);
}

ScanimageProgram::Result ScanimageProgram::listDevices(std::vector<ScanDeviceInfo>& devices)
{
    devices.clear();
    std::string output;
    const std::string format = std::string("%d") + kFieldSeparator + "%v" + kFieldSeparator + "%m" +
                               kFieldSeparator + "%t%n";
    Result r = run({"--formatted-device-list=" + format}, -1, &output, nullptr);
    if (!r.ok)
        return r;
    for (const std::string& line : split(output, '\n')) {
        const std::vector<std::string> f = split(line, kFieldSeparator);
        // Skips lines that are not a full record, such as the empty part after the last line end.
        if (f.size() < 4 || f[0].empty())
            continue;
        devices.push_back(ScanDeviceInfo{f[0], f[1], f[2], f[3]});
    }
    return r;
}

ScanimageProgram::Result ScanimageProgram::scanToFile(const std::string& device, const std::string& path,
                                                      const std::vector<std::string>& extraArgs,
                                                      const std::function<void(int)>& progress)
{
    Result r;
    // The file exists already (created exclusively by the caller); never follow a link put there.
    Fd out{::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW)};
    if (out.fd < 0) {
        r.error = path + ": " + std::strerror(errno);
        return r;
    }
    std::vector<std::string> args = {"--device-name=" + device, "--format=png", "--progress"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // run returns only after the child has ended, so `out` stays open for the whole scan.
    return run(args, out.fd, nullptr, progress);
}
