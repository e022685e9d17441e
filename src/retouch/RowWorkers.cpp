#include "retouch/RowWorkers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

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
    const bool parallel = static_cast<int64_t>(rows) * bytesPerRow >= kParallelBytes &&
                          std::thread::hardware_concurrency() > 1 && rows > 2 * run;
    if (!parallel) {
        for (int32_t begin = 0; begin < rows; begin += run) {
            progress.row(begin, rows);
            work(begin, std::min(rows, begin + run));
        }
        return;
    }

    std::atomic<int32_t> next{0};
    std::atomic<int32_t> finished{0};
    auto takeRuns = [&](bool report) {
        for (;;) {
            const int32_t begin = next.fetch_add(run);
            if (begin >= rows)
                return;
            const int32_t end = std::min(rows, begin + run);
            work(begin, end);
            const int32_t done = finished.fetch_add(end - begin) + (end - begin);
            if (report)
                progress.row(done - 1, rows);
        }
    };
    // A failure on either thread (no memory for a row buffer) stops the other one and reaches the
    // caller, never the end of a thread.
    std::exception_ptr helperFailure;
    std::thread helper;
    try {
        helper = std::thread([&] {
            try {
                takeRuns(false);
            } catch (...) {
                next.store(rows);
                helperFailure = std::current_exception();
            }
        });
    } catch (const std::exception&) {
        // No second thread to be had: the calling thread does it all.
    }
    std::exception_ptr ownFailure;
    try {
        takeRuns(true);
    } catch (...) {
        next.store(rows);
        ownFailure = std::current_exception();
    }
    if (helper.joinable())
        helper.join();
    if (ownFailure)
        std::rethrow_exception(ownFailure);
    if (helperFailure)
        std::rethrow_exception(helperFailure);
}
