// The scanning library as the window uses it: choose, scan on the worker thread, take the image.

#include "SaneTestSetup.h"

#include "acquire/ScanDevice.h"
#include "acquire/ScannerService.h"
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// How long a scan of the test device may take on a machine busy with other work.
constexpr int kEndMs = 120000;

// A window as the library sees it: answers from the test, records what is posted.
class TestHost : public ScanHost {
public:
    std::optional<std::string> chooseScanner(const std::vector<ScanDeviceInfo>& devices, const std::string&) override
    {
        // An empty choice stands for a user who cancels the list.
        ++choices;
        listed = devices;
        return choice;
    }
    // Without a settings function the dialog counts as cancelled, so a scan starts only if the
    // test provides one that returns true.
    bool editScanSettings(ScanDevice& device) override
    {
        ++settingsShown;
        if (settings)
            return settings(device);
        return false;
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::string rememberedScanner() override { return remembered; }
    void rememberScanner(const std::string& name) override { remembered = name; }
    std::optional<ScanSettingsMemory> rememberedSettings() override { return keptSettings; }
    void rememberSettings(const ScanSettingsMemory& kept) override { keptSettings = kept; }
    void scanStarted(std::shared_ptr<ScanJob> j) override { job = std::move(j); }

    // onProgress runs with the mutex held. It must not call waitForEnd or another post method of
    // this host, which would lock the same mutex again and hang.
    void postProgress(int percent) override
    {
        std::lock_guard lock(mutex);
        progress.push_back(percent);
        if (onProgress)
            onProgress(percent);
    }
    void postImage(uint32_t id) override
    {
        std::lock_guard lock(mutex);
        imageId = id;
        ended = true;
        changed.notify_all();
    }
    void postFailure(const std::string& text) override
    {
        std::lock_guard lock(mutex);
        failure = text;
        ended = true;
        changed.notify_all();
    }
    // Checks the flag as well as the signal, so an end posted before the call is not missed. False
    // means that nothing ended within kEndMs.
    bool waitForEnd()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(kEndMs), [this] { return ended; });
    }

    std::optional<std::string> choice;
    std::function<bool(ScanDevice&)> settings;
    std::function<void(int)> onProgress;
    std::string remembered;
    std::optional<ScanSettingsMemory> keptSettings;
    int choices = 0;
    int settingsShown = 0;
    std::vector<ScanDeviceInfo> listed;
    std::vector<std::string> messages;
    std::shared_ptr<ScanJob> job;

    // Guards the members below it, which the post methods write. A test reads them without the
    // lock only once the scan has ended or before it starts.
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    uint32_t imageId = 0;
    std::string failure;
    std::vector<int> progress;
};

// 254 dpi are 10 pixels per mm, so 20 x 10 mm give 200 x 100 pixels. The chain stops at the first
// setting refused, and the false it returns then acts like a cancelled dialog.
bool smallGreyScan(ScanDevice& d)
{
    std::string error;
    return d.setMode(ScanColorMode::Gray, &error) && d.setResolution(254, &error) && d.setArea({0, 0, 20, 10}, &error);
}

class ScannerService : public ::testing::Test {
protected:
    void SetUp() override { useSaneTestScanners(); }
    // A scan may still run when a check has failed early. It is cancelled and waited for here,
    // because its thread would otherwise post into a host that is being destroyed.
    void TearDown() override
    {
        if (host.job) {
            host.job->cancel();
            host.job->wait();
        }
    }
    TestHost host;
};

TEST_F(ScannerService, SelectingListsTheDevicesAndRemembersTheChoice)
{
    host.choice = "test:1";
    selectScanner(host);
    EXPECT_EQ(host.listed.size(), 2u);
    EXPECT_EQ(host.remembered, "test:1");

    host.choice.reset(); // cancelled: the earlier choice stays
    selectScanner(host);
    EXPECT_EQ(host.remembered, "test:1");
}

TEST_F(ScannerService, TheImageArrivesThroughTheHostAndIsTakenOnce)
{
    host.remembered = "test:0";
    host.settings = smallGreyScan;
    startScan(host);
    ASSERT_TRUE(host.job);
    ASSERT_TRUE(host.waitForEnd());
    // The end is posted before the job itself is finished, so the test waits for the job too
    // before it reads the results.
    host.job->wait();
    ASSERT_EQ(host.failure, "");
    EXPECT_EQ(host.choices, 0) << "the remembered device is opened without asking";

    Bitmap image = takeScannedImage(host.imageId);
    ASSERT_TRUE(image.hasPixels());
    EXPECT_EQ(bitmapWidth(image), 200);
    EXPECT_EQ(bitmapHeight(image), 100);
    EXPECT_EQ(bitmapBitsPerPixel(image), 8);
    // Taking the image removes it, so the same id gives nothing a second time, just as an unknown
    // id does.
    EXPECT_FALSE(takeScannedImage(host.imageId).hasPixels());
    EXPECT_FALSE(takeScannedImage(0xDEADBEEF).hasPixels());
    EXPECT_EQ(host.progress.back(), 0);
}

TEST_F(ScannerService, TheNextScanStartsWithTheSettingsOfTheLastAndACancelledDialogKeepsNothing)
{
    auto scanOnce = [this] {
        // Without this reset the flag of the earlier scan would let waitForEnd return at once.
        host.ended = false;
        startScan(host);
        ASSERT_TRUE(host.job);
        ASSERT_TRUE(host.waitForEnd());
        host.job->wait();
        ASSERT_EQ(host.failure, "");
        // Taking the image also keeps it from staying behind for the next round.
        EXPECT_EQ(bitmapWidth(takeScannedImage(host.imageId)), 200);
    };
    host.remembered = "test:0";
    host.settings = smallGreyScan;   // 254 dpi, 20 x 10 mm
    scanOnce();
    ASSERT_TRUE(host.keptSettings);
    EXPECT_EQ(host.keptSettings->value("resolution"), "254");

    // The dialog comes up with them again, and scanning as it stands gives the same picture.
    double shownResolution = 0.0;
    // Changes nothing and accepts, so both the resolution seen here and the 200 pixels checked in
    // scanOnce must come from the kept settings.
    host.settings = [&](ScanDevice& d) {
        shownResolution = d.resolution();
        return true;
    };
    scanOnce();
    EXPECT_EQ(shownResolution, 254.0);

    // Changed and then cancelled: the kept settings stay those of the last scan.
    host.settings = [](ScanDevice& d) {
        std::string error;
        d.setResolution(100, &error);
        return false;
    };
    // The dialog returns false, so no scan starts and there is nothing to wait for. host.job is
    // still the finished job of the second scan.
    startScan(host);
    EXPECT_EQ(host.keptSettings->value("resolution"), "254");
}

TEST_F(ScannerService, WithoutAChoiceTheUserIsAskedAndCancellingChangesNothing)
{
    startScan(host); // no remembered device, two devices, the user cancels the list
    EXPECT_EQ(host.choices, 1);
    EXPECT_EQ(host.settingsShown, 0);
    EXPECT_FALSE(host.job);

    host.choice = "test:0";
    startScan(host); // the settings dialog is cancelled
    EXPECT_EQ(host.settingsShown, 1);
    EXPECT_FALSE(host.job);
    // The device chosen from the list is remembered even though the settings were cancelled
    // afterwards.
    EXPECT_EQ(host.remembered, "test:0");
}

TEST_F(ScannerService, CancellingARunningScanPostsAGermanReasonAndNoImage)
{
    host.remembered = "test:0";
    // The read delay slows the scan down, so it is still under way when the callback cancels it.
    host.settings = [](ScanDevice& d) {
        std::string error;
        return d.setResolution(100, &error) && d.setBool("read-delay", true, &error) &&
               d.setNumber("read-delay-duration", 5000, &error);
    };
    // Relies on scanStarted having stored the job before the first report of 1 percent or more.
    // Only cancel() fits here: waiting for the job inside its own callback would never end.
    host.onProgress = [this](int p) {
        if (p >= 1)
            host.job->cancel();
    };
    startScan(host);
    ASSERT_TRUE(host.waitForEnd());
    // Ids start at 0 in the host, so 0 means that postImage was not called.
    EXPECT_EQ(host.imageId, 0u);
    EXPECT_EQ(host.failure, "Der Scanvorgang wurde abgebrochen. Das Bild wurde nicht verändert.");
}

TEST_F(ScannerService, AScanWhileAnotherRunsIsRefusedAndADeviceThatIsGoneIsReported)
{
    host.remembered = "test:0";
    // A much longer delay than in the test above keeps the first scan busy until the second host
    // has asked.
    host.settings = [](ScanDevice& d) {
        std::string error;
        return d.setResolution(50, &error) && d.setBool("read-delay", true, &error) &&
               d.setNumber("read-delay-duration", 200000, &error);
    };
    startScan(host);
    ASSERT_TRUE(host.job);
    TestHost second;
    // The second host names the other scanner, so the refusal holds for scanning as a whole and
    // not just for one device.
    second.remembered = "test:1";
    startScan(second);
    EXPECT_EQ(second.messages, (std::vector<std::string>{"Es läuft bereits ein Scanvorgang."}));
    host.job->cancel();
    // The first scan must be over before the next startScan, or that call would be refused as well
    // and never reach the list.
    host.job->wait();

    // A remembered device that is no longer there: the list is shown instead.
    TestHost gone;
    gone.remembered = "test:7";
    startScan(gone);
    // This host has no choice set, so the list is asked for once and cancelled, and no job is left
    // to clean up.
    EXPECT_EQ(gone.choices, 1);
}

} // namespace
