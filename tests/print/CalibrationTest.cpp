#include "print/Calibration.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<uint8_t> fileBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes)
{
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(Calibration, OptionsDatIsFourLittleEndianDoubles)
{
    const auto bytes = writeOptionsDat({3, 3, 100, 100});
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 0, 0, 8, 0x40, 0, 0, 0, 0, 0, 0, 8, 0x40,
                                           0, 0, 0, 0, 0, 0, 0x59, 0x40, 0, 0, 0, 0, 0, 0, 0x59, 0x40};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
    EXPECT_EQ(readOptionsDat(bytes), (Calibration{3, 3, 100, 100}));
}

TEST(Calibration, DamagedOrOutOfRangeFilesGiveUsableValues)
{
    // Left 7 comes back as 6, a width of 90 as 95, a height that is not a number as 100.
    auto bytes = writeOptionsDat({7, 2.5, 90, 100});
    const double nan = std::nan("");
    std::memcpy(bytes.data() + 24, &nan, 8);
    EXPECT_EQ(readOptionsDat(bytes), (Calibration{6, 2.5, 95, 100}));
    // A file that ends inside the third value keeps the start values from there on.
    const auto full = writeOptionsDat({1, 2, 101, 99});
    EXPECT_EQ(readOptionsDat(std::span(full.data(), 20)), (Calibration{1, 2, 100, 100}));
    EXPECT_EQ(readOptionsDat({}), Calibration{});
}

TEST(Calibration, SquareMeasuredWiderShrinksHorizontalLengths)
{
    const Calibration c{0, 0, 101, 99};
    EXPECT_DOUBLE_EQ(c.mmPerInchX(), 25.6539495);
    EXPECT_DOUBLE_EQ(c.mmPerInchY(), 99 * 25.39995 / 100);
}

TEST(Calibration, StoreKeepsOptionsDatAndOnePerPrinter)
{
    TempDir dir;
    CalibrationStore store(dir.path());
    store.load();
    EXPECT_EQ(store.forPrinter("Laser"), Calibration{});

    store.measured("Laser", {3, 4, 101, 99});
    store.measured("Tinte", {1, 1, 100, 100.5});
    ASSERT_TRUE(store.save());
    // options.dat holds the last one measured, exactly 32 bytes.
    const auto bytes = fileBytes(dir.file("options.dat"));
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(readOptionsDat(bytes), (Calibration{1, 1, 100, 100.5}));

    CalibrationStore again(dir.path());
    again.load();
    EXPECT_EQ(again.forPrinter("Laser"), (Calibration{3, 4, 101, 99}));
    EXPECT_EQ(again.forPrinter("Tinte"), (Calibration{1, 1, 100, 100.5}));
    // A printer never calibrated prints with the installation's values.
    EXPECT_EQ(again.forPrinter("Neu"), (Calibration{1, 1, 100, 100.5}));

    // Damaged lines of printers.cal are skipped, the others kept.
    const auto kept = readPrinterCalibrations("A\t1\t2\t100\t100\nkaputt\t1\n\t1\t1\t1\t1\nB\t9\t0\t100\tx\nC\t0.5\t0\t99.5\t100\r\n");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept.at("C"), (Calibration{0.5, 0, 99.5, 100}));
}

TEST(Calibration, UnwritableProgramFolderUsesTheUsersFolder)
{
    TempDir dir;
    const auto program = dir.file("programm");
    std::filesystem::create_directories(program);
    EXPECT_EQ(calibrationFolder(program, dir.file("nutzer")), program);
    // A folder nobody can create files in (here: one that is a file).
    writeBytes(dir.file("keinordner"), {1});
    const auto user = dir.file("nutzer") / "feldwerk";
    EXPECT_EQ(calibrationFolder(dir.file("keinordner"), user), user);
    // The folder is made when a calibration is saved there, not when it is only looked for.
    EXPECT_FALSE(std::filesystem::exists(user));
    CalibrationStore store(user);
    store.measured("", {1, 2, 100, 100});
    ASSERT_TRUE(store.save());
    EXPECT_EQ(std::filesystem::file_size(user / kOptionsFileName), 32u);
}

TEST(Calibration, AnInstalledProgramNeverWritesBesideItself)
{
    // prefix/bin/feldwerk with prefix/share/feldwerk: written by the installation, owned by the
    // package manager, even where this user (root) could write.
    TempDir dir;
    const auto bin = dir.file("usr") / "bin";
    std::filesystem::create_directories(bin);
    EXPECT_FALSE(isInstalledProgramFolder(bin));
    std::filesystem::create_directories(dir.file("usr") / "share" / "feldwerk");
    EXPECT_TRUE(isInstalledProgramFolder(bin));
    EXPECT_TRUE(isInstalledProgramFolder(bin.string() + "/"));
    const auto user = dir.file("home") / ".config" / "feldwerk";
    EXPECT_EQ(calibrationFolder(bin, user), user);
    EXPECT_FALSE(std::filesystem::exists(dir.file("home"))) << "nothing made before it is saved";
    EXPECT_TRUE(std::filesystem::is_empty(bin)) << "not even a probe file";
}

TEST(Calibration, CommandLineValues)
{
    EXPECT_EQ(parseCalibration("3,3.5,101,99"), (Calibration{3, 3.5, 101, 99}));
    for (const char* bad : {"", "1,2,3", "1,2,100,100,5", "7,0,100,100", "0,0,94,100", "a,0,100,100", "1,,100,100"})
        EXPECT_FALSE(parseCalibration(bad)) << bad;
}

} // namespace
