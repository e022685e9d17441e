#pragma once
// Running a loop over the rows of a large image on the processor's cores (raster/ParallelRows),
// when the image is large enough for threads to pay. Every run must write only its own rows, so
// the result is the same as that of a plain loop. Progress is reported from the calling thread,
// as the share of rows finished, whenever the percentage changes.

#include "ports/ProgressSink.h"

#include <cstdint>
#include <functional>

// Calls `work(begin, end)` for runs of rows covering [0, rows) exactly once. `bytesPerRow` (what
// one row reads and writes) decides whether a second thread pays. `progress` may be null.
// `runRows` is the length of a run.
void forEachRowRun(int32_t rows, int64_t bytesPerRow, ProgressReporter& progress,
                   const std::function<void(int32_t begin, int32_t end)>& work, int32_t runRows = 16);
