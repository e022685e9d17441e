#pragma once
// The 8-bit code page of older form files and of CSV exchange (Windows-1252, "ANSI" on German
// Windows) and its conversion to and from the program's UTF-8 texts. The five bytes that the code
// page leaves undefined (81, 8D, 8F, 90, 9D) map to the control characters of the same number, as
// Windows does, so every byte string survives the way there and back.

#include <string>
#include <string_view>

// Every byte becomes one character; never fails.
std::string windows1252ToUtf8(std::string_view bytes);

// Every character becomes one byte. Characters the code page cannot show, and bytes that are not
// valid UTF-8, become `replacement`; `lossless` (when given) tells whether none did.
std::string utf8ToWindows1252(std::string_view utf8, char replacement = '?', bool* lossless = nullptr);
