#include "retouch/RowWorkers.h"

#include "raster/ParallelRows.h"

#include <algorithm>

namespace {

// Work smaller than this runs on the calling thread alone: starting a thread costs more.
constexpr int64_t kParallelBytes = int64_t{4} << 20;

} // namespace

void forEachRowRun(int32_t rows, int64_t bytesPerRow, ProgressReporter& progress,
                   const std::function<void(int32_t begin, int32_t end)>& work, int32_t runRows)
{
    const int32_t run = std::max(runRows, 1);
    if (rows <= 0)
        return;
    const bool worthThreads = static_cast<int64_t>(rows) * bytesPerRow >= kParallelBytes && rows > 2 * run;
    parallelRows(rows, progress, [&work] { return work; }, worthThreads ? rowThreads(rows) : 1, run);
}
