#pragma once
// The language the program speaks: German, its own language, or English through the translation
// built into both programs (":/i18n/feldwerk_en.qm"). The user's choice in the window wins; without
// one the system's language variables decide, and anything but English is German.

#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

enum class ProgramLanguage { German, English };

// The values of the language setting ("Language" in the window's group of the settings file).
namespace LanguageSetting {
inline constexpr const char* kFollowSystem = "";
inline constexpr const char* kGerman = "de";
inline constexpr const char* kEnglish = "en";
} // namespace LanguageSetting

// The system's language variables as the process got them (empty when unset).
struct LanguageEnvironment {
    std::string language;   // LANGUAGE: languages in order of preference, separated by colons
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG
};
LanguageEnvironment languageEnvironmentOfProcess();

// The language to speak: the setting when it names one ("de", "en"); otherwise the first entry of
// LANGUAGE that is English or German, else the first of LC_ALL, LC_MESSAGES and LANG that is set
// ("en_US.UTF-8", "en_GB", "en" are English); German for everything else (fr, C, POSIX, nothing).
ProgramLanguage decideProgramLanguage(std::string_view setting, const LanguageEnvironment& environment);

// The language setting kept in `settingsFile` ("" when there is none); the window program's
// settings file when `settingsFile` is empty.
QString storedLanguageSetting(const QString& settingsFile = {});
void storeLanguageSetting(const QString& settingsFile, const QString& setting);
// The window program's settings file (~/.config/feldwerk.ini), which the batch tool follows too.
QString windowProgramSettingsFile();

// Makes `language` the one every text() and qs() speaks, from now on. Needs no application object;
// English falls back to German when its translation cannot be loaded (false then).
bool useProgramLanguage(ProgramLanguage language);
// The language made current by useProgramLanguage (German before).
ProgramLanguage programLanguageInUse();
// Installs the program's translation and Qt's own for the language in use into the running
// application, so that Qt's dialogs (print, page setup, file) speak it too.
void installProgramLanguageIntoApplication();

// The locale numbers are shown and typed in: German (12,5) or English (12.5), after the language
// shown, never after the user's locale. Only for what the user reads and types; files and CSV
// values keep their own fixed formats.
QLocale numberLocaleOfProgramLanguage();
