/*
 * Looks programs up on PATH and runs them to completion, collecting exit code, stdout and stderr.
 * Output goes to temporary files instead of pipes, so a program can write any amount to both
 * streams without blocking on a reader.
 */
#include "support/PeerTool.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

bool peerAvailable(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH element means the current directory.
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

// `argv` needs at least the program's name. When no temporary file can be made or the start fails,
// the exit code stays -1.
PeerRun runPeer(const std::vector<std::string>& argv, const std::filesystem::path& input)
{
    PeerRun run;
    char outName[] = "/tmp/feldwerk-peer-XXXXXX";
    char errName[] = "/tmp/feldwerk-peer-XXXXXX";
    const int outFd = mkstemp(outName);
    if (outFd < 0)
        return run;
    const int errFd = mkstemp(errName);
    if (errFd < 0) {
        close(outFd);
        unlink(outName);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    std::vector<char*> args;
    // posix_spawnp wants non-const pointers; the strings still belong to `argv`, which outlives
    // the call.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc == 0) {
        int status = 0;
        // Tries again when a signal interrupts the wait.
        while (waitpid(pid, &status, 0) < 0) {
        }
        // A program ended by a signal has no exit code and is reported as 128.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        // Opened anew by name, to read from the start whatever position the shared descriptor has
        // reached.
        std::ifstream f(outName, std::ios::binary);
        run.output.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        std::ifstream e(errName, std::ios::binary);
        run.errors.assign(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
    }
    close(outFd);
    unlink(outName);
    close(errFd);
    unlink(errName);
    return run;
}
