#pragma once
// Free names for temporary files in the user's temporary folder.

#include <string>

// The first of folder + part1 + 0 + part2, folder + part1 + 1 + part2, … that is free. The file is
// created (empty, readable and writable only by the user) in the same step, so no other process can
// put a file or a link under that name before the caller uses it; the caller deletes it.
// The folder is $TMPDIR (or /tmp). An empty result means that no file could be created.
std::string createTempFile(const std::string& part1, const std::string& part2);

// The same in a given folder (tests and callers with their own folder).
std::string createTempFileIn(const std::string& folder, const std::string& part1, const std::string& part2);
