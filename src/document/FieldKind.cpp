/*
 * Converts a field's kind to and from the spare integer a form file keeps for it, and decides what
 * a value prints. Reading and writing share one mark test, so a foreign integer reads as text and
 * survives as long as the field stays text.
 */
#include "document/FieldKind.h"

#include <cctype>

namespace {
// "FK" in the upper half marks a packed kind; the kind is the lowest byte.
constexpr uint32_t kMark = 0x464B0000u;
constexpr uint32_t kMarkBits = 0xFFFF0000u;

bool holdsKind(int32_t stored) { return (static_cast<uint32_t>(stored) & kMarkBits) == kMark; }

std::string trimmedLowercase(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    std::string out = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // tolower needs a non-negative value, hence the unsigned char.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

FieldKind fieldKindFromStored(int32_t stored)
{
    // All 16 low bits must equal 1: 0x464B0001 is a check box, 0x464B0101 reads as text.
    return holdsKind(stored) && (static_cast<uint32_t>(stored) & 0xFFFFu) == 1u ? FieldKind::CheckBox : FieldKind::Text;
}

int32_t storedFieldKind(FieldKind kind, int32_t previous)
{
    if (kind == FieldKind::Text)
        return holdsKind(previous) ? 0 : previous;
    return static_cast<int32_t>(kMark | 1u);
}

bool valueTicksCheckBox(const std::string& value)
{
    const std::string v = trimmedLowercase(value);
    return v == "x" || v == "1" || v == "ja" || v == "on" || v == "yes" || v == "true";
}

std::string printedText(FieldKind kind, const std::string& value)
{
    if (kind == FieldKind::Text)
        return value;
    return valueTicksCheckBox(value) ? kCheckBoxMark : std::string();
}
