// The undo history on an A4 scan at 600 dpi, 24 bits: twenty mixed picture steps (crops, mirrors,
// quarter, half and free turns, a resize, brightness, a lower colour depth) done with the history
// recording each, then all undone. Counters: `held_per_image`, the bytes the history holds after
// the twenty steps per byte of the picture, and `undo_vs_do`, the time to undo all per time to do all.
//
//   feldwerk_bench --benchmark_filter=History

#include "A4Scan.h"

#include "history/FormHistory.h"
#include "history/HistoryTexts.h"
#include "retouch/BrightnessContrast.h"
#include "retouch/ColourDepth.h"
#include "retouch/Crop.h"
#include "retouch/FlipsAndTurns.h"
#include "retouch/FreeRotation.h"
#include "retouch/Resize.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

namespace {

// The kind of edit is what the history is told, apply is what happens to the picture. The two must
// describe the same change; everything but plain mirrors and quarter or half turns is given as
// Other.
struct PictureStep {
    PictureEdit edit;
    std::function<void(Bitmap&)> apply;
};

// Takes over the new bitmap a retouch function returned. An empty one means that it made none, and
// the picture then stays as it was.
void replace(Bitmap& picture, Bitmap made)
{
    if (made.hasPixels())
        picture = std::move(made);
}

std::vector<PictureStep> twentySteps()
{
    auto crop = [](Bitmap& d) {
        // Cuts 90 columns and 130 rows in total, so the first crop turns 4960 × 7016 into 4870 ×
        // 6886. Sizes are taken from the current picture because earlier steps change them.
        replace(d, cropImage(d, Rect{40, 60, bitmapWidth(d) - 50, bitmapHeight(d) - 70}, nullptr));
    };
    auto flipH = [](Bitmap& d) { replace(d, flipHorizontally(d, nullptr)); };
    auto flipV = [](Bitmap& d) { replace(d, flipVertically(d, nullptr)); };
    auto left = [](Bitmap& d) { replace(d, rotateLeft(d, nullptr)); };
    auto right = [](Bitmap& d) { replace(d, rotateRight(d, nullptr)); };
    auto half = [](Bitmap& d) { replace(d, rotate180(d, nullptr)); };
    // The order is part of the measurement: each step works on the result of the one before, and
    // the seven steps after lowerDepth handle an 8-bit picture. In the resize, multiplying by 9
    // before dividing by 10 matters, as 9 / 10 alone is 0 in integers.
    return {
        {PictureEdit::Other, crop},
        {PictureEdit::FlipHorizontally, flipH},
        {PictureEdit::TurnLeft, left},
        {PictureEdit::Other, [](Bitmap& d) { replace(d, rotateByAngle(d, 1.5L, 1, 0xFFFFFF, nullptr)); }},
        {PictureEdit::FlipVertically, flipV},
        {PictureEdit::Other, [](Bitmap& d) { adjustBrightness(d, 12, nullptr); }},
        {PictureEdit::TurnRight, right},
        {PictureEdit::TurnHalf, half},
        {PictureEdit::Other,
         [](Bitmap& d) { replace(d, resizeImage(d, bitmapWidth(d) * 9 / 10, bitmapHeight(d) * 9 / 10, false, nullptr)); }},
        {PictureEdit::FlipHorizontally, flipH},
        {PictureEdit::TurnLeft, left},
        {PictureEdit::TurnRight, right},
        {PictureEdit::Other,
         [](Bitmap& d) { lowerDepth(d, 8, DepthReductionSettings{kMappingNearest, true, true}, nullptr); }},
        {PictureEdit::FlipVertically, flipV},
        {PictureEdit::TurnHalf, half},
        {PictureEdit::Other, crop},
        {PictureEdit::FlipHorizontally, flipH},
        {PictureEdit::TurnLeft, left},
        {PictureEdit::FlipVertically, flipV},
        {PictureEdit::TurnRight, right},
    };
}

void BM_History_TwentySteps(benchmark::State& state)
{
    const Bitmap& scan = a4Scan();
    const double pictureBytes = static_cast<double>(scan.stride) * kA4Height;
    const std::vector<PictureStep> steps = twentySteps();
    double held = 0;
    double doSeconds = 0;
    double undoSeconds = 0;
    for (auto _ : state) {
        // Cloning the scan is kept out of the timing. Each pass needs its own copy and an empty
        // history, since the steps change the document.
        state.PauseTiming();
        FormDocument doc;
        doc.image = scan.clone();
        FormHistory history;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        for (const PictureStep& step : steps) {
            // begin has to come before the step, while the document still holds the old picture,
            // and commit after it, when the new one is in place.
            history.begin(doc, HistoryTexts::kCrop, FormPage::Retouch, step.edit);
            step.apply(doc.image);
            history.commit(doc);
        }
        const auto done = std::chrono::steady_clock::now();
        // Read before undoing, while all twenty steps are still recorded. Each pass overwrites the
        // value, so the counter shows the last one.
        held = static_cast<double>(history.heldBytes());
        // undo returns false once nothing is left to take back, which ends the loop.
        while (history.undo(doc)) {
        }
        const auto undone = std::chrono::steady_clock::now();
        doSeconds += std::chrono::duration<double>(done - start).count();
        undoSeconds += std::chrono::duration<double>(undone - done).count();
        benchmark::DoNotOptimize(doc.image.pixelData);
    }
    // A value of 1 means the history holds as many bytes as the full scan, measured against its
    // size before the first crop.
    state.counters["held_per_image"] = held / pictureBytes;
    // Both sums cover all passes, so their ratio needs no division by the iterations, unlike the
    // two averages below.
    state.counters["undo_vs_do"] = doSeconds > 0 ? undoSeconds / doSeconds : 0;
    state.counters["do_s"] = doSeconds / static_cast<double>(state.iterations());
    state.counters["undo_s"] = undoSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_History_TwentySteps)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
