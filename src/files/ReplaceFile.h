#pragma once
// Writing a file so that a failed or interrupted write never destroys the file it replaces: the
// bytes go into a temporary file of our own beside the target, which takes the target's place only
// when everything was written and is on the disk. The replaced file's access rights (and, where
// allowed, its owner) are kept.
//
// Only a regular file is ever replaced. A symbolic link stays a link: the name it points to (at
// the end of a chain of links) is written, and a link that points nowhere yet makes the file where
// it points. A named pipe or a device is written into where it is, as other tools do (the pipe's
// reader gets the bytes; a write there cannot be undone). A folder, a socket or a circle of links
// is refused and stays as it was.

#include <filesystem>
#include <functional>
#include <string_view>

enum class ReplaceFileStatus {
    Ok,
    CannotCreate,   // no file can be created beside the target (or the pipe or device not opened)
    CannotWrite,    // `write` failed, or closing the file did
    CannotReplace,  // the finished file could not take the target's place, or the target is a
                    // folder, a socket or a circle of links
};

// `write` gets the open file descriptor (not to be closed there) and answers whether it wrote
// everything. It writes front to back; the descriptor can be a pipe or a device, which cannot seek
// (a writer that needs to seek asks lseek first). On any failure the temporary file is removed and
// a replaced target is untouched.
ReplaceFileStatus replaceFile(const std::filesystem::path& file, const std::function<bool(int fd)>& write);

// Writes every byte to `fd`, going on after interruptions and short writes; false on failure.
bool writeAllBytes(int fd, std::string_view bytes);

// `replaceFile` with bytes that are ready in memory.
ReplaceFileStatus replaceFileWithBytes(const std::filesystem::path& file, std::string_view bytes);
