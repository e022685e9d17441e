// The program's language: chosen from the setting and the system's variables, and, once English is
// in use, every text read through text() and qs() comes out of the translation built into the
// programs; numbers are typed with the decimal sign of the language shown.

#include "platform/ProgramLanguage.h"

#include "history/HistoryTexts.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "support/TempDir.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    const char* name;
    const char* setting;
    LanguageEnvironment environment;
    ProgramLanguage expected;
};

constexpr ProgramLanguage kGerman = ProgramLanguage::German;
constexpr ProgramLanguage kEnglish = ProgramLanguage::English;

const LanguageCase kLanguageCases[] = {
    // The system's locale alone.
    {"EnglishUsLocale", "", {"", "", "", "en_US.UTF-8"}, kEnglish},
    {"BritishLocale", "", {"", "", "", "en_GB"}, kEnglish},
    {"BareEnglish", "", {"", "", "", "en"}, kEnglish},
    {"GermanLocale", "", {"", "", "", "de_DE.UTF-8"}, kGerman},
    {"AustrianLocaleWithModifier", "", {"", "", "", "de_AT@euro"}, kGerman},
    {"FrenchIsGerman", "", {"", "", "", "fr_FR.UTF-8"}, kGerman},
    {"CIsGerman", "", {"", "", "", "C"}, kGerman},
    {"PosixIsGerman", "", {"", "", "", "POSIX"}, kGerman},
    {"NothingSetIsGerman", "", {"", "", "", ""}, kGerman},
    {"EnglishLookalikeIsGerman", "", {"", "", "", "eng_XX"}, kGerman},
    // LC_ALL before LC_MESSAGES before LANG; the first set one decides, even when it is not English.
    {"LcAllBeforeLang", "", {"", "en_US.UTF-8", "", "de_DE.UTF-8"}, kEnglish},
    {"LcAllGermanBeforeEnglishLang", "", {"", "de_DE.UTF-8", "", "en_US.UTF-8"}, kGerman},
    {"LcMessagesBeforeLang", "", {"", "", "en_GB.UTF-8", "de_DE.UTF-8"}, kEnglish},
    {"LcAllBeforeLcMessages", "", {"", "C", "en_GB.UTF-8", ""}, kGerman},
    // LANGUAGE: the first entry that is English or German wins over the locale variables.
    {"LanguageListFirstKnownWins", "", {"fr:en_GB:de", "", "", "de_DE.UTF-8"}, kEnglish},
    {"LanguageListGermanFirst", "", {"de:en", "en_US.UTF-8", "", ""}, kGerman},
    {"LanguageListWithEmptyEntries", "", {"::en", "", "", "de_DE.UTF-8"}, kEnglish},
    {"LanguageListWithoutKnownFallsBack", "", {"fr:it", "", "", "en_US.UTF-8"}, kEnglish},
    // The program's setting wins over everything; an unknown one follows the system.
    {"SettingGermanOverEnglishSystem", "de", {"en", "en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, kGerman},
    {"SettingEnglishOverGermanSystem", "en", {"de", "de_DE.UTF-8", "", "de_DE.UTF-8"}, kEnglish},
    {"SettingEnglishWithNothingSet", "en", {"", "", "", ""}, kEnglish},
    {"UnknownSettingFollowsSystem", "fr", {"", "", "", "en_US.UTF-8"}, kEnglish},
};

class ProgramLanguageDecision : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ProgramLanguageDecision, FollowsSettingThenSystem)
{
    const LanguageCase& c = GetParam();
    EXPECT_EQ(decideProgramLanguage(c.setting, c.environment), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramLanguageDecision, ::testing::ValuesIn(kLanguageCases),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// Puts the program back into German after each test, as every other test expects.
class ProgramLanguageInUse : public ::testing::Test {
protected:
    void TearDown() override { useProgramLanguage(ProgramLanguage::German); }
};

TEST_F(ProgramLanguageInUse, EnglishTranslatesTextsThroughTheBuiltInTranslation)
{
    ASSERT_TRUE(useProgramLanguage(ProgramLanguage::English));
    EXPECT_EQ(programLanguageInUse(), ProgramLanguage::English);
    EXPECT_EQ(text(HistoryTexts::kCrop), "Crop");
    EXPECT_EQ(qs(HistoryTexts::kCrop), QStringLiteral("Crop"));
    EXPECT_EQ(qs(ShellTexts::kTabNames[2]), QStringLiteral("Set size"));
    // The same German wording in two contexts, each translated in its own.
    EXPECT_EQ(text(HistoryTexts::kScanPicture), "Scan");
    // A pattern is translated first, then filled.
    EXPECT_EQ(ShellTexts::commandLineOpenFailed("Ü.frm"), "The form Ü.frm could not be opened.");
    // A text the translation does not know stays German.
    EXPECT_EQ(text(FW_TEXT("ShellTexts", "Kein übersetzter Text")), "Kein übersetzter Text");

    ASSERT_TRUE(useProgramLanguage(ProgramLanguage::German));
    EXPECT_EQ(text(HistoryTexts::kCrop), "Zuschneiden");
    EXPECT_EQ(ShellTexts::commandLineOpenFailed("Ü.frm"), "Formular Ü.frm konnte nicht geöffnet werden.");
}

TEST_F(ProgramLanguageInUse, MillimetresAreShownAndReadWithTheDecimalSignOfTheLanguageShown)
{
    struct {
        ProgramLanguage language;
        QString shown;
        QString otherSign;
    } cases[] = {{ProgramLanguage::German, QStringLiteral("12,5"), QStringLiteral("12.5")},
                 {ProgramLanguage::English, QStringLiteral("12.5"), QStringLiteral("12,5")}};
    for (const auto& c : cases) {
        useProgramLanguage(c.language);
        const QLocale locale = numberLocaleOfProgramLanguage();
        EXPECT_EQ(locale.toString(12.5, 'f', 1), c.shown);
        bool ok = false;
        EXPECT_EQ(locale.toDouble(c.shown, &ok), 12.5);
        EXPECT_TRUE(ok);
        // The other language's sign is no decimal sign here (a thousands separator at best).
        EXPECT_NE(locale.toDouble(c.otherSign, &ok), 12.5) << c.otherSign.toStdString();
    }
}

TEST(LanguageSetting, IsKeptBesideTheWindowsOtherSettings)
{
    TempDir dir;
    const QString file = QString::fromStdString((dir.path() / "feldwerk.ini").string());
    EXPECT_EQ(storedLanguageSetting(file), QString());
    {
        QSettings other(file, QSettings::IniFormat);
        other.setValue(QStringLiteral("TMainForm/FBreitEd.Value"), 148.0);
    }
    storeLanguageSetting(file, QStringLiteral("en"));
    EXPECT_EQ(storedLanguageSetting(file), QStringLiteral("en"));
    const QSettings raw(file, QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("TMainForm/Language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(raw.value(QStringLiteral("TMainForm/FBreitEd.Value")).toDouble(), 148.0);
}

} // namespace
