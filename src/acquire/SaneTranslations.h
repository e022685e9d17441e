#pragma once
// The German texts of the scanner drivers. SANE's drivers describe their settings in English and
// ship translations as a GNU message catalogue (sane-backends.mo); this reads such a catalogue
// itself, since the program shows German whatever the machine's language. A missing or damaged
// catalogue translates nothing: every text is then shown as the driver gives it.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

class SaneTranslations {
public:
    SaneTranslations() = default;

    // A catalogue from the bytes of a .mo file; empty if the bytes are not a sound catalogue.
    static SaneTranslations fromBytes(std::string_view bytes);
    // A catalogue from a .mo file; empty if it is missing, too large or not a sound catalogue.
    static SaneTranslations fromFile(const std::string& path);
    // The German catalogue of the installed SANE drivers, read on first use.
    static const SaneTranslations& german();

    // The translation of `original`, or null where the catalogue has none.
    const std::string* find(std::string_view original) const;
    // The translation of `original`, or `original` itself where the catalogue has none.
    std::string translate(const std::string& original) const;

    bool empty() const { return texts_.empty(); }
    std::size_t size() const { return texts_.size(); }

private:
    std::unordered_map<std::string, std::string> texts_;
};
