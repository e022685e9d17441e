// The scan buttons' two routes: the scanimage program into a temporary PNG file, and the fallback
// to the scanning library.

#include "SaneTestSetup.h"

#include "acquire/AcquireFlow.h"
#include "acquire/TempFileName.h"
#include "raster/ImageLibrary.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Replaces the surroundings of the scan flow with recorders: each action counts its calls or
// stores what it was given, and the tests read those members afterwards. A test changes `choice`
// or `loader` before the call to steer the flow; dialogs are scripted and temporary files go to a
// folder of the test's own.
class ScanimageRoute : public ::testing::Test {
protected:
    void SetUp() override
    {
        useSaneTestScanners();
        actions.dialogs = &dialogs;
        actions.tempFolder = temp.path().string();
        // Stands in for the user's answer: a device name, or an empty optional for cancelling. The
        // count shows whether the question was asked at all.
        actions.chooseDevice = [this](const std::vector<ScanDeviceInfo>&) {
            ++choices;
            return choice;
        };
        // The file has to exist at this moment, which catches a flow that deletes it before
        // loading. The path is kept because the tests compare it with the expected name and
        // message.
        actions.loadImage = [this](const std::string& path) {
            loadedPath = path;
            EXPECT_TRUE(fs::exists(path));
            return loader(path);
        };
        actions.adoptImage = [this](Bitmap d) { adopted.push_back(std::move(d)); };
        actions.scanWithSane = [this] { ++saneScans; };
        actions.selectWithSane = [this] { ++saneSelects; };
        actions.progress = [this](int p) { progress.push_back(p); };
    }
    // True once the flow has cleaned up after itself, as it must after success, failure and
    // cancelling alike.
    bool tempFolderEmpty() const { return fs::is_empty(temp.path()); }

    TempDir temp;
    ScriptedDialogs dialogs;
    AcquireActions actions;
    std::optional<std::string> choice = std::string("test:0");
    std::function<Bitmap(const std::string&)> loader = loadPngForTest;
    int choices = 0;
    int saneScans = 0;
    int saneSelects = 0;
    std::string loadedPath;
    std::vector<Bitmap> adopted;
    std::vector<int> progress;
};

TEST_F(ScanimageRoute, ScansThroughTheProgramIntoATemporaryPngAndAdoptsIt)
{
    ScanimageProgram program;
    EXPECT_EQ(scanImageNow(true, program, actions), ScanNowResult::Adopted);
    EXPECT_EQ(choices, 1) << "two test devices: the user is asked";
    EXPECT_EQ(loadedPath, (temp.path() / "scanimage0.png").string());
    ASSERT_EQ(adopted.size(), 1u);
    // The device's defaults: grey, 50 dpi, the A4 area of the test configuration.
    EXPECT_EQ(bitmapWidth(adopted[0]), 413);
    // At 50 dpi, 584 rows are 584 · 25.4 / 50 = 296.7 mm and 413 columns are 209.8 mm, just under
    // the 297 × 210 mm of A4.
    EXPECT_EQ(bitmapHeight(adopted[0]), 584);
    EXPECT_EQ(saneScans, 0);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(tempFolderEmpty()) << "the temporary file is deleted";
    EXPECT_FALSE(progress.empty());
    // The last report must be 0, whatever values came before.
    EXPECT_EQ(progress.back(), 0);
}

TEST_F(ScanimageRoute, AFileThatCannotBeReadIsReportedAndDeleted)
{
    ScanimageProgram program;
    // Here the program does deliver a file and only the loading fails, so the user gets a message
    // and the library must not start a second scan.
    loader = [](const std::string&) { return Bitmap{}; };
    EXPECT_EQ(scanImageNow(true, program, actions), ScanNowResult::NotLoaded);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Could not load image: " + loadedPath);
    EXPECT_EQ(dialogs.shown[0].caption, "dd");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(adopted.empty());
    EXPECT_EQ(saneScans, 0);
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(ScanimageRoute, AnyFailureOfTheProgramFallsBackToTheScanningLibrary)
{
    // Three stages of failure: the program cannot be started, it starts but exits with an error
    // (the Unix command `false` does nothing else), or the real program is given a device of a
    // backend that does not exist.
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
        // The fixture lives through the whole loop, so the counter starts again for each case. The
        // adopted images and dialogs are not reset, as they must stay empty throughout.
        saneScans = 0;
        choice = c.device;
        ScanimageProgram program(c.program);
        EXPECT_EQ(scanImageNow(true, program, actions), ScanNowResult::SaneScanStarted);
        EXPECT_EQ(saneScans, 1);
        EXPECT_TRUE(adopted.empty());
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_TRUE(tempFolderEmpty());
    }
}

TEST_F(ScanimageRoute, CancellingTheDeviceChoiceChangesNothingAndStartsNoOtherRoute)
{
    ScanimageProgram program;
    // An empty choice means that the user cancelled. That is a decision, not a failure, so the
    // fallback must not run.
    choice.reset();
    EXPECT_EQ(scanImageNow(true, program, actions), ScanNowResult::Cancelled);
    EXPECT_EQ(saneScans, 0);
    EXPECT_TRUE(adopted.empty());
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(ScanimageRoute, CancellingTheRunningProgramEndsTheScanWithoutImage)
{
    ScanimageProgram program;
    // Cancels from inside the progress callback, so the request arrives while scanImageNow is
    // still at work. This replaces the recording callback of the fixture.
    actions.progress = [&](int) { program.cancel(); };
    EXPECT_EQ(scanImageNow(true, program, actions), ScanNowResult::Cancelled);
    EXPECT_TRUE(adopted.empty());
    EXPECT_EQ(saneScans, 0);
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(ScanimageRoute, TheBoxUncheckedUsesTheScanningLibraryForScanAndSelection)
{
    ScanimageProgram program;
    EXPECT_EQ(scanImageNow(false, program, actions), ScanNowResult::SaneScanStarted);
    selectScanDevice(false, program, actions);
    EXPECT_EQ(saneScans, 1);
    EXPECT_EQ(saneSelects, 1);
    // The library route must not ask with the program's device list.
    EXPECT_EQ(choices, 0);

    // Checked: the program's device list is shown; it falls back when the program is missing.
    selectScanDevice(true, program, actions);
    EXPECT_EQ(choices, 1);
    ScanimageProgram missing("feldwerk-no-such-scanimage");
    selectScanDevice(true, missing, actions);
    // One selection came from the unchecked call above; the missing program adds the second.
    EXPECT_EQ(saneSelects, 2);
}

TEST(TempFileName, TakesTheFirstFreeNumberAndNeverAPlantedName)
{
    TempDir dir;
    const std::string folder = dir.path().string();
    const std::string first = createTempFileIn(folder, "wiaimage", ".png");
    // The trailing slash must not end up doubled in the result. The first call created its file,
    // so number 0 is taken and this one gets 1.
    const std::string second = createTempFileIn(folder + "/", "wiaimage", ".png");
    EXPECT_EQ(first, folder + "/wiaimage0.png");
    EXPECT_EQ(second, folder + "/wiaimage1.png");
    // The function creates the file itself, which reserves the name, and does not merely return a
    // free one.
    EXPECT_TRUE(fs::is_regular_file(second));

    // A link planted under the next name is skipped, and its target left alone.
    const fs::path target = dir.file("target");
    std::ofstream(target) << "keep";
    fs::create_symlink(target, dir.file("wiaimage2.png"));
    // A check that follows links would take this name for free, and creating the file would then
    // make the link's target.
    fs::create_symlink(dir.file("nowhere"), dir.file("wiaimage3.png")); // dangling
    EXPECT_EQ(createTempFileIn(folder, "wiaimage", ".png"), folder + "/wiaimage4.png");
    // Still the four bytes of "keep": nothing was written or truncated through the link.
    EXPECT_EQ(fs::file_size(target), 4u);
    EXPECT_FALSE(fs::exists(dir.file("nowhere")));

    // An empty name reports the failure; the folder is not created.
    EXPECT_EQ(createTempFileIn(folder + "/missing", "wiaimage", ".png"), "");
}

TEST(TempFileName, UsesTheUsersTemporaryFolder)
{
    TempDir dir;
    // The environment belongs to the whole process, so the variable is removed as soon as the name
    // has been made, before the check.
    setenv("TMPDIR", dir.path().c_str(), 1);
    const std::string name = createTempFile("wiaimage", ".png");
    unsetenv("TMPDIR");
    EXPECT_EQ(name, (dir.path() / "wiaimage0.png").string());
}

} // namespace
