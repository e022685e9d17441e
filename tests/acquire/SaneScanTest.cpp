// Scans with SANE's test scanner through the scanning library.

#include "SaneTestSetup.h"

#include "acquire/ScanDevice.h"
#include "raster/ImageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SaneScan : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use device without
    // checking it for null.
    void SetUp() override
    {
        // Has to come before ScanDevice::open, because SANE looks for its configuration through
        // the environment.
        useSaneTestScanners();
        std::string error;
        device = ScanDevice::open("test:0", &error);
        ASSERT_TRUE(device) << error;
    }
    // The ASSERT leaves only this helper. The calling test goes on with its next line, though it
    // is already marked as failed.
    void set(const char* name, const std::string& value)
    {
        std::string error;
        ASSERT_TRUE(device->setText(name, value, &error)) << error;
    }
    std::unique_ptr<ScanDevice> device;
};

TEST_F(SaneScan, ListsTheTestDevicesOfTheProjectConfiguration)
{
    auto session = SaneSession::acquire();
    ASSERT_TRUE(session);
    const auto devices = session->devices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].name, "test:0");
    EXPECT_NE(devices[0].label().find("(test:0)"), std::string::npos);
}

// One row of the parameter table: the mode asked for, the depth expected of the image, and the
// ending of the test's name, which googletest limits to letters, digits and underscores.
struct ModeCase {
    ScanColorMode mode;
    int bits;
    const char* name;
};

class SaneModes : public SaneScan, public ::testing::WithParamInterface<ModeCase> {};

INSTANTIATE_TEST_SUITE_P(A4At300Dpi, SaneModes,
                         ::testing::Values(ModeCase{ScanColorMode::Color, 24, "Color"},
                                           ModeCase{ScanColorMode::Gray, 8, "Gray"},
                                           ModeCase{ScanColorMode::Lineart, 1, "Lineart"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaneModes, AnA4PageArrivesWithTheSizeAndDepthOfTheMode)
{
    std::string error;
    ASSERT_TRUE(device->setMode(GetParam().mode, &error)) << error;
    ASSERT_TRUE(device->setResolution(300, &error)) << error;
    std::vector<int> progress;
    const ScanOutcome out = device->scan([&](int p) { progress.push_back(p); });
    ASSERT_EQ(out.status, ScanStatus::Done) << out.message;
    // The sizes are cut off, not rounded: 210 mm give 2480.3 pixels and 297 mm give 3507.9, so a
    // height of 3508 would fail. No area is set here, so the A4 size is the one the device starts
    // with.
    EXPECT_EQ(bitmapWidth(out.image), static_cast<int32_t>(210 / 25.4 * 300)); // 2480
    EXPECT_EQ(bitmapHeight(out.image), static_cast<int32_t>(297 / 25.4 * 300));  // 3507
    EXPECT_EQ(bitmapBitsPerPixel(out.image), GetParam().bits);
    // The test picture is solid black: index 0 of the lineart and grey tables, 0 in colour.
    EXPECT_EQ(getPixel(out.image, 1000, 1000), 0u);
    EXPECT_EQ(getPixel(out.image, bitmapWidth(out.image) - 1, bitmapHeight(out.image) - 1), 0u);
    // At least three reports: 0 at the start, 100 somewhere between, and 0 again at the end.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 0);
    EXPECT_NE(std::find(progress.begin(), progress.end(), 100), progress.end());
}

TEST_F(SaneScan, ThreePassHandAndSixteenBitScansAreJoinedIntoOneImage)
{
    std::string error;
    ASSERT_TRUE(device->setResolution(254, &error)) << error; // 10 pixels per mm
    // The area is given by its edges in millimetres, so at 10 pixels per mm the 10 x 5 mm become
    // the 100 x 50 pixels checked below.
    ASSERT_TRUE(device->setArea({0, 0, 10, 5}, &error)) << error;
    set("test-picture", "Solid white");

    // Colour comes first because three-pass is active only in that mode.
    ASSERT_TRUE(device->setMode(ScanColorMode::Color, &error)) << error;
    ASSERT_TRUE(device->setBool("three-pass", true, &error)) << error;
    ScanOutcome out = device->scan(nullptr);
    ASSERT_EQ(out.status, ScanStatus::Done) << out.message;
    EXPECT_EQ(bitmapBitsPerPixel(out.image), 24);
    EXPECT_EQ(bitmapWidth(out.image), 100);
    EXPECT_EQ(bitmapHeight(out.image), 50);
    // White needs the full value in all three channels, so a colour pass that was dropped would
    // show here.
    EXPECT_EQ(getPixel(out.image, 10, 10), 0xFFFFFFu);
    // Switched off while the mode is still colour; after the change to grey the setting would be
    // inactive.
    ASSERT_TRUE(device->setBool("three-pass", false, &error)) << error;

    ASSERT_TRUE(device->setMode(ScanColorMode::Gray, &error)) << error;
    // The device delivers two bytes for each sample, yet the image keeps 8 bits per pixel: white
    // must arrive as 255.
    ASSERT_TRUE(device->setNumber("depth", 16, &error)) << error;
    out = device->scan(nullptr);
    ASSERT_EQ(out.status, ScanStatus::Done) << out.message;
    EXPECT_EQ(bitmapBitsPerPixel(out.image), 8);
    EXPECT_EQ(getPixel(out.image, 3, 3), 255u);

    // A hand scanner doesn't know its height in advance, so only a height above zero is asked for.
    // Grey mode and depth 16 are still set from the scan before.
    ASSERT_TRUE(device->setBool("hand-scanner", true, &error)) << error;
    out = device->scan(nullptr);
    ASSERT_EQ(out.status, ScanStatus::Done) << out.message;
    EXPECT_GT(bitmapHeight(out.image), 0);
    EXPECT_EQ(bitmapBitsPerPixel(out.image), 8);
}

TEST_F(SaneScan, CancellingInTheMiddleLeavesNoImage)
{
    std::string error;
    ASSERT_TRUE(device->setResolution(100, &error)) << error;
    // cancel() is called from inside the progress callback, while scan() is still running. Waiting
    // for more than 10 percent makes sure that part of the picture has already been read when it
    // stops.
    ScanOutcome out = device->scan([&](int p) {
        if (p > 10)
            device->cancel();
    });
    EXPECT_EQ(out.status, ScanStatus::Cancelled);
    EXPECT_FALSE(out.image.hasPixels());
    EXPECT_EQ(out.message, "Der Scanvorgang wurde abgebrochen. Das Bild wurde nicht verändert.");

    // The device is ready for the next scan.
    ASSERT_TRUE(device->setResolution(10, &error)) << error;
    EXPECT_EQ(device->scan(nullptr).status, ScanStatus::Done);
}

TEST_F(SaneScan, AScannerThatFailsOrVanishesIsReportedInGerman)
{
    set("read-return-value", "SANE_STATUS_IO_ERROR");
    // The device was told to answer reads with an I/O error, so opening and setting up succeed and
    // the scan itself fails.
    const ScanOutcome out = device->scan(nullptr);
    EXPECT_EQ(out.status, ScanStatus::Failed);
    EXPECT_FALSE(out.image.hasPixels());
    EXPECT_NE(out.message.find("Verbindung zum Scanner"), std::string::npos) << out.message;
}

TEST_F(SaneScan, SettingsAreReadBackAndGroupedAsTheDeviceGroupsThem)
{
    std::string error;
    ASSERT_TRUE(device->setResolution(333.3, &error)) << error;
    EXPECT_EQ(device->resolution(), 333); // an integer setting of the device

    const ScanOption* mode = device->option("mode");
    ASSERT_TRUE(mode);
    // The device has no "Lineart" entry, so setMode has to reach the 1-bit image by other means
    // than a mode of that name.
    EXPECT_EQ(mode->strings, (std::vector<std::string>{"Gray", "Color"}));
    EXPECT_EQ(mode->group, "Scan Mode");
    const ScanOption* tlx = device->option("tl-x");
    ASSERT_TRUE(tlx);
    EXPECT_EQ(tlx->group, "Geometry");
    EXPECT_EQ(tlx->unit, ScanUnit::Mm);
    // The full area is the limit of the device and wider than the 210 mm page that is scanned when
    // no area is set.
    EXPECT_DOUBLE_EQ(device->fullArea().right, 300.0);

    // Changing one setting may switch on others: three-pass exists only in colour.
    EXPECT_FALSE(device->option("three-pass")->active);
    ASSERT_TRUE(device->setMode(ScanColorMode::Color, &error)) << error;
    EXPECT_TRUE(device->option("three-pass")->active);
    // An unknown name is refused with a reason, not silently ignored.
    EXPECT_FALSE(device->setNumber("no-such-setting", 1, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SaneScan, APreviewCoversTheWholeAreaAndRestoresTheSettings)
{
    std::string error;
    ASSERT_TRUE(device->setResolution(300, &error)) << error;
    // Left, top, right and bottom edges: a 20 x 20 mm piece, far from the full area, so a preview
    // that forgot to put it back would be caught below.
    ASSERT_TRUE(device->setArea({10, 20, 30, 40}, &error)) << error;
    ScanArea shown;
    const ScanOutcome out = device->previewScan(nullptr, &shown);
    ASSERT_EQ(out.status, ScanStatus::Done) << out.message;
    EXPECT_DOUBLE_EQ(shown.right, 300.0);
    // The longer side of a preview stays within 700 pixels. At the 300 dpi set above, the 300 mm
    // width alone would be 3543 pixels, so the preview has to lower the resolution for its own
    // scan.
    EXPECT_LE(std::max(bitmapWidth(out.image), bitmapHeight(out.image)), 700);
    EXPECT_EQ(device->resolution(), 300);
    EXPECT_DOUBLE_EQ(device->area().left, 10.0);
    EXPECT_DOUBLE_EQ(device->area().bottom, 40.0);
}

} // namespace
