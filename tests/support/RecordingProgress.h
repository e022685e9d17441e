#pragma once
// A ProgressSink that keeps every value it was sent.

#include "ports/ProgressSink.h"

#include <vector>

class RecordingProgress : public ProgressSink {
public:
    void showProgress(int percent) override { values.push_back(percent); }
    std::vector<int> values;
};
