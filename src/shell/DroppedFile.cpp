#include "shell/DroppedFile.h"

#include "document/FormFile.h"
#include "files/OpenRegularFile.h"

#include <cstdint>
#include <unistd.h>

DroppedFileKind droppedFileKind(const std::filesystem::path& file)
{
    // Only a regular file is looked into (a named pipe would wait for its writer); everything else
    // goes on as a picture, which the picture reader then refuses with its reason.
    const int fd = openRegularFileForReading(file);
    if (fd < 0)
        return DroppedFileKind::Picture;
    uint8_t bytes[4] = {};
    const bool whole = ::read(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
    ::close(fd);
    if (!whole)
        return DroppedFileKind::Picture;
    const uint32_t signature = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                               static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return signature == kFormSignature ? DroppedFileKind::Form : DroppedFileKind::Picture;
}
