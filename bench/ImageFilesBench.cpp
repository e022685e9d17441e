// Reading and writing an A4 scan at 600 dpi, 24 bits (4960 × 7016, about 100 MB), in the formats
// a scan is most often kept in. Compare with ImageMagick: bench/README or the report of the run.

#include "A4Scan.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "raster/codecs/Codecs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Times saving and loading the one scan that a4Scan() yields, format by format. The registrations
// at the end hand each benchmark a format number and an extension; the number 0 stands for PNG and
// picks writePngFile() instead of writeFile(). Both writers put their file where benchFile() says
// for the extension, and BM_Read loads it from there.
constexpr int32_t kHeight = kA4Height;

EncodeResult writeFile(int formatNumber, const char* ext)
{
    return saveImageFile(a4Scan(), benchFile(ext).string(), formatNumber, nullptr);
}

// PNG is no save format of the program; it is written through its codec.
EncodeResult writePngFile()
{
    VectorSink sink;
    EncodeResult r = writePng(a4Scan(), sink, nullptr);
    // The codec fills only the sink in memory; writing its bytes out here makes the PNG time
    // include the file, too.
    std::ofstream f(benchFile(".png"), std::ios::binary);
    f.write(reinterpret_cast<const char*>(sink.bytes().data()), static_cast<std::streamsize>(sink.bytes().size()));
    return r;
}

void BM_Write(benchmark::State& state, int formatNumber, const char* ext)
{
    for (auto _ : state) {
        const EncodeResult r = formatNumber ? writeFile(formatNumber, ext) : writePngFile();
        if (!r.ok())
            state.SkipWithError("write failed");
    }
    // Counts the scan's pixel bytes, not the file's size, so that rates of compressed and
    // uncompressed formats compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * a4Scan().stride * kHeight);
}

void BM_Read(benchmark::State& state, int formatNumber, const char* ext)
{
    const auto path = benchFile(ext);
    // A file that is already there is read as it is; a missing one, as when a filter picks only
    // the reads, is written before the timed loop.
    if (!std::filesystem::exists(path))
        formatNumber ? writeFile(formatNumber, ext) : writePngFile();
    for (auto _ : state) {
        Bitmap d = openImageFile(path.string(), nullptr);
        if (!d.hasPixels())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(d.pixelData);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * a4Scan().stride * kHeight);
}

} // namespace

BENCHMARK_CAPTURE(BM_Write, bmp, 3, ".bmp")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Read, bmp, 3, ".bmp")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Write, tiff, 13, ".tif")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Read, tiff, 13, ".tif")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Write, png, 0, ".png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Read, png, 0, ".png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Write, jpeg, 8, ".jpg")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Read, jpeg, 8, ".jpg")->Unit(benchmark::kMillisecond)->UseRealTime();
