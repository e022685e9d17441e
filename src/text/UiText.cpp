/*
 * Reads wordings through one program-wide lookup, with German as the fallback, and fills numbered
 * place-holders.
 */
#include "text/UiText.h"

#include <atomic>

namespace {
std::atomic<TextTranslation> installedLookup{nullptr};
}

void setTextTranslation(TextTranslation lookup) { installedLookup.store(lookup); }

std::string text(UiText t)
{
    if (!t.german)
        return {};
    // Loaded once, so the pointer tested is also the one called, even if another is installed
    // meanwhile.
    if (TextTranslation lookup = installedLookup.load()) {
        std::string translated;
        // An empty translation counts as none.
        if (lookup(t.context ? t.context : "", t.german, translated) && !translated.empty())
            return translated;
    }
    return t.german;
}

std::string text(UiText t, std::initializer_list<std::string_view> args) { return fillPlaceholders(text(t), args); }

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only one digit is read: "%12" with the single argument "a" gives "a2".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
