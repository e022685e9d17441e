// The reader of the scanner drivers' message catalogues: lookups in catalogues of both byte orders,
// the character sets, and damaged catalogues, which must translate nothing without reading outside
// the file.

#include "acquire/SaneTranslations.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Where buildCatalogue put the tables, so a test can damage a chosen word. Offsets count from the
// start of the file.
struct Layout {
    std::size_t count = 0;
    std::size_t originalTable = 0;     // offset of the table of originals
    std::size_t translationTable = 0;  // offset of the table of translations
};

// Overwrites four bytes in place, so pos + 4 must not go beyond the string. For 0x12345678 the
// big-endian shifts 24, 16, 8, 0 store 12 34 56 78, and the little-endian shifts 0, 8, 16, 24
// store 78 56 34 12.
void putWord(std::string& bytes, std::size_t pos, std::uint32_t v, bool bigEndian)
{
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        bytes[pos + static_cast<std::size_t>(i)] = static_cast<char>((v >> shift) & 0xFF);
    }
}

// A catalogue as msgfmt writes it: header, the two tables, no hash table, then the strings. The
// strings come last, so cutting the file anywhere damages it.
std::string buildCatalogue(const Entries& entries, bool bigEndian, Layout* layout = nullptr)
{
    const std::size_t n = entries.size();
    // The header is seven words of four bytes, so the first table begins at 28.
    const std::size_t originals = 28;
    const std::size_t translations = originals + 8 * n;
    // Each table takes 8 bytes per entry, a length and an offset. The seven sample entries give
    // tables at 28 and 84, and the strings start at 140. Both tables are reserved here as zeros,
    // so that strings can be appended behind them while the table words are filled in.
    std::string bytes(translations + 8 * n, '\0');
    putWord(bytes, 0, 0x950412de, bigEndian);
    putWord(bytes, 4, 0, bigEndian);
    putWord(bytes, 8, static_cast<std::uint32_t>(n), bigEndian);
    putWord(bytes, 12, static_cast<std::uint32_t>(originals), bigEndian);
    putWord(bytes, 16, static_cast<std::uint32_t>(translations), bigEndian);
    putWord(bytes, 20, 0, bigEndian);
    // The place where a hash table would stand. With a hash size of 0 it takes no room, so the
    // first string begins at the same offset.
    putWord(bytes, 24, static_cast<std::uint32_t>(bytes.size()), bigEndian);
    // The offset is the file's size before the string is appended, so both words must be written
    // first. The length leaves out the closing zero byte, which follows the string all the same.
    auto addString = [&](std::size_t table, std::size_t i, const std::string& s) {
        putWord(bytes, table + 8 * i, static_cast<std::uint32_t>(s.size()), bigEndian);
        putWord(bytes, table + 8 * i + 4, static_cast<std::uint32_t>(bytes.size()), bigEndian);
        bytes += s;
        bytes += '\0';
    };
    // The strings go in as listed, without sorting: sampleEntries has "Scan mode" before "Gray",
    // so a reader can't count on alphabetical order in these catalogues.
    for (std::size_t i = 0; i < n; ++i)
        addString(originals, i, entries[i].first);
    for (std::size_t i = 0; i < n; ++i)
        addString(translations, i, entries[i].second);
    if (layout)
        *layout = Layout{n, originals, translations};
    return bytes;
}

// In a catalogue the translation of the empty original is the header, and its charset decides how
// the other translations are read.
const std::string kUtf8Header = "Project-Id-Version: test\nContent-Type: text/plain; charset=UTF-8\n";

// The plural entry needs explicit lengths, or std::string would stop at the zero byte inside it: 8
// + 1 + 8 = 17 bytes for the original and 10 + 1 + 9 = 20 for the translation. "Untranslated" has
// an empty translation, which must count as none.
Entries sampleEntries()
{
    return {
        {"", kUtf8Header},
        {"Scan mode", "Scanmodus"},
        {"Top-left x", "Links-oben x"},
        {"Gray", "Graustufen"},
        {"Resolution", "Auflösung"},
        {std::string("One page\0%d pages", 17), std::string("Eine Seite\0%d Seiten", 20)},
        {"Untranslated", ""},
    };
}

// The parameter is handed to buildCatalogue as bigEndian, so the same lookups run on both byte
// orders.
class SaneTranslationsByteOrder : public ::testing::TestWithParam<bool> {};

TEST_P(SaneTranslationsByteOrder, FindsTheTranslationsAndKeepsUntranslatedTexts)
{
    const SaneTranslations t = SaneTranslations::fromBytes(buildCatalogue(sampleEntries(), GetParam()));
    ASSERT_FALSE(t.empty());
    // find gives null where there is no translation, so this check must stop the test before the
    // pointer is followed. translate falls back to the text it was given.
    ASSERT_NE(t.find("Scan mode"), nullptr);
    EXPECT_EQ(*t.find("Scan mode"), "Scanmodus");
    EXPECT_EQ(t.translate("Top-left x"), "Links-oben x");
    EXPECT_EQ(t.translate("Resolution"), "Auflösung");
    EXPECT_EQ(t.translate("One page"), "Eine Seite"); // plural forms: the first one
    // No translation, an empty one, another case, the header entry: the original stays.
    EXPECT_EQ(t.find("Flatbed"), nullptr);
    EXPECT_EQ(t.translate("Flatbed"), "Flatbed");
    EXPECT_EQ(t.translate("Untranslated"), "Untranslated");
    EXPECT_EQ(t.translate("gray"), "gray");
    EXPECT_EQ(t.find(""), nullptr);
    EXPECT_EQ(t.translate(""), "");
}

INSTANTIATE_TEST_SUITE_P(BothByteOrders, SaneTranslationsByteOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BigEndian" : "LittleEndian"; });

TEST(SaneTranslations, ConvertsLatin1CataloguesAndRefusesOtherCharacterSets)
{
    // In Latin-1 the byte F6 is "ö"; the result must be the two-byte UTF-8 form that the expected
    // literal holds.
    const SaneTranslations latin1 = SaneTranslations::fromBytes(buildCatalogue(
        {{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"Resolution", "Aufl\xF6sung"}}, false));
    EXPECT_EQ(latin1.translate("Resolution"), "Auflösung");

    const SaneTranslations other = SaneTranslations::fromBytes(
        buildCatalogue({{"", "Content-Type: text/plain; charset=KOI8-R\n"}, {"Gray", "\xF3\xC5\xD2"}}, false));
    // An unsupported character set empties the whole catalogue, since none of its translations
    // could be converted.
    EXPECT_TRUE(other.empty());

    // A translation that is not UTF-8 although the header says so is left out, the rest is used.
    const SaneTranslations broken = SaneTranslations::fromBytes(
        buildCatalogue({{"", kUtf8Header}, {"Resolution", "Aufl\xF6sung"}, {"Gray", "Graustufen"}}, false));
    // A lone F6 is not valid UTF-8, so translate returns the original for this entry only.
    EXPECT_EQ(broken.translate("Resolution"), "Resolution");
    EXPECT_EQ(broken.translate("Gray"), "Graustufen");
}

TEST(SaneTranslations, ACatalogueCutAnywhereTranslatesNothing)
{
    for (bool bigEndian : {false, true}) {
        const std::string whole = buildCatalogue(sampleEntries(), bigEndian);
        // Stops one short of the whole file. The longest cut loses just the zero byte that closes
        // the last string, and even that must be refused.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // A copy of exactly that length, so the address checker sees any read past its end.
            const std::string cut = whole.substr(0, length);
            EXPECT_TRUE(SaneTranslations::fromBytes(cut).empty()) << "cut at " << length;
        }
    }
}

TEST(SaneTranslations, DamagedHeadersAndTablesTranslateNothing)
{
    // One four-byte word to overwrite. Within a table, entry i has its length at 8 * i and its
    // offset at 8 * i + 4, so 4 is the offset of entry 0 and 8 the length of entry 1.
    struct Damage {
        const char* what;
        std::size_t pos;           // 0: in the header; otherwise relative to a table, see below
        bool inOriginalTable;
        bool inTranslationTable;
        std::uint32_t value;
    };
    Layout layout;
    const std::string good = buildCatalogue(sampleEntries(), false, &layout);
    const auto size = static_cast<std::uint32_t>(good.size());
    // Values near the top of 32 bits catch sums that wrap: a table of 56 bytes at 0xFFFFFFF8 would
    // seem to end at 48, inside the file, if added in 32 bits. The table at size - 4 starts inside
    // the file but has no room for its entries.
    const Damage damages[] = {
        {"wrong magic", 0, false, false, 0x12345678},
        {"unknown major revision", 4, false, false, 0x00020000},
        {"count far too large", 8, false, false, 0xFFFFFFFF},
        {"count one too large", 8, false, false, static_cast<std::uint32_t>(layout.count + 1000)},
        {"original table past the end", 12, false, false, size},
        {"original table at the far end", 12, false, false, 0xFFFFFFF8},
        {"translation table past the end", 16, false, false, size - 4},
        {"string offset past the end", 4, true, false, size + 10},
        {"string offset at the far end", 4, true, false, 0xFFFFFFFF},
        {"string length past the end", 8, true, false, size},
        {"string length wrapping round", 8, true, false, 0xFFFFFFFF},
        {"translation offset past the end", 12, false, true, size},
        {"translation length past the end", 16, false, true, 0xFFFFFFF0},
        {"string without its zero byte", 8 * 2, true, false, 3}, // "Scan mode" shortened to "Sca"
    };
    for (const Damage& d : damages) {
        // Each case starts from an undamaged copy, so a single word is wrong at a time.
        std::string bytes = good;
        std::size_t pos = d.pos;
        if (d.inOriginalTable)
            pos += layout.originalTable;
        if (d.inTranslationTable)
            pos += layout.translationTable;
        // The word goes in little-endian, as the good catalogue was built. With the translation
        // table at 84, position 12 becomes 96, the offset word of "Scanmodus".
        putWord(bytes, pos, d.value, false);
        EXPECT_TRUE(SaneTranslations::fromBytes(bytes).empty()) << d.what;
    }
}

TEST(SaneTranslations, MissingOrForeignFilesTranslateNothing)
{
    TempDir dir;
    EXPECT_TRUE(SaneTranslations::fromFile(dir.file("missing.mo").string()).empty());
    EXPECT_TRUE(SaneTranslations::fromFile(dir.path().string()).empty()); // a folder
    {
        // Each stream is a temporary that closes at the end of its statement, so the contents are
        // on disk before fromFile reads them. This line writes nothing and leaves a file of zero
        // bytes.
        std::ofstream(dir.file("empty.mo"), std::ios::binary);
        // The text form of a catalogue, which lacks the binary header.
        std::ofstream(dir.file("text.mo"), std::ios::binary) << "msgid \"Gray\"\nmsgstr \"Graustufen\"\n";
        std::ofstream(dir.file("good.mo"), std::ios::binary) << buildCatalogue(sampleEntries(), true);
    }
    EXPECT_TRUE(SaneTranslations::fromFile(dir.file("empty.mo").string()).empty());
    EXPECT_TRUE(SaneTranslations::fromFile(dir.file("text.mo").string()).empty());
    EXPECT_EQ(SaneTranslations::fromFile(dir.file("good.mo").string()).translate("Gray"), "Graustufen");
}

TEST(SaneTranslations, TheInstalledGermanCatalogueTranslatesTheDriversCommonTitles)
{
    const std::filesystem::path installed = "/usr/share/locale/de/LC_MESSAGES/sane-backends.mo";
    if (!std::filesystem::exists(installed))
        GTEST_SKIP() << "no German catalogue of the SANE drivers installed";
    // The same catalogue object is used below as the measure for the bytes read by hand.
    const SaneTranslations& german = SaneTranslations::german();
    ASSERT_FALSE(german.empty());
    for (const char* title : {"Scan mode", "Scan resolution", "Top-left x", "Gray", "Color"}) {
        const std::string* t = german.find(title);
        ASSERT_NE(t, nullptr) << title;
        EXPECT_NE(*t, title);
    }
    EXPECT_EQ(german.translate("Scan mode"), "Scanmodus");

    // The real file cut at a few places: nothing, and nothing read outside.
    std::ifstream in(installed, std::ios::binary);
    // The extra parentheses keep the compiler from taking this line for a function declaration.
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(SaneTranslations::fromBytes(whole).size(), german.size());
    // The lengths are 0, 997, 1994 and so on, always below the full size.
    for (std::size_t length = 0; length < whole.size(); length += 997)
        EXPECT_TRUE(SaneTranslations::fromBytes(whole.substr(0, length)).empty()) << "cut at " << length;
}

// The program shown in English: SANE's catalogue folder for that language is "en".
bool catalogueLanguageEnglish(const char* context, const char* german, std::string& out)
{
    // Answers for one text only. For others it returns false and leaves out untouched.
    if (std::string_view(context) != "SaneTranslations" || std::string_view(german) != "de")
        return false;
    out = "en";
    return true;
}

TEST(SaneTranslations, TheCatalogueShownFollowsTheProgramsLanguage)
{
    // The addresses are compared: shown() must hand out the very same German catalogue, not an
    // equal copy.
    EXPECT_EQ(&SaneTranslations::shown(), &SaneTranslations::german());
    EXPECT_EQ(&SaneTranslations::forLanguage("de"), &SaneTranslations::german());

    // The hook applies to the whole process, so it is taken out again before any check runs. The
    // reference from shown() is used after that, so the catalogue behind it must outlive the
    // change of language.
    setTextTranslation(&catalogueLanguageEnglish);
    const SaneTranslations& english = SaneTranslations::shown();
    setTextTranslation(nullptr);
    EXPECT_TRUE(english.empty());   // the drivers' own texts are English
    EXPECT_EQ(english.translate("Scan mode"), "Scan mode");

    // A language name never leads out of the locale folders.
    for (const char* notALanguage : {"", "..", "../de", "de/../de", "/de", ".hidden", "de\\x"})
        EXPECT_TRUE(SaneTranslations::forLanguage(notALanguage).empty()) << notALanguage;
}

} // namespace
