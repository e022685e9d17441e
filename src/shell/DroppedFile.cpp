#include "shell/DroppedFile.h"

#include "document/FormFile.h"
#include "shell/ShellTexts.h"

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

bool mayReplaceChangedForm(bool changed, const std::string& fileName, Dialogs& dialogs)
{
    if (!changed)
        return true;
    return dialogs.messageBox(ShellTexts::replaceChangedForm(fileName), ShellTexts::kReplaceChangedFormCaption,
                              MsgIcon::Warning, MsgButtons::OkCancel) == MsgResult::Ok;
}
