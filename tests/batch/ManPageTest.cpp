// The manual page of feldwerk-batch says what `feldwerk-batch --help` says: every command with its
// arguments and its short description, the options and the exit status.

#include "batch/BatchRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

// The page as a reader sees its words: comments and request names gone, escapes resolved, every run
// of white space one blank.
std::string manPageWords(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    std::string words;
    while (std::getline(in, line)) {
        if (line.rfind(".\\\"", 0) == 0)
            continue;
        if (!line.empty() && line[0] == '.') {
            const std::size_t space = line.find(' ');
            line = space == std::string::npos ? std::string() : line.substr(space + 1);
        }
        words += line + " ";
    }
    words = std::regex_replace(words, std::regex(R"(\\f[BIRP])"), "");
    words = std::regex_replace(words, std::regex(R"(\\-)"), "-");
    return std::regex_replace(words, std::regex(R"(\s+)"), " ");
}

std::string oneBlank(const std::string& s) { return std::regex_replace(s, std::regex(R"(\s+)"), " "); }

TEST(BatchManPage, SaysWhatHelpSays)
{
    const PeerRun help = batch({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    const std::string page = manPageWords(FELDWERK_SOURCE_DIR "/packaging/man/feldwerk-batch.1");
    std::istringstream lines(std::string(help.output.begin(), help.output.end()));
    std::string line;
    int entries = 0;
    while (std::getline(lines, line)) {
        // "  info [--old-encoding] FORM.frm   das ganze Formular als JSON ausgeben"
        // "  --help       diese Hilfe"
        std::smatch m;
        if (std::regex_match(line, m, std::regex(R"(  (\S.*?)   +(\S.*))"))) {
            ++entries;
            EXPECT_NE(page.find(oneBlank(m[1].str())), std::string::npos) << "synopsis: " << m[1];
            EXPECT_NE(page.find(oneBlank(m[2].str())), std::string::npos) << "description: " << m[2];
        } else if (line.rfind("Rückgabewert: ", 0) == 0) {
            ++entries;
            EXPECT_NE(page.find(line.substr(std::string("Rückgabewert: ").size())), std::string::npos) << line;
        }
    }
    EXPECT_GE(entries, 3) << "the help's layout changed; this test reads it";
}

} // namespace
