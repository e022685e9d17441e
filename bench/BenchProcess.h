#pragma once
// What the benchmarks that run programs share: a folder of their own for the files, and running a
// program (the batch tool, a peer) to its end.

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

// A new folder in the temporary folder whose name starts with `prefix`; aborts when there is none.
inline std::filesystem::path makeBenchFolder(const char* prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

struct ProgramRun {
    bool succeeded = false;  // started and exited with status 0
    long maxRssKb = 0;       // its peak memory
};

// Runs `args` (the program first: a path, or a name looked up on PATH) and waits for its end.
inline ProgramRun runToEnd(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}
