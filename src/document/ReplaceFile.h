#pragma once
// Writing a file so that a failed or interrupted write never destroys the file it replaces: the
// bytes go into a temporary file of our own beside the target, which takes the target's place only
// when everything was written. A link is followed and stays a link; the replaced file's access
// rights are kept.

#include <filesystem>
#include <functional>

enum class ReplaceFileStatus {
    Ok,
    CannotCreate,   // no file can be created beside the target
    CannotWrite,    // `write` failed, or closing the file did
    CannotReplace,  // the finished file could not take the target's place
};

// `write` gets the open file descriptor (not to be closed there) and answers whether it wrote
// everything. On any failure the temporary file is removed and the target is untouched.
ReplaceFileStatus replaceFile(const std::filesystem::path& file, const std::function<bool(int fd)>& write);
