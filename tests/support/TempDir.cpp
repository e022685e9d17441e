/*
 * Creates a uniquely named folder under the system's temporary path and removes it with the
 * object; a helper lists a folder's entry names in sorted order.
 */
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

TempDir::TempDir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "feldwerk-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the real folder name is in `tmpl` only after this
    // call.
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir()
{
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> folderContents(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
