#pragma once
// The texts of the scanner drivers in the language the program shows. SANE's drivers describe their
// settings in English and ship translations as GNU message catalogues (sane-backends.mo, one folder
// per language); this reads such a catalogue itself, since the program's language need not be the
// machine's. A missing or damaged catalogue translates nothing: every text is then shown as the
// driver gives it.

#include "text/UiText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// The language folder of the drivers' catalogue that matches the language the program shows
// ("de" for German, "en" for English, where the drivers' own texts need no catalogue).
inline constexpr UiText kSaneCatalogueLanguage = FW_TEXT("SaneTranslations", "de");

class SaneTranslations {
public:
    SaneTranslations() = default;

    // A catalogue from the bytes of a .mo file; empty if the bytes are not a sound catalogue.
    static SaneTranslations fromBytes(std::string_view bytes);
    // A catalogue from a .mo file; empty if it is missing, too large or not a sound catalogue.
    static SaneTranslations fromFile(const std::string& path);
    // The German catalogue of the installed SANE drivers, read on first use.
    static const SaneTranslations& german();
    // The installed catalogue of `language` (a folder name such as "de" or "pt_BR"), read on
    // first use; empty for "en" (the drivers' own language), for a name that is no such folder
    // name, and where none is installed.
    static const SaneTranslations& forLanguage(const std::string& language);
    // The catalogue of the language the program shows (kSaneCatalogueLanguage).
    static const SaneTranslations& shown();

    // The translation of `original`, or null where the catalogue has none.
    const std::string* find(std::string_view original) const;
    // The translation of `original`, or `original` itself where the catalogue has none.
    std::string translate(const std::string& original) const;

    bool empty() const { return texts_.empty(); }
    std::size_t size() const { return texts_.size(); }

private:
    std::unordered_map<std::string, std::string> texts_;
};
