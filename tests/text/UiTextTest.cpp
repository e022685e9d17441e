/*
 * Checks how arguments are put into a pattern's placeholders and how a text follows the installed
 * lookup function. The lookup is state shared by all texts, so the second test compares before,
 * during and after its installation and ends by taking it out again.
 */
#include "text/UiText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
struct PlaceholderCase {
    const char* pattern;
    // The list only refers to its elements; they live as long as the `cases` array they are
    // written in, so a copied case must not outlive it.
    std::initializer_list<std::string_view> args;
    const char* expected;
};

TEST(UiText, FillsPlaceholdersInOnePass)
{
    const PlaceholderCase cases[] = {
        {"Datei „%1“ fehlt.", {"a.frm"}, "Datei „a.frm“ fehlt."},
        {"%2 von %1", {"zehn", "drei"}, "drei von zehn"},
        {"%1%1", {"x"}, "xx"},
        {"nur %1", {"%2 bleibt"}, "nur %2 bleibt"},        // an argument is not filled again
        {"%1 und %3", {"a", "b"}, "a und %3"},             // no third argument: kept
        {"100 % und %", {"x"}, "100 % und %"},
        {"Ende %", {}, "Ende %"},
        {"%0 %a", {"x"}, "%0 %a"},
    };
    for (const PlaceholderCase& c : cases)
        EXPECT_EQ(fillPlaceholders(c.pattern, c.args), c.expected) << c.pattern;
}

bool englishLookup(const char* context, const char* german, std::string& out)
{
    if (std::strcmp(context, "Probe") == 0 && std::strcmp(german, "Datei „%1“ fehlt.") == 0) {
        out = "File \"%1\" is missing.";
        return true;
    }
    // `out` stays untouched here; false is what makes the German text stand in, as "Öffnen" shows
    // below.
    return false;
}

TEST(UiText, ReadsTheInstalledTranslationAndFallsBackToGerman)
{
    constexpr UiText missing = FW_TEXT("Probe", "Datei „%1“ fehlt.");
    constexpr UiText untranslated = FW_TEXT("Probe", "Öffnen");
    EXPECT_EQ(text(missing, {"a.frm"}), "Datei „a.frm“ fehlt.");

    setTextTranslation(&englishLookup);
    EXPECT_EQ(text(missing, {"a.frm"}), "File \"a.frm\" is missing.");
    EXPECT_EQ(std::string(untranslated), "Öffnen");
    EXPECT_TRUE(std::string("Öffnen") == untranslated);

    setTextTranslation(nullptr);
    EXPECT_EQ(std::string(missing), "Datei „%1“ fehlt.");
}
} // namespace
