// Whether an A4 scan at 600 dpi in 24 bits (4960 × 7016 pixels, about 100 MB) has changes: the
// digest of its picture, taken after every open and save and before a dropped form replaces it.
// Against the least any check must do: read every byte once (a plain sum).

#include "document/ChangeTracker.h"
#include "raster/Pixkern3.h"

#include <benchmark/benchmark.h>

namespace {

FormDocument& a4Document()
{
    static FormDocument doc = [] {
        FormDocument d;
        d.di = newdib(4960, 7016, 24, nullptr, 0);
        for (int32_t r = 0; r < DibHoch(d.di); ++r)
            for (int32_t i = 0; i < d.di.bytew; ++i)
                d.di.row(r)[i] = static_cast<uint8_t>(r ^ (i * 3));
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
    state.SetBytesProcessed(state.iterations() * int64_t{doc.di.bytew} * DibHoch(doc.di));
}
BENCHMARK(BM_ChangeTrackerHasChangesA4)->Unit(benchmark::kMillisecond);

void BM_ReadEveryByteA4(benchmark::State& state)
{
    const FormDocument& doc = a4Document();
    for (auto _ : state) {
        uint64_t sum = 0;
        for (int32_t r = 0; r < DibHoch(doc.di); ++r) {
            const uint8_t* row = doc.di.row(r);
            for (int32_t i = 0; i < doc.di.bytew; ++i)
                sum += row[i];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * int64_t{doc.di.bytew} * DibHoch(doc.di));
}
BENCHMARK(BM_ReadEveryByteA4)->Unit(benchmark::kMillisecond);

} // namespace
