// feldwerk-batch image: the operations applied left to right, the result in the format of the
// output's extension, and a mistyped operation refused before anything is written.

#include "batch/BatchRun.h"
#include "raster/ImageFiles.h"
#include "raster/Pixkern3.h"
#include "retouch/BrightnessContrast.h"
#include "retouch/Crop.h"
#include "retouch/DepthRequest.h"
#include "retouch/FlipsAndTurns.h"
#include "retouch/FreeRotation.h"
#include "retouch/Resize.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

dib picture(int bits)
{
    dib d = newdib(37, 21, bits, nullptr, 0);
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 37; ++x)
            setpixel(d, x, y,
                     static_cast<uint32_t>(bits == 24 ? x * 7 + y * 1000 + (x ^ y) * 70000 : x + y * 3));
    return d;
}

bool samePixels(const dib& a, const dib& b)
{
    if (DibBreit(a) != DibBreit(b) || DibHoch(a) != DibHoch(b) || DibTief(a) != DibTief(b))
        return false;
    for (int32_t y = 0; y < DibHoch(a); ++y)
        for (int32_t x = 0; x < DibBreit(a); ++x)
            if (getpixel(a, x, y) != getpixel(b, x, y))
                return false;
    return true;
}

TEST(ImageBatch, OperationsRunLeftToRight)
{
    TempDir dir;
    for (const int bits : {8, 24}) {
        SCOPED_TRACE(bits);
        const dib start = picture(bits);
        const auto in = dir.file("in.bmp");
        ASSERT_TRUE(SaveDib(start, in.string(), 3, nullptr).ok());
        const auto out = dir.file("out.tif");
        const PeerRun run = batch({"image", in.string(), out.string(), "rotate-left", "flip-h", "crop:2,3,15,30",
                                   "resize:40x50:interpolate", "rotate:30:right:bg=FF8000", "brightness:20",
                                   "contrast:150", "flip-v", "rotate-180", "rotate-right"});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(run.errors.empty());

        dib expected = RotLeft(start, nullptr);
        expected = FlipH(expected, nullptr);
        expected = cropImage(expected, TRect{2, 3, 15, 30}, nullptr);
        expected = Resize(expected, 40, 50, true, nullptr);
        expected = DibRotxxx(expected, 30.0L, 1, bits == 24 ? 0x0080FFu : 0u, nullptr);
        Helligkeit(expected, 20, nullptr);
        Kontrast(expected, 150, nullptr);
        expected = FlipV(expected, nullptr);
        expected = Rot180(expected, nullptr);
        expected = RotRight(expected, nullptr);

        const dib back = OpenDib(out.string(), 0, nullptr);
        ASSERT_TRUE(back.hasPixels());
        EXPECT_TRUE(samePixels(back, expected));
        if (bits == 8) {
            EXPECT_EQ(back.pal.rgb0, expected.pal.rgb0);
        }
    }
}

TEST(ImageBatch, ColourDepthIsOneOfTheOperations)
{
    TempDir dir;
    const dib start = picture(24);
    const auto in = dir.file("in.bmp");
    ASSERT_TRUE(SaveDib(start, in.string(), 3, nullptr).ok());
    for (const char* word : {"depth:1:nearest", "depth:4", "depth:8:standard:halftone"}) {
        SCOPED_TRACE(word);
        const auto out = dir.file("out.bmp");
        const PeerRun run = batch({"image", in.string(), out.string(), "flip-h", word});
        ASSERT_EQ(run.exitCode, 0) << run.errors;

        std::string error;
        const std::optional<DepthRequest> request = parseDepthRequest(word, error);
        ASSERT_TRUE(request) << error;
        dib expected = FlipH(start, nullptr);
        ASSERT_TRUE(applyDepthRequest(expected, *request, error)) << error;
        const dib back = OpenDib(out.string(), 0, nullptr);
        EXPECT_TRUE(samePixels(back, expected));
    }
    for (const char* bad : {"depth:3", "depth:8:halftone", "depth:24:fs", "depth:4:sepia"}) {
        SCOPED_TRACE(bad);
        const auto out = dir.file("bad.bmp");
        const PeerRun run = batch({"image", in.string(), out.string(), bad});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find(bad), std::string::npos) << run.errors;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST(ImageBatch, AMalformedOperationIsNamedAndNothingIsWritten)
{
    TempDir dir;
    const auto in = dir.file("in.bmp");
    ASSERT_TRUE(SaveDib(picture(24), in.string(), 3, nullptr).ok());
    const auto out = dir.file("out.bmp");
    const char* bad[] = {"rotate:0",          "rotate:400",       "rotate:30:left",  "rotate:30:bg=12345",
                         "rotate:x",          "resize:0x10",      "resize:10x10:bi", "resize:10",
                         "crop:5,5,5,9",      "crop:1,2,3",       "brightness:128",  "contrast:-1",
                         "contrast:201",      "brightness:abc",   "spiegeln",        "crop:0,0,38,5"};
    for (const char* op : bad) {
        SCOPED_TRACE(op);
        const PeerRun run = batch({"image", in.string(), out.string(), "flip-h", op});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find(op), std::string::npos) << run.errors;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    expectBatchFailure({"image", in.string(), out.string()});
    expectBatchFailure({"image", in.string(), dir.file("out.xyz").string(), "flip-h"});
}

} // namespace
