// The file functions of the image library: sniffing, the save table and filters, safe saving.

#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "raster/codecs/CodecTestImages.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty vector, the
// same as an empty file.
std::vector<uint8_t> fileBytes(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// getline yields the text between bars, so "A|*.a|B|*.b" gives four parts. An empty filter gives
// none, and a bar at the very end adds no empty part.
std::vector<std::string> splitFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::stringstream s(filter);
    std::string part;
    while (std::getline(s, part, '|'))
        parts.push_back(part);
    return parts;
}

TEST(SaveTable, FilterListsTheFormatsInTheOrderOfTheExtensionTable)
{
    const auto parts = splitFilter(imageSaveFilter());
    ASSERT_EQ(parts.size(), 2 * kSaveFormats.size());
    // Each format takes two parts, the label and then the pattern: entry 0 is parts 0 and 1, entry
    // 1 is parts 2 and 3.
    for (std::size_t i = 0; i < kSaveFormats.size(); ++i) {
        EXPECT_EQ(parts[2 * i + 1], std::string("*") + kSaveFormats[i].ext);
        EXPECT_NE(parts[2 * i].find(kSaveFormats[i].ext), std::string::npos) << parts[2 * i];
        // Format numbers start at 3 and have no gaps, which is what lets other tests look up an
        // entry with `formatNumber - 3`.
        EXPECT_EQ(kSaveFormats[i].formatNumber, static_cast<int>(i) + 3);
        // Filter indices count from 1, so index 1 is entry 0, which is format 3.
        EXPECT_EQ(saveFormatForFilterIndex(static_cast<int>(i) + 1), &kSaveFormats[i]);
    }
    // The table holds formats 3 to 14, twelve entries, so 0 and 13 are the first indices outside
    // it at either end.
    EXPECT_EQ(saveFormatForFilterIndex(0), nullptr);
    EXPECT_EQ(saveFormatForFilterIndex(13), nullptr);
    // Every save extension can be opened again.
    const std::string open = imageOpenFilter();
    for (const SaveFormatEntry& e : kSaveFormats)
        EXPECT_NE(open.find(std::string("*") + e.ext), std::string::npos) << e.ext;
    EXPECT_EQ(splitFilter(open).size() % 2, 0u);

    // The extension is matched without regard to case, and longer spellings share a number with
    // the short ones. The result is 0 when no save format fits, also when the only dot belongs to
    // a folder name.
    EXPECT_EQ(saveFormatForPath("/a/b/Formular.JPG"), 8);
    EXPECT_EQ(saveFormatForPath("scan.jpeg"), 8);
    EXPECT_EQ(saveFormatForPath("scan.tiff"), 13);
    EXPECT_EQ(saveFormatForPath("scan.rle"), 11);
    EXPECT_EQ(saveFormatForPath("scan.png"), 14);
    EXPECT_EQ(saveFormatForPath("scan.PNG"), 14);
    EXPECT_EQ(saveFormatForPath("scan.pnm"), 0);
    EXPECT_EQ(saveFormatForPath("dir.bmp/scan"), 0);
}

TEST(OpenImageFile, TheContentDecidesTheFormatAndTheExtensionHelpsTga)
{
    TempDir dir;
    const Bitmap image = makeTestImage(21, 11, 8);
    // A TIFF under a .bmp name is read as the TIFF it is.
    VectorSink tiff;
    ASSERT_TRUE(encodeImage(image, 13, tiff, nullptr).ok());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line opens it.
    std::ofstream(dir.file("really-a-tiff.bmp"), std::ios::binary)
        .write(reinterpret_cast<const char*>(tiff.bytes().data()), static_cast<std::streamsize>(tiff.bytes().size()));
    EXPECT_EQ(exactDifference(image, openImageFile(dir.file("really-a-tiff.bmp").string(), nullptr)), "");

    // A TGA without its footer has no signature: the extension names it.
    VectorSink tga;
    ASSERT_TRUE(encodeImage(image, 12, tga, nullptr).ok());
    std::vector<uint8_t> bare(tga.bytes().begin(), tga.bytes().end() - 26);
    std::ofstream(dir.file("bare.tga"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bare.data()), static_cast<std::streamsize>(bare.size()));
    EXPECT_EQ(exactDifference(image, openImageFile(dir.file("bare.tga").string(), nullptr)), "");

    EXPECT_FALSE(openImageFile(dir.file("missing.png").string(), nullptr).hasPixels());
    EXPECT_FALSE(openImageFile(dir.path().string(), nullptr).hasPixels());   // a folder
    std::ofstream(dir.file("empty.png")).close();
    EXPECT_FALSE(openImageFile(dir.file("empty.png").string(), nullptr).hasPixels());
    std::ofstream(dir.file("text.bmp")) << "Dies ist kein Bild, sondern ein Text.";
    const DecodeResult text = readImageFile(dir.file("text.bmp").string(), nullptr);
    EXPECT_FALSE(text.image.hasPixels());
    EXPECT_NE(imageErrorText(text.status), "");
}

TEST(SaveImageFile, ReplacesTheFileOnlyWhenTheNewOneIsComplete)
{
    TempDir dir;
    const auto target = dir.file("form.bmp");
    std::ofstream(target) << "old contents";
    const auto old = fileBytes(target);

    // An image of a depth no format takes fails after the temporary file was made.
    Bitmap odd = makeBitmap(4, 4, 24, nullptr, 0);
    // Only the header changes; the bitmap still has pixels, so this save fails because of the
    // depth, unlike the empty bitmap below.
    odd.info->bmiHeader.biBitCount = 32;
    EXPECT_FALSE(saveImageFile(odd, target.string(), 3, nullptr).ok());
    EXPECT_FALSE(saveImageFile(Bitmap{}, target.string(), 3, nullptr).ok());
    // 15 is one past the last format number.
    EXPECT_FALSE(saveImageFile(makeTestImage(4, 4, 8), target.string(), 15, nullptr).ok());
    // One comparison covers all three failed saves, since each was aimed at the same target.
    EXPECT_EQ(fileBytes(target), old);

    const Bitmap image = makeTestImage(9, 7, 4);
    ASSERT_TRUE(saveImageFile(image, target.string(), 3, nullptr).ok());
    EXPECT_EQ(exactDifference(image, openImageFile(target.string(), nullptr)), "");
    // No temporary file is left behind, either way.
    std::size_t files = 0;
    // The folder started empty, so the target should be the only entry after three failed saves
    // and one good one.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1u);

    // The folder "no" was never made, so no file can be created there. The exact status matters
    // here, not just the failure.
    const EncodeResult noFolder = saveImageFile(image, (dir.path() / "no" / "such.bmp").string(), 3, nullptr);
    EXPECT_EQ(noFolder.status, CodecStatus::FileNotWritable);
}

} // namespace
