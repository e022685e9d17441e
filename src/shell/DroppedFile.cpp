#include "shell/DroppedFile.h"

#include "document/FormFile.h"

#include <cstdint>
#include <fstream>

DroppedFileKind droppedFileKind(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    uint8_t bytes[4] = {};
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        return DroppedFileKind::Picture;
    const uint32_t signature = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                               static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return signature == kFormSignature ? DroppedFileKind::Form : DroppedFileKind::Picture;
}
