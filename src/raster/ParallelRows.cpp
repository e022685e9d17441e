#include "raster/ParallelRows.h"

int rowThreads(int64_t rows)
{
    constexpr int kMaxThreads = 8;
    constexpr int64_t kRowsPerThread = 64;   // below this, starting a thread costs more than it saves
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return static_cast<int>(std::clamp<int64_t>(rows / kRowsPerThread, 1, std::min(cores, kMaxThreads)));
}
