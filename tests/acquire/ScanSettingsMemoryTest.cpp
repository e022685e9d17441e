// The settings of the last scan given back to SANE's test scanner when it is opened again.

#include "SaneTestSetup.h"

#include "acquire/ScanDevice.h"
#include "acquire/ScanSettingsMemory.h"

#include <gtest/gtest.h>

namespace {

// May return null: ASSERT macros can't be used in a function that returns a value, so a failure is
// only recorded here and callers must check the pointer themselves.
std::unique_ptr<ScanDevice> openTestScanner(const char* name)
{
    useSaneTestScanners();
    std::string error;
    auto device = ScanDevice::open(name, &error);
    EXPECT_TRUE(device) << error;
    return device;
}

// Resolution, mode, area, the test picture, and "three-pass", which is in effect in colour only.
void changeSettings(ScanDevice& device)
{
    std::string error;
    ASSERT_TRUE(device.setResolution(150, &error)) << error;
    // The mode has to be set before "three-pass", which a grey mode would leave inactive.
    ASSERT_TRUE(device.setMode(ScanColorMode::Color, &error)) << error;
    ASSERT_TRUE(device.setBool("three-pass", true, &error)) << error;
    ASSERT_TRUE(device.setText("test-picture", "Color pattern", &error)) << error;
    ASSERT_TRUE(device.setArea({10, 20, 110, 160}, &error)) << error;
}

// The area is checked as its four edges, the same numbers that changeSettings passes in. The
// switch "three-pass" reads as 1.0 when on.
void expectChangedSettings(const ScanDevice& device)
{
    EXPECT_EQ(device.resolution(), 150);
    EXPECT_EQ(device.option("mode")->text, "Color");
    EXPECT_EQ(device.option("three-pass")->number(), 1.0);
    EXPECT_EQ(device.option("test-picture")->text, "Color pattern");
    EXPECT_DOUBLE_EQ(device.area().left, 10.0);
    EXPECT_DOUBLE_EQ(device.area().top, 20.0);
    EXPECT_DOUBLE_EQ(device.area().right, 110.0);
    EXPECT_DOUBLE_EQ(device.area().bottom, 160.0);
}

TEST(ScanSettingsMemory, TheSettingsOfTheLastScanComeBackWhenTheScannerIsOpenedAgain)
{
    // Declared outside the block because the memory must outlast the device it was taken from,
    // which closes at the end of the block.
    std::optional<ScanSettingsMemory> memory;
    {
        auto device = openTestScanner("test:0");
        ASSERT_TRUE(device);
        changeSettings(*device);
        memory = ScanSettingsMemory::of(*device);
    }
    EXPECT_EQ(memory->deviceName(), "test:0");
    EXPECT_EQ(memory->value("resolution"), "150");
    EXPECT_FALSE(memory->value("preview"));   // the dialog's own switch, never kept

    auto device = openTestScanner("test:0");
    ASSERT_TRUE(device);
    EXPECT_EQ(device->resolution(), 50);   // opened again, the scanner has forgotten everything
    EXPECT_EQ(device->option("mode")->text, "Gray");
    // The count covers settings really changed. Restoring also has to bring the mode back before
    // "three-pass" can take effect, which the check after it would reveal.
    EXPECT_GE(memory->applyTo(*device), 5);
    expectChangedSettings(*device);
    EXPECT_EQ(memory->applyTo(*device), 0);   // nothing left to change

    // Kept as text in a settings file and read back.
    device.reset();
    const ScanSettingsMemory readBack(memory->deviceName(), memory->entries());
    auto again = openTestScanner("test:0");
    ASSERT_TRUE(again);
    readBack.applyTo(*again);
    expectChangedSettings(*again);
}

TEST(ScanSettingsMemory, ValuesTheScannerDoesNotTakeAndOtherScannersAreLeftAlone)
{
    auto device = openTestScanner("test:0");
    ASSERT_TRUE(device);
    const ScanSettingsMemory odd("test:0", {{"resolution", "viel"},
                                            {"no-such-setting", "1"},
                                            {"", "leer"},
                                            {"mode", "Farbe"},
                                            {"test-picture", "Grid"},
                                            {"tl-x", "12"}});
    // Six entries go in and five stay: the one with an empty name is dropped.
    EXPECT_EQ(odd.entries().size(), 5u);
    // Taken are "test-picture" and "tl-x". "viel" is no number, "Farbe" is not one of the modes,
    // and the unknown name has no setting, yet none of them stops the others.
    EXPECT_EQ(odd.applyTo(*device), 2);
    EXPECT_EQ(device->resolution(), 50);
    EXPECT_EQ(device->option("mode")->text, "Gray");
    EXPECT_EQ(device->option("test-picture")->text, "Grid");
    EXPECT_DOUBLE_EQ(device->area().left, 12.0);

    auto other = openTestScanner("test:1");
    ASSERT_TRUE(other);
    // The values belong to "test:0", so another scanner takes none, not even the picture it would
    // understand.
    EXPECT_EQ(odd.applyTo(*other), 0);
    EXPECT_EQ(other->option("test-picture")->text, "Solid black");
}

} // namespace
