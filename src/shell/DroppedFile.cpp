#include "shell/DroppedFile.h"

#include "document/FormFile.h"
#include "files/OpenRegularFile.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unistd.h>

DroppedFileKind droppedFileKind(const std::filesystem::path& file)
{
    // Only a regular file is looked into (a named pipe would wait for its writer); everything else
    // goes on as a picture, which the picture reader then refuses with its reason.
    const int fd = openRegularFileForReading(file);
    if (fd < 0)
        return DroppedFileKind::Picture;
    char bytes[1024] = {};
    std::size_t count = 0;
    while (count < sizeof bytes) {
        const ssize_t got = ::read(fd, bytes + count, sizeof bytes - count);
        if (got <= 0)
            break;
        count += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (count >= 4) {
        const auto byte = [&](int i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])); };
        const uint32_t signature = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
        if (signature == kFormSignature)
            return DroppedFileKind::Form;
    }
    if (std::string_view(bytes, count).find("%PDF-") != std::string_view::npos)
        return DroppedFileKind::Pdf;
    // An empty file has no bytes to tell by: named .pdf, it is an empty PDF file, and the PDF reader
    // says so (rather than a damaged picture).
    if (count == 0) {
        std::string extension = file.extension().string();
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".pdf")
            return DroppedFileKind::Pdf;
    }
    return DroppedFileKind::Picture;
}

bool isPdfFile(const std::filesystem::path& file) { return droppedFileKind(file) == DroppedFileKind::Pdf; }
