#pragma once
// Where long operations report how far they are (the progress bar of the main window).

#include <cstdint>

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // 0 to 100; 0 clears the display.
    virtual void showProgress(int percent) = 0;
};

// Progress through `rows` rows at row `r`: r × 100 div (rows − 1). A single row counts as 0.
inline int rowPercent(int64_t r, int64_t rows)
{
    if (rows <= 1 || r <= 0)
        return 0;
    if (r >= rows - 1)
        return 100;
    return static_cast<int>(r * 100 / (rows - 1));
}

// Passes percentages on only when they change, so a loop over thousands of rows sends at most a
// hundred updates. A null sink is allowed and ignored.
class ProgressReporter {
public:
    explicit ProgressReporter(ProgressSink* sink) : sink_(sink) {}
    void report(int percent)
    {
        if (sink_ && percent != last_) {
            last_ = percent;
            sink_->showProgress(percent);
        }
    }
    void row(int64_t r, int64_t rows) { report(rowPercent(r, rows)); }
    // Always sends, even when the value is unchanged: the start and end of a loop clear the bar.
    void reset()
    {
        last_ = 0;
        if (sink_)
            sink_->showProgress(0);
    }

private:
    ProgressSink* sink_;
    int last_ = -1;
};
