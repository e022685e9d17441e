#pragma once
// Opening a file that the user named for reading. Only a regular file is read: a folder, a device,
// a named pipe or a socket is refused at once, without ever waiting for a pipe's writer or touching
// a device. Every reader of files the user names (form files, pictures, CSV files) opens through
// here.

#include <filesystem>

enum class OpenForReadingStatus {
    Ok,
    CannotOpen,   // missing, or not readable
    NotAFile,     // a folder, a device, a named pipe or a socket
};

// The open descriptor (the caller closes it), or -1 with the reason in `status` when given. Links
// are followed.
int openRegularFileForReading(const std::filesystem::path& file, OpenForReadingStatus* status = nullptr);
