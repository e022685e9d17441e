// Straightening and cropping a crooked A4 scan at 300 dpi (2480 × 3508 on a dark bed, 24 and 8
// bits, turned by 1.7°): measuring the skew alone, straightening (measuring and turning), and
// finding the sheet on the straightened picture; and finding the printed boxes of a straight A4
// form at 300 dpi (1, 8 and 24 bits). Goals: straightening and finding the boxes within a second
// each.
//
//   feldwerk_bench --benchmark_filter=ScanGeometry

#include "retouch/ScanGeometry.h"
#include "retouch/PrintedBoxes.h"
#include "support/PrintedForm.h"
#include "support/ScannedPage.h"

#include <benchmark/benchmark.h>

namespace {

const ScannedPage& crookedA4(int bits)
{
    static ScannedPage pages[2];
    ScannedPage& page = pages[bits == 24 ? 1 : 0];
    if (!page.picture.hasPixels()) {
        ScanSetup setup;
        setup.dpi = 300;
        setup.angle = 1.7;
        setup.bits = bits;
        setup.margin = 60;
        page = scanPage(setup);
    }
    return page;
}

void BM_ScanGeometryMeasureSkew(benchmark::State& state)
{
    const Bitmap& scan = crookedA4(static_cast<int>(state.range(0))).picture;
    for (auto _ : state)
        benchmark::DoNotOptimize(measureSkew(scan));
}
BENCHMARK(BM_ScanGeometryMeasureSkew)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScanGeometryStraighten(benchmark::State& state)
{
    const Bitmap& scan = crookedA4(static_cast<int>(state.range(0))).picture;
    for (auto _ : state) {
        const Bitmap straight = straightenPicture(scan, measureSkew(scan));
        benchmark::DoNotOptimize(straight.pixelData);
    }
}
BENCHMARK(BM_ScanGeometryStraighten)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScanGeometryFindPaper(benchmark::State& state)
{
    const Bitmap& scan = crookedA4(static_cast<int>(state.range(0))).picture;
    const Bitmap straight = straightenPicture(scan, measureSkew(scan));
    for (auto _ : state)
        benchmark::DoNotOptimize(findPaper(straight));
}
BENCHMARK(BM_ScanGeometryFindPaper)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScanGeometryFindPrintedBoxes(benchmark::State& state)
{
    FormScanSetup setup;
    setup.dpi = 300;
    setup.bits = static_cast<int>(state.range(0));
    const PrintedFormScan form = scanPrintedForm(setup);
    for (auto _ : state)
        benchmark::DoNotOptimize(findPrintedBoxes(form.picture, form.pixelsPerMm).size());
}
BENCHMARK(BM_ScanGeometryFindPrintedBoxes)->Arg(1)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
