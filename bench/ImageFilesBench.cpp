// Reading and writing an A4 scan at 600 dpi, 24 bits (4960 × 7016, about 100 MB), in the formats
// a scan is most often kept in. Compare with ImageMagick: bench/README or the report of the run.

#include "raster/ImageFiles.h"
#include "raster/Pixkern3.h"
#include "raster/codecs/Codecs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr int32_t kWidth = 4960;
constexpr int32_t kHeight = 7016;

// A page-like picture: mostly white paper with darker lines and coloured boxes, plus a little
// noise as a scanner adds it.
const dib& a4Scan()
{
    static const dib page = [] {
        dib d = newdib(kWidth, kHeight, 24, nullptr, 0);
        uint32_t seed = 12345;
        for (int32_t y = 0; y < kHeight; ++y) {
            uint8_t* row = d.row(y);
            for (int32_t x = 0; x < kWidth; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int n = static_cast<int>((seed >> 24) & 7);
                int v = 245 + n;
                if (y % 300 < 4 || x % 700 < 3)
                    v = 40 + n;
                uint8_t* p = row + 3 * x;
                const bool box = (x / 900 + y / 1100) % 3 == 0;
                p[0] = static_cast<uint8_t>(box ? v * 3 / 4 : v);
                p[1] = static_cast<uint8_t>(v);
                p[2] = static_cast<uint8_t>(box ? v * 7 / 8 : v);
            }
        }
        return d;
    }();
    return page;
}

std::filesystem::path benchFile(const char* ext)
{
    return std::filesystem::temp_directory_path() / (std::string("feldwerk-bench-a4") + ext);
}

EncodeResult writeFile(int formatNumber, const char* ext)
{
    return SaveDib(a4Scan(), benchFile(ext).string(), formatNumber, nullptr);
}

// PNG is no save format of the program; it is written through its codec.
EncodeResult writePngFile()
{
    VectorSink sink;
    EncodeResult r = writePng(a4Scan(), sink, nullptr);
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
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * a4Scan().bytew * kHeight);
}

void BM_Read(benchmark::State& state, int formatNumber, const char* ext)
{
    const auto path = benchFile(ext);
    if (!std::filesystem::exists(path))
        formatNumber ? writeFile(formatNumber, ext) : writePngFile();
    for (auto _ : state) {
        dib d = OpenDib(path.string(), 0, nullptr);
        if (!d.hasPixels())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(d.poi);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * a4Scan().bytew * kHeight);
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
