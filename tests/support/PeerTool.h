#pragma once
// Runs a program (ImageMagick, netpbm, our own feldwerk-batch) with an argument list, never through a
// shell.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// True when `program` is an executable on PATH.
bool peerAvailable(const std::string& program);

struct PeerRun {
    int exitCode = -1;              // -1 when the program could not be started
    std::vector<uint8_t> output;    // what it wrote to stdout
    std::string errors;             // what it wrote to stderr
};

// argv[0] is looked up on PATH (or is a path). stdin comes from `input` when given (else /dev/null).
PeerRun runPeer(const std::vector<std::string>& argv, const std::filesystem::path& input = {});
