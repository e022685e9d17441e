// Lowering the colour depth of an A4 scan at 600 dpi, 24 bits (4960 × 7016), side by side with
// ImageMagick on the same file:
//
//   BM_DepthFile/...        feldwerk: read the BMP, convert, write the BMP (as the batch tool does)
//   BM_ImageMagick/...      convert feldwerk-bench-a4.bmp -dither FloydSteinberg -colors N out.bmp
//   BM_Depth/...            feldwerk: the conversion alone, in memory
//
// ImageMagick runs as its own process, so its figures include starting it; ours do not (a few
// milliseconds).

#include "A4Scan.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "retouch/ColourDepth.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// Handed to posix_spawnp so that convert starts with the same environment as the benchmark.
extern char** environ;

namespace {

// One target depth with its settings, shared by the in-memory, file and ImageMagick benchmarks so
// that their figures describe the same job. A case with null colours must not be registered with
// BM_ImageMagick, which turns that pointer into a std::string.
struct DepthCase {
    int bits;
    DepthReductionSettings settings;
    const char* imageMagickColours;   // null: no peer figure
};

const DepthCase k256FloydSteinberg{8, {kMappingFloydSteinberg, true, true}, "256"};
const DepthCase k16FloydSteinberg{4, {kMappingFloydSteinberg, true, true}, "16"};
const DepthCase k256Nearest{8, {kMappingNearest, true, true}, nullptr};
const DepthCase k16Nearest{4, {kMappingNearest, true, true}, nullptr};
const DepthCase k256Halftone{8, {kMappingHalftone, false, true}, nullptr};
// At 1 bit the halftone cannot be had; chosen, it diffuses errors like Floyd–Steinberg.
const DepthCase k2HalftoneChosen{1, {kMappingHalftone, true, true}, "2"};
const DepthCase k2Threshold{1, {kMappingNearest, true, true}, nullptr};

// Writes the scan as a BMP on the first call and returns the same path afterwards. Callers fetch
// it before their timed loop, so making the file is not measured.
const std::filesystem::path& inputFile()
{
    static const std::filesystem::path path = [] {
        const std::filesystem::path p = benchFile(".bmp");
        // A file from an earlier run is kept if it is at least as large as the bare pixels: 4960 *
        // 3 * 7016 = 104,398,080 bytes when rows carry no padding. A shorter one, such as a write
        // that was cut off, is made again. Only the size is compared, not the content.
        if (!std::filesystem::exists(p) || std::filesystem::file_size(p) < static_cast<std::uintmax_t>(a4Scan().stride) * kA4Height)
            saveImageFile(a4Scan(), p.string(), 3, nullptr);
        return p;
    }();
    return path;
}

// Each pass converts from the untouched 24-bit scan into a new bitmap, so no pass starts from an
// already lowered depth.
void BM_Depth(benchmark::State& state, const DepthCase& c)
{
    const Bitmap& source = a4Scan();
    for (auto _ : state) {
        Bitmap out = loweredDepthCopy(source, c.bits, c.settings, nullptr);
        if (!out.hasPixels())
            state.SkipWithError("conversion failed");
        benchmark::DoNotOptimize(out.pixelData);
    }
}

void BM_DepthFile(benchmark::State& state, const DepthCase& c)
{
    const std::string in = inputFile().string();
    const std::string out = benchFile("-feldwerk-out.bmp").string();
    for (auto _ : state) {
        // lowerDepth changes the bitmap in place, so the file has to be read again in every pass;
        // that read belongs to the measured work.
        Bitmap d = openImageFile(in, nullptr);
        // The || stops at the first failure: a picture that could not be converted is not written.
        if (!lowerDepth(d, c.bits, c.settings, nullptr) || !saveImageFile(d, out, 3, nullptr).ok())
            state.SkipWithError("conversion failed");
    }
}

void BM_ImageMagick(benchmark::State& state, const DepthCase& c)
{
    const std::string in = inputFile().string();
    const std::string out = benchFile("-magick-out.bmp").string();
    for (auto _ : state) {
        std::vector<std::string> args = {"convert", in, "-dither", "FloydSteinberg", "-colors", c.imageMagickColours, out};
        std::vector<char*> argv;
        // The pointers lead into the strings of args, so args must stay alive and unchanged until
        // the program has been started.
        for (auto& a : args)
            argv.push_back(a.data());
        // The argument list has no count; the null pointer marks its end.
        argv.push_back(nullptr);
        pid_t pid = 0;
        // The result is an error number, not -1, and anything but 0 means that no process was
        // started and there is nothing to wait for.
        if (posix_spawnp(&pid, "convert", nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("ImageMagick's convert is not installed");
            break;
        }
        // Waiting puts the whole run of convert into the measured time and collects the ended
        // process. Without it only the start would be timed.
        int status = 0;
        waitpid(pid, &status, 0);
        // The exit status is meaningful only after a normal exit, so a process ended by a signal
        // is sorted out first.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("convert failed");
            break;
        }
    }
}

} // namespace

// Wall-clock time is needed for the comparison: convert works in another process, whose CPU time
// does not count as ours.
BENCHMARK_CAPTURE(BM_DepthFile, to256_fs, k256FloydSteinberg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ImageMagick, to256_fs, k256FloydSteinberg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_CAPTURE(BM_DepthFile, to16_fs, k16FloydSteinberg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ImageMagick, to16_fs, k16FloydSteinberg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_CAPTURE(BM_DepthFile, to2_halftone_chosen, k2HalftoneChosen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ImageMagick, to2_fs, k2HalftoneChosen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Conversion alone, including the cases without a peer figure.
BENCHMARK_CAPTURE(BM_Depth, to256_fs, k256FloydSteinberg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Depth, to256_nearest, k256Nearest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Depth, to256_halftone, k256Halftone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Depth, to16_fs, k16FloydSteinberg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Depth, to16_nearest, k16Nearest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Depth, to2_halftone_chosen, k2HalftoneChosen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Depth, to2_threshold, k2Threshold)->Unit(benchmark::kMillisecond)->UseRealTime();
