#pragma once
// Row work spread over the processor's cores. For operations whose rows do not depend on each other
// (every result row depends only on its own source rows): the result is the same however the rows
// are split. Progress goes to the sink from the calling thread only.

#include "ports/ProgressSink.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// How many threads row work uses for `rows` rows (at least 1).
int rowThreads(int64_t rows);

// Calls `makeWorker()` once per thread and the worker it returns with runs of rows
// (`worker(begin, end)`, end exclusive, at most `chunk` rows) until all of 0 … rows − 1 are done;
// each row exactly once. `threads` threads take part, the calling thread among them; only it
// reports to `progress` (the share of rows finished). An exception thrown by a worker ends the work
// and is thrown again here; a thread that cannot be started leaves its share to the others.
template <typename MakeWorker>
void parallelRows(int32_t rows, ProgressReporter& progress, MakeWorker makeWorker, int threads, int32_t chunk = 32)
{
    chunk = std::max<int32_t>(chunk, 1);
    std::atomic<int32_t> next{0};
    std::atomic<int32_t> done{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorLock;

    auto run = [&](bool reporting) {
        try {
            auto worker = makeWorker();
            while (!failed.load(std::memory_order_relaxed)) {
                const int32_t begin = next.fetch_add(chunk);
                if (begin >= rows)
                    break;
                const int32_t end = std::min(rows, begin + chunk);
                worker(begin, end);
                const int32_t finished = done.fetch_add(end - begin) + (end - begin);
                if (reporting)
                    progress.row(finished - 1, rows);
            }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(errorLock);
            if (!error)
                error = std::current_exception();
            failed = true;
        }
    };

    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(run, false);
        } catch (const std::system_error&) {
            break;   // fewer threads do the same work
        }
    }
    run(true);
    for (std::thread& t : helpers)
        t.join();
    if (error)
        std::rethrow_exception(error);
}

// The same with as many threads as the rows are worth (rowThreads).
template <typename MakeWorker>
void parallelRows(int32_t rows, ProgressSink* progress, MakeWorker makeWorker)
{
    ProgressReporter reporter(progress);
    parallelRows(rows, reporter, makeWorker, rowThreads(rows));
}
