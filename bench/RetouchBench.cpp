// The retouch operations on an A4 scan at 600 dpi (4960 × 7016) at 24 and at 8 bits: each
// operation in memory beside copying the pixels once (the floor for flips, turns and crops), and
// whole commands side by side: `feldwerk-batch image IN OUT OP` against ImageMagick's `convert`
// doing the same to the same BMP file, reading and writing included (wall time).
//
//   feldwerk_bench --benchmark_filter=Retouch
//   feldwerk_bench --benchmark_filter='RetouchCommand|ImageMagick'

#include "BenchProcess.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "retouch/BrightnessContrast.h"
#include "retouch/Crop.h"
#include "retouch/FlipsAndTurns.h"
#include "retouch/FreeRotation.h"
#include "retouch/Resize.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Measures retouch operations twice over: as calls on a picture in memory, and as whole programs
// run on a BMP file. Both start from the page a4() draws once per depth and keeps; inputFile()
// saves that page for the programs. In the in-memory runs range(0) is the depth, while in the
// command runs it is an index into kCommands and range(1) is the depth.
constexpr int32_t kWidth = 4960;
constexpr int32_t kHeight = 7016;

// A scanned form: white paper, dark lines, tinted boxes and the scanner's noise.
const Bitmap& a4(int bits)
{
    static Bitmap pages[2];
    Bitmap& d = pages[bits == 24 ? 1 : 0];
    if (!d.hasPixels()) {
        d = makeBitmap(kWidth, kHeight, bits, nullptr, 0);
        // The fixed seed gives the same noise in every run, so timings are taken on equal pixels.
        // The unsigned arithmetic wraps by design.
        uint32_t seed = 777;
        for (int32_t y = 0; y < kHeight; ++y) {
            uint8_t* row = d.row(y);
            for (int32_t x = 0; x < kWidth; ++x) {
                seed = seed * 1664525u + 1013904223u;
                // Three bits of the seed add 0 to 7, so paper lies at 245 to 252 and lines at 40
                // to 47; nothing can overflow a byte.
                int v = 245 + static_cast<int>((seed >> 24) & 7);
                if (y % 300 < 4 || x % 700 < 3)
                    v = 40 + static_cast<int>((seed >> 24) & 7);
                // Tiles of 900 × 1100 pixels, every third one tinted along a row or column: the
                // tile at (0, 0) is, the one at x = 900 gives 1 and is not.
                const bool box = (x / 900 + y / 1100) % 3 == 0;
                if (bits == 24) {
                    // Paper of 245 in a box becomes 183, 245, 214 over the three bytes; unequal
                    // channels keep the 24-bit page from being plain grey.
                    row[3 * x] = static_cast<uint8_t>(box ? v * 3 / 4 : v);
                    row[3 * x + 1] = static_cast<uint8_t>(v);
                    row[3 * x + 2] = static_cast<uint8_t>(box ? v * 7 / 8 : v);
                } else {
                    row[x] = static_cast<uint8_t>(box ? v * 3 / 4 : v);
                }
            }
        }
    }
    return d;
}

// Left, top, right and bottom edges, not a size: 5 % of 4960 is 248 and of 7016 about 351, and
// 4960 - 248 = 4712, 7016 - 351 = 6665.
constexpr Rect kCrop{248, 351, 4712, 6665};   // a 5 % margin all round

void BM_RetouchCopyPixels(benchmark::State& state)
{
    const Bitmap& d = a4(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Bitmap copy = d.clone();
        benchmark::DoNotOptimize(copy.pixelData);
    }
}

// The page from a4() is shared by the benchmarks, so op gets it as const and returns a new
// picture; allocating and freeing that picture is part of the time, as it is for the plain copy.
void BM_RetouchOperation(benchmark::State& state, const std::function<Bitmap(const Bitmap&)>& op)
{
    const Bitmap& d = a4(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Bitmap out = op(d);
        if (!out.hasPixels())
            state.SkipWithError("no image");
        benchmark::DoNotOptimize(out.pixelData);
    }
}

void BM_RetouchInPlace(benchmark::State& state, const std::function<void(Bitmap&)>& op)
{
    // Works on a clone because op changes its argument and the shared page must stay as drawn. The
    // cloning is outside the timed loop, and each pass goes on from the pixels the last one left.
    Bitmap d = a4(static_cast<int>(state.range(0))).clone();
    for (auto _ : state)
        op(d);
}

#define RETOUCH_BENCH(name, ...)                                                                         \
    BENCHMARK_CAPTURE(name, __VA_ARGS__)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()

BENCHMARK(BM_RetouchCopyPixels)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
RETOUCH_BENCH(BM_RetouchOperation, flipH, [](const Bitmap& d) { return flipHorizontally(d, nullptr); });
RETOUCH_BENCH(BM_RetouchOperation, flipV, [](const Bitmap& d) { return flipVertically(d, nullptr); });
RETOUCH_BENCH(BM_RetouchOperation, rotLeft, [](const Bitmap& d) { return rotateLeft(d, nullptr); });
RETOUCH_BENCH(BM_RetouchOperation, rotate30, [](const Bitmap& d) { return rotateByAngle(d, 30.0L, 0, 0xFFFFFF, nullptr); });
// One and a half times the size each way: 4960 becomes 7440 and 7016 becomes 10524.
RETOUCH_BENCH(BM_RetouchOperation, resize150, [](const Bitmap& d) { return resizeImage(d, 7440, 10524, true, nullptr); });
RETOUCH_BENCH(BM_RetouchOperation, crop, [](const Bitmap& d) { return cropImage(d, kCrop, nullptr); });
RETOUCH_BENCH(BM_RetouchInPlace, brightness, [](Bitmap& d) { adjustBrightness(d, 20, nullptr); });
RETOUCH_BENCH(BM_RetouchInPlace, contrast, [](Bitmap& d) { adjustContrast(d, 130, nullptr); });

// --- whole commands, ours and ImageMagick's ---

std::filesystem::path inputFile(int bits)
{
    // One file per depth, kept between runs. After a change to a4() the old file has to be
    // deleted, or the commands go on reading the former page.
    const auto path = std::filesystem::temp_directory_path() / ("feldwerk-retouch-a4-" + std::to_string(bits) + ".bmp");
    if (!std::filesystem::exists(path) && !saveImageFile(a4(bits), path.string(), 3, nullptr).ok())
        std::abort();
    return path;
}

struct CommandCase {
    std::string ours;                  // the operation of feldwerk-batch image
    std::vector<std::string> magick;   // the same for convert
};

// Each pair must ask for the same result in both notations. ImageMagick turns clockwise for
// positive angles, hence -30 against 30; 20 of 255 levels is 7.843 %; contrast 130 is 30 above
// 100; and the crop is given as size plus offset, 4712 - 248 = 4464 by 6665 - 351 = 6314. The "!"
// forces the exact size.
const CommandCase kCommands[] = {
    {"flip-h", {"-flop"}},
    {"flip-v", {"-flip"}},
    {"rotate-left", {"-rotate", "-90"}},
    {"rotate:30:bg=FFFFFF", {"-background", "white", "-rotate", "-30"}},
    {"resize:7440x10524:interpolate", {"-filter", "Triangle", "-resize", "7440x10524!"}},
    {"brightness:20", {"-evaluate", "Add", "7.843%"}},
    {"contrast:130", {"-brightness-contrast", "0x30"}},
    {"crop:248,351,4712,6665", {"-crop", "4464x6314+248+351", "+repage"}},
};

void BM_RetouchCommand(benchmark::State& state)
{
    const int bits = static_cast<int>(state.range(1));
    const CommandCase& c = kCommands[state.range(0)];
    const std::string in = inputFile(bits).string();
    const std::string out = (std::filesystem::temp_directory_path() / "feldwerk-retouch-out.bmp").string();
    state.SetLabel(c.ours);
    for (auto _ : state)
        if (!runToEnd({FELDWERK_BATCH, "image", in, out, c.ours}).succeeded)
            state.SkipWithError("feldwerk-batch image failed");
}

// Debian's ImageMagick keeps an A4 scan at 600 dpi out of memory (256 MiB) and refuses the enlarged
// one (1 GiB disk cache); it gets room enough to work in memory, its fastest way.
void giveImageMagickRoom()
{
    const auto dir = std::filesystem::temp_directory_path() / "feldwerk-retouch-magick-policy";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the policy is on disk before
    // any convert starts.
    std::ofstream(dir / "policy.xml") << "<policymap>\n"
                                         "  <policy domain=\"resource\" name=\"memory\" value=\"4GiB\"/>\n"
                                         "  <policy domain=\"resource\" name=\"map\" value=\"4GiB\"/>\n"
                                         "  <policy domain=\"resource\" name=\"disk\" value=\"8GiB\"/>\n"
                                         "  <policy domain=\"resource\" name=\"area\" value=\"1GP\"/>\n"
                                         "</policymap>\n";
    setenv("MAGICK_CONFIGURE_PATH", dir.c_str(), 1);
}

void BM_ImageMagick(benchmark::State& state)
{
    giveImageMagickRoom();
    const int bits = static_cast<int>(state.range(1));
    const CommandCase& c = kCommands[state.range(0)];
    const std::string in = inputFile(bits).string();
    const std::string out = (std::filesystem::temp_directory_path() / "feldwerk-retouch-magick.bmp").string();
    // The order matters: convert reads the input, applies the options from left to right and
    // writes to the last name.
    std::vector<std::string> args = {"convert", in};
    args.insert(args.end(), c.magick.begin(), c.magick.end());
    args.push_back(out);
    std::string label;
    for (const auto& m : c.magick)
        label += m + " ";
    state.SetLabel(label);
    for (auto _ : state)
        if (!runToEnd(args).succeeded)
            state.SkipWithError("convert failed (ImageMagick installed? its resource limits?)");
}

void commandArgs(benchmark::internal::Benchmark* b)
{
    // All cases at 24 bits come first, then all at 8. The count follows kCommands, so a new pair
    // there is run by both programs without a change here.
    for (int bits : {24, 8})
        for (int i = 0; i < static_cast<int>(std::size(kCommands)); ++i)
            b->Args({i, bits});
}

BENCHMARK(BM_RetouchCommand)->Apply(commandArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ImageMagick)->Apply(commandArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
