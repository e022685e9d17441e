#pragma once
// UTF-8 decoding and encoding of single code points, and the repair of byte strings that are not
// valid UTF-8 (texts read from files of unknown origin).

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t kInvalid = 0xFFFFFFFF;
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point starting at `pos` and moves `pos` past it. A byte that does not start a
// well-formed sequence (overlong forms, surrogates, values above U+10FFFF, cut-off sequences
// included) yields kInvalid and moves `pos` past the longest malformed prefix, at least one byte.
char32_t decode(std::string_view text, std::size_t& pos);

// Appends the UTF-8 bytes of `cp` (which must be a Unicode scalar value).
void append(std::string& out, char32_t cp);

bool isValid(std::string_view text);

// `text` unchanged when valid; otherwise every malformed part replaced by U+FFFD.
std::string repaired(std::string_view text);

} // namespace utf8
