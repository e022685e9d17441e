// The text conversions under every text read from a file: UTF-8 repair and Windows-1252.
// Properties: a repaired text is valid UTF-8 and valid input stays as it is; every byte string
// survives the way from Windows-1252 to UTF-8 and back.

#include "text/Utf8.h"
#include "text/Windows1252.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string repaired = utf8::repaired(bytes);
    if (!utf8::isValid(repaired) || (utf8::isValid(bytes) && repaired != bytes))
        std::abort();
    const std::string wide = windows1252ToUtf8(bytes);
    bool lossless = false;
    if (!utf8::isValid(wide) || utf8ToWindows1252(wide, '?', &lossless) != bytes || !lossless)
        std::abort();
    (void)utf8ToWindows1252(bytes, '?', &lossless);
    return 0;
}
