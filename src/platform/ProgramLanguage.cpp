/*
 * Picks the language the program speaks, makes it current for text lookup, and keeps the user's
 * choice in a settings file. decideProgramLanguage only computes an answer; useProgramLanguage
 * acts on it by loading the translation, setting the lookup function and recording the result in
 * languageInUse. installProgramLanguageIntoApplication reads that record and installs the
 * translator filled there, so it has to run after useProgramLanguage and once an application
 * object exists.
 */
#include "platform/ProgramLanguage.h"

#include "shell/StoredProperties.h"
#include "text/UiText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <atomic>
#include <cstdlib>

namespace {

constexpr const char* kLanguageKey = "Language";
constexpr const char* kProgramTranslation = ":/i18n/feldwerk_en.qm";

std::atomic<ProgramLanguage> languageInUse{ProgramLanguage::German};

std::string environmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and one set to nothing both come out empty, and decideProgramLanguage
    // treats both as absent.
    return value ? std::string(value) : std::string();
}

// The language part of a locale name: "en" of "en_US.UTF-8", "de" of "de_AT@euro".
std::string_view languageOfLocaleName(std::string_view name)
{
    const std::size_t end = name.find_first_of("_.@-");
    return end == std::string_view::npos ? name : name.substr(0, end);
}

// The translation of the program's own texts and Qt's own, kept for the whole run.
QTranslator& programTranslator()
{
    // installTranslator keeps a pointer and takes no ownership, so the object has to outlive its
    // installation; a static does.
    static QTranslator translator;
    return translator;
}
QTranslator& qtTranslator()
{
    static QTranslator translator;
    return translator;
}

// Returns false and leaves out untouched when the translator has no text for this context and
// German source.
bool lookUpProgramTranslation(const char* context, const char* german, std::string& out)
{
    const QString translated = programTranslator().translate(context, german);
    if (translated.isEmpty())
        return false;
    out = translated.toStdString();
    return true;
}

} // namespace

LanguageEnvironment languageEnvironmentOfProcess()
{
    return {environmentVariable("LANGUAGE"), environmentVariable("LC_ALL"), environmentVariable("LC_MESSAGES"),
            environmentVariable("LANG")};
}

ProgramLanguage decideProgramLanguage(std::string_view setting, const LanguageEnvironment& environment)
{
    // A setting that names neither language falls through to the environment.
    if (setting == LanguageSetting::kGerman)
        return ProgramLanguage::German;
    if (setting == LanguageSetting::kEnglish)
        return ProgramLanguage::English;

    // Entries in other languages are skipped: "fr:en_GB:de" passes over fr and stops at en, giving
    // English.
    std::string_view preferences = environment.language;
    while (!preferences.empty()) {
        const std::size_t colon = preferences.find(':');
        const std::string_view entry = languageOfLocaleName(preferences.substr(0, colon));
        if (entry == "en")
            return ProgramLanguage::English;
        if (entry == "de")
            return ProgramLanguage::German;
        // After the last entry the rest becomes empty and ends the loop. Without this case npos +
        // 1 would wrap to 0 and the same entry would be read forever.
        preferences = colon == std::string_view::npos ? std::string_view() : preferences.substr(colon + 1);
    }
    // The first variable that is set decides alone, even when it names a third language:
    // LC_ALL=fr_FR with LANG=en_US gives German.
    for (const std::string* locale : {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (!locale->empty())
            return languageOfLocaleName(*locale) == "en" ? ProgramLanguage::English : ProgramLanguage::German;
    }
    return ProgramLanguage::German;
}

QString windowProgramSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/feldwerk.ini");
}

QString storedLanguageSetting(const QString& settingsFile)
{
    QSettings settings(settingsFile.isEmpty() ? windowProgramSettingsFile() : settingsFile, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(StoredPropertyKeys::kGroup));
    return settings.value(QLatin1String(kLanguageKey)).toString();
}

void storeLanguageSetting(const QString& settingsFile, const QString& setting)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(StoredPropertyKeys::kGroup));
    settings.setValue(QLatin1String(kLanguageKey), setting);
    settings.endGroup();
    settings.sync();
}

bool useProgramLanguage(ProgramLanguage language)
{
    // The translator is loaded before the lookup function is handed over, so lookups find it
    // filled. A failed load falls through to the German branch.
    if (language == ProgramLanguage::English &&
        programTranslator().load(QString::fromLatin1(kProgramTranslation))) {
        setTextTranslation(&lookUpProgramTranslation);
        languageInUse.store(ProgramLanguage::English);
        return true;
    }
    setTextTranslation(nullptr);
    languageInUse.store(ProgramLanguage::German);
    return language == ProgramLanguage::German;
}

ProgramLanguage programLanguageInUse() { return languageInUse.load(); }

void installProgramLanguageIntoApplication()
{
    if (!QCoreApplication::instance())
        return;
    const bool english = programLanguageInUse() == ProgramLanguage::English;
    // German needs no translator of its own, because the source texts are already German.
    if (english)
        QCoreApplication::installTranslator(&programTranslator());
    const QString qtTexts = english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_de");
    if (qtTranslator().load(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator());
}

QLocale numberLocaleOfProgramLanguage()
{
    return programLanguageInUse() == ProgramLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                                : QLocale(QLocale::German, QLocale::Germany);
}
