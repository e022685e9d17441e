// feldwerk-batch as a script calls it: output on stdout, exit status 0 on success, 1 with one line
// on stderr on any failure.

#include "document/FormFile.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "batch/BatchRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

const std::string kExample = FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm";

std::string text(const PeerRun& r) { return std::string(r.output.begin(), r.output.end()); }

std::vector<uint8_t> bytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BatchTool, VersionAndHelp)
{
    const PeerRun version = batch({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(text(version), "feldwerk-batch 4.5\n");
    const PeerRun help = batch({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"info", "resave", "convert", "scan"})
        EXPECT_NE(text(help).find(std::string("  ") + command + " "), std::string::npos) << command;
}

TEST(BatchTool, InfoDescribesTheWholeForm)
{
    const PeerRun run = batch({"info", kExample});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(run.errors.empty()) << run.errors;
    const nlohmann::json info = nlohmann::json::parse(text(run));
    std::vector<std::string> keys;
    for (auto it = info.begin(); it != info.end(); ++it)
        keys.push_back(it.key());
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"fields", "geometry", "image", "mm", "point1", "point2", "records",
                                              "shift"}));
    EXPECT_EQ(info["fields"].size(), 12u);
    EXPECT_EQ(info["records"].size(), 3u);
    EXPECT_EQ(info["image"]["bits"], 1);
    EXPECT_EQ(info["image"]["colors"], 2);
    EXPECT_EQ(info["image"]["rows_sha256"].get<std::string>().size(), 64u);
    EXPECT_TRUE(info["geometry"]["ok"].get<bool>());
    // Drawn at 150 dpi: 25.4 / 150 mm per pixel, the paper's corner at the image's corner.
    EXPECT_NEAR(info["geometry"]["mm_per_pixel"][0].get<double>(), 25.4 / 150, 1e-9);
    EXPECT_NEAR(info["geometry"]["paper_origin"][1].get<double>(), 0.0, 1e-6);
}

TEST(BatchTool, ResaveGivesBackTheSameBytes)
{
    TempDir dir;
    const auto out = dir.file("kopie.frm");
    const PeerRun run = batch({"resave", kExample, out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(bytes(out), bytes(kExample));
}

TEST(BatchTool, ConvertWritesTheFormatOfTheExtension)
{
    TempDir dir;
    Bitmap picture = makeBitmap(17, 9, 8, nullptr, 0);
    setPixel(picture, 16, 8, 200);
    const auto in = dir.file("bild.bmp");
    ASSERT_TRUE(saveImageFile(picture, in.string(), 3, nullptr).ok());
    const auto out = dir.file("bild.tif");
    const PeerRun run = batch({"convert", in.string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Bitmap back = openImageFile(out.string(), 0, nullptr);
    ASSERT_TRUE(back.hasPixels());
    EXPECT_EQ(sniffImageFormat(bytes(out)), ImageFormat::Tiff);
    EXPECT_EQ(getPixel(back, 16, 8), 200u);
}

TEST(BatchTool, EveryFailureIsOneLineOnStderrWithStatusOne)
{
    TempDir dir;
    std::ofstream(dir.file("kein-bild.png")) << "nichts";
    std::ofstream(dir.file("kein-formular.frm")) << "nichts";
    const std::vector<std::vector<std::string>> calls = {
        {},
        {"gibtsnicht"},
        {"info"},
        {"info", dir.file("fehlt.frm").string()},
        {"info", dir.file("kein-formular.frm").string()},
        {"resave", kExample},
        {"resave", kExample, dir.file("ordner-fehlt/x.frm").string()},
        {"convert", dir.file("kein-bild.png").string(), dir.file("x.bmp").string()},
        {"convert", kExample, dir.file("x.xyz").string()},
        {"scan", "--resolution", "viel", dir.file("x.bmp").string()},
    };
    for (const auto& args : calls)
        expectBatchFailure(args);
}

} // namespace
