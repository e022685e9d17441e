#pragma once
// A temporary folder that is removed with everything in it when the test ends.

#include <filesystem>
#include <string>
#include <vector>

// The names of a folder's entries, sorted: what a writer left behind.
std::vector<std::string> folderContents(const std::filesystem::path& folder);

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
