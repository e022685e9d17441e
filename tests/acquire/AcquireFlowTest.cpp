// The scan buttons' two routes: the scanimage program into a temporary PNG file, and the fallback
// to the scanning library.

#include "SaneTestSetup.h"

#include "acquire/AcquireFlow.h"
#include "acquire/TempFileName.h"
#include "raster/Pixkern3.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class SecondRoute : public ::testing::Test {
protected:
    void SetUp() override
    {
        useSaneTestScanners();
        actions.dialogs = &dialogs;
        actions.tempFolder = temp.path().string();
        actions.chooseDevice = [this](const std::vector<ScanDeviceInfo>&) {
            ++choices;
            return choice;
        };
        actions.loadImage = [this](const std::string& path) {
            loadedPath = path;
            EXPECT_TRUE(fs::exists(path));
            return loader(path);
        };
        actions.useScannedDib = [this](dib d) { adopted.push_back(std::move(d)); };
        actions.firstRouteScan = [this] { ++firstRouteScans; };
        actions.firstRouteSelect = [this] { ++firstRouteSelects; };
        actions.progress = [this](int p) { progress.push_back(p); };
    }
    bool tempFolderEmpty() const { return fs::is_empty(temp.path()); }

    TempDir temp;
    ScriptedDialogs dialogs;
    AcquireActions actions;
    std::optional<std::string> choice = std::string("test:0");
    std::function<dib(const std::string&)> loader = loadPngForTest;
    int choices = 0;
    int firstRouteScans = 0;
    int firstRouteSelects = 0;
    std::string loadedPath;
    std::vector<dib> adopted;
    std::vector<int> progress;
};

TEST_F(SecondRoute, ScansThroughTheProgramIntoATemporaryPngAndAdoptsIt)
{
    ScanimageProgram program;
    EXPECT_EQ(scanImageNow(true, program, actions), ScanNowResult::Adopted);
    EXPECT_EQ(choices, 1) << "two test devices: the user is asked";
    EXPECT_EQ(loadedPath, (temp.path() / "scanimage0.png").string());
    ASSERT_EQ(adopted.size(), 1u);
    // The device's defaults: grey, 50 dpi, the A4 area of the test configuration.
    EXPECT_EQ(DibBreit(adopted[0]), 413);
    EXPECT_EQ(DibHoch(adopted[0]), 584);
    EXPECT_EQ(firstRouteScans, 0);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(tempFolderEmpty()) << "the temporary file is deleted";
    EXPECT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 0);
}

TEST_F(SecondRoute, AFileThatCannotBeReadIsReportedAndDeleted)
{
    ScanimageProgram program;
    loader = [](const std::string&) { return dib{}; };
    EXPECT_EQ(scanImageNow(true, program, actions), ScanNowResult::NotLoaded);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Could not load image: " + loadedPath);
    EXPECT_EQ(dialogs.shown[0].caption, "dd");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(adopted.empty());
    EXPECT_EQ(firstRouteScans, 0);
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(SecondRoute, AnyFailureOfTheProgramFallsBackToTheScanningLibrary)
{
    struct Case {
        const char* what;
        std::string program;
        std::optional<std::string> device;
    } cases[] = {
        {"program missing", "feldwerk-no-such-scanimage", std::string("test:0")},
        {"program fails", "false", std::string("test:0")},
        {"scan fails", "scanimage", std::string("nosuchbackend:0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        firstRouteScans = 0;
        choice = c.device;
        ScanimageProgram program(c.program);
        EXPECT_EQ(scanImageNow(true, program, actions), ScanNowResult::FirstRoute);
        EXPECT_EQ(firstRouteScans, 1);
        EXPECT_TRUE(adopted.empty());
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_TRUE(tempFolderEmpty());
    }
}

TEST_F(SecondRoute, CancellingTheDeviceChoiceChangesNothingAndStartsNoOtherRoute)
{
    ScanimageProgram program;
    choice.reset();
    EXPECT_EQ(scanImageNow(true, program, actions), ScanNowResult::Cancelled);
    EXPECT_EQ(firstRouteScans, 0);
    EXPECT_TRUE(adopted.empty());
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(SecondRoute, CancellingTheRunningProgramEndsTheScanWithoutImage)
{
    ScanimageProgram program;
    actions.progress = [&](int) { program.cancel(); };
    EXPECT_EQ(scanImageNow(true, program, actions), ScanNowResult::Cancelled);
    EXPECT_TRUE(adopted.empty());
    EXPECT_EQ(firstRouteScans, 0);
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(SecondRoute, TheBoxUncheckedUsesTheScanningLibraryForScanAndSelection)
{
    ScanimageProgram program;
    EXPECT_EQ(scanImageNow(false, program, actions), ScanNowResult::FirstRoute);
    selectScanDevice(false, program, actions);
    EXPECT_EQ(firstRouteScans, 1);
    EXPECT_EQ(firstRouteSelects, 1);
    EXPECT_EQ(choices, 0);

    // Checked: the program's device list is shown; it falls back when the program is missing.
    selectScanDevice(true, program, actions);
    EXPECT_EQ(choices, 1);
    ScanimageProgram missing("feldwerk-no-such-scanimage");
    selectScanDevice(true, missing, actions);
    EXPECT_EQ(firstRouteSelects, 2);
}

TEST(TempFileName, TakesTheFirstFreeNumberAndNeverAPlantedName)
{
    TempDir dir;
    const std::string folder = dir.path().string();
    const std::string first = MYGetTempFileNameIn(folder, "wiaimage", ".png");
    const std::string second = MYGetTempFileNameIn(folder + "/", "wiaimage", ".png");
    EXPECT_EQ(first, folder + "/wiaimage0.png");
    EXPECT_EQ(second, folder + "/wiaimage1.png");
    EXPECT_TRUE(fs::is_regular_file(second));

    // A link planted under the next name is skipped, and its target left alone.
    const fs::path target = dir.file("target");
    std::ofstream(target) << "keep";
    fs::create_symlink(target, dir.file("wiaimage2.png"));
    fs::create_symlink(dir.file("nowhere"), dir.file("wiaimage3.png")); // dangling
    EXPECT_EQ(MYGetTempFileNameIn(folder, "wiaimage", ".png"), folder + "/wiaimage4.png");
    EXPECT_EQ(fs::file_size(target), 4u);
    EXPECT_FALSE(fs::exists(dir.file("nowhere")));

    EXPECT_EQ(MYGetTempFileNameIn(folder + "/missing", "wiaimage", ".png"), "");
}

TEST(TempFileName, UsesTheUsersTemporaryFolder)
{
    TempDir dir;
    setenv("TMPDIR", dir.path().c_str(), 1);
    const std::string name = MYGetTempFileName("wiaimage", ".png");
    unsetenv("TMPDIR");
    EXPECT_EQ(name, (dir.path() / "wiaimage0.png").string());
}

} // namespace
