// Every batch tool the tests start answers in German, whatever language the user running the tests
// chose in the program: its settings are looked for in an empty folder instead of the user's own.
// (LANGUAGE=de, set for the tests by CTest, wins over the locale variables but not over a choice.)

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {
const bool settingsKeptAside = [] {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("feldwerk-batch-tests-" + std::to_string(::getpid()));
    return ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1) == 0;
}();
} // namespace
