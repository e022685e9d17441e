// The JSON picture of a form file (feldwerk-batch info) and the batch commands info and resave.

#include "FormFileFixtures.h"
#include "document/FormFileInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace formfixtures;
namespace fs = std::filesystem;

namespace {

// Checks the JSON description that formFileInfo makes of a form, first in memory and then through
// the feldwerk-batch program. The in-memory tests write a fixture document to bytes, read it back
// and compare keys, values and their order. The BatchProgram tests run the real program through a
// shell, with files in a temporary folder, and look at its output, exit status and the files it
// leaves.
TEST(FormFileInfo, DescribesTheWholeFile)
{
    const FormDocument doc = richDocument(4, 13, 5);
    FormReadResult read = readFormBytes(formBytes(doc), false);
    ASSERT_TRUE(read);
    // The checksum is handed in and passed on unchanged, so any text will do here.
    const nlohmann::ordered_json info = formFileInfo(*read.form, "abc123");

    std::vector<std::string> keys;
    for (const auto& item : info.items())
        keys.push_back(item.key());
    // The order counts as well: ordered_json keeps keys as they were inserted, where plain json
    // would sort them.
    EXPECT_EQ(keys, (std::vector<std::string>{"point1", "point2", "mm", "shift", "fields", "records", "image"}));
    EXPECT_EQ(info["point1"], nlohmann::json::parse("[3, -4]"));
    EXPECT_EQ(info["point2"], nlohmann::json::parse("[1200, 700]"));
    EXPECT_EQ(info["mm"], nlohmann::json::parse("[10.5, 20.25, 200.125, 287.0]"));
    EXPECT_EQ(info["shift"], nlohmann::json::parse("[-1.5, 0.75]"));

    ASSERT_EQ(info["fields"].size(), 3u);
    // 3368601 is the fixture colour 0x00336699; future1 and future2 show fittingBits 7 and
    // reserved2 -9. Comparing the dumped text also fixes the order of the keys.
    EXPECT_EQ(info["fields"][1].dump(),
              R"({"name":"Betrag","rect":[50,2,90,20],"color":3368601,"height":-16,"font":"Courier New",)"
              R"("pitch":2,"size":12,"style":0,"future1":7,"future2":-9,"multiline":0,"ausricht":2,"cells":0,"fit":"clip"})");

    ASSERT_EQ(info["records"].size(), 3u);
    EXPECT_EQ(info["records"][0].size(), 3u);
    EXPECT_EQ(info["records"][1].size(), 1u);
    EXPECT_EQ(info["records"][2].size(), 0u);
    EXPECT_EQ(info["records"][0][0]["name"], "Straße");
    EXPECT_EQ(info["records"][0][0]["text"], "Hauptstraße 5");
    EXPECT_EQ(info["records"][1][0]["text"], "");
    std::vector<std::string> valueKeys;
    for (const auto& item : info["records"][0][2].items())
        valueKeys.push_back(item.key());
    EXPECT_EQ(valueKeys.back(), "text");
    // One more than the 14 keys of the field above.
    EXPECT_EQ(valueKeys.size(), 15u);

    const auto& image = info["image"];
    EXPECT_EQ(image["width"], 13);
    EXPECT_EQ(image["height"], 5);
    EXPECT_EQ(image["bits"], 4);
    EXPECT_EQ(image["colors"], 16);
    ASSERT_EQ(image["palette"].size(), 16u);
    // The fixture sets entry 1 to 255 - 1, 1 x 3 and 1 / 2, which is 0 in whole numbers.
    EXPECT_EQ(image["palette"][1], nlohmann::json::parse("[254, 3, 0]"));   // red, green, blue
    EXPECT_EQ(image["rows_sha256"], "abc123");
    // 13 pixels of 4 bits need 7 bytes, padded to 8 in each of the 5 rows.
    EXPECT_EQ(storedRows(read.form->image).size(), 5u * 8);
}

TEST(FormFileInfo, TrueColourImageHasNoPalette)
{
    FormReadResult read = readFormBytes(formBytes(richDocument(24, 3, 2)), false);
    ASSERT_TRUE(read);
    const auto info = formFileInfo(*read.form, "");
    EXPECT_EQ(info["image"]["colors"], 0);
    EXPECT_TRUE(info["image"]["palette"].empty());
}

// The real feldwerk-batch program beside this test program, when it was built.
class BatchProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The link leads to the running test program itself, so the batch program is found
        // whatever the working directory is.
        batch = fs::read_symlink("/proc/self/exe").parent_path() / "feldwerk-batch";
        // Skipping in SetUp keeps the test body from running.
        if (!fs::exists(batch))
            GTEST_SKIP() << "feldwerk-batch not built";
    }

    // Runs a shell command line; returns its standard output and sets `status`.
    std::string run(const std::string& command, int& status)
    {
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        // This is the wait status, not the exit code: 0 means a normal end with code 0, other
        // values need WEXITSTATUS.
        status = ::pclose(pipe);
        return output;
    }

    // Single quotes keep the shell from splitting a path at spaces.
    std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

    fs::path batch;
    TempDir dir;
};

TEST_F(BatchProgram, InfoAndResave)
{
    const FormDocument doc = richDocument(8, 21, 9);
    const fs::path in = dir.file("ein.frm");
    const fs::path out = dir.file("aus.frm");
    ASSERT_EQ(writeFormFile(doc, in, nullptr), FormFileStatus::Ok);

    int status = -1;
    const std::string json = run(quoted(batch) + " info " + quoted(in), status);
    EXPECT_EQ(status, 0);
    const auto info = nlohmann::json::parse(json);
    EXPECT_EQ(info["fields"][0]["name"], "Straße");
    EXPECT_EQ(info["image"]["colors"], 256);

    const std::vector<uint8_t> rows = rowsOf(doc.image);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // sha256sum reads it.
    std::ofstream(dir.file("rows"), std::ios::binary)
        .write(reinterpret_cast<const char*>(rows.data()), static_cast<std::streamsize>(rows.size()));
    const std::string sum = run("sha256sum " + quoted(dir.file("rows")), status);
    // The sum is 64 hex digits; the file name printed behind them is cut off. It covers the rows
    // with their padding.
    EXPECT_EQ(info["image"]["rows_sha256"], sum.substr(0, 64));

    run(quoted(batch) + " resave " + quoted(in) + " " + quoted(out), status);
    EXPECT_EQ(status, 0);
    std::ifstream a(in, std::ios::binary), b(out, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));

    const std::string old = run(quoted(batch) + " info --old-encoding " + quoted(in), status);
    // The file holds ß as two UTF-8 bytes, and the old encoding shows each as a character of its
    // own.
    EXPECT_EQ(nlohmann::json::parse(old)["fields"][0]["name"], "StraÃŸe");
}

TEST_F(BatchProgram, FailuresGiveStatusOneAndOneLine)
{
    std::ofstream(dir.file("kaputt.frm")) << "keine Formulardatei";
    // A file that is no form, a missing file, a missing argument and a resave from a bad source.
    for (const std::string& args : {"info " + quoted(dir.file("kaputt.frm")), "info " + quoted(dir.file("fehlt.frm")),
                                    std::string("info"), "resave " + quoted(dir.file("kaputt.frm")) + " " + quoted(dir.file("x.frm"))}) {
        int status = -1;
        // The order of the redirections matters: errors go to the pipe first, then standard output
        // is dropped. The other way round both would vanish.
        const std::string err = run(quoted(batch) + " " + args + " 2>&1 >/dev/null", status);
        EXPECT_EQ(WEXITSTATUS(status), 1) << args;
        // Qt may add its own notes about the environment; ours is one line.
        std::size_t ours = 0;
        for (std::size_t at = err.find("feldwerk-batch: "); at != std::string::npos;
             at = err.find("feldwerk-batch: ", at + 1))
            ++ours;
        EXPECT_EQ(ours, 1u) << err;
    }
    // A resave that cannot read its source must not leave a target file behind.
    EXPECT_FALSE(fs::exists(dir.file("x.frm")));
}

} // namespace
