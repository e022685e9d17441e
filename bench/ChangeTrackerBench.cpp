// Whether an A4 scan at 600 dpi in 24 bits (4960 × 7016 pixels, about 100 MB) has changes: the
// digest of its picture, taken after every open and save and before a dropped form replaces it.
// Against the least any check must do: read every byte once (a plain sum).

#include "document/ChangeTracker.h"
#include "raster/ImageLibrary.h"

#include <benchmark/benchmark.h>

namespace {

FormDocument& a4Document()
{
    static FormDocument doc = [] {
        FormDocument d;
        d.image = makeBitmap(4960, 7016, 24, nullptr, 0);
        for (int32_t r = 0; r < bitmapHeight(d.image); ++r)
            for (int32_t i = 0; i < d.image.stride; ++i)
                d.image.row(r)[i] = static_cast<uint8_t>(r ^ (i * 3));
        return d;
    }();
    return doc;
}

void BM_ChangeTrackerHasChangesA4(benchmark::State& state)
{
    FormDocument& doc = a4Document();
    ChangeTracker tracker;
    tracker.remember(doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(tracker.hasChanges(doc));
    state.SetBytesProcessed(state.iterations() * int64_t{doc.image.stride} * bitmapHeight(doc.image));
}
BENCHMARK(BM_ChangeTrackerHasChangesA4)->Unit(benchmark::kMillisecond);

void BM_ReadEveryByteA4(benchmark::State& state)
{
    const FormDocument& doc = a4Document();
    for (auto _ : state) {
        uint64_t sum = 0;
        for (int32_t r = 0; r < bitmapHeight(doc.image); ++r) {
            const uint8_t* row = doc.image.row(r);
            for (int32_t i = 0; i < doc.image.stride; ++i)
                sum += row[i];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * int64_t{doc.image.stride} * bitmapHeight(doc.image));
}
BENCHMARK(BM_ReadEveryByteA4)->Unit(benchmark::kMillisecond);

} // namespace
